/*
 * Parses and blends straight-alpha colours and owns a cairo image surface with its context, which
 * callers draw on and then save. Colours reach cairo through source, and cairo premultiplies them
 * as it stores pixels. Both save methods flush the surface first, so that pending drawing is in
 * the pixel memory they read. PNG export is left to cairo, while JPEG export feeds libjpeg one
 * converted row at a time.
 */
#include "Canvas.h"

#include <cstdint>
#include <cstdio>
#include <vector>

// After <cstdio>: the header uses FILE without including it.
#include <jpeglib.h>

namespace art {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

Colour hex(const std::string& text) {
    const Colour invalid{1, 0, 1, 1};
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return invalid;
    double parts[4] = {0, 0, 0, 1};
    // i stands just before each digit pair: "#ff8000" gives i = 0, 2, 4 and fills red, green and
    // blue, leaving alpha at its preset 1; nine characters add i = 6 for alpha.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = hexDigit(text[i + 1]);
        const int lo = hexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return invalid;
        parts[i / 2] = (hi * 16 + lo) / 255.0;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

Colour faded(Colour c, double a) {
    c.a *= a;
    return c;
}

Colour mix(Colour a, Colour b, double t) {
    // t is not clamped, so values outside 0..1 extrapolate past the two colours.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void source(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool Canvas::savePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    const cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "art: cannot write %s: %s\n", path.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

bool Canvas::saveJpeg(const std::string& path, int quality) const {
    cairo_surface_flush(surface_);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "art: cannot write %s\n", path.c_str());
        return false;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager must be in place before jpeg_create_compress, which can already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width_);
    info.image_height = static_cast<JDIMENSION>(height_);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, set above, and would overwrite a quality chosen
    // earlier.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);

    // Cairo keeps premultiplied native-endian ARGB: over black that is the colour itself.
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<JSAMPLE> row(static_cast<size_t>(width_) * 3);
    // jpeg_write_scanlines advances next_scanline, which both selects the source row and ends the
    // loop.
    while (info.next_scanline < info.image_height) {
        const auto* pixels = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(info.next_scanline) * stride);
        for (int x = 0; x < width_; ++x) {
            // Alpha, the top byte, is dropped: half-transparent white is stored as 0x80808080 and
            // becomes grey 128, 128, 128.
            row[x * 3 + 0] = static_cast<JSAMPLE>((pixels[x] >> 16) & 0xff);
            row[x * 3 + 1] = static_cast<JSAMPLE>((pixels[x] >> 8) & 0xff);
            row[x * 3 + 2] = static_cast<JSAMPLE>(pixels[x] & 0xff);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffered bytes may reach the disk only on closing, so the result of fclose decides success.
    return std::fclose(file) == 0;
}

} // namespace art
