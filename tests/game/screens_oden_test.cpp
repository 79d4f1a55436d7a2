// The oden catalogue opened from the menu bar: one fully shown page per
// unlocked food in id order, paged by swipes, and a food unlocked while it
// is closed added as the new last page.
#include "stall_fixture.h"

#include "screens/FontWindow.h"
#include "stall/GameMan.h"

#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

namespace {

GameMan* stall() {
    return GameMan::GetInstance();
}

/// The title of each page, in page order (the first label of the page's window).
std::vector<std::string> pageTitles() {
    std::vector<std::string> titles;
    for (engine::Node* page : stall()->odenPageLayer->getChildren()) {
        std::string title;
        for (engine::Node* child : page->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && title.empty()) title = label->getString();
        }
        titles.push_back(title);
    }
    return titles;
}

}  // namespace

class OdenMenuTest : public GuestStallTest {
protected:
    void openCatalogue() {
        stall()->SetMenu(GameMan::MENU_ODEN);
        frame();
    }
};

TEST_F(OdenMenuTest, FiveUnlockedFoodsAreFiveShownPagesInIdOrderThatSwipe) {
    record().foodLevel = 5;
    startStall();
    frame();
    openCatalogue();
    ASSERT_EQ(stall()->menu, GameMan::MENU_ODEN);
    ASSERT_TRUE(stall()->odenLayer);
    EXPECT_EQ(stall()->odenLayer->getParent(), stall());
    EXPECT_EQ(stall()->odenLayer->getLocalZOrder(), 900);
    ASSERT_TRUE(scrollViewOf(stall()->odenPageLayer));   // the pages are cut to the paper as they slide
    EXPECT_EQ(scrollViewOf(stall()->odenPageLayer)->getParent(), stall()->odenLayer);
    EXPECT_EQ(scrollViewOf(stall()->odenPageLayer)->getBoundingBox(), GameMan::MENU_PAPER);
    EXPECT_EQ(stall()->pageCount, 5);
    EXPECT_EQ(pageTitles(), (std::vector<std::string>{"daikon", "egg", "konbu", "chikuwa", "tofu"}));
    const std::vector<engine::Node*> pages = stall()->odenPageLayer->getChildren();
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i]->getPosition(), engine::Vec2(640.0f * float(i), 0)) << "page " << i;
        for (engine::Node* child : pages[i]->getChildren()) EXPECT_EQ(child->getOpacity(), 255) << "page " << i;
    }
    EXPECT_TRUE(stall()->windows.empty());   // static pages: nothing fades them out
    play(2);
    EXPECT_EQ(stall()->odenPageLayer->getChildrenCount(), 5u);

    swipe(engine::Vec2(200, 0), engine::Vec2(-200, 0), 8);
    EXPECT_EQ(stall()->currentPage, 1);
    EXPECT_EQ(stall()->odenPageLayer->getPositionX(), -640);
    EXPECT_TRUE(stall()->leftButton->isVisible());
}

TEST_F(OdenMenuTest, AFoodUnlockedWhileClosedIsTheNewLastPageNextTime) {
    record().foodLevel = 3;
    startStall();
    frame();
    openCatalogue();
    EXPECT_EQ(pageTitles(), (std::vector<std::string>{"daikon", "egg", "konbu"}));
    const engine::RefPtr<engine::Layer> closed(stall()->odenLayer);   // kept to see it removed
    play(0.5);   // the back button slides in
    tapNode(stall()->backButton);
    EXPECT_EQ(stall()->menu, GameMan::MENU_NONE);
    EXPECT_EQ(stall()->odenLayer, nullptr);
    EXPECT_EQ(closed->getParent(), nullptr);
    EXPECT_FALSE(stall()->rightButton->isVisible());

    stall()->SetMoney(1000);   // chikuwa's threshold
    ASSERT_EQ(record().foodLevel, 4);
    frame();   // its announcement comes up and is closed
    ASSERT_TRUE(stall()->propertyWindow);
    stall()->ButtonBackHandler(nullptr, engine::Button::TouchEventType::ENDED);
    ASSERT_EQ(stall()->mode, GameMan::MODE_PLAY);
    openCatalogue();
    EXPECT_EQ(stall()->pageCount, 4);
    EXPECT_EQ(pageTitles(), (std::vector<std::string>{"daikon", "egg", "konbu", "chikuwa"}));
}

// The title banner lies over the top of the card: the food, its name and its text sit below it.
TEST_F(OdenMenuTest, TheTitleBannerCoversNothingOnAPage) {
    if (!useSystemFont()) GTEST_SKIP() << "no system font: labels would have no size";
    record().foodLevel = 1;
    startStall();
    frame();
    openCatalogue();
    play(1);   // the banner slides in
    const engine::Rect banner = screenBox(stall()->titleBanners[1]);
    const std::vector<engine::Node*> parts = stall()->odenPageLayer->getChildren().front()->getChildren();
    ASSERT_GT(parts.size(), 3u);   // the card, then its name, plate, food and text
    for (size_t i = 1; i < parts.size(); ++i) {
        EXPECT_LT(screenBox(parts[i]).getMaxY(), banner.getMinY()) << "part " << i;
    }
}
