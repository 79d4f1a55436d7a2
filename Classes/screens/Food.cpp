/*
 * Turns a food index into a cut-out of a shared sheet, a sprite or a master data figure. Pictures
 * and figures are checked against separate limits: inTable uses the fixed size of the sheets,
 * isKnown the number of foods in GameSystemData. A food can therefore have a price but no picture.
 */
#include "screens/Food.h"

#include "data/GameSystemData.h"
#include "platform/AssetNames.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include <array>
#include <climits>

namespace {

// Pictures of the sheets, in Sheet order.
constexpr std::array<const char*, 5> SHEET_FILES = {"od0_01.png", "od0_02.png", "od2_01.png", "od3.png", "od4.png"};

// The stocking, favourite and stock sheets hold three blocks of 3 x 2 foods side by side.
struct Grid {
    int block, col, row;
};

// Food 10 gives block 1, column 1, row 1. Callers check the index with inTable first, as a
// negative one would give negative cells.
Grid gridOf(int food) {
    return {food / 6, food % 3, (food % 6) / 3};
}

bool inTable(int food) {
    if (food >= 0 && food < Food::TABLE_SIZE) return true;
    engine::logWarning("Food: no picture for food %d (0..%d)", food, Food::TABLE_SIZE - 1);
    return false;
}

}  // namespace

engine::Texture* Food::sheetTexture(Sheet sheet) {
    // The enum value is the array index, so a new sheet needs its file at the same place in
    // SHEET_FILES.
    return engine::Director::getInstance()->getTextureCache()->addImage(SHEET_FILES[size_t(sheet)]);
}

engine::Rect Food::GetSiireRect(int food) {
    if (!inTable(food)) return {};
    Grid g = gridOf(food);
    // Three columns of 176 make 528, and blocks step by 544, leaving 16 extra pixels between them.
    // Food 10 starts at (725, 189).
    return engine::Rect(float(5 + 544 * g.block + 176 * g.col), float(5 + 184 * g.row), 166, 174);
}

engine::Rect Food::GetPropertyRect(int food) {
    if (!inTable(food)) return {};
    // This sheet has no blocks, just rows of three: food 10 is column 1, row 3, at (208, 608).
    return engine::Rect(float(8 + 200 * (food % 3)), float(8 + 200 * (food / 3)), 200, 200);
}

engine::Rect Food::GetFavoriteRect(int food) {
    if (!inTable(food)) return {};
    Grid g = gridOf(food);
    return engine::Rect(float(16 + 424 * g.block + 136 * g.col), float(16 + 152 * g.row), 120, 120);
}

engine::Rect Food::GetSiireSelectedRect(int food) {
    if (!inTable(food)) return {};
    Grid g = gridOf(food);
    return engine::Rect(float(8 + 496 * g.block + 160 * g.col), float(8 + 144 * g.row), 144, 128);
}

engine::Sprite* Food::createFromSheet(Sheet sheet, const engine::Rect& rect) {
    return engine::Sprite::createWithTexture(sheetTexture(sheet), rect);
}

engine::Sprite* Food::CreateSiireSprite(int food, bool selected) {
    return createFromSheet(selected ? SHEET_TILE_SELECTED : SHEET_TILE, GetSiireRect(food));
}

void Food::SetSiireSprite(engine::Sprite* sprite, bool selected) {
    if (!sprite) return;
    // Read before the texture changes and set again afterwards, so the tile shows the same food.
    // This works because both looks share the layout of GetSiireRect.
    engine::Rect rect = sprite->getTextureRect();
    sprite->setTexture(sheetTexture(selected ? SHEET_TILE_SELECTED : SHEET_TILE));
    sprite->setTextureRect(rect);
}

engine::Sprite* Food::CreatePropertySprite(int food) {
    return createFromSheet(SHEET_PROPERTY, GetPropertyRect(food));
}

engine::Sprite* Food::CreateFavoriteSprite(int food) {
    return createFromSheet(SHEET_FAVORITE, GetFavoriteRect(food));
}

engine::Sprite* Food::CreateSiireSelectedSprite(int food) {
    // The empty slot is handled here because inTable would log it as a food without a picture.
    return createFromSheet(SHEET_STOCK, food == -1 ? engine::Rect() : GetSiireSelectedRect(food));
}

std::string Food::GetPotFileName(int a, int b) {
    return asset_names::potPicture(a, b);
}

void Food::SetSpriteTexture(engine::Sprite* sprite, int a, int b) {
    if (!sprite) return;
    sprite->setTexture(engine::Director::getInstance()->getTextureCache()->addImage(GetPotFileName(a, b)));
}

bool Food::isKnown(int food, const char* what) {
    if (food >= 0 && food < GameSystemData::getFoodMax()) return true;
    // Tested before the warning, since empty slots are ordinary input. The text in what serves the
    // log only.
    if (food == EMPTY_SLOT) return false;   // no food: nothing to report
    engine::logWarning("Food: %s of unknown food %d (0..%d)", what, food, GameSystemData::getFoodMax() - 1);
    return false;
}

int Food::GetCharge(int food) {
    return isKnown(food, "sell price") ? GameSystemData::getFoodSellPrice(food) : 0;
}

int Food::GetPrice(int food) {
    return isKnown(food, "cost price") ? GameSystemData::getFoodCostPrice(food) : 0;
}

int Food::GetLevelUp(int food) {
    // The fallback is INT_MAX rather than the 0 used for prices, because a threshold of 0 would
    // count as already reached.
    return isKnown(food, "unlock threshold") ? GameSystemData::getFoodReleaseConditions(food) : INT_MAX;
}
