// Draws the engine demo's pictures: simple anti-aliased shapes saved as PNG.
//
// usage: demo_art OUTPUT_DIR NAME.png...
// Each name must be one of the pictures below; the build lists which it wants.

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

struct Rgba {
    Uint8 r, g, b, a;
};

struct Point {
    float x, y;
};

// Whether a point (pixel units, y down) lies inside a shape.
using Shape = std::function<bool(float x, float y)>;

// A straight-alpha RGBA picture being painted.
class Canvas {
public:
    // Zeroed pixels are fully transparent black, the ground that blend builds on. If SDL cannot
    // create the surface it stays null, so check valid() before painting or asking for the size.
    Canvas(int w, int h) : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {
        if (surface) SDL_memset(surface->pixels, 0, static_cast<size_t>(surface->pitch) * h);
    }
    ~Canvas() { SDL_FreeSurface(surface); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return surface->w; }
    int height() const { return surface->h; }

    /// Paints the shape in the colour over what is there, 4 x 4 samples per pixel.
    void fill(const Shape& inside, Rgba colour) {
        constexpr int N = 4;
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                int hits = 0;
                for (int sy = 0; sy < N; ++sy)
                    for (int sx = 0; sx < N; ++sx)
                        hits += inside(x + (sx + 0.5f) / N, y + (sy + 0.5f) / N);
                // Coverage becomes opacity: an opaque colour hitting 8 of the 16 samples is
                // blended at alpha 0.5, which smooths the edges. Pixels without a hit are left as
                // they are.
                if (hits) blend(x, y, colour, colour.a / 255.0f * hits / (N * N));
            }
        }
    }

    bool save(const std::string& path) const { return IMG_SavePNG(surface, path.c_str()) == 0; }
    bool valid() const { return surface != nullptr; }

private:
    // Source-over with straight alpha.
    void blend(int x, int y, Rgba c, float alpha) {
        // RGBA32 fixes the byte order as red, green, blue, alpha on any machine. Rows are stepped
        // by pitch because they may be padded beyond width * 4.
        Uint8* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        const float dstA = p[3] / 255.0f;
        const float outA = alpha + dstA * (1 - alpha);
        const Uint8 src[3] = {c.r, c.g, c.b};
        for (int i = 0; i < 3; ++i) {
            // Dividing by outA keeps the colour unmultiplied: red 255 at alpha 0.5 over a
            // transparent pixel gives 255 * 0.5 / 0.5 = 255, and only the stored alpha drops, to
            // 128. A total alpha of zero must not reach this division.
            const float v = (src[i] * alpha + p[i] * dstA * (1 - alpha)) / outA;
            p[i] = static_cast<Uint8>(std::lround(v));
        }
        p[3] = static_cast<Uint8>(std::lround(outA * 255));
    }

    SDL_Surface* surface;
};

Shape circle(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

// Compares squared distances, which avoids a square root for every sample; both rims belong to the
// ring.
Shape ring(float cx, float cy, float inner, float outer) {
    return [=](float x, float y) {
        const float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d2 >= inner * inner && d2 <= outer * outer;
    };
}

// The last point joins back to the first, so callers need not repeat it. The returned shape owns
// its points and can outlive the caller's vector.
Shape polygon(std::vector<Point> points) {
    return [points = std::move(points)](float x, float y) {
        bool in = false;  // even-odd crossing test
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point& a = points[i];
            const Point& b = points[j];
            // Counts the edges to the right of the point. The strict comparison on one side only
            // makes a vertex shared by two edges count consistently, and it skips horizontal
            // edges, so b.y - a.y is never zero here.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
}

Shape roundedRect(float x0, float y0, float x1, float y1, float radius) {
    return [=](float x, float y) {
        // qx and qy measure how far the point lies beyond the inner core, and are zero within it.
        // For corners 2 to 62 with radius 18, the point (5, 5) gives 15 and 15: 450 exceeds 324,
        // so it is outside, while (8, 8) gives 288 and is inside.
        const float qx = std::fmax(std::fmax(x0 + radius - x, x - (x1 - radius)), 0.0f);
        const float qy = std::fmax(std::fmax(y0 + radius - y, y - (y1 - radius)), 0.0f);
        return x >= x0 && x <= x1 && y >= y0 && y <= y1 && qx * qx + qy * qy <= radius * radius;
    };
}

// Alternates outer and inner corners, so five tips give ten points 36 degrees apart. Starting at
// -90 degrees puts the first tip at the top, since y runs down.
std::vector<Point> star(float cx, float cy, float outer, float inner, int tips) {
    std::vector<Point> points;
    for (int i = 0; i < tips * 2; ++i) {
        const float angle = static_cast<float>(M_PI) * i / tips - static_cast<float>(M_PI) / 2;
        const float r = i % 2 ? inner : outer;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return points;
}

// Four blades in different colours: rotation is easy to see.
void drawPinwheel(Canvas& c) {
    const Rgba colours[] = {{230, 80, 70, 255}, {250, 200, 60, 255}, {80, 180, 110, 255}, {70, 130, 220, 255}};
    const float m = c.width() / 2.0f;
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(M_PI) / 2 * i;
        const Point tip{m + 60 * std::cos(a), m + 60 * std::sin(a)};
        // The side corner is 0.9 radians, about 52 degrees, past the tip; blades start 90 degrees
        // apart, so a clear gap remains between them.
        const Point side{m + 42 * std::cos(a + 0.9f), m + 42 * std::sin(a + 0.9f)};
        c.fill(polygon({{m, m}, tip, side}), colours[i]);
    }
    // Painted last so that the hub covers the point where the blades meet.
    c.fill(circle(m, m, 9), {250, 250, 250, 255});
}

// Points right, so a horizontal flip shows.
void drawArrow(Canvas& c) {
    c.fill(polygon({{8, 36}, {72, 36}, {72, 12}, {120, 48}, {72, 84}, {72, 60}, {8, 60}}), {90, 200, 230, 255});
    c.fill(circle(24, 48, 6), {20, 60, 90, 255});
}

void drawStar(Canvas& c) {
    const float m = c.width() / 2.0f;
    // With the centre at 68 on a 128-pixel canvas, the top tip reaches y = 8 and the lower tips
    // about 116.5, so the outline sits near the middle.
    c.fill(polygon(star(m, m + 4, 60, 26, 5)), {250, 210, 60, 255});
    c.fill(polygon(star(m, m + 4, 30, 13, 5)), {255, 240, 170, 255});
}

void drawDisc(Canvas& c) {
    const float m = c.width() / 2.0f;
    c.fill(circle(m, m, 58), {220, 60, 80, 255});
    c.fill(ring(m, m, 34, 44), {255, 255, 255, 255});
}

// A 64 x 64 panel for 9-slicing: rounded corners within 20 px of each edge.
void drawButton(Canvas& c, Rgba border, Rgba face) {
    // Both rectangles have their top-left corner arc centred on (20, 20), as 2 + 18 = 7 + 13, so
    // the border stays 5 pixels wide around the bends.
    c.fill(roundedRect(2, 2, 62, 62, 18), border);
    c.fill(roundedRect(7, 7, 57, 57, 13), face);
}

// Squares in two colours with a dot in each: waves bend the rows and columns.
void drawTiles(Canvas& c) {
    constexpr int TILE = 32;
    // Whole tiles only: a 256-pixel side gives 8, and any remainder would stay transparent. Tile
    // edges fall on pixel boundaries, so each covered pixel gets all 16 samples and no seams show.
    for (int ty = 0; ty < c.height() / TILE; ++ty) {
        for (int tx = 0; tx < c.width() / TILE; ++tx) {
            const bool light = (tx + ty) % 2 == 0;
            const float x0 = static_cast<float>(tx * TILE), y0 = static_cast<float>(ty * TILE);
            c.fill(polygon({{x0, y0}, {x0 + TILE, y0}, {x0 + TILE, y0 + TILE}, {x0, y0 + TILE}}),
                   light ? Rgba{240, 230, 200, 255} : Rgba{120, 90, 160, 255});
            c.fill(circle(x0 + TILE / 2.0f, y0 + TILE / 2.0f, 5),
                   light ? Rgba{120, 90, 160, 255} : Rgba{240, 230, 200, 255});
        }
    }
}

struct Picture {
    int width, height;
    std::function<void(Canvas&)> draw;
};

// The table is built on the first call and lives until the program ends, so main can keep
// iterators into it.
const std::map<std::string, Picture>& pictures() {
    static const std::map<std::string, Picture> all = {
        {"pinwheel.png", {128, 128, drawPinwheel}},
        {"arrow.png", {128, 96, drawArrow}},
        {"star.png", {128, 128, drawStar}},
        {"disc.png", {128, 128, drawDisc}},
        {"button.png", {64, 64, [](Canvas& c) { drawButton(c, {60, 40, 20, 255}, {235, 150, 60, 255}); }}},
        {"button_pressed.png", {64, 64, [](Canvas& c) { drawButton(c, {60, 40, 20, 255}, {190, 110, 40, 255}); }}},
        {"tiles.png", {256, 256, drawTiles}},
    };
    return all;
}

}  // namespace

// Returns 2 for wrong usage and 1 if any picture failed. A failure is counted and the loop goes
// on, so the remaining names are still drawn. The output directory must already exist.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR NAME.png...\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const auto found = pictures().find(argv[i]);
        if (found == pictures().end()) {
            std::fprintf(stderr, "demo_art: no picture named %s\n", argv[i]);
            ++failures;
            continue;
        }
        Canvas canvas(found->second.width, found->second.height);
        const std::string path = dir + "/" + found->first;
        if (!canvas.valid()) {
            std::fprintf(stderr, "demo_art: %s: %s\n", path.c_str(), SDL_GetError());
            ++failures;
            continue;
        }
        found->second.draw(canvas);
        if (!canvas.save(path)) {
            std::fprintf(stderr, "demo_art: cannot write %s: %s\n", path.c_str(), IMG_GetError());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
