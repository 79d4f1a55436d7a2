// The pictures of the screens' furniture: buttons, banners, windows, balloons,
// digits, marks and meters. Functions draw into a canvas of the size they are
// given (w x h), so the catalogue alone decides every size.
#pragma once

#include "Studio.h"

#include <cairo.h>

#include <string>

namespace art {

/// The style of a button's face.
enum class Face { primary, secondary, quiet, selected };

/// A rounded button with the words of a key; pressed buttons sit lower and darker.
void drawWordButton(cairo_t* cr, const Studio& studio, double w, double h, Face face, const std::string& key, bool pressed);
/// Menu bar button k (0 stocking, 1 oden, 2 guests, 3 notes): an icon over its word.
void drawMenuBarButton(cairo_t* cr, const Studio& studio, double w, double h, int k);
/// The back button: a tab hanging from the left edge with an arrow and its word.
void drawBackButton(cairo_t* cr, const Studio& studio, double w, double h, bool pressed);
/// A guest-book tab: the profile tab (0) or a complaint tab (1..3).
void drawTab(cairo_t* cr, const Studio& studio, double w, double h, int tab, bool selected);
/// A settings switch showing ON or OFF.
void drawSwitch(cairo_t* cr, const Studio& studio, double w, double h, bool on);
/// A menu title banner spanning the screen with the words of titleKey; `withMoney` leaves a trough for the money digits.
void drawBanner(cairo_t* cr, const Studio& studio, double w, double h, const std::string& titleKey, int icon, bool withMoney);
/// A ribbon with the words of a key announcing news (new guest, text, food, regular up), colour by kind 0..3.
void drawRibbon(cairo_t* cr, const Studio& studio, double w, double h, const std::string& key, int kind);
/// A small tag with the words of a key ("new", "complete").
void drawTag(cairo_t* cr, const Studio& studio, double w, double h, const std::string& key, Colour fill);
/// The plate behind a complaint counter, with the unit word at its right.
void drawCountPlate(cairo_t* cr, const Studio& studio, double w, double h);
/// The settings panel with the row names at y 218, 98, -22, -142 of the screen.
void drawSettingsPanel(cairo_t* cr, const Studio& studio, double w, double h);
/// The stocking cost panel: its word, a trough for the digits ending at x 512, a coin.
void drawCostPanel(cairo_t* cr, const Studio& studio, double w, double h);
/// The blinking prompt on the title.
void drawStartPrompt(cairo_t* cr, const Studio& studio, double w, double h);
/// The title's logo laid over the title street, 640 x 1136.
void drawTitleLogo(cairo_t* cr, const Studio& studio);

/// The stall's money and pot meter (money digits end at x 288, y 26; the gauge trough at 60..288, 54..78).
void drawMeter(cairo_t* cr, double w, double h);
/// The pot gauge's bar.
void drawGauge(cairo_t* cr, double w, double h);
/// A digit sheet: cells of the given size in the given order of digits, light or dark digits.
void drawDigits(cairo_t* cr, const Studio& studio, const int* order, double cellW, double cellH, bool light);
void drawCoin(cairo_t* cr, double w, double h);
void drawSteam(cairo_t* cr, double w, double h);
void drawCaution(cairo_t* cr, double w, double h);
void drawArrow(cairo_t* cr, double w, double h);
void drawGearButton(cairo_t* cr, double w, double h);
void drawPageDot(cairo_t* cr, double w, double h, bool current);
void drawLamp(cairo_t* cr, double w, double h, bool on);
/// A stocking slot's number mark 1..3.
void drawSlotMark(cairo_t* cr, const Studio& studio, double w, double h, int slot);

/// Windows: plain paper (win06, win07_01), owner's (win04), speech (win01, win02) and the rest.
void drawPaperWindow(cairo_t* cr, double w, double h, Colour border);
void drawBubble(cairo_t* cr, double w, double h, Colour border);
void drawBubbleTail(cairo_t* cr, double w, double h);
/// The personal page's overlay: opaque header and footer, a clear list view between.
void drawPersonalOverlay(cairo_t* cr, double w, double h);
/// The window of the three chosen foods, with three slots.
void drawStockWindow(cairo_t* cr, double w, double h);
/// The dark quit-confirmation window.
void drawMessageWindow(cairo_t* cr, double w, double h);
/// A blank row for something not found yet.
void drawBlankRow(cairo_t* cr, const Studio& studio, double w, double h, bool locked);
/// The reward banners: money (a coin at the left) or fever (a burst).
void drawRewardBanner(cairo_t* cr, double w, double h, bool fever);

/// A complaint balloon of type 0..6, or the withered one (type < 0).
void drawBalloon(cairo_t* cr, double w, double h, int type);
/// The row plate of a balloon type 0..6.
void drawTypePlate(cairo_t* cr, double w, double h, int type);

} // namespace art
