// A tap meant for a balloon can land on a button drawn over it (the settings
// button over the balloon box's top-left corner, the video button at the
// right edge): the simulated player backs out of what that opened and plays on.

#include "Hands.h"
#include "Player.h"
#include "SimStall.h"
#include "Simulation.h"

#include "monetization/ZelADVideoLayer.h"
#include "monetization/Zelmanager.h"
#include "stall/GameMan.h"

#include "engine/Director.h"
#include "engine/Scene.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr double DAY_ZERO = 1700006400;

bool offerShown() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return false;
    for (engine::Node* child : scene->getChildren().front()->getChildren()) {
        if (dynamic_cast<ZelADVideoLayer*>(child)) return true;
    }
    return false;
}

struct StrayTouch {
    const char* name;
    std::function<void()> touch;
    std::function<bool()> opened;   // what the touch left covering the stall
};

TEST(SimStrayTouch, ThePlayerBacksOutOfAMenuOrOfferOpenedByMistake) {
    const StrayTouch cases[] = {
        {"the settings button",
         [] {
             const engine::Vec2 settings(320 - 262, 568 + 404);   // the button's centre on the screen
             SimStall::down(settings);
             SimStall::up(settings);
         },
         [] { return GameMan::GetInstance()->mode == GameMan::MODE_MENU; }},
        {"the video button", [] { Zelmanager::getInstance()->CreatADVideoLayer(); }, offerShown},
    };
    for (const StrayTouch& stray : cases) {
        SCOPED_TRACE(stray.name);
        TempDir save;
        SimStall stall(ODEN_ASSET_DIR, save.path() + "/", 3, DAY_ZERO);
        ASSERT_TRUE(stall.open());
        auto player = makePlayer("casual");
        Simulation simulation(stall, *player, DAY_ZERO, 3);
        const int before = simulation.run(1).back().complaintsCollected;
        Hands(stall).dismissAll();   // a day may end with a popup up, which the touch would close
        ASSERT_TRUE(Hands(stall).stallInView());
        stray.touch();
        stall.frame();
        ASSERT_TRUE(stray.opened()) << "the touch reached what it should have";
        const DayRow day = simulation.run(1).back();
        EXPECT_FALSE(stray.opened());
        EXPECT_GT(day.complaintsCollected, before) << "the player went on collecting";
    }
}

}  // namespace
