// Decoded pixels handed between the backend's seams.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// RGBA, 8 bits per channel, straight alpha, rows top to bottom without padding.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;   // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine
