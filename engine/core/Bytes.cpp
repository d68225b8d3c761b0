/*
 * Turns numbers and strings into bytes and back, and hashes bytes. The writer appends to the
 * caller's string, building wider values from single bytes. Reads pass through Take, which checks
 * the remaining length before the position moves. Nothing in the output marks a value's type, so
 * values must be read back in the order and with the types they were written.
 */
#include "engine/core/Bytes.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr int kMostVarintBytes = 10;

}  // namespace

void ByteWriter::Varint(std::uint64_t value) {
    while (value >= 0x80) {
        // The cast keeps the low 8 bits and the top one is set to say more follow: 300 goes out as
        // AC 02.
        Byte(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    Byte(static_cast<std::uint8_t>(value));
}

void ByteWriter::SignedVarint(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    // Maps 0, -1, 1, -2 to 0, 1, 2, 3; shifting the unsigned copy avoids signed overflow.
    Varint((bits << 1) ^ (value < 0 ? ~0ULL : 0ULL));
}

void ByteWriter::Fixed32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::Fixed64(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::Float(float value) { Fixed32(std::bit_cast<std::uint32_t>(value)); }
void ByteWriter::Double(double value) { Fixed64(std::bit_cast<std::uint64_t>(value)); }

void ByteWriter::String(std::string_view text) {
    Varint(text.size());
    Raw(text);
}

bool ByteReader::Take(size_t count) {
    // Comparing with what is left, not adding count to the position, keeps a huge count from
    // wrapping round and passing.
    if (failed_ || count > left()) {
        failed_ = true;
        return false;
    }
    return true;
}

std::uint8_t ByteReader::Byte() {
    if (!Take(1)) return 0;
    return static_cast<std::uint8_t>(bytes_[at_++]);
}

std::uint64_t ByteReader::Varint() {
    std::uint64_t value = 0;
    for (int i = 0; i < kMostVarintBytes; ++i) {
        const std::uint8_t b = Byte();
        if (failed_) return 0;
        value |= static_cast<std::uint64_t>(b & 0x7f) << (7 * i);
        if ((b & 0x80) == 0) return value;
    }
    // Ten bytes all asked for another, which no 64-bit value needs.
    failed_ = true;
    return 0;
}

std::int64_t ByteReader::SignedVarint() {
    const std::uint64_t bits = Varint();
    // The right side is 0 for even bits and all ones for odd, so 3 becomes 1 with every bit
    // flipped, -2.
    return static_cast<std::int64_t>((bits >> 1) ^ (~(bits & 1) + 1));
}

std::uint32_t ByteReader::Fixed32() {
    if (!Take(4)) return 0;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes_[at_++])) << (8 * i);
    return value;
}

std::uint64_t ByteReader::Fixed64() {
    if (!Take(8)) return 0;
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes_[at_++])) << (8 * i);
    return value;
}

float ByteReader::Float() { return std::bit_cast<float>(Fixed32()); }
double ByteReader::Double() { return std::bit_cast<double>(Fixed64()); }

// Where size_t is 32 bits, the clamp stops an oversized length from being cut down to a small,
// plausible one.
std::string ByteReader::String() { return std::string(Raw(static_cast<size_t>(std::min<std::uint64_t>(Varint(), SIZE_MAX)))); }

// The view points into the reader's input, so it lasts only as long as those bytes do.
std::string_view ByteReader::Raw(size_t count) {
    if (!Take(count)) return {};
    const std::string_view piece = bytes_.substr(at_, count);
    at_ += count;
    return piece;
}

void ContentHash::Add(std::string_view bytes) {
    for (const char c : bytes) {
        value_ ^= static_cast<std::uint8_t>(c);
        value_ *= 0x100000001b3ULL;
    }
}

}  // namespace engine
