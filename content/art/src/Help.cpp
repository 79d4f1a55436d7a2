/*
 * Draws one help page: a menu backdrop, a ribbon title, a picture, a body text, the page number
 * and, when asked, a line at the foot. drawHelpPage holds the layout and turns the 0-based page
 * into the 1-based number in its text keys; helpPicture picks the scene from the same 0-based
 * page. The scenes reuse the drawing functions for guests, foods, balloons and the meter.
 * Coordinates are page pixels, so moved drawings sit between cairo_save and cairo_restore to leave
 * later parts in page space.
 */
#include "Help.h"

#include "Figures.h"
#include "Foods.h"
#include "Interface.h"
#include "Paint.h"
#include "Scenery.h"

#include <cmath>
#include <string>

namespace art {

namespace {

// The picture of each page, in the box 60..580 x 230..650.
void helpPicture(cairo_t* cr, const Studio& studio, int page) {
    const auto& guests = studio.content.guests;
    switch (page) {
    case 0: {
        cairo_save(cr);
        // The clip holds the title backdrop inside the rounded box. It ends at the restore, or the
        // body text below would be cut away too.
        roundRect(cr, 60, 230, 520, 420, 24);
        cairo_clip(cr);
        drawTitleBack(cr);
        cairo_restore(cr);
        break;
    }
    case 1: {
        glowAt(cr, 320, 470, 240, faded(palette::glow, 0.5));
        cairo_save(cr);
        cairo_translate(cr, 200, 300);
        drawGuest(cr, guests[0], 1);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 110, 250);
        // 180 x 135 is 0.9 of the balloon's 200 x 150 design both ways, so its body centre lands
        // near (200, 300); the second balloon's lands near (450, 290), where the finger taps.
        drawBalloon(cr, 180, 135, 0);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 360, 240);
        drawBalloon(cr, 180, 135, 4);
        cairo_restore(cr);
        // Scribbles standing for the words in the balloons.
        source(cr, faded(palette::ink, 0.45));
        cairo_set_line_width(cr, 5);
        for (double x : {130.0, 380.0}) {
            for (double dy : {0.0, 18.0}) {
                cairo_move_to(cr, x + 28, 276 + dy);
                cairo_line_to(cr, x + 116 - dy * 2, 276 + dy);
            }
        }
        cairo_stroke(cr);
        // A finger tapping the balloon, with ripples.
        for (double r : {26.0, 40.0}) {
            cairo_new_path(cr);
            cairo_arc(cr, 450, 300, r, 0, 2 * M_PI);
            source(cr, faded(palette::lantern, 0.6));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
        roundRect(cr, 436, 300, 30, 110, 15);
        fillInk(cr, hex("#f1c9a5"), 3);
        roundRect(cr, 420, 380, 70, 90, 24);
        fillInk(cr, hex("#f1c9a5"), 3);
        coin(cr, 520, 500, 26);
        coin(cr, 548, 540, 20);
        break;
    }
    case 2: {
        roundRect(cr, 110, 330, 420, 200, 20);
        fillInk(cr, palette::steel, 4);
        roundRect(cr, 126, 346, 388, 168, 12);
        fillVertical(cr, palette::broth, palette::brothDark, 346, 514);
        // fillVertical keeps the path, so the broth's rectangle is dropped before the foods are
        // drawn.
        cairo_new_path(cr);
        // Three kinds of oden, as the page says.
        const char* foods[] = {"daikon", "egg", "konnyaku"};
        for (int i = 0; i < 3; ++i) drawFood(cr, foods[i], 180 + i * 140, 425, 100);
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, 220 + i * 100, 320);
            cairo_curve_to(cr, 200 + i * 100, 290, 240 + i * 100, 270, 220 + i * 100, 240);
            source(cr, faded(palette::cream, 0.7));
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
        }
        cairo_save(cr);
        cairo_translate(cr, 164, 570);
        drawMeter(cr, 312, 96);
        // The offsets add up: the gauge goes to (60, 54) within the meter, just inside the trough
        // that drawMeter paints from (56, 52). At 160 of the trough's 236 px it shows a partly
        // full pot.
        cairo_translate(cr, 60, 54);
        drawGauge(cr, 160, 24);
        cairo_restore(cr);
        break;
    }
    case 3: {
        const int n = static_cast<int>(guests.size());
        for (int i = 0; i < 4 && i < n; ++i) {
            // i picks the guest, the mood and the cell of a two by two grid, so guest 3 beams at
            // (330, 450). With fewer than four guests the remaining cells stay empty.
            drawPortrait(cr, guests[static_cast<size_t>(i)], i, 80 + (i % 2) * 250, 240 + (i / 2) * 210, 230, 200);
        }
        break;
    }
    default: {
        glowAt(cr, 320, 420, 220, faded(palette::light, 0.4));
        cairo_new_path(cr);
        cairo_arc(cr, 320, 420, 150, 0, 2 * M_PI);
        fillInk(cr, palette::cream, 5);
        source(cr, palette::ink);
        cairo_set_line_width(cr, 4);
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            cairo_move_to(cr, 320 + std::cos(a) * 126, 420 + std::sin(a) * 126);
            cairo_line_to(cr, 320 + std::cos(a) * 140, 420 + std::sin(a) * 140);
        }
        cairo_stroke(cr);
        // The hands get their own stroke because cairo applies one line width to the whole path.
        // They point to 12 and 4: (70, 40) from the centre is about 30 degrees below the
        // horizontal.
        cairo_set_line_width(cr, 10);
        cairo_move_to(cr, 320, 420);
        cairo_line_to(cr, 320, 320);
        cairo_move_to(cr, 320, 420);
        cairo_line_to(cr, 390, 460);
        cairo_stroke(cr);
        // A crescent moon: the stall runs all night. The disc is cut by a second circle
        // (clipped away, so the card shows through), and the cut edge is inked inside the disc.
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, 420, 230, 130, 130);
        cairo_arc(cr, 500, 275, 40, 0, 2 * M_PI);
        // Even-odd leaves out the area covered twice, so the clip is the rectangle minus the
        // cutting circle. The rectangle must enclose the whole moon, here 436 to 524 by 246 to
        // 334.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 480, 290, 44, 0, 2 * M_PI);
        fillInk(cr, hex("#fff1c4"), 3);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 480, 290, 44, 0, 2 * M_PI);
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 500, 275, 40, 0, 2 * M_PI);
        source(cr, palette::ink);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_restore(cr);
        break;
    }
    }
}

} // namespace

void drawHelpPage(cairo_t* cr, const Studio& studio, int page, bool swipeHint) {
    drawMenuBack(cr);
    const std::string n = std::to_string(page + 1);
    // The title on a ribbon at the top.
    cairo_save(cr);
    cairo_translate(cr, 40, 90);
    drawRibbon(cr, studio, 560, 110, "help_" + n + "_title", page % 4);
    cairo_restore(cr);
    helpPicture(cr, studio, page);
    TextStyle body;
    body.size = 32;
    body.fill = palette::ink;
    body.maxWidth = 520;
    body.maxLines = 6; // between the picture and the page number
    body.lineSpacing = 1.45;
    drawWord(cr, studio, "help_" + n + "_body", 320, 820, body);
    // Page number and the swipe hint.
    TextStyle small = body;
    small.size = 26;
    small.fill = faded(palette::ink, 0.6);
    small.maxLines = 1;
    drawText(cr, studio.typeface, n + " / 5", 320, 1010, small);
    // Everything but the foot line is drawn by now, so both variants of a page match above it.
    if (!swipeHint) return;
    small.fill = palette::lantern;
    drawWord(cr, studio, page == 4 ? "help_last" : "help_swipe", 320, 1060, small);
}

} // namespace art
