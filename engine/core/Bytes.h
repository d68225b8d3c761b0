#pragma once
// Little-endian bytes for files the game writes and reads back: whole numbers as varints (7 bits a
// byte, low first; at most 10 bytes), floats as their 4 or 8 bytes, strings as a varint length and
// their bytes. The reader never reads past its end: a read that would sets failed(), gives 0 or
// an empty string, and every later read fails too, so a caller checks once, after the last read.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class ByteWriter {
public:
    explicit ByteWriter(std::string& out) : out_(out) {}

    void Byte(std::uint8_t value) { out_.push_back(static_cast<char>(value)); }
    void Varint(std::uint64_t value);
    // Zig-zag, so small negative numbers stay short.
    void SignedVarint(std::int64_t value);
    void Fixed32(std::uint32_t value);
    void Fixed64(std::uint64_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view text);
    void Raw(std::string_view bytes) { out_.append(bytes); }

private:
    std::string& out_;
};

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t Byte();
    std::uint64_t Varint();
    std::int64_t SignedVarint();
    std::uint32_t Fixed32();
    std::uint64_t Fixed64();
    float Float();
    double Double();
    // A length beyond what is left fails rather than allocating it.
    std::string String();
    std::string_view Raw(size_t count);

    bool failed() const { return failed_; }
    bool atEnd() const { return at_ == bytes_.size(); }
    size_t left() const { return bytes_.size() - at_; }
    void Fail() { failed_ = true; }

private:
    bool Take(size_t count);

    std::string_view bytes_;
    size_t at_ = 0;
    bool failed_ = false;
};

// FNV-1a, 64 bits: a fingerprint of bytes fed in any number of pieces, for telling a damaged or
// different file from the one expected; not for anything an attacker chooses.
class ContentHash {
public:
    void Add(std::string_view bytes);
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

}  // namespace engine
