/*
 * Reads and writes 16-bit integers and doubles at a byte offset, low byte first, so the stored
 * bytes are the same on any host. The caller must keep the offset plus the field's width inside
 * the span.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace talvo::little_endian {

// Field-by-field access to the little-endian numbers of the two files, whatever
// the byte order of the machine.

inline std::int16_t ReadInt16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // The value is assembled unsigned and then reinterpreted, keeping the two's-complement
    // pattern: FF FF reads as -1, 04 00 as 4.
    const auto value = static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
    return static_cast<std::int16_t>(value);
}

inline void WriteInt16(std::span<std::uint8_t> bytes, std::size_t offset, std::int16_t value) {
    const auto raw = static_cast<std::uint16_t>(value);
    bytes[offset] = static_cast<std::uint8_t>(raw & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(raw >> 8);
}

inline double ReadDouble(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint64_t raw = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        raw |= std::uint64_t{bytes[offset + i]} << (8 * i);
    }
    return std::bit_cast<double>(raw);
}

inline void WriteDouble(std::span<std::uint8_t> bytes, std::size_t offset, double value) {
    const auto raw = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(raw >> (8 * i));
    }
}

}  // namespace talvo::little_endian
