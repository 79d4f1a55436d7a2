#include "white_png.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

void putBigEndian(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xff);
}

void putLittleEndian16(std::string& out, uint32_t v) {
    out += char(v & 0xff);
    out += char((v >> 8) & 0xff);
}

// The CRC-32 of PNG chunks, a byte at a time through the table of every byte's remainder.
uint32_t crc32(const std::string& bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> remainders{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t crc = n;
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
            remainders[n] = crc;
        }
        return remainders;
    }();
    uint32_t crc = 0xffffffffu;
    for (unsigned char byte : bytes) crc = table[(crc ^ byte) & 0xffu] ^ (crc >> 8);
    return ~crc;
}

// zlib's Adler-32, reduced once per 5552 bytes: the most bytes whose sums cannot overflow 32 bits.
uint32_t adler32(const std::string& bytes) {
    constexpr uint32_t modulus = 65521;
    constexpr size_t block = 5552;
    uint32_t a = 1, b = 0;
    for (size_t at = 0; at < bytes.size(); at += block) {
        for (size_t i = at, end = std::min(bytes.size(), at + block); i < end; ++i) {
            a += static_cast<unsigned char>(bytes[i]);
            b += a;
        }
        a %= modulus;
        b %= modulus;
    }
    return (b << 16) | a;
}

void putChunk(std::string& png, const char* type, const std::string& data) {
    putBigEndian(png, uint32_t(data.size()));
    std::string typed = std::string(type) + data;
    png += typed;
    putBigEndian(png, crc32(typed));
}

}  // namespace

std::string whitePng(int width, int height) {
    std::string raw;   // each row: filter 0, then RGBA pixels
    for (int y = 0; y < height; ++y) {
        raw += '\0';
        raw.append(size_t(width) * 4, char(0xff));
    }
    // zlib stream of stored (uncompressed) deflate blocks.
    std::string zlib = "\x78\x01";
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        size_t n = std::min<size_t>(65535, raw.size() - at);
        zlib += char(at + n >= raw.size() ? 1 : 0);
        putLittleEndian16(zlib, uint32_t(n));
        putLittleEndian16(zlib, uint32_t(~n & 0xffff));
        zlib.append(raw, at, n);
    }
    putBigEndian(zlib, adler32(raw));

    std::string header;
    putBigEndian(header, uint32_t(width));
    putBigEndian(header, uint32_t(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);   // 8 bits, RGBA, deflate, no filter, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", zlib);
    putChunk(png, "IEND", "");
    return png;
}
