// The ingredients' pictures and prices: where each of the 18 foods sits in
// the ingredient sheets, sprites in the four display sizes, the pot pictures,
// and the price and unlock questions passed on to the master data.
//
// Food indices run from 0. An index the tables or the master data do not know
// (from an old or edited save) is logged and answered with an empty picture
// or a price of 0; nothing throws.
#pragma once

#include "engine/Math.h"

#include <string>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

class Food {
public:
    static constexpr int TABLE_SIZE = 18;   // foods the sheets hold
    static constexpr int EMPTY_SLOT = -1;   // a stock slot without food

    /// Cut-outs in sheet pixels from the top left; an empty rectangle for an unknown index.
    static engine::Rect GetSiireRect(int food);
    static engine::Rect GetPropertyRect(int food);
    static engine::Rect GetFavoriteRect(int food);
    static engine::Rect GetSiireSelectedRect(int food);

    /// New autoreleased sprites. A stocking tile in its selected or unselected look.
    static engine::Sprite* CreateSiireSprite(int food, bool selected);
    /// Switches a stocking tile's look; its rectangle stays.
    static void SetSiireSprite(engine::Sprite* sprite, bool selected);
    static engine::Sprite* CreatePropertySprite(int food);
    static engine::Sprite* CreateFavoriteSprite(int food);
    /// -1 gives an invisible placeholder (empty rectangle).
    static engine::Sprite* CreateSiireSelectedSprite(int food);
    /// Shows the pot picture "od1_AA_BB.png" with AA = a + 1 and BB = b + 1, two digits at least.
    static void SetSpriteTexture(engine::Sprite* sprite, int a, int b);
    /// The picture name SetSpriteTexture uses.
    static std::string GetPotFileName(int a, int b);

    /// Sell price, cost price and unlock threshold (money) from the master data; an empty slot
    /// (EMPTY_SLOT) or an unknown food (logged) sells and costs 0 and is never unlocked.
    static int GetCharge(int food);
    static int GetPrice(int food);
    static int GetLevelUp(int food);

private:
    /// The ingredient sheets, in the order of their files.
    enum Sheet { SHEET_TILE_SELECTED, SHEET_TILE, SHEET_PROPERTY, SHEET_FAVORITE, SHEET_STOCK, SHEET_COUNT };

    /// The sheet's texture from the texture cache (loaded when a menu first shows it); null when
    /// it cannot be loaded (logged).
    static engine::Texture* sheetTexture(Sheet sheet);
    /// True for a food of the content; an id outside it is logged, EMPTY_SLOT is not.
    static bool isKnown(int food, const char* what);
    static engine::Sprite* createFromSheet(Sheet sheet, const engine::Rect& rect);
};
