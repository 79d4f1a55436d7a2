// The help pages: five pictures side by side and an empty sixth page;
// paging onto the empty page closes the help.
#include "stall/GameMan.h"

#include "data/PlayerRecord.h"
#include "platform/AssetNames.h"

#include "engine/Actions.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {
constexpr float HELP_CLOSE_SECONDS = 0.25f;
constexpr int HELP_Z = 1500;
}  // namespace

void GameMan::HelpInit() {
    EnterMenu(MENU_HELP);
    helpLayer = engine::Layer::create();
    addChild(helpLayer, HELP_Z);
    // Only the first launch's last swipe fills the pot and opens the stall, as its last page says.
    const bool firstLaunch = PlayerRecord::getInstance()->data.init != 0;
    for (int i = 0; i < HELP_PICTURE_COUNT; ++i) {
        const bool last = i == HELP_PICTURE_COUNT - 1;
        engine::Sprite* page = engine::Sprite::create(last && !firstLaunch ? asset_names::helpLastPageFromSettings()
                                                                           : asset_names::helpPage(i));
        page->setPosition(PAGE_WIDTH * float(i), 0);
        helpLayer->addChild(page);
    }
    pageCount = HELP_PICTURE_COUNT + 1;   // the empty page past the last picture closes the help
}

void GameMan::HelpFrame() {
    // Help closes once the player has paged onto the empty page past the last picture.
    if (currentPage == pageCount - 1) HelpTerm();
}

void GameMan::HelpTerm() {
    scrollVelocity.x = 0;
    scrolling = false;
    autoPaging = false;
    if (helpLayer) {
        const engine::Vec2 closed((1 - float(pageCount)) * PAGE_WIDTH, helpLayer->getPositionY());
        helpLayer->runAction(
            engine::Sequence::create(engine::MoveTo::create(HELP_CLOSE_SECONDS, closed), engine::RemoveSelf::create()));
        helpLayer = nullptr;
    }
    LeaveMenu(MENU_HELP);
    PlayerRecordData& r = PlayerRecord::getInstance()->data;
    if (r.init) {
        r.init = 0;
        r.foodBalance = FULL_POT;
        UpdatePotSprite();
    }
}
