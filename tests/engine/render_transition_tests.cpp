// The fade transition: what it shows along the way, and the enter and exit
// hooks of the scenes it joins, also when a second transition cuts in.
#include "render_fixture.h"

#include "engine/Transition.h"

#include <string>

using engine::Color3B;
using engine::Color4B;
using engine::Director;
using engine::LayerColor;
using engine::Scene;
using engine::TransitionFade;
using engine_test::colorNear;

namespace {

/// A scene filled with one colour that counts its lifecycle hooks.
class HookScene : public Scene {
public:
    static HookScene* create(const Color4B& fill) {
        HookScene* scene = engine::createAutoreleased<HookScene>();
        scene->addChild(LayerColor::create(fill));
        return scene;
    }
    void onEnter() override { Scene::onEnter(); ++entered; }
    void onEnterTransitionDidFinish() override { Scene::onEnterTransitionDidFinish(); ++finished; }
    void onExitTransitionDidStart() override { Scene::onExitTransitionDidStart(); ++exitStarted; }
    void onExit() override { Scene::onExit(); ++exited; }

    /// "entered finished exitStarted exited".
    std::string hooks() const {
        return std::to_string(entered) + " " + std::to_string(finished) + " " + std::to_string(exitStarted) + " " +
               std::to_string(exited);
    }

    int entered = 0, finished = 0, exitStarted = 0, exited = 0;
};

class RenderTransition : public engine_test::RenderFixture {
protected:
    void frames(int count) {
        for (int i = 0; i < count; ++i) Director::getInstance()->mainLoop(1.0f / 60);
        SDL_RenderFlush(sdl);
    }
};

const Color4B GREEN(0, 255, 0, 255), BLUE(0, 0, 255, 255), GREY(128, 128, 128, 255);

}  // namespace

// Over half a second the green scene fades to red, then the blue one fades
// in; the new scene hears that its entrance finished only at the end.
TEST_F(RenderTransition, FadeGoesThroughTheColourAndFinishesTheNewScene) {
    Director* director = Director::getInstance();
    HookScene* first = HookScene::create(GREEN);
    HookScene* second = HookScene::create(BLUE);
    first->retain(), second->retain();   // inspected after the director lets them go
    director->runWithScene(first);
    frames(2);
    EXPECT_TRUE(colorNear(pixelAt(320, 568), GREEN));

    director->replaceScene(TransitionFade::create(0.5f, second, Color3B(255, 0, 0)));
    frames(1);
    EXPECT_TRUE(director->getRunningScene()->isTransition());
    EXPECT_EQ(second->hooks(), "1 0 0 0");
    EXPECT_EQ(first->hooks(), "1 1 1 0") << "the old scene keeps running while it fades";

    frames(7);   // about a quarter of the way: green half faded into red
    Color4B quarter = pixelAt(320, 568);
    EXPECT_GT(quarter.r, 60);
    EXPECT_GT(quarter.g, 60);
    EXPECT_LT(quarter.b, 20);

    frames(7);   // half way: the colour alone
    EXPECT_TRUE(colorNear(pixelAt(320, 568), Color4B(255, 0, 0, 255), 40));
    EXPECT_EQ(second->finished, 0);

    frames(20);   // past the end
    EXPECT_EQ(director->getRunningScene(), second);
    EXPECT_EQ(second->hooks(), "1 1 0 0");
    EXPECT_EQ(first->hooks(), "1 1 1 1");
    EXPECT_TRUE(colorNear(pixelAt(320, 568), BLUE));
    first->release(), second->release();
}

// A transition made while another runs takes over its new scene: every scene
// enters and exits once, and the last one finishes its entrance.
TEST_F(RenderTransition, SecondTransitionCutsInCleanly) {
    Director* director = Director::getInstance();
    HookScene* first = HookScene::create(GREEN);
    HookScene* second = HookScene::create(BLUE);
    HookScene* third = HookScene::create(GREY);
    first->retain(), second->retain(), third->retain();   // inspected after the director lets them go
    director->runWithScene(first);
    frames(1);
    director->replaceScene(TransitionFade::create(0.5f, second));
    frames(10);
    director->replaceScene(TransitionFade::create(0.5f, third));
    frames(40);
    EXPECT_EQ(director->getRunningScene(), third);
    EXPECT_EQ(first->hooks(), "1 1 1 1");
    EXPECT_EQ(second->entered, 1);
    EXPECT_EQ(second->exited, 1);
    EXPECT_EQ(second->finished, 0) << "its entrance never finished";
    EXPECT_EQ(third->hooks(), "1 1 0 0");
    EXPECT_TRUE(colorNear(pixelAt(320, 568), GREY));
    first->release(), second->release(), third->release();
}

// Torn down mid-fade, both scenes still exit once.
TEST_F(RenderTransition, DirectorGoingAwayMidFadeExitsBothScenes) {
    Director* director = Director::getInstance();
    HookScene* first = HookScene::create(GREEN);
    HookScene* second = HookScene::create(BLUE);
    first->retain(), second->retain();
    director->runWithScene(first);
    frames(1);
    director->replaceScene(TransitionFade::create(0.5f, second));
    frames(5);
    Director::destroyInstance();
    EXPECT_EQ(first->exited, 1);
    EXPECT_EQ(second->entered, 1);
    EXPECT_EQ(second->exited, 1);
    first->release(), second->release();
}
