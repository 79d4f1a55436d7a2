/*
 * Draws the stall's foods and the bowl as small cairo pictures. Each food is a function working in
 * a 100-unit box around the origin, painting its body first and then marks, highlights or ties on
 * top. A table maps names to these functions, and drawFood() looks one up after moving and scaling
 * the context, so the shapes need not know their place or size. The bowl is drawn directly in the
 * caller's coordinates instead.
 */
#include "Foods.h"

#include "Paint.h"

#include <cmath>
#include <functional>
#include <map>

namespace art {

namespace {

// This is a width, while palette::ink is the colour. It scales with the food, so at size 50 the
// outline is 1.75 wide.
constexpr double ink = 3.5; // outline width in a 100-unit box

// Strokes the same line twice, dark and then pale, leaving a rim of 1.75 on each side. Foods call
// it first so that their pieces hide the middle of the stick.
void skewer(cairo_t* cr, double top, double bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, top);
    cairo_line_to(cr, 0, bottom);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    source(cr, hex("#e2c48a"));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

// Scatters dots over an ellipse around the origin. Dots have a radius of up to 3, so rx and ry
// need to stay at least that far inside the food's edge.
void specks(cairo_t* cr, unsigned seed, double rx, double ry, Colour colour, int count) {
    Scatter scatter(seed);
    source(cr, colour);
    for (int i = 0; i < count; ++i) {
        const double a = scatter.range(0, 2 * M_PI);
        // The square root spreads the dots evenly by area. A quarter of the draws fall below 0.25,
        // which becomes r = 0.5, and the inner half of the radius holds just a quarter of the
        // area.
        const double r = std::sqrt(scatter.range(0, 1));
        cairo_new_path(cr);
        cairo_arc(cr, std::cos(a) * rx * r, std::sin(a) * ry * r, scatter.range(1.5, 3), 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// Each food in a 100 x 100 box centred on the origin.
void daikon(cairo_t* cr) {
    const Colour side = hex("#e8cf94");
    cairo_new_path(cr);
    cairo_move_to(cr, -40, -8);
    cairo_line_to(cr, -40, 18);
    cairo_curve_to(cr, -40, 40, 40, 40, 40, 18);
    cairo_line_to(cr, 40, -8);
    cairo_close_path(cr);
    fillInk(cr, side, ink);
    // The top face has the same half width of 40 and the same centre height of -8 as the upper
    // corners of the side, so it closes the cylinder and hides the straight edge.
    ellipse(cr, 0, -8, 40, 20);
    fillInk(cr, hex("#f8e8bc"), ink);
    ellipse(cr, 0, -8, 26, 12);
    source(cr, faded(hex("#c99a50"), 0.7));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void egg(cairo_t* cr) {
    ellipse(cr, 0, 2, 28, 36);
    fillInk(cr, hex("#d9a35a"), ink);
    ellipse(cr, -9, -12, 7, 11);
    source(cr, faded(palette::cream, 0.6));
    cairo_fill(cr);
}

void konnyaku(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -38);
    cairo_line_to(cr, 42, 32);
    cairo_line_to(cr, -42, 32);
    cairo_close_path(cr);
    fillInk(cr, hex("#8c7f78"), ink);
    specks(cr, 3, 18, 14, hex("#5a504c"), 12);
    source(cr, faded(palette::ink, 0.5));
    cairo_set_line_width(cr, 2);
    // Three slanted cuts, the outer two 6 units lower than the middle one. For i = 0 the cut runs
    // from (-8, 10) to (8, 2), for i = 1 from (6, 16) to (22, 8).
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, i * 14 - 8, 10 + std::abs(i) * 6);
        cairo_line_to(cr, i * 14 + 8, 2 + std::abs(i) * 6);
    }
    cairo_stroke(cr);
}

void chikuwa(cairo_t* cr) {
    roundRect(cr, -40, -18, 76, 36, 14);
    fillInk(cr, hex("#c47a3a"), ink);
    source(cr, faded(hex("#7a3f1a"), 0.55));
    for (double x : {-26.0, -8.0, 10.0}) {
        ellipse(cr, x, -4, 7, 5);
        cairo_fill(cr);
    }
    // Centred on x = 36, the tube's right edge, so the cut end covers the rounded corners there.
    // The smaller ellipse on top is the hole.
    ellipse(cr, 36, 0, 10, 18);
    fillInk(cr, hex("#f2e6cc"), ink);
    ellipse(cr, 36, 0, 4, 8);
    fillInk(cr, hex("#6a4a2a"), 2);
}

void atsuage(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -36, -14);
    cairo_line_to(cr, -10, -30);
    cairo_line_to(cr, 38, -18);
    cairo_line_to(cr, 38, 18);
    cairo_line_to(cr, 12, 34);
    cairo_line_to(cr, -36, 22);
    cairo_close_path(cr);
    fillInk(cr, hex("#c98a3f"), ink);
    // The top face reuses three corners of the silhouette and adds (12, -2). The line drawn after
    // it goes down from that corner and splits the rest into two sides, so these points must move
    // together.
    cairo_new_path(cr);
    cairo_move_to(cr, -36, -14);
    cairo_line_to(cr, -10, -30);
    cairo_line_to(cr, 38, -18);
    cairo_line_to(cr, 12, -2);
    cairo_close_path(cr);
    fillInk(cr, hex("#f1e3c0"), ink);
    cairo_move_to(cr, 12, -2);
    cairo_line_to(cr, 12, 34);
    source(cr, palette::ink);
    cairo_set_line_width(cr, ink);
    cairo_stroke(cr);
}

void ganmodoki(cairo_t* cr) {
    ellipse(cr, 0, 0, 38, 30);
    fillInk(cr, hex("#b9753a"), ink);
    // Different seeds keep the three colours from falling on the same spots.
    specks(cr, 5, 28, 20, hex("#e8743a"), 8);
    specks(cr, 9, 28, 20, hex("#4f8a3a"), 8);
    specks(cr, 11, 28, 20, hex("#6a3a1a"), 12);
}

void hanpen(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -38, -30);
    cairo_curve_to(cr, -10, -36, 10, -36, 38, -30);
    cairo_curve_to(cr, 44, 0, 40, 20, 36, 34);
    cairo_curve_to(cr, 10, 40, -10, 40, -36, 34);
    // This curve ends on the starting point, so the outline needs no closing line.
    cairo_curve_to(cr, -42, 20, -44, 0, -38, -30);
    fillInk(cr, hex("#f3efe4"), ink);
    ellipse(cr, -14, -14, 12, 6);
    source(cr, faded(hex("#d9c9a8"), 0.5));
    cairo_fill(cr);
}

void kombu(cairo_t* cr) {
    const Colour green = hex("#3c5a3a");
    cairo_new_path(cr);
    cairo_move_to(cr, -10, -40);
    cairo_curve_to(cr, 30, -30, 30, 0, 0, 4);
    cairo_curve_to(cr, -30, 8, -30, 36, 10, 40);
    source(cr, palette::ink);
    // The strip is a thick stroke, not a filled shape. Widths 22 and 15 leave 3.5 of rim on each
    // side, the same as the outline of the other foods.
    cairo_set_line_width(cr, 22);
    cairo_stroke_preserve(cr);
    source(cr, green);
    cairo_set_line_width(cr, 15);
    cairo_stroke(cr);
    ellipse(cr, 0, 2, 14, 10);
    fillInk(cr, mix(green, palette::ink, 0.3), ink);
}

void tsumire(cairo_t* cr) {
    const Colour colour = hex("#8f7a66");
    skewer(cr, -46, 46);
    // The balls are 30 across but 26 apart, so each lies slightly over the one above. The lowest
    // ends at 41, leaving 5 units of stick showing.
    for (double y : {-26.0, 0.0, 26.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, y, 15, 0, 2 * M_PI);
        fillInk(cr, colour, ink);
    }
}

void gyusuji(cairo_t* cr) {
    skewer(cr, -46, 46);
    const double ys[] = {-26, 0, 26};
    for (double y : ys) {
        cairo_save(cr);
        cairo_translate(cr, 0, y);
        // The turn comes from the height: -0.26 radians for the top piece, none for the middle and
        // 0.26 for the bottom, about 15 degrees either way. Saving and restoring for each piece
        // keeps the turns from adding up.
        cairo_rotate(cr, y * 0.01);
        roundRect(cr, -20, -11, 40, 22, 8);
        fillInk(cr, hex("#8a4b2e"), ink);
        roundRect(cr, -14, -5, 20, 6, 3);
        source(cr, faded(hex("#e8c9a0"), 0.8));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void shirataki(cairo_t* cr) {
    const Colour pale = hex("#ece6d2");
    source(cr, palette::ink);
    // All the strands are inked before any is coloured. Finishing them one at a time would lay
    // each dark rim across the pale strand beside it.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_set_line_width(cr, pass == 0 ? 7 : 3.5);
        source(cr, pass == 0 ? palette::ink : pale);
        for (int i = -3; i <= 3; ++i) {
            cairo_move_to(cr, i * 6, -36);
            cairo_curve_to(cr, i * 10 - 6, -10, i * 12 + 6, 10, i * 7, 36);
        }
        cairo_stroke(cr);
    }
    roundRect(cr, -16, -6, 32, 12, 5);
    fillInk(cr, hex("#3c5a3a"), ink);
}

void potato(cairo_t* cr) {
    ellipse(cr, 0, 0, 36, 32);
    fillInk(cr, hex("#e3c56b"), ink);
    specks(cr, 13, 24, 20, hex("#b8953a"), 7);
}

void kinchaku(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -10, -20);
    cairo_curve_to(cr, -44, -10, -40, 36, 0, 38);
    cairo_curve_to(cr, 40, 36, 44, -10, 10, -20);
    cairo_close_path(cr);
    fillInk(cr, hex("#c88a42"), ink);
    cairo_new_path(cr);
    cairo_move_to(cr, -10, -20);
    cairo_line_to(cr, -18, -40);
    cairo_line_to(cr, 18, -40);
    cairo_line_to(cr, 10, -20);
    cairo_close_path(cr);
    fillInk(cr, hex("#d9a05a"), ink);
    // The tie spans y = -26 to -18 and so covers the seam at -20, where the bag and its flared
    // neck meet.
    roundRect(cr, -14, -26, 28, 8, 3);
    fillInk(cr, hex("#e8d8a8"), 2.5);
}

void wiener(cairo_t* cr) {
    skewer(cr, -46, 46);
    // The sausages cover y = -40 to -4 and 0 to 36, so a narrow gap remains between them on the
    // stick.
    for (double y : {-22.0, 18.0}) {
        roundRect(cr, -14, y - 18, 28, 36, 13);
        fillInk(cr, hex("#c8553a"), ink);
        roundRect(cr, -7, y - 12, 6, 18, 3);
        source(cr, faded(palette::cream, 0.45));
        cairo_fill(cr);
    }
}

void cabbage(cairo_t* cr) {
    roundRect(cr, -38, -26, 76, 52, 24);
    fillInk(cr, hex("#a9c46b"), ink);
    source(cr, faded(hex("#6a8a3a"), 0.8));
    cairo_set_line_width(cr, 2.5);
    for (double x : {-18.0, 0.0, 18.0}) {
        cairo_move_to(cr, x, -22);
        cairo_curve_to(cr, x + 8, -6, x - 8, 6, x, 22);
    }
    cairo_stroke(cr);
    // Slightly taller than the roll, so the tie seems to wrap around it. It also covers the middle
    // vein.
    roundRect(cr, -4, -28, 8, 56, 3);
    fillInk(cr, hex("#e8d8a8"), 2.5);
}

void octopus(cairo_t* cr) {
    skewer(cr, -46, 46);
    cairo_new_path(cr);
    cairo_move_to(cr, -16, -34);
    cairo_curve_to(cr, 20, -30, 30, 10, 10, 36);
    cairo_curve_to(cr, 4, 40, -10, 34, -6, 24);
    cairo_curve_to(cr, 8, 4, 0, -16, -16, -20);
    cairo_close_path(cr);
    fillInk(cr, hex("#c8483a"), ink);
    // Steps the suckers along a slanted line inside the arm, at (4.4, -14), (7.4, -1.5) and (10.4,
    // 11).
    for (double t : {0.2, 0.45, 0.7}) {
        cairo_new_path(cr);
        cairo_arc(cr, 2 + t * 12, -24 + t * 50, 4, 0, 2 * M_PI);
        fillInk(cr, hex("#f2c0a8"), 2);
    }
}

void satsumaage(cairo_t* cr) {
    ellipse(cr, 0, 4, 40, 24);
    fillInk(cr, hex("#c78342"), ink);
    ellipse(cr, 0, 0, 30, 14);
    source(cr, faded(hex("#e8b070"), 0.7));
    cairo_fill(cr);
    specks(cr, 17, 26, 12, hex("#8a4a1a"), 10);
}

void tomato(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 4, 34, 0, 2 * M_PI);
    fillInk(cr, hex("#d8442f"), ink);
    for (int i = 0; i < 5; ++i) {
        // Starts straight up and turns 72 degrees per leaf. The tips lie on a flattened ellipse
        // shifted down by 4, so the first ends at y = -30 and the star looks seen from the side.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -26);
        cairo_line_to(cr, std::cos(a) * 16, -26 + std::sin(a) * 8 + 4);
        source(cr, hex("#4f8a3a"));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    ellipse(cr, -12, -6, 8, 12);
    source(cr, faded(palette::cream, 0.45));
    cairo_fill(cr);
}

void shrimp(cairo_t* cr) {
    // A round dumpling with a shrimp's tail standing out of it.
    cairo_new_path(cr);
    // The tail comes first because its base at y = -10 to -8 lies inside the dumpling, whose top
    // is at -18 and hides the join.
    cairo_move_to(cr, 4, -10);
    cairo_curve_to(cr, 10, -34, 30, -44, 36, -30);
    cairo_curve_to(cr, 28, -30, 22, -20, 18, -8);
    cairo_close_path(cr);
    fillInk(cr, hex("#f06a3a"), ink);
    ellipse(cr, 0, 10, 36, 28);
    fillInk(cr, hex("#f6e8dc"), ink);
    specks(cr, 23, 24, 16, hex("#f0a080"), 9);
    ellipse(cr, -12, 0, 10, 6);
    source(cr, faded(palette::cream, 0.7));
    cairo_fill(cr);
}

// The table is built on the first call and then shared by reference. A new food needs its function
// and a row here, with the key spelled just as callers pass it to drawFood().
const std::map<std::string, std::function<void(cairo_t*)>>& shapes() {
    static const std::map<std::string, std::function<void(cairo_t*)>> table = {
        {"daikon", daikon},     {"egg", egg},          {"konnyaku", konnyaku},   {"chikuwa", chikuwa},
        {"atsuage", atsuage},   {"ganmodoki", ganmodoki}, {"hanpen", hanpen},    {"kombu", kombu},
        {"tsumire", tsumire},   {"gyusuji", gyusuji},  {"shirataki", shirataki}, {"potato", potato},
        {"kinchaku", kinchaku}, {"wiener", wiener},    {"cabbage", cabbage},     {"octopus", octopus},
        {"satsumaage", satsumaage}, {"tomato", tomato}, {"shrimp", shrimp},
    };
    return table;
}

} // namespace

void drawFood(cairo_t* cr, const std::string& shape, double x, double y, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Scales outlines along with shapes, so a food keeps its look at any size. The surrounding
    // save and restore also confine the round line joins to this food.
    cairo_scale(cr, size / 100, size / 100);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // An unknown name isn't an error: it falls back to satsumaage, so something is drawn in its
    // place.
    const auto found = shapes().find(shape);
    (found != shapes().end() ? found->second : satsumaage)(cr);
    cairo_restore(cr);
}

// Here x is the bowl's centre and y the height of its rim, with the body hanging below. For w =
// 100, h is 42 and the curve's lowest point is 0.75 * 1.1 * 42, about 35, below the rim.
void drawBowl(cairo_t* cr, double x, double y, double w) {
    const double h = w * 0.42;
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 2, y + h * 1.1, x + w / 2, y + h * 1.1, x + w / 2, y);
    cairo_close_path(cr);
    fillInk(cr, hex("#f2eadb"), 3);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2 + 6, y + h * 0.35);
    cairo_curve_to(cr, x - w / 4, y + h * 0.5, x + w / 4, y + h * 0.5, x + w / 2 - 6, y + h * 0.35);
    source(cr, hex("#3a5fa0"));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Drawn last, so the broth covers the straight upper edge of the body and forms the visible
    // rim.
    ellipse(cr, x, y, w / 2, h * 0.16);
    fillInk(cr, palette::broth, 3);
}

} // namespace art
