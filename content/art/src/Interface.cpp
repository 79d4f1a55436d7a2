/*
 * Draws buttons, windows, meters, banners and speech balloons with cairo, in the coordinates of
 * the current transform, so a caller places a part by translating first. Shared helpers settle the
 * common looks: label and inked set text styles, buttonBody the raised or pressed face,
 * balloonColours the colour per balloon type. Words go as keys to drawWord, while digits and marks
 * go straight to drawText. Several panels leave room for digits or lists laid over them, so their
 * fixed offsets must agree with where those are placed. Nothing is kept between calls except in
 * the cairo context, whose clip, dash and transform are put back after use.
 */
#include "Interface.h"

#include "Foods.h"
#include "Paint.h"

#include <cmath>
#include <tuple>

namespace art {

namespace {

// Indexed by type % 7 in both drawBalloon and drawTypePlate, so a plate matches its balloon. The
// table must keep seven entries for as long as that modulo stands.
const Colour balloonColours[] = {hex("#fbf3e0"), hex("#f7c4b0"), hex("#cfe0f5"), hex("#e3d6f5"),
                                 hex("#fff0a8"), hex("#dfe8d6"), hex("#ffd86a")};

Colour faceColour(Face face) {
    switch (face) {
    case Face::primary: return palette::orange;
    case Face::secondary: return palette::wood;
    case Face::quiet: return hex("#6a5a58");
    case Face::selected: return palette::lantern;
    }
    return palette::orange;
}

TextStyle label(double size, double maxWidth) {
    TextStyle style;
    style.size = size;
    style.fill = palette::cream;
    style.outline = palette::ink;
    // Outlines grow with the text but do not fall below 2: size 40 gets 4, and anything under 20
    // gets 2.
    style.outlineWidth = std::fmax(2.0, size / 10);
    style.maxWidth = maxWidth;
    style.weight = size / 28;
    return style;
}

TextStyle inked(double size, double maxWidth) {
    TextStyle style;
    style.size = size;
    style.fill = palette::ink;
    style.maxWidth = maxWidth;
    return style;
}

// A button's body; returns the vertical shift of its face (pressed buttons sink by the lip).
double buttonBody(cairo_t* cr, double w, double h, Colour fill, bool pressed) {
    // The lip is the edge under the raised face: 8 for a height of 72 or more, less for small
    // buttons, such as 5 at a height of 45.
    const double lip = std::fmin(8.0, h / 9);
    if (pressed) {
        // Pressed, the panel starts lower by the lip and loses that much height, so its bottom
        // edge stays at h while the top sinks.
        panel(cr, 0, lip, w, h - lip, h / 4, mix(fill, palette::ink, 0.2), 0);
        return lip;
    }
    panel(cr, 0, 0, w, h, h / 4, fill, lip);
    return 0;
}

// Small icons of the menu bar, centred at x, y in a box of side s.
void menuIcon(cairo_t* cr, int k, double x, double y, double s) {
    switch (k) {
    case 0: // stocking: a basket of daikon and egg
        // The foods come first so that the front of the basket covers their lower parts.
        drawFood(cr, "daikon", x - s * 0.18, y - s * 0.12, s * 0.55);
        drawFood(cr, "egg", x + s * 0.2, y - s * 0.15, s * 0.45);
        cairo_new_path(cr);
        cairo_move_to(cr, x - s * 0.45, y);
        cairo_line_to(cr, x + s * 0.45, y);
        cairo_line_to(cr, x + s * 0.34, y + s * 0.4);
        cairo_line_to(cr, x - s * 0.34, y + s * 0.4);
        cairo_close_path(cr);
        fillInk(cr, palette::woodLight, 3);
        break;
    case 1: // the oden book: a skewer of three
        drawFood(cr, "konnyaku", x, y - s * 0.22, s * 0.42);
        drawFood(cr, "tsumire", x + s * 0.28, y + s * 0.05, s * 0.7);
        drawFood(cr, "egg", x - s * 0.2, y + s * 0.14, s * 0.42);
        break;
    case 2: // the guest book: a book with a face
        roundRect(cr, x - s * 0.36, y - s * 0.42, s * 0.72, s * 0.84, 6);
        fillInk(cr, palette::cloth, 3);
        roundRect(cr, x - s * 0.26, y - s * 0.3, s * 0.52, s * 0.4, 4);
        fillInk(cr, palette::paper, 2.5);
        cairo_new_path(cr);
        cairo_arc(cr, x, y - s * 0.12, s * 0.1, 0, 2 * M_PI);
        fillInk(cr, hex("#f1c9a5"), 2);
        break;
    default: // the owner's notes: a notebook and a brush
        roundRect(cr, x - s * 0.34, y - s * 0.4, s * 0.6, s * 0.8, 5);
        fillInk(cr, palette::paper, 3);
        source(cr, faded(palette::ink, 0.5));
        cairo_set_line_width(cr, 2.5);
        // Gives four lines, at -0.2, -0.05, 0.1 and 0.25. The limit lies well clear of the last
        // value, so rounding in the sum cannot add or lose one.
        for (double ly = -0.2; ly < 0.3; ly += 0.15) {
            cairo_move_to(cr, x - s * 0.24, y + s * ly);
            cairo_line_to(cr, x + s * 0.16, y + s * ly);
        }
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, x + s * 0.3, y);
        cairo_rotate(cr, 0.5);
        roundRect(cr, -s * 0.05, -s * 0.4, s * 0.1, s * 0.62, 3);
        fillInk(cr, palette::woodDark, 2.5);
        cairo_new_path(cr);
        cairo_move_to(cr, -s * 0.05, s * 0.22);
        cairo_line_to(cr, 0, s * 0.36);
        cairo_line_to(cr, s * 0.05, s * 0.22);
        cairo_close_path(cr);
        fillInk(cr, palette::ink, 0);
        cairo_restore(cr);
        break;
    }
}

// The icon at the left of a banner: the menu's own picture, or a gear for settings.
void bannerIcon(cairo_t* cr, int icon, double x, double y, double s) {
    if (icon < 4) {
        menuIcon(cr, icon, x, y, s);
        return;
    }
    cairo_save(cr);
    // drawGearButton works from its top left corner, so the centre is moved back by half the size.
    // The gear is drawn at 88 and scaled as a whole, which shrinks its fixed margins and ink
    // widths in proportion; calling it with a small s directly would leave them at full weight.
    cairo_translate(cr, x - s / 2, y - s / 2);
    cairo_scale(cr, s / 88, s / 88);
    drawGearButton(cr, 88, 88);
    cairo_restore(cr);
}

} // namespace

void drawWordButton(cairo_t* cr, const Studio& studio, double w, double h, Face face, const std::string& key, bool pressed) {
    const double shift = buttonBody(cr, w, h, faceColour(face), pressed);
    // Must follow the formula in buttonBody, or the word leaves the middle of the face. At h 72
    // the raised face is 64 high and the word sits at y 33; pressed, the face runs from 8 to 72
    // and the word moves to 41.
    const double lip = pressed ? 0 : std::fmin(8.0, h / 9);
    drawWord(cr, studio, key, w / 2, shift + (h - lip - shift) / 2 + 1, label(std::fmin(h * 0.42, 40), w - 24));
}

// k selects icon, word and shade together and must be 0 to 3, as it indexes words directly. The
// shift from buttonBody is ignored because an unpressed button gives 0.
void drawMenuBarButton(cairo_t* cr, const Studio& studio, double w, double h, int k) {
    buttonBody(cr, w, h, k % 2 ? palette::wood : palette::woodDark, false);
    menuIcon(cr, k, w / 2, h * 0.36, h * 0.48);
    const char* words[] = {"menu_stock", "menu_oden", "menu_guests", "menu_notes"};
    drawWord(cr, studio, words[k], w / 2, h * 0.76, label(24, w - 14));
}

void drawBackButton(cairo_t* cr, const Studio& studio, double w, double h, bool pressed) {
    const Colour fill = pressed ? mix(palette::lantern, palette::ink, 0.25) : palette::lantern;
    cairo_new_path(cr);
    // Starts 30 px left of the picture, so for heights up to 90 the left rounded corners fall
    // outside and the button seems to grow from the edge. Its right side ends at w - 3.
    roundRect(cr, -30, 3, w + 27, h - 6, h / 3);
    fillVertical(cr, mix(fill, palette::cream, 0.2), fill, 0, h);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 30, h / 2);
    cairo_scale(cr, -1, 1);
    arrowPath(cr, 0, 0, 26, 32);
    // The path survives the restore: cairo keeps it outside the saved state and already in device
    // coordinates. The arrow stays mirrored while its fill and outline use the normal transform.
    cairo_restore(cr);
    fillInk(cr, palette::cream, 3);
    drawWord(cr, studio, "back", 48 + (w - 56) / 2, h / 2, label(28, w - 60));
}

void drawTab(cairo_t* cr, const Studio& studio, double w, double h, int tab, bool selected) {
    const Colour fill = selected ? palette::orange : mix(palette::wood, palette::paper, 0.25);
    cairo_save(cr);
    // The shape below reaches 22 px past the bottom and this clip cuts it at h - 2, so the tab has
    // rounded corners at the top only and no line along its foot.
    cairo_rectangle(cr, 0, 0, w, h - 2);
    cairo_clip(cr);
    roundRect(cr, 2, 2, w - 4, h + 20, 14);
    fillVertical(cr, mix(fill, palette::cream, 0.25), fill, 0, h);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    const char* words[] = {"tab_profile", "tab_1", "tab_2", "tab_3"};
    TextStyle style = label(26, w - 16);
    if (!selected) style.fill = mix(palette::cream, palette::paperShade, 0.5);
    drawWord(cr, studio, words[tab], w / 2, h / 2 + 1, style);
}

void drawSwitch(cairo_t* cr, const Studio& studio, double w, double h, bool on) {
    buttonBody(cr, w, h, on ? palette::teal : hex("#6a5a58"), false);
    const double lip = std::fmin(8.0, h / 9);
    // The knob leaves 8 px above and below within the face. For a 160 x 72 switch its radius is 24
    // and its centre x is 124 when on and 36 when off; the word is centred at 50 or 110, in the
    // space the knob leaves.
    const double knob = (h - lip) / 2 - 8;
    const double kx = on ? w - knob - 12 : knob + 12;
    cairo_new_path(cr);
    cairo_arc(cr, kx, (h - lip) / 2, knob, 0, 2 * M_PI);
    fillInk(cr, palette::cream, 3);
    drawWord(cr, studio, on ? "on" : "off", on ? (w - 2 * knob - 12) / 2 : w - (w - 2 * knob - 12) / 2,
             (h - lip) / 2 + 1, label(26, w - 2 * knob - 30));
}

void drawBanner(cairo_t* cr, const Studio& studio, double w, double h, const std::string& titleKey, int icon, bool withMoney) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 4);
    cairo_line_to(cr, w - 30, 4);
    cairo_line_to(cr, w - 4, h / 2);
    cairo_line_to(cr, w - 30, h - 4);
    cairo_line_to(cr, 0, h - 4);
    cairo_close_path(cr);
    fillVertical(cr, mix(palette::cloth, palette::cream, 0.15), palette::cloth, 0, h);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 12);
    cairo_line_to(cr, w - 38, 12);
    cairo_move_to(cr, 0, h - 12);
    cairo_line_to(cr, w - 38, h - 12);
    source(cr, faded(palette::glow, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    lantern(cr, 44, h / 2, 36, 48, palette::lantern, true);
    bannerIcon(cr, icon, 104, h / 2, h * 0.56);
    // With money the title may run only from 144 to 314, just short of the trough at 316;
    // otherwise it can use the width up to w - 86.
    TextStyle style = label(40, withMoney ? 170 : w - 230);
    style.align = Align::left;
    style.fill = palette::light;
    drawWord(cr, studio, titleKey, 144, h / 2, style);
    if (withMoney) {
        // Trough for the money digits, which end at x 512, centred 32 above the bottom.
        roundRect(cr, 316, h - 32 - 22, 206, 44, 10);
        fillInk(cr, hex("#1a1630"), 3);
        coin(cr, 548, h - 32, 18);
    }
}

void drawRibbon(cairo_t* cr, const Studio& studio, double w, double h, const std::string& key, int kind) {
    const Colour colours[] = {palette::lantern, hex("#3f7fb0"), palette::teal, hex("#b0507f")};
    // Kinds beyond 3 start the colours again, so kind 4 looks like kind 0.
    const Colour fill = colours[kind % 4];
    const Colour dark = mix(fill, palette::ink, 0.4);
    // side mirrors one set of offsets: the left tail runs from 0 to 70 and the right from w to w -
    // 70, each with a notch 22 deep in its outer end. The body is drawn afterwards from 40 px in,
    // so it overlaps the inner 30 px of each tail.
    for (double side : {-1.0, 1.0}) {
        const double x = side < 0 ? 0 : w;
        cairo_new_path(cr);
        cairo_move_to(cr, x, h * 0.3);
        cairo_line_to(cr, x - side * 70, h * 0.3);
        cairo_line_to(cr, x - side * 70, h - 4);
        cairo_line_to(cr, x, h - 4);
        cairo_line_to(cr, x - side * 22, h * 0.65);
        cairo_close_path(cr);
        fillInk(cr, dark, 3);
    }
    roundRect(cr, 40, 4, w - 80, h * 0.72, 10);
    fillVertical(cr, mix(fill, palette::cream, 0.25), fill, 4, 4 + h * 0.72);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    sparkle(cr, 62, 20, 10, palette::light);
    sparkle(cr, w - 62, 20, 10, palette::light);
    drawWord(cr, studio, key, w / 2, 4 + h * 0.36, label(40, w - 150));
}

void drawTag(cairo_t* cr, const Studio& studio, double w, double h, const std::string& key, Colour fill) {
    roundRect(cr, 2, 2, w - 4, h - 4, h / 2 - 2);
    fillVertical(cr, mix(fill, palette::cream, 0.3), fill, 0, h);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    drawWord(cr, studio, key, w / 2, h / 2, label(h * 0.6, w - 14));
}

void drawCountPlate(cairo_t* cr, const Studio& studio, double w, double h) {
    roundRect(cr, 2, 4, w - 4, h - 8, 10);
    fillInk(cr, mix(palette::paper, palette::cream, 0.5), 2.5);
    // The digits end 12 px right of the plate's centre; the unit follows.
    TextStyle style = inked(20, w / 2 - 20);
    style.align = Align::left;
    // Starts 4 px after the digits end and may run to w - 4, still inside the plate.
    drawWord(cr, studio, "count_suffix", w / 2 + 16, h / 2, style);
}

void drawSettingsPanel(cairo_t* cr, const Studio& studio, double w, double h) {
    drawPaperWindow(cr, w, h, palette::wood);
    const char* words[] = {"setting_music", "setting_sound", "setting_notice", "setting_help"};
    // Rows at screen y 218 - 120 k; the panel's centre sits at screen y -22.
    for (int k = 0; k < 4; ++k) {
        // Screen y grows upward and cairo's downward, hence the subtraction. It comes to h / 2 -
        // 240 + 120 * k, so a panel 640 high has its rows at 80, 200, 320 and 440. Each dividing
        // line lies 60 above its row, halfway to the one before.
        const double y = h / 2 - (218 - 120 * k + 22);
        if (k > 0) {
            cairo_move_to(cr, 30, y - 60);
            cairo_line_to(cr, w - 30, y - 60);
            source(cr, faded(palette::wood, 0.5));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        TextStyle style = inked(32, 250);
        style.align = Align::left;
        drawWord(cr, studio, words[k], 40, y, style);
    }
    // A string of lanterns along the bottom.
    cairo_new_path(cr);
    cairo_move_to(cr, 40, h - 90);
    cairo_curve_to(cr, w / 3, h - 60, 2 * w / 3, h - 60, w - 40, h - 90);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        const double t = (i + 0.5) / 5;
        // The sine stands in for the string's curve: both have their ends at h - 90, and the sag
        // in the middle is 22 against the curve's 22.5. The further 22 lowers the 40 px lantern
        // until it hangs under the string.
        lantern(cr, 40 + (w - 80) * t, h - 90 + 22 * std::sin(t * M_PI) + 22, 30, 40, i % 2 ? palette::orange : palette::lantern, true);
    }
}

void drawCostPanel(cairo_t* cr, const Studio& studio, double w, double h) {
    panel(cr, 0, 0, w, h, 16, palette::woodLight, 0);
    TextStyle style = label(30, 230);
    style.align = Align::left;
    drawWord(cr, studio, "cost", 24, h / 2, style);
    // The digits end at x 512, 28 above the bottom.
    roundRect(cr, 290, h - 28 - 22, 236, 44, 10);
    fillInk(cr, hex("#1a1630"), 3);
    coin(cr, 558, h - 28, 18);
}

void drawStartPrompt(cairo_t* cr, const Studio& studio, double w, double h) {
    roundRect(cr, 8, 8, w - 16, h - 16, (h - 16) / 2);
    source(cr, faded(palette::nightDeep, 0.65));
    cairo_fill(cr);
    TextStyle style = label(40, w - 60);
    style.fill = palette::light;
    drawWord(cr, studio, "start", w / 2, h / 2, style);
}

void drawTitleLogo(cairo_t* cr, const Studio& studio) {
    const double cx = 320;
    const double cy = 300;
    glowAt(cr, cx, cy, 300, faded(palette::glow, 0.3));
    roundRect(cr, 40, cy - 130, 560, 260, 36);
    source(cr, faded(palette::nightDeep, 0.55));
    cairo_fill(cr);
    lantern(cr, 84, cy - 40, 58, 76, palette::lantern, true);
    lantern(cr, 556, cy - 40, 58, 76, palette::lantern, true);
    // 400 px around the centre spans 120 to 520, which clears the lanterns' inner edges at 113 and
    // 527 by 7 px.
    TextStyle title = label(76, 400); // between the lanterns
    title.fill = palette::light;
    title.outlineWidth = 6;
    drawWord(cr, studio, "game_title", cx, cy - 30, title);
    TextStyle subtitle = label(32, 440);
    subtitle.fill = palette::glow;
    drawWord(cr, studio, "game_subtitle", cx, cy + 70, subtitle);
}

// Paints only the empty frame; contents are laid into the two troughs afterwards, as the help page
// does with drawGauge at (60, 54).
void drawMeter(cairo_t* cr, double w, double h) {
    panel(cr, 0, 0, w, h, 18, palette::woodDark, 0);
    // Money row: coin, then the trough the digits end in (x 288, centred at y 26).
    coin(cr, 30, 26, 15);
    roundRect(cr, 56, 8, 240, 36, 8);
    fillInk(cr, hex("#1a1630"), 2.5);
    // Pot row: a small pot, then the gauge's trough.
    roundRect(cr, 14, 56, 32, 20, 5);
    fillInk(cr, palette::steel, 2.5);
    for (double x : {22.0, 30.0, 38.0}) {
        cairo_move_to(cr, x, 54);
        cairo_curve_to(cr, x - 4, 48, x + 4, 44, x, 38);
    }
    source(cr, faded(palette::cream, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundRect(cr, 56, 52, 236, 28, 8);
    fillInk(cr, hex("#1a1630"), 2.5);
}

void drawGauge(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, palette::glow, palette::orange, 0, h);
    // Drops the bar's rectangle, which fillVertical keeps, or the fill below would wash the whole
    // bar in cream and not just the gloss stripe.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 2, w, 4);
    source(cr, faded(palette::cream, 0.55));
    cairo_fill(cr);
}

// order must hold at least ten digits; cell i shows order[i], not i. With cells 30 wide, the
// fourth digit is centred at x 105, and the width limit of 28 keeps it off its neighbours.
void drawDigits(cairo_t* cr, const Studio& studio, const int* order, double cellW, double cellH, bool light) {
    for (int i = 0; i < 10; ++i) {
        TextStyle style;
        style.size = cellH * 0.95;
        style.maxWidth = cellW - 2;
        if (light) {
            style.fill = palette::light;
            style.outline = palette::ink;
            style.outlineWidth = 1.5;
        } else {
            style.fill = palette::ink;
        }
        drawText(cr, studio.typeface, std::to_string(order[i]), cellW * i + cellW / 2, cellH / 2, style);
    }
}

void drawCoin(cairo_t* cr, double w, double h) { coin(cr, w / 2, h / 2, std::fmin(w, h) / 2 - 2); }

void drawSteam(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 3; ++i) {
        // The three puffs climb to the right, at 0.3, 0.5 and 0.7 of the width. With a radius of
        // 0.3 w the outer two just reach the picture's side edges without being cut.
        const double x = w * (0.3 + 0.2 * i);
        const double y = h * (0.65 - 0.15 * i);
        glowAt(cr, x, y, w * 0.3, faded(palette::cream, 0.85));
    }
}

void drawCaution(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h / 2, std::fmin(w, h) / 2 - 3, 0, 2 * M_PI);
    fillInk(cr, palette::lantern, 3);
    roundRect(cr, w / 2 - 4, h * 0.2, 8, h * 0.38, 4);
    fillInk(cr, palette::cream, 0);
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h * 0.74, 4.5, 0, 2 * M_PI);
    fillInk(cr, palette::cream, 0);
}

void drawArrow(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 6);
    cairo_line_to(cr, w - 6, h / 2);
    cairo_line_to(cr, 8, h - 6);
    cairo_line_to(cr, w * 0.34, h / 2);
    cairo_close_path(cr);
    fillVertical(cr, palette::glow, palette::orange, 0, h);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void drawGearButton(cairo_t* cr, double w, double h) {
    const double cx = w / 2;
    const double cy = h / 2;
    const double r = std::fmin(w, h) / 2 - 4;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillInk(cr, palette::woodDark, 3);
    cairo_new_path(cr);
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = i * M_PI / teeth;
        const double radius = i % 2 == 0 ? r * 0.74 : r * 0.56;
        // cairo joins each arc to the end of the one before with a straight line, and these lines
        // form the sides of the teeth. The 16 arcs of 22.5 degrees alternate between tooth and
        // gap; for a size of 88, r is 40 and the radii are 29.6 and 22.4.
        cairo_arc(cr, cx, cy, radius, a0, a0 + M_PI / teeth);
    }
    cairo_close_path(cr);
    fillInk(cr, palette::glow, 3);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.22, 0, 2 * M_PI);
    fillInk(cr, palette::woodDark, 3);
}

void drawPageDot(cairo_t* cr, double w, double h, bool current) {
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h / 2, std::fmin(w, h) / 2 - (current ? 3 : 7), 0, 2 * M_PI);
    fillInk(cr, current ? palette::orange : hex("#b8a88a"), 3);
}

void drawLamp(cairo_t* cr, double w, double h, bool on) {
    // A lit lamp's glow fades out round within the picture, whose edges would cut it square.
    if (on) glowAt(cr, w / 2, h / 2, std::fmin(w, h) / 2 - 1, faded(palette::orange, 0.9));
    lanternBody(cr, w / 2, h / 2, w * 0.52, h * 0.68, on ? palette::orange : palette::steelDark, on);
}

void drawSlotMark(cairo_t* cr, const Studio& studio, double w, double h, int slot) {
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h / 2, std::fmin(w, h) / 2 - 3, 0, 2 * M_PI);
    fillInk(cr, palette::lantern, 3);
    drawText(cr, studio.typeface, std::to_string(slot), w / 2, h / 2, label(h * 0.6, w));
}

void drawPaperWindow(cairo_t* cr, double w, double h, Colour border) {
    roundRect(cr, 3, 3, w - 6, h - 6, 26);
    fillInk(cr, border, 4);
    roundRect(cr, 16, 16, w - 32, h - 32, 16);
    fillVertical(cr, palette::paper, mix(palette::paper, palette::paperShade, 0.6), 16, h - 16);
    source(cr, faded(palette::ink, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double x : {16.0, w - 16}) {
        for (double y : {16.0, h - 16}) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 6, 0, 2 * M_PI);
            fillInk(cr, palette::glow, 2);
        }
    }
}

void drawBubble(cairo_t* cr, double w, double h, Colour border) {
    // Low bubbles become capsules: below a height of 86 the radius is half the shape's height, for
    // instance 27 at a height of 60.
    roundRect(cr, 3, 3, w - 6, h - 6, std::fmin(40.0, h / 2 - 3));
    fillVertical(cr, palette::cream, palette::paper, 0, h);
    source(cr, border);
    cairo_set_line_width(cr, 5);
    // Both strokes follow the same path, so the 2 px ink line leaves 1.5 px of border colour
    // showing on either side. The path must be preserved for the second.
    cairo_stroke_preserve(cr);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void drawBubbleTail(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, 2, 0);
    cairo_line_to(cr, w / 2, h - 3);
    // The path stays open, so the fill closes it but no line is stroked along the top, where the
    // tail meets the bubble.
    cairo_line_to(cr, w - 2, 0);
    source(cr, palette::paper);
    cairo_fill_preserve(cr);
    source(cr, palette::orange);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Blend into the bubble it overlaps by 12 pixels.
    cairo_rectangle(cr, 0, 0, w, 9);
    source(cr, palette::paper);
    cairo_fill(cr);
}

void drawPersonalOverlay(cairo_t* cr, double w, double h) {
    // The list view spans screen y -340..92; the window's centre is screen y 0.
    const double viewTop = h / 2 - 92;
    const double viewBottom = h / 2 + 340;
    cairo_save(cr);
    // Rectangle and inner shape overlap, so even-odd leaves the list view out of the clip and
    // whatever lies there stays untouched by the window. The view is 432 high, from h / 2 - 92
    // down to h / 2 + 340, as screen y grows upward.
    cairo_rectangle(cr, 0, 0, w, h);
    roundRect(cr, 18, viewTop, w - 36, viewBottom - viewTop, 12);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    drawPaperWindow(cr, w, h, palette::cloth);
    cairo_restore(cr);
    // Outlined after the restore, since the clip would have cut off the inner half of the line.
    roundRect(cr, 18, viewTop, w - 36, viewBottom - viewTop, 12);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Plates behind the name (screen 144, 360) and the two favourite foods (76 and 204, 220).
    const double cx = w / 2;
    roundRect(cr, cx + 144 - 140, h / 2 - 360 - 30, 280, 60, 14);
    fillInk(cr, palette::cream, 3);
    for (double x : {76.0, 204.0}) {
        roundRect(cr, cx + x - 62, h / 2 - 220 - 62, 124, 124, 16);
        fillInk(cr, hex("#efdcb4"), 3);
    }
}

void drawStockWindow(cairo_t* cr, double w, double h) {
    drawPaperWindow(cr, w, h, palette::woodDark);
    // Slots at screen x -176, 0, 176 and y 207; the window's centre is at screen (0, 192).
    for (int i = 0; i < 3; ++i) {
        const double x = w / 2 + 176 * i - 176;
        // 207 - 192 puts the slots 15 above the window's centre. The 152 px plates stand 176
        // apart, which leaves gaps of 24.
        const double y = h / 2 - 15;
        roundRect(cr, x - 76, y - 68, 152, 136, 14);
        fillInk(cr, hex("#e0c898"), 3);
        drawBowl(cr, x, y + 30, 90);
    }
}

void drawMessageWindow(cairo_t* cr, double w, double h) {
    roundRect(cr, 3, 3, w - 6, h - 6, 28);
    fillVertical(cr, palette::dusk, palette::nightDeep, 0, h);
    source(cr, palette::orange);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    lantern(cr, 60, 60, 40, 52, palette::lantern, true);
    lantern(cr, w - 60, 60, 40, 52, palette::lantern, true);
}

void drawBlankRow(cairo_t* cr, const Studio& studio, double w, double h, bool locked) {
    roundRect(cr, 3, 3, w - 6, h - 6, 14);
    source(cr, faded(palette::paperShade, 0.7));
    cairo_fill_preserve(cr);
    const double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    source(cr, faded(palette::ink, 0.55));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The dash belongs to the context and would otherwise show up in later strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
    TextStyle style = inked(30, w);
    style.fill = faded(palette::ink, 0.45);
    drawText(cr, studio.typeface, locked ? "? ? ?" : "- - -", w / 2, h / 2, style);
}

void drawRewardBanner(cairo_t* cr, double w, double h, bool fever) {
    if (fever) {
        cairo_new_path(cr);
        const int points = 24;
        for (int i = 0; i < points * 2; ++i) {
            // Points alternate between the full radius and 0.86 of it, 7.5 degrees apart, with
            // separate radii across and down so the burst stretches with the banner. The first
            // line_to after new_path acts as a move_to.
            const double a = i * M_PI / points;
            const double r = i % 2 == 0 ? 1.0 : 0.86;
            cairo_line_to(cr, w / 2 + std::cos(a) * (w / 2 - 4) * r, h / 2 + std::sin(a) * (h / 2 - 4) * r);
        }
        cairo_close_path(cr);
        fillVertical(cr, palette::light, palette::orange, 0, h);
        source(cr, palette::ink);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (double x : {w * 0.12, w * 0.88}) lantern(cr, x, h / 2, 34, 46, palette::lantern, true);
        return;
    }
    roundRect(cr, 3, 3, w - 6, h - 6, 22);
    fillVertical(cr, palette::cream, palette::glow, 0, h);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    coin(cr, 52, h / 2, 30);
    coin(cr, 76, h / 2 + 16, 18);
}

void drawBalloon(cairo_t* cr, double w, double h, int type) {
    // Body centred at (w/2, 56), 196 x 100 at the 200 x 150 size, the tail below.
    const double sx = w / 200;
    const double sy = h / 150;
    cairo_save(cr);
    // The rest is drawn in the 200 x 150 design space, so offsets and line widths scale with the
    // picture, unevenly if its proportions differ.
    cairo_scale(cr, sx, sy);
    // Only the colour wraps at 7. The shape tests below compare type itself, so type 7 has the
    // colour of 0 and a plain oval body, and a negative type means a withered balloon.
    const Colour fill = type < 0 ? hex("#a08a6a") : balloonColours[type % 7];
    if (type == 6) glowAt(cr, 100, 58, 100, faded(palette::light, 0.8));
    cairo_new_path(cr);
    if (type == 3) {
        for (auto [x, y, r] : {std::tuple{74.0, 122.0, 10.0}, {62.0, 138.0, 6.0}}) {
            // Keeps cairo from drawing a line between the two small circles that replace the tail.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        }
        fillInkOutline(cr, fill, 3);
    } else {
        // The tail is drawn before the body, whose lower edge covers the top of the triangle at y
        // 96; the oval, for one, reaches down to 108.
        cairo_move_to(cr, 80, 96);
        cairo_line_to(cr, type == 2 ? 96 : 70, 144);
        cairo_line_to(cr, 112, 96);
        cairo_close_path(cr);
        fillInk(cr, fill, 3);
    }
    cairo_new_path(cr);
    switch (type) {
    case 1: { // spiky: a grumble
        const int points = 18;
        for (int i = 0; i < points * 2; ++i) {
            const double a = i * M_PI / points;
            const double r = i % 2 == 0 ? 1.0 : 0.86;
            cairo_line_to(cr, 100 + std::cos(a) * 97 * r, 58 + std::sin(a) * 54 * r);
        }
        cairo_close_path(cr);
        break;
    }
    case 3:
        cloudPath(cr, 100, 60, 186, 86);
        break;
    default:
        ellipse(cr, 100, 56, 96, 52);
        break;
    }
    if (type < 0) {
        // Withered: a dull, crumpled skin.
        fillInk(cr, fill, 3);
        source(cr, faded(palette::ink, 0.5));
        cairo_set_line_width(cr, 2.5);
        cairo_move_to(cr, 40, 40);
        cairo_line_to(cr, 70, 60);
        cairo_line_to(cr, 60, 84);
        cairo_move_to(cr, 140, 30);
        cairo_line_to(cr, 130, 60);
        cairo_line_to(cr, 158, 80);
        cairo_stroke(cr);
    } else if (type == 5) {
        // Filled and stroked in separate steps because the outline needs a dash, which is cleared
        // again below so that later drawings get solid lines.
        source(cr, fill);
        cairo_fill_preserve(cr);
        const double dash[] = {12, 8};
        cairo_set_dash(cr, dash, 2, 0);
        source(cr, palette::ink);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    } else if (type == 3) {
        fillInkOutline(cr, fill, 3);
    } else {
        fillVertical(cr, mix(fill, palette::cream, 0.5), fill, 4, 110);
        source(cr, palette::ink);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    if (type == 2) {
        // Tear drops at the side.
        cairo_new_path(cr);
        cairo_move_to(cr, 186, 88);
        cairo_curve_to(cr, 180, 100, 184, 108, 190, 108);
        cairo_curve_to(cr, 196, 108, 198, 100, 186, 88);
        fillInk(cr, hex("#7fb0e8"), 2);
    }
    if (type == 4) {
        sparkle(cr, 18, 20, 10, palette::orange);
        sparkle(cr, 184, 16, 8, palette::orange);
    }
    if (type == 6) {
        star(cr, 18, 18, 14, palette::glow, 2.5);
        star(cr, 184, 22, 11, palette::glow, 2.5);
    }
    cairo_restore(cr);
}

void drawTypePlate(cairo_t* cr, double w, double h, int type) {
    // There is no branch for negative types as in drawBalloon, so type must be 0 or more.
    const Colour fill = balloonColours[type % 7];
    // A band whose right end fades out under the title text.
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, w, 0);
    const Colour strong = mix(fill, palette::orange, 0.25);
    cairo_pattern_add_color_stop_rgba(band, 0, strong.r, strong.g, strong.b, 1);
    cairo_pattern_add_color_stop_rgba(band, 0.55, strong.r, strong.g, strong.b, 0.9);
    cairo_pattern_add_color_stop_rgba(band, 1, strong.r, strong.g, strong.b, 0);
    roundRect(cr, 4, 6, w - 8, h - 12, (h - 12) / 2);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    // Releases only this function's reference; the context holds its own until another source is
    // set.
    cairo_pattern_destroy(band);
    // The balloon's own shape as a badge at the left.
    cairo_save(cr);
    cairo_translate(cr, 2, h / 2 - 18);
    // The 200 x 150 design shrinks to 40 x 36, by 0.2 across and 0.24 down, so the badge is a
    // little taller in proportion than the full balloon. The 18 in the offset is half its height
    // and centres it.
    drawBalloon(cr, 40, 36, type);
    cairo_restore(cr);
}

} // namespace art
