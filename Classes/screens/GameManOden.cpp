// The oden catalogue: one page per unlocked food, paged sideways by the
// frame step and the touch routing.
#include "stall/GameMan.h"

#include "data/PlayerRecord.h"
#include "screens/FontWindow.h"

#include "engine/Scene.h"

#include <memory>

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
        page->setPosition(engine::Vec2(PAGE_WIDTH * float(food), 0));
        FontWindow::AttachAsPage(std::move(page), odenPageLayer, 0);
    }
}

void GameMan::OdenMenuTerm() {
    DropMenuLayer(odenLayer);
    odenPageLayer = nullptr;
    LeaveMenu(MENU_ODEN);
}
