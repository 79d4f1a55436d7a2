/*
 * Paints the game's large backdrops and ending pictures by layering scenery from back to front:
 * sky, stars, moon and town first, then the ground, then the stall and whatever stands nearest.
 * The helpers in the unnamed namespace each paint one element and leave the path empty, so they
 * can be called in any sequence, but a later call covers an earlier one and the order decides what
 * is hidden. Most scenes use fixed 640 x 1136 coordinates, while drawEnding fits the size it is
 * given. Fixed Scatter seeds settle where the stars and town windows fall.
 */
#include "Scenery.h"

#include "Figures.h"
#include "Foods.h"
#include "Paint.h"

#include <cmath>

namespace art {

namespace {

void sky(cairo_t* cr, double w, double top, double bottom, Colour high, Colour low) {
    cairo_rectangle(cr, 0, top, w, bottom - top);
    fillVertical(cr, high, low, top, bottom);
    // fillVertical keeps the rectangle in the path. Without this, a helper that only adds to the
    // path, such as skyline, would fill the whole sky again with its own colour.
    cairo_new_path(cr);
}

void stars(cairo_t* cr, unsigned seed, double w, double top, double bottom, int count) {
    // Each star takes four numbers in turn: x, y, radius and opacity. Raising count therefore adds
    // stars and leaves the earlier ones where they were.
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        const double x = scatter.range(0, w);
        const double y = scatter.range(top, bottom);
        const double r = scatter.range(0.8, 2.2);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        source(cr, faded(palette::light, scatter.range(0.4, 0.95)));
        cairo_fill(cr);
    }
}

void moon(cairo_t* cr, double x, double y, double r) {
    glowAt(cr, x, y, r * 3, faded(palette::light, 0.25));
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    source(cr, hex("#fff1c4"));
    cairo_fill(cr);
    cairo_arc(cr, x - r * 0.3, y - r * 0.2, r * 0.18, 0, 2 * M_PI);
    // Starts a separate sub-path, since cairo would otherwise join the two craters with a straight
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + r * 0.3, y + r * 0.25, r * 0.12, 0, 2 * M_PI);
    source(cr, faded(hex("#e8d49a"), 0.7));
    cairo_fill(cr);
}

// Town blocks standing on baseY, with warm windows.
void skyline(cairo_t* cr, unsigned seed, double w, double baseY, double tallest, Colour wall) {
    Scatter scatter(seed);
    // Starts left of the edge so that the first wall isn't seen beginning at the border. Blocks
    // are then laid until one passes w.
    double x = -10;
    while (x < w) {
        const double bw = scatter.range(50, 110);
        const double bh = scatter.range(tallest * 0.4, tallest);
        cairo_rectangle(cr, x, baseY - bh, bw, bh);
        source(cr, wall);
        cairo_fill(cr);
        // Windows stand on a grid of 18 x 22 that keeps clear of the walls' edges. A block 80 wide
        // and 100 high gets columns at 10, 28, 46 and 64 and rows at 14, 36, 58 and 80, of which
        // about 38% are lit. Every cell draws a number and a lit one draws a second, so changing
        // the grid or the chance also reshapes all the blocks that follow.
        for (double wy = baseY - bh + 14; wy < baseY - 16; wy += 22) {
            for (double wx = x + 10; wx < x + bw - 14; wx += 18) {
                if (scatter.range(0, 1) < 0.38) {
                    cairo_rectangle(cr, wx, wy, 9, 11);
                    source(cr, faded(palette::glow, scatter.range(0.5, 0.9)));
                    cairo_fill(cr);
                }
            }
        }
        // The next block overlaps this one by up to 6 or leaves a gap of up to 6. The step is at
        // least 44, so the loop always moves on.
        x += bw + scatter.range(-6, 6);
    }
}

void crossing(cairo_t* cr, double x, double baseY, double scale, bool lit) {
    cairo_save(cr);
    // From here the origin is the foot of the post and y is negative upwards. The scale applies to
    // the ink as well: at 1.2 the 150 high post becomes 180 and its line of 2 becomes 2.4.
    cairo_translate(cr, x, baseY);
    cairo_scale(cr, scale, scale);
    roundRect(cr, -4, -150, 8, 150, 2);
    fillInk(cr, palette::steelDark, 2);
    for (double angle : {0.6, -0.6}) {
        cairo_save(cr);
        // Moves the origin to the point where the two boards cross, so that each one turns about
        // its own middle, about 34 degrees either way.
        cairo_translate(cr, 0, -128);
        cairo_rotate(cr, angle);
        roundRect(cr, -40, -6, 80, 12, 2);
        fillInk(cr, hex("#f2d03a"), 2);
        for (double sx = -30; sx < 40; sx += 20) {
            cairo_rectangle(cr, sx, -5, 8, 10);
        }
        source(cr, palette::ink);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    roundRect(cr, -30, -96, 60, 14, 4);
    fillInk(cr, palette::ink, 0);
    for (double side : {-1.0, 1.0}) {
        // Only the left lamp lights up, as in one moment of an alternating signal. Its glow goes
        // first so that the lamp's disc stays crisp on top.
        if (lit && side < 0) glowAt(cr, side * 22, -100, 30, faded(hex("#ff4a2a"), 0.7));
        cairo_new_path(cr);
        cairo_arc(cr, side * 22, -100, 9, 0, 2 * M_PI);
        fillInk(cr, lit && side < 0 ? hex("#ff5a3a") : hex("#5a2020"), 2);
    }
    cairo_restore(cr);
}

void streetLamp(cairo_t* cr, double x, double baseY, double height) {
    // Painted before the post and the head so that the light lies behind them.
    glowAt(cr, x + 20, baseY - height + 10, 90, faded(palette::glow, 0.35));
    roundRect(cr, x - 3, baseY - height, 6, height, 2);
    fillInk(cr, palette::steelDark, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseY - height);
    cairo_curve_to(cr, x, baseY - height - 20, x + 20, baseY - height - 20, x + 24, baseY - height - 6);
    source(cr, palette::steelDark);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    roundRect(cr, x + 14, baseY - height - 6, 20, 10, 3);
    fillInk(cr, palette::light, 2);
}

void noren(cairo_t* cr, double x, double y, double w, double h, int panels, Colour cloth, bool emblem) {
    const double gap = 6;
    // The gaps lie only between panels, one fewer than there are panels: 592 wide with 6 panels
    // gives (592 - 30) / 6, about 93.7 each. panels must be at least 1.
    const double pw = (w - gap * (panels - 1)) / panels;
    for (int i = 0; i < panels; ++i) {
        const double px = x + i * (pw + gap);
        cairo_new_path(cr);
        cairo_move_to(cr, px, y);
        cairo_line_to(cr, px + pw, y);
        cairo_line_to(cr, px + pw, y + h);
        // The two control points lie 6 above and 6 below the hem, which gives the lower edge a
        // slight wave.
        cairo_curve_to(cr, px + pw * 0.66, y + h - 6, px + pw * 0.33, y + h + 6, px, y + h);
        cairo_close_path(cr);
        fillInk(cr, cloth, 3);
    }
    if (!emblem) return;
    // The stall's mark, a white circle across the middle panels.
    cairo_new_path(cr);
    cairo_arc(cr, x + w / 2, y + h * 0.52, h * 0.26, 0, 2 * M_PI);
    source(cr, faded(palette::cream, 0.9));
    cairo_set_line_width(cr, h * 0.08);
    cairo_stroke(cr);
}

void planks(cairo_t* cr, double x, double y, double w, double h, Colour wood, double pitch) {
    cairo_rectangle(cr, x, y, w, h);
    fillVertical(cr, mix(wood, palette::cream, 0.08), mix(wood, palette::ink, 0.25), y, y + h);
    cairo_new_path(cr);
    source(cr, faded(palette::ink, 0.35));
    cairo_set_line_width(cr, 2);
    // Seams start one pitch in and stop before the right edge, so a strip narrower than the pitch
    // gets none, as with the 24 wide posts in drawStallBack. The pitch must be positive or the
    // loop would not end.
    for (double px = x + pitch; px < x + w; px += pitch) {
        cairo_move_to(cr, px, y);
        cairo_line_to(cr, px, y + h);
    }
    cairo_stroke(cr);
}

// The stall cart seen from the street: roof, noren, lanterns, counter, wheels.
void stallCart(cairo_t* cr, double cx, double baseY, double w) {
    // The cart is laid out for a counter 500 wide, standing on y 0 with y negative upwards. The
    // roof reaches 300 to each side, so the whole cart is 1.2 times w wide and, up to the top of
    // the roof, as high as w: for w 240 that is 288 by 240.
    const double s = w / 500;
    cairo_save(cr);
    cairo_translate(cr, cx, baseY);
    cairo_scale(cr, s, s);
    glowAt(cr, 0, -200, 330, faded(palette::glow, 0.45));
    // Wheels.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // The wheels touch y 0, and the body painted next hides their upper part.
        cairo_arc(cr, side * 170, -40, 40, 0, 2 * M_PI);
        fillInk(cr, palette::woodDark, 4);
        cairo_arc(cr, side * 170, -40, 10, 0, 2 * M_PI);
        fillInk(cr, palette::steel, 3);
    }
    // Body and counter.
    planks(cr, -230, -200, 460, 150, palette::wood, 38);
    // planks has used up its path, so the rectangle is laid again for the outline.
    cairo_rectangle(cr, -230, -200, 460, 150);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    roundRect(cr, -250, -222, 500, 26, 6);
    fillInk(cr, palette::woodLight, 4);
    // Posts and the warm inside.
    cairo_rectangle(cr, -220, -420, 440, 198);
    fillVertical(cr, hex("#7a4a2a"), hex("#f0b060"), -420, -222);
    cairo_new_path(cr);
    for (double side : {-1.0, 1.0}) {
        cairo_rectangle(cr, side * 230 - 10, -440, 20, 240);
        fillInk(cr, palette::woodDark, 3);
    }
    // Steam over the pot.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, -40 + i * 40, -230);
        cairo_curve_to(cr, -60 + i * 40, -270, -20 + i * 40, -290, -40 + i * 40, -330);
        source(cr, faded(palette::cream, 0.5));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
    // Hung after the steam so that the cloth covers the tips of the plumes, and before the roof,
    // whose beam ends where the cloth begins.
    noren(cr, -226, -420, 452, 96, 5, palette::cloth, true);
    // Roof.
    cairo_new_path(cr);
    cairo_move_to(cr, -290, -430);
    cairo_line_to(cr, -240, -500);
    cairo_line_to(cr, 240, -500);
    cairo_line_to(cr, 290, -430);
    cairo_close_path(cr);
    fillInk(cr, palette::woodDark, 4);
    roundRect(cr, -300, -440, 600, 20, 6);
    fillInk(cr, palette::wood, 4);
    lantern(cr, -262, -372, 56, 74, palette::lantern, true);
    lantern(cr, 262, -372, 56, 74, palette::lantern, true);
    cairo_restore(cr);
}

void ground(cairo_t* cr, double w, double top, double bottom) {
    cairo_rectangle(cr, 0, top, w, bottom - top);
    fillVertical(cr, hex("#2a2438"), hex("#15121f"), top, bottom);
    cairo_new_path(cr);
}

} // namespace

void drawStallBack(cairo_t* cr) {
    sky(cr, 640, 0, 640, palette::nightDeep, palette::dusk);
    stars(cr, 21, 640, 30, 420, 70);
    moon(cr, 500, 250, 34);
    // The taller, paler row goes first and the lower, darker one stands in front of it, which
    // gives the town depth.
    skyline(cr, 5, 640, 640, 230, hex("#262650"));
    skyline(cr, 9, 640, 640, 120, hex("#1c1a3a"));
    crossing(cr, 56, 640, 1.2, true);
    streetLamp(cr, 560, 650, 190);
    // Begins slightly above the town's base line at 640, so no sky shows between them, and covers
    // the feet of the crossing and the lamp.
    ground(cr, 640, 636, 1136);
    // Lamp light on the wet street.
    glowAt(cr, 560, 660, 80, faded(palette::glow, 0.25));
    // Posts of the stall and its eave with the noren.
    for (double x : {0.0, 616.0}) planks(cr, x, 0, 24, 1136, palette::woodDark, 100);
    cairo_rectangle(cr, 0, 0, 640, 40);
    fillVertical(cr, palette::wood, palette::woodDark, 0, 40);
    cairo_new_path(cr);
    // The cloth runs from 24 to 616, exactly the space between the two posts.
    noren(cr, 24, 40, 592, 78, 6, palette::cloth, false);
    lantern(cr, 590, 196, 54, 70, palette::lantern, true);
    lantern(cr, 44, 330, 50, 64, palette::orange, true);
    // Warm light falling on the guests' side of the counter.
    glowAt(cr, 320, 640, 380, faded(palette::glow, 0.22));
}

void drawCounter(cairo_t* cr) {
    // Counter top (px 700..732) and face down to the bottom.
    planks(cr, 0, 732, 640, 404, palette::woodDark, 80);
    // Reaches 10 past both sides of the 640 wide scene, so the rounded ends and their ink fall
    // outside it and the counter seems to run on.
    roundRect(cr, -10, 698, 660, 36, 4);
    fillVertical(cr, palette::woodLight, palette::wood, 698, 734);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The square pot sunk into the counter: steel rim and broth.
    roundRect(cr, 116, 706, 428, 140, 12);
    fillInk(cr, palette::steel, 4);
    roundRect(cr, 128, 716, 404, 122, 8);
    fillVertical(cr, palette::broth, palette::brothDark, 716, 838);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Dividers between the compartments.
    source(cr, faded(palette::steelDark, 0.8));
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 130, 774);
    cairo_line_to(cr, 530, 774);
    // Three uprights and one cross line split the broth into eight compartments, four across and
    // two deep. The lines collect in one path and are stroked together, so their crossings don't
    // turn darker under the translucent colour.
    for (double x : {234.0, 330.0, 426.0}) {
        cairo_move_to(cr, x, 718);
        cairo_line_to(cr, x, 836);
    }
    cairo_stroke(cr);
    // Shine on the broth.
    roundRect(cr, 150, 722, 120, 8, 4);
    source(cr, faded(palette::light, 0.35));
    cairo_fill(cr);
    // Chopstick holder and sake bottle on the counter.
    roundRect(cr, 40, 664, 40, 50, 6);
    fillInk(cr, palette::cloth, 3);
    for (double x : {48.0, 56.0, 64.0, 72.0}) {
        roundRect(cr, x - 2, 640, 4, 30, 2);
        fillInk(cr, hex("#e8d2a0"), 1.5);
    }
    cairo_new_path(cr);
    // The bottle's outline goes up the left side, across the neck and down the right, mirrored
    // about x 594. Moving one side means moving the other, and the label, which is centred on the
    // same line.
    cairo_move_to(cr, 574, 710);
    cairo_line_to(cr, 574, 670);
    cairo_curve_to(cr, 574, 650, 588, 650, 588, 634);
    cairo_line_to(cr, 600, 634);
    cairo_curve_to(cr, 600, 650, 614, 650, 614, 670);
    cairo_line_to(cr, 614, 710);
    cairo_close_path(cr);
    fillInk(cr, palette::cream, 3);
    roundRect(cr, 578, 676, 32, 22, 3);
    fillInk(cr, palette::lantern, 2);
}

void drawCounterFront(cairo_t* cr) {
    // The pot's front wall, then the counter face the menu bar sits on.
    planks(cr, 0, 30, 640, 218, palette::wood, 80);
    roundRect(cr, -10, 24, 660, 18, 4);
    fillInk(cr, palette::woodLight, 3);
    // Spans the same x range, 116 to 544, as the pot's rim in drawCounter, so the two pieces line
    // up when stacked. It is painted after the ledge and covers its middle.
    roundRect(cr, 116, 0, 428, 40, 8);
    fillVertical(cr, hex("#c3c8d0"), palette::steel, 0, 40);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    roundRect(cr, 130, 6, 400, 6, 3);
    source(cr, faded(palette::cream, 0.6));
    cairo_fill(cr);
    // A red cloth along the counter face.
    cairo_rectangle(cr, 0, 52, 640, 40);
    fillVertical(cr, palette::lantern, mix(palette::lantern, palette::ink, 0.3), 52, 92);
    // Drops the cloth's rectangle, or the stroke below would outline it along with the slanted
    // marks.
    cairo_new_path(cr);
    source(cr, faded(palette::cream, 0.7));
    cairo_set_line_width(cr, 3);
    for (double x = 20; x < 640; x += 40) {
        cairo_move_to(cr, x, 62);
        cairo_line_to(cr, x + 12, 82);
    }
    cairo_stroke(cr);
}

void drawTitleBack(cairo_t* cr) {
    sky(cr, 640, 0, 760, palette::nightDeep, hex("#4a3a70"));
    stars(cr, 33, 640, 0, 600, 110);
    moon(cr, 116, 96, 42);   // whole above the title card (bg01_02), which starts at y 170
    skyline(cr, 12, 640, 780, 300, hex("#2a2850"));
    skyline(cr, 15, 640, 780, 160, hex("#1e1c3c"));
    crossing(cr, 560, 790, 1.0, true);
    ground(cr, 640, 770, 1136);
    // The cart comes after the ground because its wheels stand at 1010, well below the horizon at
    // 770.
    stallCart(cr, 320, 1010, 500);
}

void drawMenuBack(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 640, 1136);
    fillVertical(cr, hex("#6a3f28"), hex("#4a2a1a"), 0, 1136);
    cairo_new_path(cr);
    // Paper with a faint lattice.
    roundRect(cr, 12, 12, 616, 1112, 18);
    fillVertical(cr, hex("#f3e4c4"), hex("#e6cfa2"), 12, 1124);
    cairo_save(cr);
    // Uses up the paper's shape, kept by fillVertical, to hold the lattice inside the rounded
    // corners.
    cairo_clip(cr);
    source(cr, faded(hex("#c9a870"), 0.35));
    cairo_set_line_width(cr, 2);
    // Each pass adds one falling and one rising line at 45 degrees. Starting a full height to the
    // left lets the falling lines reach the lower left corner, which lines starting at x 0 would
    // miss.
    for (double d = -1136; d < 1136; d += 48) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + 1136, 1136);
        cairo_move_to(cr, d + 1136, 0);
        cairo_line_to(cr, d, 1136);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // The shape is laid again because clipping cleared it. The border waits until the clip is
    // gone, or the outer half of its line would be cut off.
    roundRect(cr, 12, 12, 616, 1112, 18);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void drawStoryBack(cairo_t* cr) {
    sky(cr, 640, 0, 1136, hex("#1a1c44"), hex("#5a4a86"));
    stars(cr, 44, 640, 0, 900, 160);
    moon(cr, 470, 220, 50);
    skyline(cr, 18, 640, 1000, 260, hex("#2e2c5a"));
    ground(cr, 640, 990, 1136);
    // At 220 wide the cart shrinks to 0.44 of its layout and stands left of the middle, leaving
    // most of the picture to the sky.
    stallCart(cr, 200, 1100, 220);
}

void drawStoryOverlay(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 640, 1136);
    cairo_pattern_t* dawn = cairo_pattern_create_linear(0, 0, 0, 1136);
    // The tint starts fully transparent, reaches a quarter opacity at 55% of the height and 0.7 at
    // the bottom, so what lies beneath stays clear at the top and warms downwards.
    cairo_pattern_add_color_stop_rgba(dawn, 0, 0.1, 0.1, 0.3, 0);
    cairo_pattern_add_color_stop_rgba(dawn, 0.55, 0.9, 0.5, 0.4, 0.25);
    cairo_pattern_add_color_stop_rgba(dawn, 1, 1.0, 0.8, 0.45, 0.7);
    cairo_set_source(cr, dawn);
    cairo_fill(cr);
    cairo_pattern_destroy(dawn);
    Scatter scatter(77);
    for (int i = 0; i < 40; ++i) {
        sparkle(cr, scatter.range(0, 640), scatter.range(0, 1136), scatter.range(4, 12),
                faded(palette::light, scatter.range(0.3, 0.7)));
    }
}

void drawEnding(cairo_t* cr, const Studio& studio, int guest, double w, double h) {
    const auto& guests = studio.content.guests;
    roundRect(cr, 4, 4, w - 8, h - 8, 20);
    cairo_save(cr);
    // The path is kept as well as clipped, and each branch below begins by filling it with its own
    // sky. A new branch has to do the same, or call cairo_new_path, before it draws anything else.
    cairo_clip_preserve(cr);
    if (guest == -1) {
        // The main ending: dawn over the stall, every guest waving.
        fillVertical(cr, hex("#f2a65a"), hex("#fbe0a0"), 0, h);
        cairo_new_path(cr);
        glowAt(cr, w * 0.8, h * 0.45, 140, faded(hex("#fff2c0"), 0.9));
        skyline(cr, 3, w, h * 0.7, 90, hex("#c07a60"));
        ground(cr, w, h * 0.7, h);
        stallCart(cr, w / 2, h * 0.98, 240);
        const int n = static_cast<int>(guests.size());
        for (int i = 0; i < n; ++i) {
            cairo_save(cr);
            const double scale = 0.42;
            // Shares the middle 84% of the width evenly: three guests stand at 0.22, 0.50 and 0.78
            // of w. Every second one is placed 10 lower so that the row looks less stiff, and the
            // clip trims what passes the edge.
            const double x = w * (0.08 + 0.84 * (i + 0.5) / n);
            cairo_translate(cr, x - figureWidth * scale / 2, h - figureHeight * scale - 8 + (i % 2) * 10);
            cairo_scale(cr, scale, scale);
            drawGuest(cr, guests[static_cast<size_t>(i)], 3);
            cairo_restore(cr);
        }
    } else if (guest == -2) {
        // The owner's story: the owner alone at the pot at night.
        fillVertical(cr, palette::night, palette::dusk, 0, h);
        cairo_new_path(cr);
        stars(cr, 8, w, 0, h * 0.6, 40);
        moon(cr, w * 0.2, h * 0.25, 26);
        cairo_save(cr);
        cairo_translate(cr, w / 2 - 100, h - 300);
        drawOwner(cr);
        cairo_restore(cr);
        // The planks go over the lower part of the owner and form the counter, and the bowl is
        // then set on top.
        planks(cr, 0, h - 60, w, 60, palette::wood, 70);
        drawBowl(cr, w / 2, h - 90, 120);
    } else {
        // A guest's ending: the guest beaming under its own colour, a bowl of oden on the counter.
        const GuestLook& look = guests[static_cast<size_t>(guest) % guests.size()];
        fillVertical(cr, mix(look.coat, palette::light, 0.55), mix(look.coat, palette::orange, 0.3), 0, h);
        cairo_new_path(cr);
        glowAt(cr, w / 2, h * 0.4, w * 0.5, faded(palette::light, 0.7));
        Scatter scatter(static_cast<unsigned>(guest) + 5);
        for (int i = 0; i < 14; ++i) {
            sparkle(cr, scatter.range(0, w), scatter.range(0, h * 0.7), scatter.range(6, 14), faded(palette::cream, 0.8));
        }
        cairo_save(cr);
        // Scales the figure to reach from y 30 to the bottom edge whatever the height, and the
        // shift below centres it. The counter then covers its lowest 56.
        const double scale = (h - 30) / figureHeight;
        cairo_translate(cr, w / 2 - figureWidth * scale / 2, 30);
        cairo_scale(cr, scale, scale);
        drawGuest(cr, look, 3);
        cairo_restore(cr);
        planks(cr, 0, h - 56, w, 56, palette::woodLight, 70);
        drawBowl(cr, w * 0.22, h - 62, 110);
        drawFood(cr, "egg", w * 0.19, h - 78, 36);
        drawFood(cr, "daikon", w * 0.25, h - 76, 36);
    }
    // Lifts the clip so that the frame's ink is drawn at its full width over the picture's edge.
    cairo_restore(cr);
    roundRect(cr, 4, 4, w - 8, h - 8, 20);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void drawSplash(cairo_t* cr, const Studio& studio) {
    cairo_rectangle(cr, 0, 0, 640, 1136);
    fillVertical(cr, hex("#14162e"), hex("#241c30"), 0, 1136);
    cairo_new_path(cr);
    // The glow spreads 1.4 times the width, 210 around the centre, so it has to lie over the
    // finished backdrop.
    lantern(cr, 320, 480, 150, 190, palette::lantern, true);
    TextStyle title;
    title.size = 56;
    title.fill = palette::light;
    title.outline = palette::ink;
    title.outlineWidth = 3;
    drawText(cr, studio.typeface, "LANTERN WORKS", 320, 680, title);
    // The same style is reused for the smaller line, so whatever isn't changed here carries over
    // from the title. A width of 0 replaces the title's outline of 3.
    title.size = 24;
    title.fill = faded(palette::glow, 0.8);
    title.outlineWidth = 0;
    drawText(cr, studio.typeface, "small games for long nights", 320, 730, title);
}

} // namespace art
