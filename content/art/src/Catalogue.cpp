/*
 * Turns the content's guests, foods, endings and language into a list of pictures, each made of a
 * path, a pixel size and a drawing function. Building the list paints nothing: Builder gathers the
 * entries, and a drawing function does its work when it is called with a cairo context and a
 * Studio. The helpers ahead of the list paint single tiles or whole sheets, and take the place of
 * a sheet's cells from shared cell functions, so a sheet's size in the list and its cells have to
 * follow the same layout. Shared pictures and pictures with words go to different folders.
 */
#include "Catalogue.h"

#include "Figures.h"
#include "Foods.h"
#include "Help.h"
#include "Interface.h"
#include "Paint.h"
#include "Scenery.h"
#include "Sheets.h"

#include <cmath>
#include <cstdio>

namespace art {

namespace {

// Pads with a zero to at least two digits and cuts nothing off: 3 gives "03", 12 gives "12" and
// 100 gives "100".
std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// --- Guests -----------------------------------------------------------------

void guestSheet(cairo_t* cr, const Studio& studio, int sheet) {
    const auto& guests = studio.content.guests;
    // The second bound ends the last sheet early, or leaves it blank when no guest is left for it.
    // With 4 guests to a sheet and 10 guests, sheet 2 would take ids 8 and 9 and stop.
    for (int id = sheet * guestsPerSheet; id < (sheet + 1) * guestsPerSheet && id < static_cast<int>(guests.size()); ++id) {
        for (int level = 0; level < 4; ++level) {
            // Takes the guest's id in the whole cast, not its place on this sheet; guestCell has
            // to bring it back to a place within one sheet.
            const Cell cell = guestCell(id, level);
            drawPortrait(cr, guests[static_cast<size_t>(id)], level, cell.x, cell.y, cell.w, cell.h);
        }
    }
}

void iconSheet(cairo_t* cr, const Studio& studio) {
    const auto& guests = studio.content.guests;
    for (size_t id = 0; id < guests.size(); ++id) {
        const Cell cell = iconCell(static_cast<int>(id));
        drawIcon(cr, guests[id], cell.x, cell.y, cell.w);
    }
    // The owner takes the cell just after the last guest, which is why catalogue() sizes this
    // sheet for guests + 1 icons.
    const Cell owner = iconCell(static_cast<int>(guests.size()));
    drawOwnerIcon(cr, owner.x, owner.y, owner.w);
}

// Behind a guest in a window; the guest stands on its bottom edge, arms on the counter band.
void guestBackdrop(cairo_t* cr, double w, double h) {
    roundRect(cr, 6, 6, w - 12, h - 12, 30);
    // The clip keeps the glow and the counter band inside the card's round corners.
    // cairo_clip_preserve leaves the outline as the current path, so that the gradient can fill
    // it.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillVertical(cr, hex("#f7d79a"), hex("#e89a5a"), 0, h);
    cairo_new_path(cr);
    glowAt(cr, w / 2, h * 0.45, w * 0.45, faded(palette::light, 0.8));
    // The band covers the lowest 60 pixels. At a height of 344 it starts at y 284, and the clip
    // ends it at 338, where the card's edge lies.
    cairo_rectangle(cr, 0, h - 60, w, 60);
    fillVertical(cr, palette::woodLight, palette::woodDark, h - 60, h);
    cairo_new_path(cr);
    cairo_restore(cr);
    // The path is not part of what cairo_restore brings back, so the outline is laid again. It is
    // stroked after the clip is lifted, since the clip would cut off the outer 2 of the line's 4
    // pixels.
    roundRect(cr, 6, 6, w - 12, h - 12, 30);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    lantern(cr, 40, 48, 36, 48, palette::lantern, true);
    lantern(cr, w - 40, 48, 36, 48, palette::lantern, true);
}

// The book's card: a recess for the portrait (scaled 0.853) and one for the level strip.
void guestFrame(cairo_t* cr, const Studio& studio, double w, double h, bool locked) {
    // Locked and open cards share these rectangles and differ in colour, so one can replace the
    // other without anything moving. The recesses have fixed heights: the portrait's runs from y
    // 13 to 223 and the strip's from 228 to 268, which fits the 280 high card.
    panel(cr, 0, 0, w, h, 20, locked ? hex("#6a5a58") : palette::woodLight, 0);
    roundRect(cr, 10, 13, w - 20, 210, 14);
    fillInk(cr, locked ? hex("#4a3e3c") : palette::paper, 3);
    roundRect(cr, 10, 228, w - 20, 40, 10);
    fillInk(cr, hex("#3a2a22"), 3);
    if (!locked) return;
    // A guest not met yet: a faceless shape and a question mark.
    cairo_new_path(cr);
    // Head and shoulders form one path and are filled together. With a width of 256 the head is
    // centred at (128, 96) and the shoulders span x 58 to 198, ending at y 222, just inside the
    // recess. Without the new path above, cairo would draw a line from any earlier point to the
    // start of the arc.
    cairo_arc(cr, w / 2, 96, 40, 0, 2 * M_PI);
    roundRect(cr, w / 2 - 70, 140, 140, 82, 40);
    source(cr, hex("#2e2624"));
    cairo_fill(cr);
    TextStyle mark;
    mark.size = 56;
    mark.fill = hex("#a89890");
    drawText(cr, studio.typeface, "?", w / 2, 100, mark);
}

void levelStrip(cairo_t* cr, double w, double h) {
    // One picture holds four rows, one for each level, with as many lanterns lit as the level's
    // number: none in row 0, all three in row 3. At 232 x 160 a row is 40 high and the lanterns
    // stand at x 60, 116 and 172.
    const double band = h / 4;
    for (int level = 0; level < 4; ++level) {
        const double y = band * level;
        for (int i = 0; i < 3; ++i) {
            lantern(cr, w / 2 + (i - 1) * 56, y + band / 2, 26, band * 0.68, i < level ? palette::lantern : palette::steelDark,
                    i < level);
        }
    }
}

// --- Foods ------------------------------------------------------------------

void siireTile(cairo_t* cr, const std::string& shape, const Cell& cell, bool selected) {
    const Colour border = selected ? palette::orange : palette::wood;
    roundRect(cr, cell.x + 2, cell.y + 2, cell.w - 4, cell.h - 4, 18);
    // The strokes below reuse this outline, so they depend on fillVertical leaving the path in
    // place.
    fillVertical(cr, selected ? palette::cream : hex("#e8dcc4"), selected ? hex("#ffe2a8") : hex("#cdbd9f"), cell.y,
                 cell.y + cell.h);
    source(cr, border);
    cairo_set_line_width(cr, selected ? 7 : 4);
    // Keeps the path for a second stroke: a 2 pixel ink line down the middle of the wider coloured
    // one.
    cairo_stroke_preserve(cr);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const double cx = cell.x + cell.w / 2.0;
    // The bowl is drawn first and the food higher up over it, so the food covers the bowl where
    // they overlap. The other order would put the bowl's rim across the food.
    drawBowl(cr, cx, cell.y + cell.h * 0.66, cell.w * 0.74);
    drawFood(cr, shape, cx, cell.y + cell.h * 0.44, cell.w * 0.62);
    // Painted last so that the thin dark veil dims the food and bowl as well as the tile. The
    // outline has to be laid again, because cairo_stroke has used up the earlier one.
    if (!selected) {
        roundRect(cr, cell.x + 2, cell.y + 2, cell.w - 4, cell.h - 4, 18);
        source(cr, faded(hex("#4a3a30"), 0.22));
        cairo_fill(cr);
    }
}

void siireSheet(cairo_t* cr, const Studio& studio, bool selected) {
    const auto& foods = studio.content.foods;
    // The cell depends on the food's index and not on the state, so a food lies at the same place
    // in the selected and the unselected sheet.
    for (size_t f = 0; f < foods.size(); ++f) siireTile(cr, foods[f], siireCell(static_cast<int>(f)), selected);
}

void lockedTile(cairo_t* cr, double w, double h) {
    roundRect(cr, 2, 2, w - 4, h - 4, 18);
    fillInk(cr, hex("#6a5a58"), 4);
    // The padlock's body. On the 166 x 174 tile it is 52 x 44 with its corner at (57, 79).
    roundRect(cr, w / 2 - 26, h / 2 - 8, 52, 44, 8);
    fillInk(cr, palette::glow, 3);
    cairo_new_path(cr);
    // With y running down, the angles from pi to 2 pi pass over the top, which gives the upper
    // half of a circle: the shackle. Its ends lie at h / 2 - 10, just above the body's top edge.
    cairo_arc(cr, w / 2, h / 2 - 10, 18, M_PI, 2 * M_PI);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // The keyhole is filled with the ink colour still set from the shackle. The stroke has cleared
    // the path, so no line joins the two.
    cairo_arc(cr, w / 2, h / 2 + 12, 6, 0, 2 * M_PI);
    cairo_fill(cr);
}

void propertySheet(cairo_t* cr, const Studio& studio) {
    const auto& foods = studio.content.foods;
    for (size_t f = 0; f < foods.size(); ++f) {
        const Cell cell = propertyCell(static_cast<int>(f));
        // Centred in the cell and sized by its width alone, leaving a fifth of the width free
        // around the food.
        drawFood(cr, foods[f], cell.x + cell.w / 2.0, cell.y + cell.h / 2.0, cell.w * 0.8);
    }
}

void favouriteSheet(cairo_t* cr, const Studio& studio) {
    const auto& foods = studio.content.foods;
    for (size_t f = 0; f < foods.size(); ++f) {
        const Cell cell = favouriteCell(static_cast<int>(f));
        cairo_new_path(cr);
        // The 4 pixel ring drawn on this circle reaches 2 pixels beyond its radius, to half the
        // cell's width less 1, and so stays clear of the cells to the left and right.
        cairo_arc(cr, cell.x + cell.w / 2.0, cell.y + cell.h / 2.0, cell.w / 2.0 - 3, 0, 2 * M_PI);
        fillVertical(cr, palette::cream, hex("#f2cf8a"), cell.y, cell.y + cell.h);
        source(cr, palette::orange);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        drawFood(cr, foods[f], cell.x + cell.w / 2.0, cell.y + cell.h / 2.0, cell.w * 0.72);
    }
}

void selectedSheet(cairo_t* cr, const Studio& studio) {
    const auto& foods = studio.content.foods;
    for (size_t f = 0; f < foods.size(); ++f) {
        const Cell cell = selectedCell(static_cast<int>(f));
        const double cx = cell.x + cell.w / 2.0;
        drawBowl(cr, cx, cell.y + cell.h * 0.62, cell.w * 0.66);
        // Food is sized by the cell's height but the bowl by its width, so a change in the cell's
        // proportions also changes how the two fit together.
        drawFood(cr, foods[f], cx, cell.y + cell.h * 0.42, cell.h * 0.66);
    }
}

// A compartment of the pot: pieces standing in broth; variant 1 heaped, variant 2 a single piece.
void potPiece(cairo_t* cr, const std::string& shape, double w, double h, int variant) {
    // Variant 1 draws two pieces, the right one a little higher and over the left. Any other value
    // draws a single piece in the middle; catalogue() passes 1 and 2.
    if (variant == 1) {
        drawFood(cr, shape, w * 0.34, h * 0.5, h * 0.78);
        drawFood(cr, shape, w * 0.66, h * 0.46, h * 0.78);
    } else {
        drawFood(cr, shape, w * 0.5, h * 0.56, h * 0.74);
    }
    // The broth's surface over the pieces' feet.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h * 0.8);
    // Draws a zigzag of nine points, 3 pixels above or below the broth's level by turns. At a
    // height of 80 the level is 62.4, so even points lie at 59.4 and odd ones at 65.4. The lower
    // corners then close the shape, which hides the pieces' feet.
    for (int i = 0; i <= 8; ++i) cairo_line_to(cr, w * i / 8, h * 0.78 + (i % 2 ? 3 : -3));
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    // Slightly see-through, so the sunken part of a piece still shows faintly.
    source(cr, faded(palette::broth, 0.92));
    cairo_fill(cr);
}

void odenBackdrop(cairo_t* cr, double w, double h) {
    roundRect(cr, 6, 6, w - 12, h - 12, 30);
    fillVertical(cr, hex("#fbe7c0"), hex("#f0b878"), 0, h);
    source(cr, palette::ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_save(cr);
    // Makes an ellipse out of a circle. Points are transformed when they join the path, so the
    // shape stays flat after the restore while the outline is drawn with an unscaled pen of even
    // width. At 360 x 320 the centre is (180, 198.4) and the radii are about 130 and 54.
    cairo_translate(cr, w / 2, h * 0.62);
    cairo_scale(cr, 1, 0.42);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, w * 0.36, 0, 2 * M_PI);
    cairo_restore(cr);
    fillInk(cr, palette::cream, 4);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // Three wavy lines rise above the dish, at 0.36, 0.50 and 0.64 of the width. The control
        // points lean 14 pixels left and then right, which bends each line into an S.
        const double x = w * (0.36 + 0.14 * i);
        cairo_move_to(cr, x, h * 0.3);
        cairo_curve_to(cr, x - 14, h * 0.22, x + 14, h * 0.16, x, h * 0.08);
        source(cr, faded(palette::cream, 0.8));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
}

// --- Helpers for the list ---------------------------------------------------

struct Builder {
    // A reference, so the content must outlive the Builder. That holds because the Builder lives
    // only inside catalogue().
    const Content& content;
    std::vector<Picture> pictures;

    void add(const std::string& path, int w, int h, std::function<void(cairo_t*, const Studio&)> draw) {
        pictures.push_back({path, w, h, std::move(draw)});
    }
    std::string common(const std::string& folder, const std::string& name) const { return "localize_com/" + folder + "/" + name; }
    // Folder for pictures that contain words. A language of "en" would give
    // "localize_en/system/new.png", where common() gives "localize_com/..." whatever the language.
    std::string local(const std::string& folder, const std::string& name) const {
        return "localize_" + content.language + "/" + folder + "/" + name;
    }
    void wordButton(const std::string& path, int w, int h, Face face, const std::string& key, bool pressed) {
        // Copies the arguments into the function. No member of Builder is named here, so `this` is
        // not captured and the picture can outlive the Builder; using content in this lambda would
        // leave a dangling pointer.
        add(path, w, h, [=](cairo_t* cr, const Studio& s) { drawWordButton(cr, s, w, h, face, key, pressed); });
    }
};

} // namespace

// The drawing functions may run long after this call, so they capture plain values such as indexes
// and words, and find guests and foods through the Studio they are handed. That Studio's content
// must therefore have at least as many guests and foods as the content given here.
std::vector<Picture> catalogue(const Content& content) {
    Builder b{content, {}};
    const int guests = static_cast<int>(content.guests.size());
    const int foods = static_cast<int>(content.foods.size());

    // Backgrounds and story pictures.
    b.add(b.common("bg", "bg01_01.png"), 640, 1136, [](cairo_t* cr, const Studio&) { drawTitleBack(cr); });
    b.add(b.common("bg", "bg02_01.png"), 640, 1136, [](cairo_t* cr, const Studio&) { drawStallBack(cr); });
    b.add(b.common("bg", "bg02_02.png"), 640, 1136, [](cairo_t* cr, const Studio&) { drawCounter(cr); });
    b.add(b.common("bg", "bg02_03.png"), 640, 248, [](cairo_t* cr, const Studio&) { drawCounterFront(cr); });
    b.add(b.common("bg", "bg03_01.png"), 640, 1136, [](cairo_t* cr, const Studio&) { drawMenuBack(cr); });
    b.add(b.common("bg", "bg04_01.png"), 640, 1136, [](cairo_t* cr, const Studio&) { drawStoryBack(cr); });
    b.add(b.common("bg", "bg06_01.png"), 640, 1136, [](cairo_t* cr, const Studio&) { drawStoryOverlay(cr); });
    b.add(b.common("bg", "splash_logobg.jpg"), 640, 1136, [](cairo_t* cr, const Studio& s) { drawSplash(cr, s); });
    for (const auto& [ending, guest] : content.endings) {
        // A plain copy, because C++17 does not let a lambda capture a structured binding.
        const int who = guest;
        b.add(b.common("bg", "ending" + twoDigits(ending) + ".png"), 560, 400,
              [who](cairo_t* cr, const Studio& s) { drawEnding(cr, s, who, 560, 400); });
    }

    // The people.
    for (int id = 0; id < guests; ++id) {
        for (int level = 0; level < 4; ++level) {
            // File names count from 1 while the indexes count from 0: guest 0 at level 0 is
            // ch1_01_01.png, and guest 11 at level 3 is ch1_12_04.png.
            b.add(b.common("chara", "ch1_" + twoDigits(id + 1) + "_" + twoDigits(level + 1) + ".png"), figureWidth, figureHeight,
                  [id, level](cairo_t* cr, const Studio& s) { drawGuest(cr, s.content.guests[static_cast<size_t>(id)], level); });
        }
    }
    // The game preloads sheets 01 .. guests / 4 + 1, so a last sheet may stay empty.
    for (int sheet = 0; sheet < guests / guestsPerSheet + 1; ++sheet) {
        // The division rounds down before 1 is added. With 4 guests to a sheet, 10 guests give 3
        // sheets, the last with two guests; 8 guests also give 3, the last one blank.
        b.add(b.common("chara", "ch2_" + twoDigits(sheet + 1) + ".png"), guestSheetWidth, guestSheetHeight,
              [sheet](cairo_t* cr, const Studio& s) { guestSheet(cr, s, sheet); });
    }
    b.add(b.common("chara", "ch3_00.png"), 200, 280, [](cairo_t* cr, const Studio&) { drawOwner(cr); });
    const int icons = guests + 1;
    // Rounds the number of rows up before multiplying by the icon's size, so the order of the
    // integer operations matters. With 8 icons to a row, 17 icons would give 24 / 8 = 3 rows.
    b.add(b.common("chara", "ch4.png"), iconsPerRow * iconSize, (icons + iconsPerRow - 1) / iconsPerRow * iconSize, iconSheet);
    // The size stands twice, once for the picture and once for the drawing. Change both together,
    // or the drawing no longer fits its picture; the same goes for the other entries written this
    // way.
    b.add(b.common("chara", "guestbg.png"), 360, 344, [](cairo_t* cr, const Studio&) { guestBackdrop(cr, 360, 344); });
    b.add(b.common("chara", "guestfrm00.png"), 256, 280, [](cairo_t* cr, const Studio& s) { guestFrame(cr, s, 256, 280, true); });
    b.add(b.common("chara", "guestfrm01.png"), 256, 280, [](cairo_t* cr, const Studio& s) { guestFrame(cr, s, 256, 280, false); });
    b.add(b.common("chara", "level.png"), 232, 160, [](cairo_t* cr, const Studio&) { levelStrip(cr, 232, 160); });

    // The oden.
    b.add(b.common("oden", "od0_00.png"), 166, 174, [](cairo_t* cr, const Studio&) { lockedTile(cr, 166, 174); });
    b.add(b.common("oden", "od0_01.png"), siireSheetWidth(foods), siireSheetHeight,
          [](cairo_t* cr, const Studio& s) { siireSheet(cr, s, true); });
    b.add(b.common("oden", "od0_02.png"), siireSheetWidth(foods), siireSheetHeight,
          [](cairo_t* cr, const Studio& s) { siireSheet(cr, s, false); });
    // This sheet grows in height with the number of foods, while the other food sheets here grow
    // in width. The size functions need the same count that the drawing loop runs through.
    b.add(b.common("oden", "od2_01.png"), propertySheetWidth, propertySheetHeight(foods), propertySheet);
    b.add(b.common("oden", "od3.png"), favouriteSheetWidth(foods), favouriteSheetHeight, favouriteSheet);
    b.add(b.common("oden", "od4.png"), selectedSheetWidth(foods), selectedSheetHeight, selectedSheet);
    for (int f = 0; f < foods; ++f) {
        for (int variant = 1; variant <= 2; ++variant) {
            b.add(b.common("oden", "od1_" + twoDigits(f + 1) + "_" + twoDigits(variant) + ".png"), 104, 80,
                  [f, variant](cairo_t* cr, const Studio& s) {
                      // Variant goes into both the file name and the drawing, so od1_01_01.png is
                      // the first food heaped and od1_01_02.png the same food as a single piece.
                      potPiece(cr, s.content.foods[static_cast<size_t>(f)], 104, 80, variant);
                  });
        }
    }
    b.add(b.common("oden", "odenbg.png"), 360, 320, [](cairo_t* cr, const Studio&) { odenBackdrop(cr, 360, 320); });
    for (int slot = 1; slot <= 3; ++slot) {
        // The zero is part of the literal, so this naming works for one-digit numbers only; slots
        // run from 1 to 3.
        b.add(b.common("oden", "mark0" + std::to_string(slot) + ".png"), 56, 56,
              [slot](cairo_t* cr, const Studio& s) { drawSlotMark(cr, s, 56, 56, slot); });
    }
    b.add(b.common("oden", "steam.png"), 48, 48, [](cairo_t* cr, const Studio&) { drawSteam(cr, 48, 48); });

    // Balloons and their row plates.
    for (int type = 0; type < 7; ++type) {
        b.add(b.common("balloon", "balloon0" + std::to_string(type) + ".png"), 200, 150,
              [type](cairo_t* cr, const Studio&) { drawBalloon(cr, 200, 150, type); });
        // The balloon and its row plate get the same type number, which keeps the pair matched.
        b.add(b.common("balloon", "textindex0" + std::to_string(type) + ".png"), 240, 60,
              [type](cairo_t* cr, const Studio&) { drawTypePlate(cr, 240, 60, type); });
    }
    b.add(b.common("balloon", "balloonxx.png"), 200, 150, [](cairo_t* cr, const Studio&) { drawBalloon(cr, 200, 150, -1); });

    // Small pictures of the screens.
    static const int moneyOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    // Both orders are static so that the lambdas can use them without a capture, and so that they
    // still exist when the pictures are drawn after this function has returned. The money digits
    // put 0 after 9, the count digits put it first.
    static const int countOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    b.add(b.common("system", "number01.png"), 210, 32, [](cairo_t* cr, const Studio& s) { drawDigits(cr, s, moneyOrder, 21, 32, true); });
    // Ten digits of 16 pixels make the width of 160, as ten of 21 make 210 above. A new digit
    // width must change the picture's width too.
    b.add(b.common("system", "number02.png"), 160, 28, [](cairo_t* cr, const Studio& s) { drawDigits(cr, s, countOrder, 16, 28, false); });
    b.add(b.common("system", "meter.png"), 312, 96, [](cairo_t* cr, const Studio&) { drawMeter(cr, 312, 96); });
    b.add(b.common("system", "gauge.png"), 228, 20, [](cairo_t* cr, const Studio&) { drawGauge(cr, 228, 20); });
    b.add(b.common("system", "coin01.png"), 48, 48, [](cairo_t* cr, const Studio&) { drawCoin(cr, 48, 48); });
    b.add(b.common("system", "caution.png"), 48, 48, [](cairo_t* cr, const Studio&) { drawCaution(cr, 48, 48); });
    b.add(b.common("system", "arrow01.png"), 64, 96, [](cairo_t* cr, const Studio&) { drawArrow(cr, 64, 96); });
    b.add(b.common("system", "btn05.png"), 88, 88, [](cairo_t* cr, const Studio&) { drawGearButton(cr, 88, 88); });
    b.add(b.common("system", "page01_01.png"), 32, 32, [](cairo_t* cr, const Studio&) { drawPageDot(cr, 32, 32, false); });
    b.add(b.common("system", "page01_02.png"), 32, 32, [](cairo_t* cr, const Studio&) { drawPageDot(cr, 32, 32, true); });
    b.add(b.common("system", "setting01_01.png"), 48, 48, [](cairo_t* cr, const Studio&) { drawLamp(cr, 48, 48, false); });
    b.add(b.common("system", "setting01_02.png"), 48, 48, [](cairo_t* cr, const Studio&) { drawLamp(cr, 48, 48, true); });

    // Windows.
    b.add(b.common("window", "win01.png"), 320, 110, [](cairo_t* cr, const Studio&) { drawBubble(cr, 320, 110, palette::lantern); });
    b.add(b.common("window", "win02.png"), 440, 140, [](cairo_t* cr, const Studio&) { drawBubble(cr, 440, 140, palette::orange); });
    b.add(b.common("window", "win03.png"), 40, 48, [](cairo_t* cr, const Studio&) { drawBubbleTail(cr, 40, 48); });
    b.add(b.common("window", "win04.png"), 600, 200, [](cairo_t* cr, const Studio&) { drawPaperWindow(cr, 600, 200, palette::cloth); });
    b.add(b.common("window", "win06.png"), 600, 880, [](cairo_t* cr, const Studio&) { drawPaperWindow(cr, 600, 880, palette::woodDark); });
    b.add(b.common("window", "win07_01.png"), 608, 888, [](cairo_t* cr, const Studio&) { drawPaperWindow(cr, 608, 888, palette::cloth); });
    // Has the same 608 x 888 as win07_01.png, so the two match edge for edge when one is laid over
    // the other.
    b.add(b.common("window", "win07_02.png"), 608, 888, [](cairo_t* cr, const Studio&) { drawPersonalOverlay(cr, 608, 888); });
    b.add(b.common("window", "win08.png"), 608, 184, [](cairo_t* cr, const Studio&) { drawStockWindow(cr, 608, 184); });
    b.add(b.common("window", "message.png"), 560, 480, [](cairo_t* cr, const Studio&) { drawMessageWindow(cr, 560, 480); });
    b.add(b.common("window", "nulltext01.png"), 560, 64, [](cairo_t* cr, const Studio& s) { drawBlankRow(cr, s, 560, 64, false); });
    b.add(b.common("window", "nulltext02.png"), 560, 64, [](cairo_t* cr, const Studio& s) { drawBlankRow(cr, s, 560, 64, true); });
    b.add(b.common("window", "win_reward_money.png"), 440, 110, [](cairo_t* cr, const Studio&) { drawRewardBanner(cr, 440, 110, false); });
    b.add(b.common("window", "win_reward_fever.png"), 520, 160, [](cairo_t* cr, const Studio&) { drawRewardBanner(cr, 520, 160, true); });

    // Pictures with words, in the language's folder.
    b.add(b.local("bg", "bg01_02.png"), 640, 1136, [](cairo_t* cr, const Studio& s) { drawTitleLogo(cr, s); });
    for (int page = 0; page < 5; ++page) {
        b.add(b.local("bg", "help0" + std::to_string(page) + ".png"), 640, 1136,
              [page](cairo_t* cr, const Studio& s) { drawHelpPage(cr, s, page, true); });
    }
    // The last page opened from the settings: its hint promises the first launch's open stall.
    b.add(b.local("bg", "help04_settings.png"), 640, 1136,
          [](cairo_t* cr, const Studio& s) { drawHelpPage(cr, s, 4, false); });
    for (int pressed = 0; pressed < 2; ++pressed) {
        // The suffix is _01 for the released button and _02 for the pressed one, hence pressed +
        // 1.
        b.add(b.local("system", "btn00_0" + std::to_string(pressed + 1) + ".png"), 160, 80,
              [pressed](cairo_t* cr, const Studio& s) { drawBackButton(cr, s, 160, 80, pressed != 0); });
    }
    for (int k = 0; k < 4; ++k) {
        b.add(b.local("system", "btn0" + std::to_string(k + 1) + ".png"), 144, 112,
              [k](cairo_t* cr, const Studio& s) { drawMenuBarButton(cr, s, 144, 112, k); });
    }
    b.wordButton(b.local("system", "btn06_01.png"), 240, 80, Face::primary, "buy", false);
    b.wordButton(b.local("system", "btn06_02.png"), 240, 80, Face::primary, "buy", true);
    b.wordButton(b.local("system", "btn07_01.png"), 200, 72, Face::secondary, "close", false);
    for (int tab = 0; tab < 4; ++tab) {
        const std::string n = std::to_string(tab + 1);
        // Both sets run through the same four tabs and differ in the last argument alone, so btn08
        // and btn09 with the same suffix show one tab in its two states.
        b.add(b.local("system", "btn08_0" + n + ".png"), 136, 64, [tab](cairo_t* cr, const Studio& s) { drawTab(cr, s, 136, 64, tab, true); });
        b.add(b.local("system", "btn09_0" + n + ".png"), 136, 64, [tab](cairo_t* cr, const Studio& s) { drawTab(cr, s, 136, 64, tab, false); });
    }
    // For this switch the suffix tells its two states apart, not released from pressed.
    b.add(b.local("system", "btn11_01.png"), 160, 72, [](cairo_t* cr, const Studio& s) { drawSwitch(cr, s, 160, 72, false); });
    b.add(b.local("system", "btn11_02.png"), 160, 72, [](cairo_t* cr, const Studio& s) { drawSwitch(cr, s, 160, 72, true); });
    b.wordButton(b.local("system", "btn12.png"), 200, 72, Face::secondary, "help", false);
    b.wordButton(b.local("system", "btn13.png"), 200, 72, Face::selected, "ending", false);
    // Here the suffix separates two answers, yes and no; both are drawn released, and there is no
    // pressed picture of either.
    b.wordButton(b.local("system", "btn15_01.png"), 200, 80, Face::primary, "yes", false);
    b.wordButton(b.local("system", "btn15_02.png"), 200, 80, Face::quiet, "no", false);
    b.wordButton(b.local("system", "btn16_01.png"), 400, 120, Face::primary, "auto", false);
    b.wordButton(b.local("system", "btn16_02.png"), 400, 120, Face::primary, "auto", true);
    b.wordButton(b.local("system", "btn17_01.png"), 400, 120, Face::secondary, "manual", false);
    b.wordButton(b.local("system", "btn17_02.png"), 400, 120, Face::secondary, "manual", true);
    const char* titles[] = {"title_stock", "title_oden", "title_guests", "title_notes", "title_settings"};
    for (int i = 0; i < 5; ++i) {
        // The titles array is gone by the time the banner is drawn, so the lambda takes its own
        // copy of the word's key.
        const std::string key = titles[i];
        // Only the first banner, title_stock, gets true as its last argument.
        b.add(b.local("system", "index0" + std::to_string(i + 1) + ".png"), 640, 96,
              [i, key](cairo_t* cr, const Studio& s) { drawBanner(cr, s, 640, 96, key, i, i == 0); });
    }
    b.add(b.local("system", "start.png"), 480, 80, [](cairo_t* cr, const Studio& s) { drawStartPrompt(cr, s, 480, 80); });
    b.add(b.local("system", "new.png"), 96, 40,
          [](cairo_t* cr, const Studio& s) { drawTag(cr, s, 96, 40, "new", palette::lantern); });
    b.add(b.local("system", "complete.png"), 200, 48,
          [](cairo_t* cr, const Studio& s) { drawTag(cr, s, 200, 48, "complete", hex("#d8a020")); });
    b.add(b.local("system", "count.png"), 128, 48, [](cairo_t* cr, const Studio& s) { drawCountPlate(cr, s, 128, 48); });
    b.add(b.local("system", "setting.png"), 600, 600, [](cairo_t* cr, const Studio& s) { drawSettingsPanel(cr, s, 600, 600); });
    b.add(b.local("system", "siire01.png"), 600, 72, [](cairo_t* cr, const Studio& s) { drawCostPanel(cr, s, 600, 72); });
    const char* news[] = {"eff_guest", "eff_text", "eff_food", "eff_regular"};
    for (int i = 0; i < 4; ++i) {
        // Copied for the same reason as the banner titles; the index goes along as well, so a
        // ribbon knows its place in the list.
        const std::string key = news[i];
        b.add(b.local("system", "eff01_0" + std::to_string(i + 1) + ".png"), 400, 96,
              [i, key](cairo_t* cr, const Studio& s) { drawRibbon(cr, s, 400, 96, key, i); });
    }

    // The video-ad module's pictures (one folder; words in the build's language).
    b.add("Zelres/ZelADBTN.png", 120, 120, [](cairo_t* cr, const Studio&) {
        panel(cr, 4, 4, 112, 112, 24, palette::lantern, 8);
        roundRect(cr, 22, 24, 76, 56, 8);
        fillInk(cr, palette::nightDeep, 3);
        // The arrow is placed at x 62, 2 pixels to the right of the middle of the 76 x 56
        // rectangle, which is at (60, 52).
        arrowPath(cr, 62, 52, 24, 28);
        fillInk(cr, palette::light, 2);
        coin(cr, 92, 86, 16);
    });
    b.add("Zelres/ZelADLayerBG.png", 640, 560, [](cairo_t* cr, const Studio& s) {
        drawMessageWindow(cr, 640, 560);
        coin(cr, 250, 190, 40);
        // The middle coin is larger and 20 pixels higher than its neighbours. It is drawn after
        // the left one and before the right one, so where they overlap the right coin lies on top.
        coin(cr, 320, 170, 48);
        coin(cr, 390, 190, 40);
        TextStyle style;
        style.size = 38;
        style.fill = palette::cream;
        style.outline = palette::ink;
        style.outlineWidth = 3;
        // The window is 640 wide, so a line of text leaves 80 pixels of it free, however long the
        // wording is in the build's language.
        style.maxWidth = 560;
        style.maxLines = 3; // between the coins and the choices
        drawWord(cr, s, "ad_offer", 320, 320, style);
    });
    // In these names Off is the released button and On the pressed one.
    b.wordButton("Zelres/ZelShowADOff.png", 220, 90, Face::primary, "ad_show", false);
    b.wordButton("Zelres/ZelShowADOn.png", 220, 90, Face::primary, "ad_show", true);
    b.wordButton("Zelres/ZelNoShowADOff.png", 220, 90, Face::quiet, "ad_no", false);
    b.wordButton("Zelres/ZelNoShowADOn.png", 220, 90, Face::quiet, "ad_no", true);
    b.wordButton("Zelres/Zeltaptap.png", 160, 80, Face::secondary, "taptap", false);
    // The list is a member of b and not a local variable itself, so a plain return would copy it
    // with all its drawing functions. Moving leaves b.pictures unusable, which does no harm as b
    // ends here.
    return std::move(b.pictures);
}

} // namespace art
