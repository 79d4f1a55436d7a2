// Pictures for tests, written without an image library: opaque white PNGs
// whose pixels are stored uncompressed, so that even large ones decode at
// about the speed of a copy (the tests need their names and sizes only).
#pragma once

#include <string>

/// The bytes of a PNG file of `width` x `height` opaque white RGBA pixels.
std::string whitePng(int width, int height);
