// Bytes written read back as they were, and a reader never reads past its end or takes a varint
// that runs on.
#include "engine/core/Bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// Values must be read in the order and with the types they were written. The extremes are chosen
// to fill the encoding: 64 bits at 7 a byte need the full ten bytes of a varint, and the smallest
// signed value zig-zags to the largest unsigned one.
TEST(Bytes, WhatIsWrittenReadsBack) {
    std::string bytes;
    engine::ByteWriter w(bytes);
    w.Varint(0);
    w.Varint(std::numeric_limits<std::uint64_t>::max());
    w.SignedVarint(std::numeric_limits<std::int64_t>::min());
    w.SignedVarint(-1);
    w.Fixed32(0xdeadbeef);
    w.Fixed64(0x0123456789abcdefULL);
    w.Float(-0.5f);
    w.Double(1e300);
    // The explicit length keeps the zero byte and what follows it, so the string has to be stored
    // by length.
    w.String(std::string("a\0b", 3));
    engine::ByteReader r(bytes);
    EXPECT_EQ(r.Varint(), 0u);
    EXPECT_EQ(r.Varint(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(r.SignedVarint(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(r.SignedVarint(), -1);
    EXPECT_EQ(r.Fixed32(), 0xdeadbeefu);
    EXPECT_EQ(r.Fixed64(), 0x0123456789abcdefULL);
    EXPECT_EQ(r.Float(), -0.5f);
    EXPECT_EQ(r.Double(), 1e300);
    EXPECT_EQ(r.String(), std::string("a\0b", 3));
    EXPECT_FALSE(r.failed());
    EXPECT_TRUE(r.atEnd());
    // One -1 takes one byte: zig-zag keeps small negatives short.
    std::string small;
    engine::ByteWriter(small).SignedVarint(-1);
    EXPECT_EQ(small.size(), 1u);
}

// A failed read yields zero or an empty string, and the failure sticks to the reader, so a caller
// can read a whole record and ask once at the end.
TEST(Bytes, AReadPastTheEndFailsAndEveryLaterReadToo) {
    struct Case {
        const char* what;
        std::string bytes;
        int (*read)(engine::ByteReader&);
    };
    // 0x80 says that another byte follows. The length in the last case is 2^63 - 1, which no
    // buffer holds. The "\x05" literal is split from "abc" because those letters are hex digits
    // and would join the escape.
    const Case cases[] = {
        {"a varint that never ends", std::string(11, '\x80'), [](engine::ByteReader& r) { return int(r.Varint()); }},
        {"a varint cut short", "\x80\x80", [](engine::ByteReader& r) { return int(r.Varint()); }},
        {"four bytes of three", "abc", [](engine::ByteReader& r) { return int(r.Fixed32()); }},
        {"a string longer than what is left", "\x05" "abc", [](engine::ByteReader& r) { return int(r.String().size()); }},
        {"a string of a huge length", "\xff\xff\xff\xff\xff\xff\xff\xff\x7f",
         [](engine::ByteReader& r) { return int(r.String().size()); }},
    };
    for (const auto& c : cases) {
        engine::ByteReader r(c.bytes);
        EXPECT_EQ(c.read(r), 0) << c.what;
        EXPECT_TRUE(r.failed()) << c.what;
        EXPECT_EQ(r.Byte(), 0) << c.what;
        EXPECT_TRUE(r.failed()) << c.what;
    }
}

// The hash depends on the bytes alone, not on how they were divided among calls to Add.
TEST(Bytes, TheFingerprintIsTheSameInPiecesAndTellsOneByteApart) {
    engine::ContentHash whole;
    whole.Add("fleetline replay");
    engine::ContentHash pieces;
    pieces.Add("fleet");
    pieces.Add("line replay");
    EXPECT_EQ(whole.value(), pieces.value());
    engine::ContentHash other;
    other.Add("fleetline replaz");
    EXPECT_NE(whole.value(), other.value());
}

}  // namespace
