// Where the game cuts its pictures out of the sheets: the guest sheets, the
// icon sheet, the four food sheets and the digit sheets. The generator draws
// into exactly these cells, and the sheet sizes follow from them.
#pragma once

namespace art {

struct Cell {
    int x, y, w, h; ///< top-left corner and size, pixels
};

/// Guests per guest sheet, and the sheet's size (four moods across, four guests down).
constexpr int guestsPerSheet = 4;
constexpr int guestSheetWidth = 4 * 288;
constexpr int guestSheetHeight = 4 * 304;
/// The cell of a guest at a mood level in its sheet (sheet = id / 4).
inline Cell guestCell(int id, int level) { return {level * 288 + 16, (id % 4) * 304 + 16, 272, 240}; }

/// The icon sheet: 80 x 80 icons, six a row.
constexpr int iconSize = 80;
constexpr int iconsPerRow = 6;
inline Cell iconCell(int id) { return {(id % 6) * 80, (id / 6) * 80, 80, 80}; }

/// The food sheets hold three blocks of 3 x 2 foods (the property sheet a 3-wide grid).
inline int foodBlock(int food) { return food / 6; }
inline int foodCol(int food) { return food % 3; }
inline int foodRow(int food) { return (food % 6) / 3; }
inline Cell siireCell(int f) { return {5 + 544 * foodBlock(f) + 176 * foodCol(f), 5 + 184 * foodRow(f), 166, 174}; }
inline Cell propertyCell(int f) { return {8 + 200 * (f % 3), 8 + 200 * (f / 3), 200, 200}; }
inline Cell favouriteCell(int f) { return {16 + 424 * foodBlock(f) + 136 * foodCol(f), 16 + 152 * foodRow(f), 120, 120}; }
inline Cell selectedCell(int f) { return {8 + 496 * foodBlock(f) + 160 * foodCol(f), 8 + 144 * foodRow(f), 144, 128}; }
/// Sheet sizes for a food count: whole blocks (or rows) at the tables' pitch.
inline int foodBlocks(int foods) { return (foods + 5) / 6; }
inline int siireSheetWidth(int foods) { return 544 * foodBlocks(foods); }
constexpr int siireSheetHeight = 2 * 184;
constexpr int propertySheetWidth = 8 + 3 * 200 + 8;
inline int propertySheetHeight(int foods) { return 8 + 200 * ((foods + 2) / 3) + 8; }
inline int favouriteSheetWidth(int foods) { return 424 * foodBlocks(foods); }
constexpr int favouriteSheetHeight = 2 * 152;
inline int selectedSheetWidth(int foods) { return 496 * foodBlocks(foods); }
constexpr int selectedSheetHeight = 2 * 144;

/// Digit sheets: "number01.png" has 1..9 then 0 in 21 x 32 cells, "number02.png" 0..9 in 16 x 28.
inline Cell moneyDigit(int d) { return {d == 0 ? 189 : 21 * (d - 1), 0, 21, 32}; }
inline Cell countDigit(int d) { return {16 * d, 0, 16, 28}; }

} // namespace art
