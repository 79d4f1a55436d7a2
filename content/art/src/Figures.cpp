/*
 * Draws guests and the stall owner with cairo, back to front, as layers of filled and stroked
 * paths. A guest's look picks the hair, colours and extras, while the mood picks the pose, the
 * features and the props. figure() is the hub for guests: it paints torso, head, arms and props in
 * that order, and the picture, portrait and icon entry points differ in the transform, clip and
 * backdrop they set up first. The owner reuses torso() and head() with a fixed look but has folded
 * arms of its own. Head parts are drawn around the head's centre at (0, 0), body parts in the 240
 * x 360 frame, so the transform in force at each call matters.
 */
#include "Figures.h"

#include "Paint.h"

#include <cmath>
#include <functional>

namespace art {

namespace {

// The head's centre in the frame. The neck, shirt and tie in torso() are placed around x = 120
// with literal numbers, so moving headX alone would part the head from the body.
constexpr double headX = 120;
constexpr double headY = 118;
constexpr double headRx = 50;
constexpr double headRy = 56;
const Colour tieRed = hex("#b8322a");
const Colour blush = hex("#f07a7a");
const Colour gloom = hex("#5a6fa8");

// How the body sits at a mood: glum guests slump, happy ones sit up.
struct Pose {
    double headDy;   // head lowered by this much
    double tilt;     // head tilt, degrees clockwise
    double shoulder; // y of the shoulder line
};

// Smaller y is higher on the page, so the shoulder line climbs from 216 at mood 0 to 198 at mood
// 3. The default branch takes mood 3 and any value outside 0 to 2.
Pose poseFor(int mood) {
    switch (mood) {
    case 0: return {14, 8, 216};
    case 1: return {4, 0, 206};
    case 2: return {0, -3, 202};
    default: return {-6, -5, 198};
    }
}

// Extras are plain names looked up one by one, so a name that no drawing step asks for simply
// draws nothing.
bool has(const GuestLook& look, const char* extra) { return look.extras.count(extra) != 0; }

// Strokes the current path as a limb: an ink rim around a band of the colour.
void limb(cairo_t* cr, double width, Colour colour) {
    source(cr, palette::ink);
    // Six units wider than the colour band, which leaves 3 units of ink showing on either side.
    // The stroke keeps the path because the narrower band below follows the same line.
    cairo_set_line_width(cr, width + 6);
    cairo_stroke_preserve(cr);
    source(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Hair behind the head (long, bob, bun), in head coordinates.
void backHair(cairo_t* cr, const GuestLook& look) {
    cairo_new_path(cr);
    if (look.hairStyle == "long") {
        // Reaches from y = -50 to 100, well past the chin at 56, so the hair falls onto the
        // shoulders. The skull, painted later, hides the middle.
        roundRect(cr, -66, -50, 132, 150, 50);
    } else if (look.hairStyle == "bob") {
        roundRect(cr, -62, -50, 124, 100, 44);
    } else if (look.hairStyle == "bun") {
        // The circle spans y = -86 to -42, so its upper part stands clear of the skull's top at
        // -56 and of the front hair's top at -64.
        cairo_arc(cr, 0, -64, 22, 0, 2 * M_PI);
    } else if (look.hairStyle == "ponytail") {
        cairo_move_to(cr, 30, -44);
        cairo_curve_to(cr, 90, -50, 92, 20, 66, 64);
        cairo_curve_to(cr, 62, 30, 52, 0, 30, -10);
        cairo_close_path(cr);
    } else {
        // Other styles have nothing behind the head. Leaving here keeps the shared fill below from
        // running with no shape set.
        return;
    }
    fillInk(cr, look.hair, 3);
}

// Hair, hats and bands over the head, in head coordinates.
void frontHair(cairo_t* cr, const GuestLook& look) {
    const std::string& style = look.hairStyle;
    cairo_new_path(cr);
    // These five styles share one cap of hair. Their bun tie, ponytail tie, cap or headband is
    // added by the separate tests further down, which must stay after this fill to lie on top of
    // it.
    if (style == "parted" || style == "band" || style == "bun" || style == "capped" || style == "ponytail") {
        cairo_move_to(cr, -53, -2);
        cairo_curve_to(cr, -58, -50, -30, -64, 0, -64);
        cairo_curve_to(cr, 34, -64, 58, -48, 53, -2);
        cairo_curve_to(cr, 46, -24, 30, -34, -8, -34);
        cairo_curve_to(cr, -22, -30, -40, -22, -53, -2);
        cairo_close_path(cr);
        fillInk(cr, look.hair, 3);
    } else if (style == "spiky") {
        const double points[][2] = {{-54, 0}, {-62, -30}, {-44, -40}, {-50, -64}, {-24, -56}, {-16, -78}, {2, -60},
                                    {22, -78}, {28, -56}, {52, -66}, {46, -40}, {62, -28}, {54, 0}, {38, -30},
                                    {12, -34}, {-6, -28}, {-30, -34}};
        // The loop starts with this same point again, which adds no length to the outline and
        // saves a special case for the first entry.
        cairo_move_to(cr, points[0][0], points[0][1]);
        for (const auto& p : points) cairo_line_to(cr, p[0], p[1]);
        cairo_close_path(cr);
        fillInk(cr, look.hair, 3);
    } else if (style == "bald") {
        // Multiplying x by side mirrors a shape about the head's centre line. The same loop is
        // used for ears, eyes, blush, lenses and earrings.
        for (double side : {-1.0, 1.0}) {
            ellipse(cr, side * 46, -6, 12, 22);
            fillInk(cr, look.hair, 3);
        }
        ellipse(cr, -18, -38, 14, 7);
        source(cr, faded(palette::cream, 0.6));
        cairo_fill(cr);
    } else if (style == "long" || style == "bob") {
        // The outer edge runs over the crown and down to y = 20 on both sides, then the inner edge
        // comes back along a fringe at -24. That leaves the face open between two locks 12 units
        // wide at their ends.
        cairo_move_to(cr, -56, 20);
        cairo_curve_to(cr, -62, -50, -30, -66, 0, -66);
        cairo_curve_to(cr, 30, -66, 62, -50, 56, 20);
        cairo_line_to(cr, 44, 20);
        cairo_curve_to(cr, 46, -10, 40, -22, 30, -24);
        cairo_line_to(cr, -40, -24);
        cairo_curve_to(cr, -46, -10, -46, 0, -44, 20);
        cairo_close_path(cr);
        fillInk(cr, look.hair, 3);
    }
    if (style == "bun") {
        // The bun's tie.
        roundRect(cr, -12, -50, 24, 8, 3);
        fillInk(cr, palette::lantern, 2);
    }
    if (style == "ponytail") {
        ellipse(cr, 40, -38, 8, 10);
        fillInk(cr, palette::lantern, 2.5);
    }
    if (style == "capped") {
        const Colour cap = mix(look.coat, palette::ink, 0.35);
        cairo_new_path(cr);
        cairo_move_to(cr, -56, -20);
        cairo_curve_to(cr, -56, -66, 56, -66, 56, -20);
        cairo_close_path(cr);
        fillInk(cr, cap, 3);
        ellipse(cr, -6, -18, 66, 10);
        fillInk(cr, mix(cap, palette::ink, 0.3), 3);
        roundRect(cr, -10, -52, 20, 14, 4);
        fillInk(cr, palette::glow, 2);
    }
    if (style == "band") {
        roundRect(cr, -56, -36, 112, 18, 8);
        fillInk(cr, palette::cream, 3);
        source(cr, has(look, "redband") ? palette::lantern : hex("#3a6fb0"));
        cairo_set_line_width(cr, 3);
        // Gives six slanted stripes, starting at x = -40, -24, -8, 8, 24 and 40. The last one ends
        // at 48, inside the band's right edge at 56.
        for (double x = -40; x <= 40; x += 16) {
            cairo_move_to(cr, x, -33);
            cairo_line_to(cr, x + 8, -21);
        }
        cairo_stroke(cr);
        // The knot at the side.
        ellipse(cr, 58, -26, 10, 8);
        fillInk(cr, palette::cream, 3);
    }
    // Tested apart from the hair style, so a beret can go with any of them, and drawn last so that
    // it covers the hair.
    if (has(look, "beret")) {
        ellipse(cr, -6, -54, 56, 18);
        fillInk(cr, hex("#b83a3a"), 3);
        roundRect(cr, -10, -78, 8, 10, 3);
        fillInk(cr, hex("#b83a3a"), 2);
    }
}

// Sets the ink colour once for both eyes, so a branch that changes the source has to put it back
// before the loop reaches the second eye.
void eyes(cairo_t* cr, int mood) {
    source(cr, palette::ink);
    for (double side : {-1.0, 1.0}) {
        const double x = side * 19;
        cairo_new_path(cr);
        switch (mood) {
        case 0:
            ellipse(cr, x, 9, 3.5, 3);
            cairo_fill(cr);
            cairo_set_line_width(cr, 3);
            // For the eye at x = -19 this line runs from (-9, 6) to (-27, 2), just above the
            // pupil. The factor side mirrors it for the other eye.
            cairo_move_to(cr, x - side * 10, 6);
            cairo_line_to(cr, x + side * 8, 2);
            cairo_stroke(cr);
            break;
        case 1:
            ellipse(cr, x, 5, 4.5, 6);
            cairo_fill(cr);
            break;
        case 2:
            ellipse(cr, x, 5, 5, 6.5);
            cairo_fill(cr);
            // The offset is not multiplied by side, so the glint sits to the right in both eyes,
            // as if lit by one lamp.
            ellipse(cr, x + 1.5, 2.5, 1.8, 2);
            source(cr, palette::cream);
            cairo_fill(cr);
            // Without this the second eye would be filled in cream.
            source(cr, palette::ink);
            break;
        default:
            cairo_set_line_width(cr, 3.5);
            cairo_move_to(cr, x - 9, 8);
            // An arch for an eye closed in a smile. With ends at y = 8 and both control points at
            // -2, the curve peaks at 0.25 * 8 + 0.75 * -2 = 0.5.
            cairo_curve_to(cr, x - 5, -2, x + 5, -2, x + 9, 8);
            cairo_stroke(cr);
            break;
        }
    }
}

// Collects both brows as separate pieces of one path and strokes them together at the end. The
// colour is the hair's mixed with ink, so brows stay darker than pale hair.
void brows(cairo_t* cr, const GuestLook& look, int mood) {
    source(cr, mix(look.hair, palette::ink, 0.5));
    cairo_set_line_width(cr, 3.5);
    cairo_new_path(cr);
    for (double side : {-1.0, 1.0}) {
        const double outer = side * 31;
        const double inner = side * 10;
        switch (mood) {
        case 0: // worried: inner ends raised
            cairo_move_to(cr, outer, -10);
            cairo_line_to(cr, inner, -19);
            break;
        case 1:
            cairo_move_to(cr, outer, -14);
            cairo_line_to(cr, inner, -15);
            break;
        default: // relaxed arcs, higher when beaming
            cairo_move_to(cr, outer, mood == 3 ? -20 : -16);
            cairo_curve_to(cr, outer * 0.7, mood == 3 ? -28 : -22, inner * 1.2, mood == 3 ? -28 : -22, inner, -19);
            break;
        }
    }
    cairo_stroke(cr);
}

// With y growing downward, control points above the corners make a frown and those below make a
// smile. At mood 0 the corners are at 36 and the middle rises to 0.25 * 36 + 0.75 * 28 = 30.
void mouth(cairo_t* cr, int mood) {
    source(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    cairo_new_path(cr);
    switch (mood) {
    case 0:
        cairo_move_to(cr, -11, 36);
        cairo_curve_to(cr, -6, 28, 6, 28, 11, 36);
        cairo_stroke(cr);
        break;
    case 1:
        cairo_move_to(cr, -8, 33);
        cairo_line_to(cr, 8, 33);
        cairo_stroke(cr);
        break;
    case 2:
        cairo_move_to(cr, -13, 29);
        cairo_curve_to(cr, -6, 38, 6, 38, 13, 29);
        cairo_stroke(cr);
        break;
    default:
        cairo_move_to(cr, -17, 26);
        cairo_line_to(cr, 17, 26);
        cairo_curve_to(cr, 15, 48, -15, 48, -17, 26);
        cairo_close_path(cr);
        fillInk(cr, hex("#7a2a2a"), 3);
        // The tongue ends at y = 42, just inside the open mouth, whose lower edge reaches 0.25 *
        // 26 + 0.75 * 48 = 42.5.
        ellipse(cr, 0, 38, 8, 4);
        source(cr, hex("#e0787a"));
        cairo_fill(cr);
        break;
    }
}

// Paints the features from the skin outward: blush lies under the eyes, the mustache over the
// mouth, and the glasses over everything else. Coordinates are relative to the head's centre, so
// the caller must have moved and tilted the context already.
void face(cairo_t* cr, const GuestLook& look, int mood) {
    if (mood >= 2) {
        for (double side : {-1.0, 1.0}) {
            ellipse(cr, side * 31, 22, 10, 6);
            source(cr, faded(blush, mood == 3 ? 0.7 : 0.45));
            cairo_fill(cr);
        }
    }
    eyes(cr, mood);
    brows(cr, look, mood);
    // Nose.
    cairo_new_path(cr);
    cairo_move_to(cr, -3, 18);
    cairo_curve_to(cr, 0, 21, 3, 21, 4, 17);
    source(cr, faded(palette::ink, 0.55));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    mouth(cr, mood);
    if (mood == 0) {
        // Gloom lines on the forehead.
        source(cr, faded(gloom, 0.8));
        cairo_set_line_width(cr, 3);
        for (double x : {-14.0, 0.0, 14.0}) {
            cairo_move_to(cr, x, -42);
            cairo_line_to(cr, x, -26);
        }
        cairo_stroke(cr);
    }
    if (has(look, "mustache")) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 24);
        cairo_curve_to(cr, -8, 18, -22, 20, -24, 30);
        cairo_curve_to(cr, -14, 28, -6, 30, 0, 27);
        cairo_curve_to(cr, 6, 30, 14, 28, 24, 30);
        cairo_curve_to(cr, 22, 20, 8, 18, 0, 24);
        fillInk(cr, look.hair, 2.5);
    }
    if (has(look, "stubble")) {
        source(cr, faded(palette::ink, 0.35));
        // The seed is fixed and the generator is made anew on each call, so the dots keep their
        // places from one redraw to the next.
        Scatter dots(7);
        for (int i = 0; i < 26; ++i) {
            // Angles from 45 to 135 degrees point down the page, which keeps the dots on the jaw.
            // With a = 90 degrees and r = 0.9 a dot lands at (0, 50.4), just inside the chin at
            // 56.
            const double a = dots.range(0.25, 0.75) * M_PI;
            const double r = dots.range(0.8, 0.95);
            cairo_new_path(cr);
            cairo_arc(cr, std::cos(a) * headRx * r, std::sin(a) * headRy * r, 1.3, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    if (has(look, "glasses")) {
        for (double side : {-1.0, 1.0}) {
            // Centred on the eyes at x = -19 and 19, the lenses cover -34 to -4 and 4 to 34. The
            // bridge below spans the gap between them, using the ink and line width left by the
            // last rim.
            roundRect(cr, side * 19 - 15, -6, 30, 22, 7);
            source(cr, faded(palette::cream, 0.25));
            cairo_fill_preserve(cr);
            source(cr, palette::ink);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, -4, 3);
        cairo_line_to(cr, 4, 3);
        cairo_stroke(cr);
    }
}

// Layers the head from back to front, in coordinates centred on the skull. Back hair and ears come
// before the skull so that it hides their inner parts, and front hair comes after the face so that
// a fringe can lie over the forehead.
void head(cairo_t* cr, const GuestLook& look, int mood) {
    backHair(cr, look);
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, side * 49, 8, 10, 13);
        fillInk(cr, look.skin, 3);
    }
    ellipse(cr, 0, 0, headRx, headRy);
    fillInk(cr, look.skin, 3);
    if (mood == 0) {
        // A cold shade over the top of a glum face.
        ellipse(cr, 0, 0, headRx - 1.5, headRy - 1.5);
        // The tint fades from 0.45 at the crown to nothing at y = 10. Below that the gradient
        // holds its last, fully transparent stop, so the mouth and chin keep their colour.
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, -headRy, 0, 10);
        cairo_pattern_add_color_stop_rgba(shade, 0, gloom.r, gloom.g, gloom.b, 0.45);
        cairo_pattern_add_color_stop_rgba(shade, 1, gloom.r, gloom.g, gloom.b, 0);
        cairo_set_source(cr, shade);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so ours has to be dropped here or it
        // would leak.
        cairo_pattern_destroy(shade);
    }
    face(cr, look, mood);
    frontHair(cr, look);
    if (has(look, "earrings")) {
        for (double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_arc(cr, side * 50, 24, 5, 0, 2 * M_PI);
            fillInk(cr, palette::glow, 2);
        }
    }
    if (has(look, "pen")) {
        // Keeps the pen's shift and tilt away from the caller, which may go on drawing in head
        // coordinates as ownerFigure() does.
        cairo_save(cr);
        cairo_translate(cr, 52, -14);
        cairo_rotate(cr, 0.5);
        roundRect(cr, -4, -26, 8, 40, 3);
        fillInk(cr, palette::glow, 2.5);
        cairo_restore(cr);
    }
}

// The coat's outline from the shoulder line `s` down to the picture's foot.
void coatPath(cairo_t* cr, double s) {
    // The foot lies 2 units below the 360-high frame, so the bottom stroke of the outline falls
    // outside the picture. This function adds to the current path without clearing it, which
    // leaves that to the caller.
    cairo_move_to(cr, 10, 362);
    cairo_curve_to(cr, 14, s + 30, 30, s + 4, 70, s);
    cairo_line_to(cr, 170, s);
    cairo_curve_to(cr, 210, s + 4, 226, s + 30, 230, 362);
    cairo_close_path(cr);
}

// Dresses the body from the inside out: neck, coat, shirt, then the extras, each over what came
// before. Apart from the neck's top, heights hang on the shoulder line, so clothes move with the
// pose.
void torso(cairo_t* cr, const GuestLook& look, double shoulder) {
    const double s = shoulder;
    // Neck.
    roundRect(cr, 104, headY + 30, 32, s - headY - 10, 10);
    fillInk(cr, mix(look.skin, palette::ink, 0.12), 3);
    cairo_new_path(cr);
    coatPath(cr, s);
    fillInk(cr, look.coat, 3);
    if (has(look, "stripes")) {
        // The clip below can be widened again only by restoring a saved state. Without this pair,
        // everything after the stripes would be cut to the coat as well.
        cairo_save(cr);
        coatPath(cr, s);
        cairo_clip(cr);
        source(cr, look.trim);
        // Bars 11 high repeat every 26 units. With s = 200 they start at 214 and end with the one
        // at 344, and the clip trims their ends to the coat.
        for (double y = s + 14; y < 362; y += 26) cairo_rectangle(cr, 0, y, 240, 11);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The shirt or collar showing at the neck.
    cairo_new_path(cr);
    cairo_move_to(cr, 90, s - 2);
    cairo_line_to(cr, 120, s + 56);
    cairo_line_to(cr, 150, s - 2);
    cairo_close_path(cr);
    fillInk(cr, look.trim, 3);
    if (has(look, "tie")) {
        cairo_new_path(cr);
        cairo_move_to(cr, 112, s + 4);
        cairo_line_to(cr, 128, s + 4);
        cairo_line_to(cr, 124, s + 16);
        cairo_line_to(cr, 132, s + 70);
        cairo_line_to(cr, 120, s + 84);
        cairo_line_to(cr, 108, s + 70);
        cairo_line_to(cr, 116, s + 16);
        cairo_close_path(cr);
        fillInk(cr, tieRed, 2.5);
    }
    if (has(look, "hood")) {
        cairo_new_path(cr);
        cairo_move_to(cr, 66, s + 2);
        cairo_curve_to(cr, 80, s + 40, 160, s + 40, 174, s + 2);
        cairo_curve_to(cr, 160, s - 16, 80, s - 16, 66, s + 2);
        fillInk(cr, mix(look.coat, palette::ink, 0.25), 3);
        for (double x : {104.0, 136.0}) {
            cairo_move_to(cr, x, s + 20);
            cairo_line_to(cr, x, s + 60);
        }
        source(cr, palette::cream);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    if (has(look, "vest")) {
        source(cr, hex("#f4f0a0"));
        for (double y : {s + 60, s + 96}) {
            cairo_rectangle(cr, 22, y, 196, 12);
        }
        cairo_fill(cr);
    }
    if (has(look, "badge")) {
        roundRect(cr, 150, s + 30, 34, 20, 3);
        fillInk(cr, palette::cream, 2.5);
        cairo_move_to(cr, 156, s + 40);
        cairo_line_to(cr, 176, s + 40);
        source(cr, hex("#d05a5a"));
        cairo_stroke(cr);
    }
    if (has(look, "headphones")) {
        cairo_new_path(cr);
        // The negative direction goes from the left end through the bottom to the right, so the
        // band hangs round the neck, down to s + 36, rather than arching over the head. Its ends
        // meet the cups at x = 80 and 160.
        cairo_arc_negative(cr, 120, s - 4, 40, M_PI * 0.95, M_PI * 0.05);
        source(cr, palette::ink);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        for (double x : {80.0, 160.0}) {
            roundRect(cr, x - 13, s - 14, 26, 30, 9);
            fillInk(cr, hex("#d0453a"), 3);
        }
    }
}

// The sleeves start 40 below the shoulder line and follow the pose, while resting hands stay at y
// = 300, the height of the counter. It runs after head(), so a raised arm passes in front.
void arms(cairo_t* cr, const GuestLook& look, int mood, double shoulder) {
    const Colour sleeve = mix(look.coat, palette::ink, 0.08);
    // The left arm rests on the counter.
    cairo_new_path(cr);
    cairo_move_to(cr, 34, shoulder + 40);
    cairo_curve_to(cr, 24, 280, 40, 300, 100, 300);
    limb(cr, 30, sleeve);
    ellipse(cr, 108, 300, 15, 12);
    fillInk(cr, look.skin, 3);
    cairo_new_path(cr);
    if (mood == 3) {
        // Raised with a cup: cheers.
        cairo_move_to(cr, 206, shoulder + 40);
        cairo_curve_to(cr, 226, shoulder, 220, 190, 204, 172);
        limb(cr, 30, sleeve);
        roundRect(cr, 186, 140, 30, 28, 5);
        fillInk(cr, palette::cream, 3);
        cairo_move_to(cr, 190, 146);
        cairo_line_to(cr, 212, 146);
        source(cr, hex("#5a7ab0"));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Drawn after the cup, whose foot is at 168. The hand begins at 160 and overlaps it, which
        // makes it look gripped.
        ellipse(cr, 201, 172, 16, 12);
        fillInk(cr, look.skin, 3);
    } else {
        cairo_move_to(cr, 206, shoulder + 40);
        cairo_curve_to(cr, 216, 280, 200, 300, 140, 300);
        limb(cr, 30, sleeve);
        ellipse(cr, 132, 300, 15, 12);
        fillInk(cr, look.skin, 3);
    }
}

// Works in frame coordinates, so the cloud and sparkles don't tilt with the head. Mood 1 has no
// props.
void props(cairo_t* cr, int mood) {
    if (mood == 0) {
        // A small rain cloud over a glum guest.
        cloudPath(cr, 190, 66, 64, 30);
        fillInkOutline(cr, hex("#7d8aa8"), 3);
        source(cr, hex("#7fb0e8"));
        cairo_set_line_width(cr, 3);
        for (double x : {176.0, 192.0, 208.0}) {
            cairo_move_to(cr, x, 86);
            cairo_line_to(cr, x - 4, 100);
        }
        cairo_stroke(cr);
    }
    if (mood == 2) sparkle(cr, 196, 60, 10, palette::glow);
    if (mood == 3) {
        sparkle(cr, 44, 50, 14, palette::glow);
        sparkle(cr, 196, 54, 12, palette::glow);
        sparkle(cr, 26, 110, 8, palette::light);
    }
}

void figure(cairo_t* cr, const GuestLook& look, int mood, bool withProps) {
    const Pose pose = poseFor(mood);
    cairo_save(cr);
    torso(cr, look, pose.shoulder);
    cairo_save(cr);
    // Moving to the head's centre before rotating makes the head tilt about itself. At mood 0 that
    // centre is (120, 132) and the tilt 8 degrees; the other order would swing the head around the
    // frame's corner.
    cairo_translate(cr, headX, headY + pose.headDy);
    cairo_rotate(cr, pose.tilt * M_PI / 180);
    head(cr, look, mood);
    cairo_restore(cr);
    arms(cr, look, mood, pose.shoulder);
    if (withProps) props(cr, mood);
    cairo_restore(cr);
}


// A round icon cell of side s at (x, y): a disc shaded from `base` lightened by
// `light` down to `base`, a figure drawn by `drawFigure` in its own units (scaled by
// `zoom`, its point (ax, ay) placed just below the centre), ringed in ink.
void roundIcon(cairo_t* cr, double x, double y, double s, Colour base, double light, double zoom, double ax,
               double ay, const std::function<void()>& drawFigure) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x + s / 2, y + s / 2, s / 2 - 2, 0, 2 * M_PI);
    cairo_clip_preserve(cr);
    fillVertical(cr, mix(base, palette::cream, light), base, y, y + s);
    cairo_new_path(cr);
    const double scale = s / 80.0 * zoom;
    // The anchor is scaled by hand because this shift comes before cairo_scale. With s = 80, x = y
    // = 0, zoom 0.62 and anchor (120, 118), the shift is (-34.4, -29.16) and the anchor lands at
    // (40, 44).
    cairo_translate(cr, x + s / 2 - ax * scale, y + s * 0.55 - ay * scale);
    cairo_scale(cr, scale, scale);
    drawFigure();
    cairo_restore(cr);
    // Ringed after the restore, so the clip doesn't cut off the outer half of the stroke. The
    // stroke ends half a unit inside the square.
    cairo_new_path(cr);
    cairo_arc(cr, x + s / 2, y + s / 2, s / 2 - 2, 0, 2 * M_PI);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}
} // namespace

Colour moodColour(int mood) {
    static const Colour colours[] = {hex("#4d5d8f"), hex("#7d6f9a"), hex("#d08a50"), hex("#f0b545")};
    // Clamps before indexing, so -1 gives the first colour and 7 the last, and the index stays
    // inside the table.
    return colours[mood < 0 ? 0 : mood > 3 ? 3 : mood];
}

void drawGuest(cairo_t* cr, const GuestLook& look, int mood) { figure(cr, look, mood, true); }

void drawPortrait(cairo_t* cr, const GuestLook& look, int mood, double x, double y, double w, double h) {
    cairo_save(cr);
    // The inset of 2 is half the frame's line width, so the stroke's outer edge meets the box
    // exactly.
    roundRect(cr, x + 2, y + 2, w - 4, h - 4, 18);
    cairo_clip_preserve(cr);
    const Colour back = moodColour(mood);
    fillVertical(cr, mix(back, palette::cream, 0.25), mix(back, palette::ink, 0.2), y, y + h);
    cairo_new_path(cr);
    // The glow strengthens with the mood, from 0.35 at mood 0 to 0.71 at mood 3.
    glowAt(cr, x + w / 2, y + h * 0.42, w * 0.5, faded(palette::light, 0.35 + 0.12 * mood));
    // Depends on the height alone, so a narrower box crops the sides instead of shrinking the
    // guest. With h = 240 the scale is 1.3 and the box ends near frame y = 218, about at the
    // shoulders.
    const double scale = h / 240.0 * 1.3;
    cairo_translate(cr, x + w / 2 - headX * scale, y + h * 0.46 - headY * scale);
    cairo_scale(cr, scale, scale);
    figure(cr, look, mood, true);
    cairo_restore(cr);
    // The path is built again because the clip had to be lifted first, or the frame would lose its
    // outer half.
    roundRect(cr, x + 2, y + 2, w - 4, h - 4, 18);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Icons always show mood 2 without props, so one guest has one icon whatever its current mood.
void drawIcon(cairo_t* cr, const GuestLook& look, double x, double y, double s) {
    roundIcon(cr, x, y, s, look.coat, 0.35, 0.62, headX, headY, [&] { figure(cr, look, 2, false); });
}

namespace {

const GuestLook owner{"owner", hex("#e8b98f"), hex("#9a958c"), hex("#2d3c6e"), hex("#f4efe2"), "band", {"stubble", "redband"}};

// The owner in a 200 x 280 frame: headband, indigo work jacket, white apron, arms folded.
void ownerFigure(cairo_t* cr) {
    cairo_save(cr);
    // Puts the head anchor (120, 118) at (100, 96) of the owner's frame. drawOwnerIcon() passes
    // that same point to roundIcon(), so the two must change together.
    cairo_translate(cr, 100 - headX * 0.82, 96 - headY * 0.82);
    cairo_scale(cr, 0.82, 0.82);
    const double s = 200;
    torso(cr, owner, s);
    // Apron bib over the jacket.
    roundRect(cr, 78, s + 36, 84, 140, 10);
    fillInk(cr, owner.trim, 3);
    cairo_save(cr);
    cairo_translate(cr, headX - 6, headY);
    cairo_rotate(cr, -4 * M_PI / 180);
    head(cr, owner, 2);
    // Thick grey brows over the friendly face.
    source(cr, hex("#6d6860"));
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, -32, -16);
    cairo_line_to(cr, -10, -18);
    cairo_move_to(cr, 10, -18);
    cairo_line_to(cr, 32, -16);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Folded arms.
    roundRect(cr, 34, s + 70, 172, 40, 20);
    fillInk(cr, mix(owner.coat, palette::ink, 0.1), 3);
    for (double x : {60.0, 180.0}) {
        ellipse(cr, x, s + 90, 14, 12);
        fillInk(cr, owner.skin, 3);
    }
    cairo_restore(cr);
}

} // namespace

void drawOwner(cairo_t* cr) { ownerFigure(cr); }

void drawOwnerIcon(cairo_t* cr, double x, double y, double s) {
    // Zoom 0.74 times the owner's own 0.82 is about 0.61, close to the 0.62 used for guests, so
    // the heads match in size across icons.
    roundIcon(cr, x, y, s, palette::lantern, 0.3, 0.74, 100, 96, [cr] { ownerFigure(cr); });
}

} // namespace art
