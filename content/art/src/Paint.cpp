/*
 * Builds basic shapes as cairo paths and paints them with ink lines and gradients. Path builders
 * such as roundRect add to the current path and paint nothing. A painter such as fillInk then uses
 * that path up, while fillVertical keeps it so that the caller can stroke the same outline. The
 * finished objects, such as panel, coin and lantern, combine both steps and leave an empty path
 * behind. They share the one cairo context passed in, so a leftover path would be painted along
 * with the next shape.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace art {

void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    // The scaling lasts only while the path is built. Restoring the matrix before the caller
    // strokes keeps the pen round, so the ink is equally wide all around. Both radii must be
    // non-zero, because cairo rejects a matrix it can't invert.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Capped at half the shorter side so that neighbouring corners don't overlap: a 100 x 40 box
    // asked for radius 30 gets 20 and becomes a pill.
    const double r = std::fmin(radius, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void fillInk(cairo_t* cr, Colour fill, double inkWidth) {
    source(cr, fill);
    if (inkWidth <= 0) {
        cairo_fill(cr);
        return;
    }
    cairo_fill_preserve(cr);
    source(cr, palette::ink);
    cairo_set_line_width(cr, inkWidth);
    cairo_stroke(cr);
}

void fillInkOutline(cairo_t* cr, Colour fill, double inkWidth) {
    // Stroking first at double width lets the fill cover the inner half and the lines where parts
    // cross, leaving inkWidth visible outside. A translucent fill would let the covered ink show
    // through.
    source(cr, palette::ink);
    cairo_set_line_width(cr, inkWidth * 2);
    cairo_stroke_preserve(cr);
    source(cr, fill);
    cairo_fill(cr);
}

void fillVertical(cairo_t* cr, Colour top, Colour bottom, double y0, double y1) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, gradient);
    // The path survives, so the caller must stroke it or drop it with cairo_new_path. The context
    // holds its own reference to the gradient, so it can be released right away.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
}

void glowAt(cairo_t* cr, double x, double y, double radius, Colour colour) {
    cairo_pattern_t* gradient = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(gradient, 0, colour.r, colour.g, colour.b, colour.a);
    cairo_pattern_add_color_stop_rgba(gradient, 0.45, colour.r, colour.g, colour.b, colour.a * 0.45);
    cairo_pattern_add_color_stop_rgba(gradient, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, gradient);
    // Drops any pending path, so a glow has to be painted before the caller starts building its
    // own shape.
    cairo_new_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void panel(cairo_t* cr, double x, double y, double w, double h, double radius, Colour fill, double lip) {
    const double ink = 3;
    const Colour dark = mix(fill, palette::ink, 0.35);
    if (lip > 0) {
        roundRect(cr, x + ink / 2, y + ink / 2, w - ink, h - ink, radius);
        fillInk(cr, dark, ink);
    }
    // The face is shorter than the dark shape under it by lip, which leaves a strip showing at the
    // bottom: with h 60 and lip 6 the dark shape is 57 high and the face 51. The inset of half the
    // ink keeps the outline within w x h.
    roundRect(cr, x + ink / 2, y + ink / 2, w - ink, h - ink - lip, radius);
    fillVertical(cr, mix(fill, palette::cream, 0.22), fill, y, y + h - lip);
    source(cr, palette::ink);
    cairo_set_line_width(cr, ink);
    cairo_stroke(cr);
    // A highlight along the top rim.
    roundRect(cr, x + ink + 4, y + ink + 3, w - 2 * ink - 8, std::fmin(10.0, (h - lip) / 4), radius / 2);
    source(cr, faded(palette::cream, 0.35));
    cairo_fill(cr);
}

void lantern(cairo_t* cr, double x, double y, double w, double h, Colour body, bool lit) {
    if (lit) glowAt(cr, x, y, w * 1.4, faded(palette::glow, 0.55));
    lanternBody(cr, x, y, w, h, body, lit);
}

void lanternBody(cairo_t* cr, double x, double y, double w, double h, Colour body, bool lit) {
    const Colour shade = lit ? body : mix(body, palette::nightDeep, 0.55);
    // Caps, top and bottom.
    for (double cy : {y - h / 2, y + h / 2}) {
        roundRect(cr, x - w * 0.3, cy - h * 0.06, w * 0.6, h * 0.12, 2);
        fillInk(cr, palette::ink, 0);
    }
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / 2, h / 2 * 0.92);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* gradient = cairo_pattern_create_radial(x - w * 0.15, y - h * 0.1, 0, x, y, w * 0.6);
    const Colour centre = lit ? mix(shade, palette::light, 0.55) : shade;
    cairo_pattern_add_color_stop_rgba(gradient, 0, centre.r, centre.g, centre.b, 1);
    cairo_pattern_add_color_stop_rgba(gradient, 1, shade.r, shade.g, shade.b, 1);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    source(cr, palette::ink);
    cairo_set_line_width(cr, std::fmax(1.5, w / 30));
    cairo_stroke(cr);
    // Ribs.
    cairo_set_line_width(cr, std::fmax(1.0, w / 60));
    source(cr, faded(palette::ink, 0.45));
    for (int i = -2; i <= 2; ++i) {
        const double ry = y + i * h * 0.16;
        // Half the body's width at this rib, from the circle equation with the height scaled by
        // the body's 0.92. For w 56 the outermost ribs (i = 2) sit at 0.696 of the vertical
        // radius, so half is 28 * 0.718, about 20.
        const double half = w / 2 * std::sqrt(std::fmax(0.0, 1 - std::pow(i * 0.16 * 2 / 0.92, 2)));
        cairo_move_to(cr, x - half, ry);
        cairo_line_to(cr, x + half, ry);
    }
    cairo_stroke(cr);
}

void coin(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_pattern_t* gradient = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.35, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 1.0, 0.93, 0.6);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.85, 0.6, 0.15);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    source(cr, palette::ink);
    cairo_set_line_width(cr, std::fmax(1.5, r / 9));
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r * 0.72, 0, 2 * M_PI);
    source(cr, faded(palette::brothDark, 0.6));
    cairo_set_line_width(cr, std::fmax(1.0, r / 14));
    cairo_stroke(cr);
    const double hole = r * 0.26;
    cairo_rectangle(cr, x - hole, y - hole, hole * 2, hole * 2);
    fillInk(cr, palette::brothDark, std::fmax(1.0, r / 14));
}

void star(cairo_t* cr, double x, double y, double r, Colour fill, double inkWidth) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Even points are tips and odd ones notches, 36 degrees apart, starting from the tip
        // straight up.
        const double radius = i % 2 == 0 ? r : r * 0.45;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        cairo_line_to(cr, x + radius * std::cos(angle), y + radius * std::sin(angle));
    }
    cairo_close_path(cr);
    fillInk(cr, fill, inkWidth);
}

void cloudPath(cairo_t* cr, double x, double y, double w, double h) {
    // Wider clouds get more bumps, but at least three: 200 x 80 gives 2.5 * 2.2 = 5.5, cut to 5.
    // The bumps grow and rise towards the middle, and the rounded bar added last fills the gaps
    // along the base. The parts overlap, so fillInkOutline suits this path better than fillInk,
    // which would ink the inner lines too.
    const int bumps = std::max(3, static_cast<int>(w / h * 2.2));
    cairo_new_sub_path(cr);
    for (int i = 0; i < bumps; ++i) {
        const double t = (i + 0.5) / bumps;
        const double bx = x - w / 2 + w * t;
        const double lift = std::sin(t * M_PI);
        const double r = h * (0.32 + 0.22 * lift);
        cairo_arc(cr, bx, y - h * 0.12 * lift, r, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
    }
    roundRect(cr, x - w / 2 + h * 0.2, y - h * 0.1, w - h * 0.4, h * 0.5, h * 0.25);
}

void sparkle(cairo_t* cr, double x, double y, double r, Colour colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - r);
    cairo_curve_to(cr, x + r * 0.12, y - r * 0.12, x + r * 0.12, y - r * 0.12, x + r, y);
    cairo_curve_to(cr, x + r * 0.12, y + r * 0.12, x + r * 0.12, y + r * 0.12, x, y + r);
    cairo_curve_to(cr, x - r * 0.12, y + r * 0.12, x - r * 0.12, y + r * 0.12, x - r, y);
    cairo_curve_to(cr, x - r * 0.12, y - r * 0.12, x - r * 0.12, y - r * 0.12, x, y - r);
    cairo_close_path(cr);
    source(cr, colour);
    cairo_fill(cr);
}

void arrowPath(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2, y - h / 2);
    cairo_line_to(cr, x + w / 2, y);
    cairo_line_to(cr, x - w / 2, y + h / 2);
    cairo_close_path(cr);
}

double Scatter::range(double a, double b) {
    // Each call advances the state, so the number and order of calls decide the picture: one extra
    // call shifts every value after it. The result moves in steps of 1/100000 of the span.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return a + (b - a) * (state_ % 100000u) / 100000.0;
}

} // namespace art
