// The stocking menu's manual list: every food as a tile, 3 x 2 to a page and
// pages 640 apart, locked foods under a cover; a tap toggles a food in the
// three slots, whose marks sit on the chosen tiles.
#include "stall/GameMan.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "platform/AssetNames.h"
#include "screens/Food.h"

#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace {

constexpr int TAG_PAGE_DOT = 9;
constexpr int TAG_COVER = 0;
constexpr int MARK_Z = 10;

constexpr int FOOD_COLUMNS = 3;
constexpr float CELL_WIDTH = 176;
constexpr float CELL_HEIGHT = 185;
constexpr float DOT_SPACING = 104;

struct Cell {
    int page, col, row;
};

Cell cellOf(int food) {
    constexpr int perPage = GameMan::SIIRE_FOODS_PER_PAGE;
    return {food / perPage, food % FOOD_COLUMNS, (food % perPage) / FOOD_COLUMNS};
}

/// Left edge of the food's column, in the list's space.
float cellX(const Cell& c) {
    return GameMan::PAGE_WIDTH * float(c.page) + CELL_WIDTH * float(c.col) - CELL_WIDTH;
}

}  // namespace

void GameMan::SiireManualInit() {
    EnterMenu(MENU_SIIRE_MANUAL);
    siireListLayer->setPosition(0, 0);   // the list opens on its first page, as its dots do
    for (int slot = 0; slot < SIIRE_SLOTS; ++slot) {
        engine::Sprite* mark = engine::Sprite::create(asset_names::stockMark(slot + 1));
        mark->setVisible(false);
        siireListLayer->addChild(mark, MARK_Z);
        siireMarks[size_t(slot)] = mark;
    }

    const PlayerRecordData& r = PlayerRecord::getInstance()->data;
    const int foods = GameSystemData::getFoodMax();
    siireFoodSprites.assign(size_t(foods), nullptr);
    for (int food = 0; food < foods; ++food) {
        const Cell cell = cellOf(food);
        engine::Node* holder = engine::Node::create();
        holder->setPosition(cellX(cell), 5 - CELL_HEIGHT * float(cell.row));
        siireListLayer->addChild(holder);
        // A locked food shows only its cover, and a hidden tile is never picked.
        const bool unlocked = food < r.foodLevel;
        engine::Sprite* tile = Food::CreateSiireSprite(
            food, std::find(siireSelected.begin(), siireSelected.end(), food) != siireSelected.end());
        tile->setVisible(unlocked);
        holder->addChild(tile);
        engine::Sprite* cover = engine::Sprite::create("od0_00.png");
        cover->setVisible(!unlocked);
        holder->addChild(cover, 0, TAG_COVER);
        siireFoodSprites[size_t(food)] = tile;
    }
    UpdateSiireSelected();

    pagerDots.clear();
    currentPage = -1;
    for (int page = 0; page < pageCount; ++page) {
        engine::Sprite* dot = engine::Sprite::create("page01_01.png");
        dot->setPosition(DOT_SPACING * float(page) - float(pageCount - 1) * DOT_SPACING / 2, -295);
        siireLayer->addChild(dot, 1, TAG_PAGE_DOT);
        pagerDots.push_back(dot);
    }
    UpdatePager(0);
}

void GameMan::SiireManualTerm() {
    LeaveMenu(MENU_SIIRE_MANUAL);
    while (engine::Node* dot = siireLayer->getChildByTag(TAG_PAGE_DOT)) siireLayer->removeChild(dot);
    pagerDots.clear();
    siireSelectedLayer->removeAllChildren();
    siireListLayer->removeAllChildren();
    std::fill(siireFoodSprites.begin(), siireFoodSprites.end(), nullptr);
    siireMarks.fill(nullptr);
    UpdateSiireSelected();
    UpdateSiireFood();
}

int GameMan::PickSiireFood(engine::Touch* touch) const {
    return ItemUnder(siireFoodSprites, touch);   // the tile's index is its food id
}

void GameMan::TapSiireFood(int food) {
    auto slotOf = [this](int wanted) { return std::find(siireSelected.begin(), siireSelected.end(), wanted); };
    const auto selected = slotOf(food);
    const auto empty = slotOf(Food::EMPTY_SLOT);
    if (selected == siireSelected.end() && empty == siireSelected.end()) {
        PlaySE("SE_Tap_Error.ogg");   // three foods already
        return;
    }
    const bool adding = selected == siireSelected.end();
    *(adding ? empty : selected) = adding ? food : Food::EMPTY_SLOT;
    Food::SetSiireSprite(siireFoodSprites[size_t(food)], adding);
    PlaySE("SE_Tap_Fix.ogg");
    UpdateSiireSelected();
    UpdateSiireFood();
}

void GameMan::UpdateOdenSelected(int food, int slot) {
    engine::Sprite* mark = siireMarks[size_t(slot)];
    if (food == Food::EMPTY_SLOT) {
        mark->setVisible(false);
        return;
    }
    const Cell cell = cellOf(food);
    mark->setPosition(cellX(cell) + 50, -CELL_HEIGHT * float(cell.row) - 30);
    mark->setVisible(true);
}
