/*
 * Loads a whole WAV file and walks its chunks until it has sound data to convert. The format chunk
 * must come before the data chunk, since its channels, rate and bit depth decide how the data is
 * read. Each failure logs a line and returns an empty signal.
 */
#include "Wav.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace sound {

namespace {

// The top byte is made unsigned before the shift, so that a value of 128 or more does not reach an
// int's sign bit.
uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

} // namespace

Signal readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        std::fprintf(stderr, "sound: %s is not a WAV file\n", path.c_str());
        return {};
    }
    int channels = 0, sourceRate = 0, bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = le32(&bytes[at + 4]);
        const unsigned char* body = &bytes[at + 8];
        // espeak-ng streaming to a file may leave the data size at its maximum: clamp to the file.
        const size_t length = std::min<size_t>(size, bytes.size() - at - 8);
        // The fields read below end at byte 16 of the body.
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && length >= 16) {
            channels = le16(body + 2);
            sourceRate = static_cast<int>(le32(body + 4));
            bits = le16(body + 14);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            if (bits != 16 || channels < 1 || sourceRate <= 0) {
                std::fprintf(stderr, "sound: %s is not 16-bit PCM\n", path.c_str());
                return {};
            }
            // Integer division drops an incomplete last frame.
            const size_t frames = length / (2 * static_cast<size_t>(channels));
            Signal source(frames);
            for (size_t i = 0; i < frames; ++i) {
                float sum = 0;
                // The cast restores the sign: 0xFFFF becomes -1. Dividing by 32768 maps samples to
                // -1 up to just under 1.
                for (int c = 0; c < channels; ++c) sum += static_cast<int16_t>(le16(body + (i * channels + c) * 2)) / 32768.0f;
                source[i] = sum / channels;
            }
            // Linear resampling is enough for a voice.
            const double step = double(sourceRate) / rate;
            Signal out(static_cast<size_t>(frames / step));
            for (size_t i = 0; i < out.size(); ++i) {
                const double x = i * step;
                const size_t k = static_cast<size_t>(x);
                const double f = x - k;
                // At x = 2.25 this takes 0.75 of sample 2 and 0.25 of sample 3. Past the last
                // sample it blends towards silence.
                out[i] = static_cast<float>(source[k] * (1 - f) + (k + 1 < frames ? source[k + 1] : 0.0f) * f);
            }
            return out;
        }
        // Chunks are padded to an even length: a body of 5 bytes moves on by 14.
        at += 8 + length + (length & 1);
    }
    std::fprintf(stderr, "sound: %s has no sound data\n", path.c_str());
    return {};
}

} // namespace sound
