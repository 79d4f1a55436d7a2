// Buttons and menus driven by touches through the real director (no renderer:
// pictures do not load, so the tests size the widgets themselves).
#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// The middle of the 640 x 1136 design area; touches are given in the same coordinates.
const Vec2 CENTRE(320, 568);

// Puts a fresh scene under the director and feeds touches straight to its dispatcher. Buttons,
// menu items and the listener below write to one journal, so a test compares both what happened
// and in which order.
class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        // Borrowed from the director, and gone once TearDown destroys it.
        dispatcher = Director::getInstance()->getEventDispatcher();
    }
    void TearDown() override { Director::destroyInstance(); }

    /// A 100 x 60 button centred on the screen that writes its touch events and clicks.
    Button* addButton(Node* parent) {
        Button* button = Button::create("normal.png", "pressed.png", "disabled.png");
        button->setContentSize(Size(100, 60));
        button->setPosition(CENTRE);
        button->addTouchEventListener([this](Ref*, Button::TouchEventType type) {
            // Indexed by the enum's value, so the names must stay in the enum's order.
            static const char* names[] = {"BEGAN", "MOVED", "ENDED", "CANCELED"};
            journal.push_back(names[static_cast<int>(type)]);
        });
        button->addClickEventListener([this](Ref*) { journal.push_back("click"); });
        parent->addChild(button);
        return button;
    }

    /// A listener under everything that writes "below" when a touch reaches it.
    void listenBelow() {
        auto* below = EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](Touch*, Event*) {
            journal.push_back("below");
            // Declines the touch, so one touch writes "below" once, whatever moves and end follow.
            return false;
        };
        // The positive priority puts this listener after those of the scene graph, so a widget
        // that swallows the touch keeps it from getting here.
        dispatcher->addEventListenerWithFixedPriority(below, 1);
    }

    /// Down at the first point, a move to each further point but the last, up at the last.
    void touch(const std::vector<Vec2>& path) {
        // The path must have at least one point. Two points give a beginning and an end with no
        // move; {in, out, out} begins inside, moves out once and ends there.
        dispatcher->handleTouchBegan(0, path.front());
        for (size_t i = 1; i + 1 < path.size(); ++i) dispatcher->handleTouchMoved(0, path[i]);
        dispatcher->handleTouchEnded(0, path.back());
    }

    static void frame() { Director::getInstance()->mainLoop(0.1f); }

    LogCapture log;   // the pictures are missing without a renderer
    Scene* scene = nullptr;
    EventDispatcher* dispatcher = nullptr;
    Journal journal;
};

/// A menu item drawn by empty sprites of the given size.
MenuItemSprite* makeItem(const Size& size, Journal& journal, const std::string& name) {
    Sprite* normal = Sprite::create();
    Sprite* selected = Sprite::create();
    normal->setContentSize(size);
    selected->setContentSize(size);
    // The callback keeps a reference to the journal, which must outlive the item, and its own copy
    // of the name.
    return MenuItemSprite::create(normal, selected, [&journal, name](Ref*) { journal.push_back(name); });
}

}  // namespace

TEST_F(WidgetsTest, ButtonClicksWhenTheTouchEndsOnIt) {
    // The button reaches 50 to the side and 30 up from its centre: (49, 29) is just inside its
    // corner and 60 to the side is outside.
    const Vec2 in = CENTRE, alsoIn = CENTRE + Vec2(49, 29), out = CENTRE + Vec2(60, 0);
    struct Case {
        const char* what;
        std::vector<Vec2> path;
        Journal expected;
    };
    const Case cases[] = {
        {"tap", {in, in}, {"BEGAN", "ENDED", "click"}},
        {"slide within", {in, alsoIn, alsoIn}, {"BEGAN", "MOVED", "ENDED", "click"}},
        {"slide off", {in, out, out}, {"BEGAN", "MOVED", "CANCELED"}},
        {"off and back on", {in, out, in, in}, {"BEGAN", "MOVED", "MOVED", "ENDED", "click"}},
        {"start off, slide on", {out, in, in}, {}},
    };
    addButton(scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        touch(c.path);
        // A touch that begins off the button is not claimed, so sliding onto it later writes
        // nothing.
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(WidgetsTest, ButtonHitsFollowItsTransform) {
    Node* holder = Node::create();
    holder->setPosition(-100, 0);
    holder->setScale(2);   // the button is 200 x 120 on screen, centred at (540, 1136)
    scene->addChild(holder);
    addButton(holder);
    // The right edge is at 540 + 100 = 640 and the top at 1136 + 60 = 1196, so (635, 1190) hits
    // near the corner and x = 645 misses.
    touch({Vec2(635, 1190), Vec2(635, 1190)});
    touch({Vec2(645, 1136), Vec2(645, 1136)});
    EXPECT_EQ(journal, (Journal{"BEGAN", "ENDED", "click"}));

    // Squashed to nothing (a pop-in from scale 0) it covers no point, not even
    // those of its unscaled rectangle at the origin.
    journal.clear();
    holder->setScale(0);
    // (50, 30) is the middle of the plain 100 x 60 rectangle; it would hit if a transform without
    // an inverse were treated as no transform at all.
    touch({Vec2(50, 30), Vec2(50, 30)});
    touch({Vec2(540, 1136), Vec2(540, 1136)});
    EXPECT_EQ(journal, Journal{});
}

TEST_F(WidgetsTest, ButtonShowsItsPressedLookAndZoomsWhilePressed) {
    Button* button = addButton(scene);
    button->setPressedActionEnabled(true);
    // The zoom scales this inner node and not the button, whose own scale decides the touch area.
    Node* face = button->getFaceNode();
    auto expectLook = [&](bool pressed) {
        EXPECT_EQ(button->isHighlighted(), pressed);
        EXPECT_EQ(button->getPressedBackground()->isVisible(), pressed);
        EXPECT_EQ(button->getNormalBackground()->isVisible(), !pressed);
    };

    dispatcher->handleTouchBegan(0, CENTRE);
    frame();
    expectLook(true);
    // The default zoom adds 0.1 to the face's scale of 1; the 0.25 set further down makes it 1.25.
    EXPECT_FLOAT_EQ(face->getScale(), 1.1f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);   // the touch area stays
    // 100 up is well past the half height of 30. The button loses its pressed look but keeps the
    // touch, so moving back presses it again.
    dispatcher->handleTouchMoved(0, CENTRE + Vec2(0, 100));
    frame();
    expectLook(false);
    EXPECT_FLOAT_EQ(face->getScale(), 1.0f);
    dispatcher->handleTouchMoved(0, CENTRE);
    frame();
    EXPECT_FLOAT_EQ(face->getScale(), 1.1f);
    dispatcher->handleTouchEnded(0, CENTRE);
    frame();
    expectLook(false);
    EXPECT_FLOAT_EQ(face->getScale(), 1.0f);

    button->setZoomScale(0.25f);
    dispatcher->handleTouchBegan(0, CENTRE);
    frame();
    EXPECT_FLOAT_EQ(face->getScale(), 1.25f);
}

TEST_F(WidgetsTest, ButtonWithoutPressedActionDoesNotZoom) {
    Button* button = addButton(scene);
    dispatcher->handleTouchBegan(0, CENTRE);
    frame();
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_FLOAT_EQ(button->getFaceNode()->getScale(), 1.0f);
}

TEST_F(WidgetsTest, HiddenDisabledOrUntouchableButtonsLetTouchesThrough) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*change)(Button*);
    };
    const Case cases[] = {
        {"hidden", [](Button* b) { b->setVisible(false); }},
        {"parent hidden", [](Button* b) { b->getParent()->setVisible(false); }},
        {"disabled", [](Button* b) { b->setEnabled(false); }},
        {"touch disabled", [](Button* b) { b->setTouchEnabled(false); }},
    };
    listenBelow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        Node* holder = Node::create();
        scene->addChild(holder);
        // The change comes after the button is in its holder, because one case hides the button's
        // parent.
        c.change(addButton(holder));
        touch({CENTRE, CENTRE});
        // "below" alone shows both that the button wrote nothing and that it let the touch pass.
        EXPECT_EQ(journal, Journal{"below"});
        // Takes this case's button away, so that the next case is tested by itself.
        holder->removeFromParent();
    }
}

// A button or menu item cut in half by a clip takes touches on its shown half
// only; the clip's own offset and scale count, as drawing does.
TEST_F(WidgetsTest, WidgetsTakeNoTouchesWhereAClipCutsThemAway) {
    listenBelow();
    ClippingNode* clip = ClippingNode::create(Size(160, 400));
    clip->setPosition(100, 300);
    clip->setScale(2);   // the clip spans x 100..420 on the screen; the button 270..370, the item 395..445
    scene->addChild(clip);
    Node* inClip = Node::create();
    // The two scales cancel (2 * 0.5 = 1) and so do the offsets: 100 - 2 * 50 = 0 and 300 - 2 *
    // 150 = 0. Positions inside this node therefore equal screen positions.
    inClip->setPosition(-50, -150);   // the clip's space is shifted and scaled: CENTRE lands at (320, 568)
    inClip->setScale(0.5f);
    clip->addChild(inClip);
    addButton(inClip);
    MenuItemSprite* item = makeItem(Size(50, 50), journal, "item");
    Menu* menu = Menu::create(item);
    // A menu is otherwise placed at the screen centre, which would shift the item.
    menu->setPosition(Vec2());
    item->setPosition(CENTRE + Vec2(100, 0));
    inClip->addChild(menu);

    touch({CENTRE, CENTRE});
    touch({Vec2(400, 568), Vec2(400, 568)});   // the item's half inside the clip
    touch({Vec2(440, 568), Vec2(440, 568)});   // its half cut away
    EXPECT_EQ(journal, (Journal{"BEGAN", "ENDED", "click", "item", "below"}));
    journal.clear();
    // 100 * 2 = 200 wide on screen. The touches at 290 and 310 are both on the button, but the
    // second is beyond the new edge at 300.
    clip->setContentSize(Size(100, 400));      // now x 100..300: the button's right part is cut away
    touch({Vec2(290, 568), Vec2(290, 568)});
    touch({Vec2(310, 568), Vec2(310, 568)});
    EXPECT_EQ(journal, (Journal{"BEGAN", "ENDED", "click", "below"}));
}

TEST_F(WidgetsTest, ButtonSwallowsUnlessToldNotTo) {
    listenBelow();
    Button* button = addButton(scene);
    touch({CENTRE, CENTRE});
    EXPECT_EQ(journal, (Journal{"BEGAN", "ENDED", "click"}));
    journal.clear();
    button->setSwallowTouches(false);
    touch({CENTRE, CENTRE});
    // The beginning reaches the listener underneath before the touch ends, so "below" stands
    // between the button's own entries.
    EXPECT_EQ(journal, (Journal{"BEGAN", "below", "ENDED", "click"}));
}

TEST_F(WidgetsTest, DimAndDisabledButtonsShowTheDisabledLook) {
    Button* button = addButton(scene);
    // Changes the look alone, while setEnabled(false) further down gives the same look and, as the
    // tests around this one show, also stops the touches.
    button->setBright(false);
    EXPECT_TRUE(button->getDisabledBackground()->isVisible());
    EXPECT_FALSE(button->getNormalBackground()->isVisible());
    touch({CENTRE, CENTRE});   // dim still takes touches
    EXPECT_EQ(journal, (Journal{"BEGAN", "ENDED", "click"}));
    button->setBright(true);
    EXPECT_TRUE(button->getNormalBackground()->isVisible());
    button->setEnabled(false);
    EXPECT_TRUE(button->getDisabledBackground()->isVisible());
}

TEST_F(WidgetsTest, ButtonDisabledDuringItsTouchDoesNotClick) {
    Button* button = addButton(scene);
    dispatcher->handleTouchBegan(0, CENTRE);
    button->setEnabled(false);
    // The button claimed this touch while enabled, so it still hears of the end, but as a cancel
    // and without a click.
    dispatcher->handleTouchEnded(0, CENTRE);
    EXPECT_EQ(journal, (Journal{"BEGAN", "CANCELED"}));
}

TEST_F(WidgetsTest, ButtonRemovingItsWindowFromItsCallbackIsSafe) {
    // Twice, as a popup's close button would be used; the click still follows the end.
    for (int round = 0; round < 2; ++round) {
        Node* window = Node::create();
        scene->addChild(window);
        Button* button = addButton(window);
        button->setPressedActionEnabled(true);
        // Takes the place of the listener addButton set, which is why the journal has no "BEGAN"
        // or "ENDED".
        button->addTouchEventListener([this, window](Ref*, Button::TouchEventType type) {
            if (type != Button::TouchEventType::ENDED) return;
            journal.push_back("close");
            window->removeFromParent();
        });
        // Without this the pool's reference would keep the window alive through the callback, and
        // the test would not cover a button removed by its own listener.
        AutoreleasePool::getInstance().drain();   // the window holds the only reference
        touch({CENTRE, CENTRE});
        frame();
    }
    // The click still arrives after the window has left the scene, so the button must last until
    // its touch handling is done.
    EXPECT_EQ(journal, (Journal{"close", "click", "close", "click"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(WidgetsTest, Scale9ButtonStretchesItsBackgroundsToItsSize) {
    Button* button = addButton(scene);
    button->setScale9Enabled(true);
    EXPECT_EQ(button->getContentSize(), Size(100, 60));   // kept
    button->setContentSize(Size(200, 80));
    for (Node* background : {button->getNormalBackground(), button->getPressedBackground()}) {
        ASSERT_NE(dynamic_cast<Scale9Sprite*>(background), nullptr);
        EXPECT_EQ(background->getContentSize(), Size(200, 80));
    }
    // 95 to the side is within the new half width of 100 but beyond the old one of 50, so the
    // touch area has grown with the size.
    touch({CENTRE + Vec2(95, 0), CENTRE + Vec2(95, 0)});
    EXPECT_EQ(journal, (Journal{"BEGAN", "ENDED", "click"}));
    button->setScale9Enabled(false);
    EXPECT_NE(dynamic_cast<Sprite*>(button->getNormalBackground()), nullptr);
}

TEST_F(WidgetsTest, ButtonTitleSitsInTheFace) {
    Button* button = addButton(scene);
    EXPECT_EQ(button->getTitleLabel(), nullptr);
    // Set before a label exists: the button has to remember the colour and give it to each label
    // it makes.
    button->setTitleColor(Color3B::RED);
    button->setTitleText("OK", "missing.ttf", 30);
    ASSERT_NE(button->getTitleLabel(), nullptr);
    button->setTitleText("Again", "missing.ttf", 30);   // replaces the first
    // A fifth child would mean that the first title was left in place.
    EXPECT_EQ(button->getFaceNode()->getChildrenCount(), 4u);   // three backgrounds and the title
    EXPECT_EQ(button->getTitleLabel()->getColor(), Color3B::RED);
}

TEST_F(WidgetsTest, MenuActivatesTheItemTheTouchEndsOn) {
    MenuItemSprite* left = makeItem(Size(80, 80), journal, "left");
    MenuItemSprite* right = makeItem(Size(80, 80), journal, "right");
    left->setPosition(-100, 0);   // items are placed around the screen centre
    right->setPosition(100, 0);
    scene->addChild(Menu::create(left, right));
    // The items reach 40 from their centres, so both points are 10 inside an edge, and the screen
    // centre lies in the gap between them.
    const Vec2 onLeft = CENTRE + Vec2(-100, 30), onRight = CENTRE + Vec2(100, -30), offBoth = CENTRE;

    dispatcher->handleTouchBegan(0, onLeft);
    EXPECT_TRUE(left->isSelected());
    EXPECT_TRUE(left->getSelectedImage()->isVisible());
    EXPECT_FALSE(left->getNormalImage()->isVisible());
    // The menu keeps the touch as it slides, and the selection passes from one item to the other.
    dispatcher->handleTouchMoved(0, onRight);
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(left->getNormalImage()->isVisible());
    EXPECT_TRUE(right->isSelected());
    dispatcher->handleTouchEnded(0, onRight);
    EXPECT_FALSE(right->isSelected());
    EXPECT_EQ(journal, Journal{"right"});

    journal.clear();
    // Ends on no item, so nothing is activated; the single "left" comes from the tap that follows.
    touch({onLeft, offBoth, offBoth});
    touch({onLeft, onLeft});
    EXPECT_EQ(journal, Journal{"left"});
}

TEST_F(WidgetsTest, MenuClaimsOnlyTouchesOnItsEnabledVisibleItems) {
    listenBelow();
    MenuItemSprite* item = makeItem(Size(80, 80), journal, "item");
    Menu* menu = Menu::create(item);
    menu->setPosition(Vec2());   // items now sit at their own coordinates
    item->setPosition(200, 300);
    scene->addChild(menu);

    // The item covers x 160..240 and y 260..340, so this touch is off it and passes through. Of
    // the four taps on the item, the first activates it; the disabled item, the disabled menu and
    // the hidden menu let theirs through.
    touch({Vec2(400, 600), Vec2(400, 600)});
    touch({Vec2(200, 300), Vec2(200, 300)});
    item->setEnabled(false);
    touch({Vec2(200, 300), Vec2(200, 300)});
    item->setEnabled(true);
    menu->setEnabled(false);
    touch({Vec2(200, 300), Vec2(200, 300)});
    menu->setEnabled(true);
    menu->setVisible(false);
    touch({Vec2(200, 300), Vec2(200, 300)});
    EXPECT_EQ(journal, (Journal{"below", "item", "below", "below", "below"}));
}

TEST_F(WidgetsTest, MenuItemMayRemoveItsMenu) {
    for (int round = 0; round < 2; ++round) {
        Node* offer = Node::create();
        scene->addChild(offer);
        MenuItemSprite* item = makeItem(Size(80, 80), journal, "item");
        // Replaces the callback makeItem gave, so the journal reads "close" and not "item".
        item->setCallback([this, offer](Ref*) {
            journal.push_back("close");
            offer->removeFromParent();
        });
        offer->addChild(Menu::create(item));
        // Leaves the scene's tree as the owner, so removing the offer inside the callback drops
        // the menu while it is handling the touch.
        AutoreleasePool::getInstance().drain();
        // The item sits at the menu's origin, which is the screen centre by default.
        touch({CENTRE, CENTRE});
    }
    EXPECT_EQ(journal, (Journal{"close", "close"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}
