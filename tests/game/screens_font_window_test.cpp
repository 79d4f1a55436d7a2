// Message windows: the fade-in, the display time, the fade-out and the
// removal of their nodes.
#include "stall_fixture.h"

#include "screens/FontWindow.h"

#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <memory>

using FontWindowTest = StallTest;

TEST_F(FontWindowTest, FadesInStaysForItsTimeThenFadesOutAndLetsItsNodesGo) {
    engine::Layer* parent = engine::Layer::create();
    std::unique_ptr<FontWindow> window(FontWindow::create("marker.png", 160, -240));
    window->AddChild(engine::Sprite::create("marker.png"), 1);
    window->Attach(parent, 700.9f);
    window->SetTerm(2);
    ASSERT_EQ(window->node->getParent(), parent);
    EXPECT_EQ(window->node->getLocalZOrder(), 700);
    EXPECT_EQ(window->node->getPosition(), engine::Vec2(160, -240));
    auto opacities = [&] {
        std::vector<int> all;
        for (engine::Node* child : window->node->getChildren()) all.push_back(child->getOpacity());
        return all;
    };
    EXPECT_EQ(window->background->getOpacity(), 0);

    window->Update(0.25f);
    EXPECT_EQ(opacities(), (std::vector<int>{127, 127}));
    window->Update(0.25f);
    EXPECT_EQ(window->state, FontWindow::SHOWN);
    EXPECT_EQ(opacities(), (std::vector<int>{255, 255}));
    window->Update(1.5f);
    EXPECT_EQ(window->state, FontWindow::SHOWN);
    window->Update(0.5f);   // 2 s shown, 2.5 s after creation
    EXPECT_EQ(window->state, FontWindow::FADE_OUT);
    window->Update(0.25f);
    EXPECT_EQ(opacities(), (std::vector<int>{127, 127}));
    EXPECT_FALSE(window->IsTerm());
    window->Update(0.25f);
    EXPECT_TRUE(window->IsTerm());
    EXPECT_FALSE(window->node);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    window->Update(1);   // nothing left to do
    EXPECT_TRUE(window->IsTerm());
}

TEST_F(FontWindowTest, WithoutADisplayTimeItStaysUntilFadeOutWhichStartsFromFullOpacity) {
    std::unique_ptr<FontWindow> window(FontWindow::create("marker.png", 0, 0));
    window->Update(0.1f);
    window->FadeOut();   // still fading in
    window->Update(0.0f);
    EXPECT_EQ(window->background->getOpacity(), 255);
    window->Update(0.5f);
    EXPECT_TRUE(window->IsTerm());

    std::unique_ptr<FontWindow> staying(FontWindow::create("marker.png", 0, 0));
    for (int i = 0; i < 100; ++i) staying->Update(1);
    EXPECT_EQ(staying->state, FontWindow::SHOWN);
    staying.reset();   // deleting a window that was never attached lets its nodes go too
}
