// The oden catalogue: one page per unlocked food, paged sideways by the
// frame step and the touch routing.
#include "stall/GameMan.h"

#include "data/PlayerRecord.h"
#include "screens/FontWindow.h"

#include "engine/Scene.h"

#include <memory>

namespace {
// A page shows its food lower than the food's popup does: the plate's top (y 400) comes down to
// 12 below the title banner's bottom edge (y 288), so that the banner over the card covers none of it.
constexpr int BELOW_TITLE_BANNER = -124;
}  // namespace

void GameMan::OdenMenuInit() {
    EnterMenu(MENU_ODEN);
    const int foods = PlayerRecord::getInstance()->data.foodLevel;
    pageCount = foods;
    odenLayer = AddMenuLayer();
    odenPageLayer = engine::Layer::create();
    AddScrollView(odenLayer, MENU_PAPER, 1)->addChild(odenPageLayer);
    for (int food = 0; food < foods; ++food) {
        std::unique_ptr<FontWindow> page(CreateOdenPropertyWindow(food));
        if (!page) continue;   // logged; its page stays empty
        page->OffsetChildren(0, BELOW_TITLE_BANNER);
        page->setPosition(engine::Vec2(PAGE_WIDTH * float(food), 0));
        FontWindow::AttachAsPage(std::move(page), odenPageLayer, 0);
    }
}

void GameMan::OdenMenuTerm() {
    DropMenuLayer(odenLayer);
    odenPageLayer = nullptr;
    LeaveMenu(MENU_ODEN);
}
