// Drawing beneath an opaque node that covers the whole frame is left out: the
// frame looks the same as when everything is drawn, and what lies wholly
// beneath the cover in drawing order is not drawn. Faded, hidden, partial,
// turned or see-through nodes cover nothing.
#include "render_fixture.h"

#include "engine/ClippingNode.h"
#include "engine/GridNode.h"
#include "engine/Sprite.h"
#include "engine/Transition.h"

#include <functional>
#include <string>

using engine::Color3B;
using engine::Color4B;
using engine::Director;
using engine::DrawState;
using engine::LayerColor;
using engine::Node;
using engine::Renderer;
using engine::Size;
using engine::Sprite;
using engine_test::compareFrames;

namespace {

const Color4B RED(255, 0, 0, 255), GREEN(0, 255, 0, 255), BLUE(0, 0, 255, 255);

/// A 40 x 40 red square that counts its draws.
class CountingSquare : public LayerColor {
public:
    static CountingSquare* create() {
        auto* square = engine::createAutoreleased<CountingSquare>();
        square->initWithColor();
        return square;
    }
    void initWithColor() {
        LayerColor::init(RED, 40, 40);
        setPosition(300, 500);
    }
    void draw(Renderer& renderer, const DrawState& own) override {
        ++draws;
        LayerColor::draw(renderer, own);
    }
    int draws = 0;
};

class RenderCover : public engine_test::RenderFixture {
protected:
    /// A 640 x 1136 opaque picture: blue with a green band, so a shifted copy shows.
    Sprite* backdrop() {
        Sprite* sprite = Sprite::create(writeOpaquePng("backdrop.png", DESIGN_WIDTH, DESIGN_HEIGHT, [](int, int y) {
            return y % 100 < 50 ? BLUE : GREEN;
        }));
        sprite->setPosition(DESIGN_WIDTH / 2.0f, DESIGN_HEIGHT / 2.0f);
        return sprite;
    }

    /// Draws `scene` as a frame, then with everything drawn, and expects the two frames to be the same.
    void expectSameAsUnculled(Node& scene) {
        renderer->beginFrame(Color4B(0, 0, 0, 255));
        scene.visitFrame(*renderer, Size(DESIGN_WIDTH, DESIGN_HEIGHT));
        renderer->endFrame();
        SDL_RenderFlush(sdl);
        const std::vector<uint8_t> culled = outputPixels();
        renderer->beginFrame(Color4B(0, 0, 0, 255));
        scene.visit(*renderer, DrawState());
        renderer->endFrame();
        SDL_RenderFlush(sdl);
        const engine_test::PixelDifference difference = compareFrames(culled, outputPixels());
        EXPECT_EQ(difference.pixels, 0u) << describe(difference);
    }
};

/// Moves the cover into a clipping node of `size` at its holder's origin.
std::function<void(Node&)> clippedTo(const Size& size) {
    return [size](Node& cover) {
        Node* holder = cover.getParent();
        engine::ClippingNode* clip = engine::ClippingNode::create(size);
        cover.retain();
        cover.removeFromParent();
        clip->addChild(&cover);
        cover.release();
        holder->addChild(clip);
    };
}

struct CoverCase {
    const char* name;
    bool hidesBeneath;
    std::function<void(Node& cover)> change;   // applied to the covering picture or its holder
};

}  // namespace

// A cover in a subtree of its own hides what was drawn before it: the earlier
// siblings, the parents' own content, the subtrees before it; what comes after
// it (and its own children) is drawn. Each case changes the cover and says
// whether it still hides the square beneath it.
TEST_F(RenderCover, WhatACoverHidesIsNotDrawnAndTheFrameIsTheSame) {
    const CoverCase cases[] = {
        {"plain", true, [](Node&) {}},
        {"tinted", true, [](Node& n) { n.setColor(Color3B(200, 100, 50)); }},
        {"scaled up", true, [](Node& n) { n.setScale(1.5f); }},
        {"mirrored", true, [](Node& n) { n.setScaleX(-1); }},
        {"faded", false, [](Node& n) { n.setOpacity(254); }},
        {"faded by its holder", false, [](Node& n) { n.getParent()->setOpacity(128); }},
        {"hidden", false, [](Node& n) { n.setVisible(false); }},
        {"hidden holder", false, [](Node& n) { n.getParent()->setVisible(false); }},
        {"moved a pixel", false, [](Node& n) { n.setPositionX(n.getPositionX() + 1); }},
        {"scaled down", false, [](Node& n) { n.setScale(0.99f); }},
        {"turned", false, [](Node& n) { n.setRotation(90); }},
        {"part of its picture", false, [](Node& n) { static_cast<Sprite&>(n).setTextureRect({0, 0, 320, 1136}); }},
        {"clipped to the bottom of the frame", false, clippedTo(Size(DESIGN_WIDTH, 400))},
        {"clipped to all of the frame", true, clippedTo(Size(DESIGN_WIDTH, DESIGN_HEIGHT))},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<engine::Scene> scene = engine::Scene::create();
        Node* stall = Node::create();
        scene->addChild(stall, 1);
        CountingSquare* beneath = CountingSquare::create();
        stall->addChild(beneath);
        CountingSquare* sceneContentBefore = CountingSquare::create();
        scene->addChild(sceneContentBefore, -1);

        Node* holder = Node::create();
        scene->addChild(holder, 2);
        Sprite* cover = backdrop();
        holder->addChild(cover);
        CountingSquare* onCover = CountingSquare::create();
        cover->addChild(onCover);
        CountingSquare* after = CountingSquare::create();
        after->setPosition(100, 100);
        scene->addChild(after, 3);
        c.change(*cover);

        expectSameAsUnculled(*scene);   // draws twice: culled, then everything
        EXPECT_EQ(beneath->draws, c.hidesBeneath ? 1 : 2);
        EXPECT_EQ(sceneContentBefore->draws, c.hidesBeneath ? 1 : 2);
        const int shownDraws = cover->isVisible() && holder->isVisible() ? 2 : 0;
        EXPECT_EQ(onCover->draws, shownDraws);
        EXPECT_EQ(after->draws, 2);
    }
}

// Of two covers the later one counts: here a colour layer at full opacity that
// is a negative-z child, beneath its parent's own content and later children.
TEST_F(RenderCover, TheLastCoverWinsAndNegativeOrderIsKept) {
    engine::Scene* scene = runScene();
    CountingSquare* first = CountingSquare::create();
    scene->addChild(first, 0);
    scene->addChild(backdrop(), 1);
    CountingSquare* between = CountingSquare::create();
    scene->addChild(between, 2);
    CountingSquare* holder = CountingSquare::create();   // its own square is drawn after the cover
    holder->setPosition(0, 0);
    scene->addChild(holder, 3);
    CountingSquare* underHolder = CountingSquare::create();
    holder->addChild(underHolder, -2);
    holder->addChild(LayerColor::create(Color4B(90, 80, 70, 255)), -1);
    CountingSquare* afterHolder = CountingSquare::create();
    holder->addChild(afterHolder, 1);

    expectSameAsUnculled(*scene);
    EXPECT_EQ(first->draws, 1);
    EXPECT_EQ(between->draws, 1);
    EXPECT_EQ(underHolder->draws, 1);
    EXPECT_EQ(holder->draws, 2);
    EXPECT_EQ(afterHolder->draws, 2);
}

// A see-through picture, a layer with alpha and a cover inside an active grid
// (drawn into a target, then warped) hide nothing.
TEST_F(RenderCover, SeeThroughAndWarpedNodesCoverNothing) {
    engine::Scene* scene = runScene();
    CountingSquare* beneath = CountingSquare::create();
    scene->addChild(beneath, 0);
    Sprite* alphaPicture = Sprite::create(writePng("alpha.png", DESIGN_WIDTH, DESIGN_HEIGHT, [](int, int) {
        return Color4B(0, 255, 0, 255);   // every pixel opaque, but the picture has an alpha channel
    }));
    alphaPicture->setPosition(DESIGN_WIDTH / 2.0f, DESIGN_HEIGHT / 2.0f);
    scene->addChild(alphaPicture, 1);
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 200)), 2);
    engine::GridNode* grid = engine::GridNode::create();
    grid->setContentSize(Size(DESIGN_WIDTH, DESIGN_HEIGHT));
    grid->activateGrid(Size(4, 4));
    grid->addChild(LayerColor::create(BLUE));
    scene->addChild(grid, 3);

    expectSameAsUnculled(*scene);
    EXPECT_EQ(beneath->draws, 2);
}

// A cross-fade draws each scene into a target as a frame of its own: a cover
// there hides what is beneath it in that scene.
TEST_F(RenderCover, ACrossFadedSceneIsCulledInItsTarget) {
    Director* director = Director::getInstance();
    engine::Scene* first = runScene();
    first->addChild(LayerColor::create(GREEN));
    director->drawScene();
    engine::Scene* second = engine::Scene::create();
    CountingSquare* beneath = CountingSquare::create();
    second->addChild(beneath, 0);
    second->addChild(backdrop(), 1);
    director->replaceScene(engine::TransitionFade::create(0.5f, second));
    for (int frame = 0; frame < 25; ++frame) {
        director->mainLoop(1.0f / 60);   // past half way: the new scene is the one shown
    }
    ASSERT_TRUE(director->getRunningScene()->isTransition());
    EXPECT_EQ(beneath->draws, 0);
    const engine::Color4B shown = pixelAt(320, 10);
    EXPECT_GT(shown.b, 0) << "the backdrop fades in";
}
