// Clipping nodes: what their subtree draws is cut to their rectangle, nested
// clips cut to their overlap, the clip ends with the node, and a render target
// keeps clips of its own (in its pixels) and gives the one below back when it
// is popped.
#include "recording_render_device.h"
#include "render_fixture.h"

#include "engine/ClippingNode.h"
#include "engine/GridNode.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <optional>
#include <string>
#include <vector>

using engine::ClippingNode;
using engine::Color4B;
using engine::LayerColor;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using engine_test::colorNear;

namespace {

const Color4B RED(255, 0, 0, 255), GREEN(0, 255, 0, 255), BLACK(0, 0, 0, 255);

/// A design point and the colour expected there.
struct Probe {
    int x, y;
    Color4B expected;
};

class RenderClip : public engine_test::RenderFixture {
protected:
    /// A clipping node of `size` at `at` in `parent`.
    static ClippingNode* addClip(Node* parent, const Vec2& at, const Size& size) {
        ClippingNode* clip = ClippingNode::create(size);
        clip->setPosition(at);
        parent->addChild(clip);
        return clip;
    }
    /// A red square far larger than the screen, centred on `parent`'s origin: only a clip bounds it.
    static void addFlood(Node* parent, const Color4B& color = RED) {
        LayerColor* flood = LayerColor::create(color, 4000, 4000);
        flood->setPosition(-2000, -2000);
        parent->addChild(flood);
    }
    void expectProbes(const std::vector<Probe>& probes) {
        for (const Probe& p : probes) {
            EXPECT_TRUE(colorNear(pixelAt(p.x, p.y), p.expected)) << "at (" << p.x << ", " << p.y << ")";
        }
    }
};

}  // namespace

// A child half outside the clip is cut at the clip's edges, whichever way it is
// drawn (a colour layer goes as triangles, an opaque picture as a sprite copy).
TEST_F(RenderClip, AChildHalfOutsideIsCutAtTheEdges) {
    engine::Scene* scene = runScene();
    engine::Sprite* picture = engine::Sprite::create(writeOpaquePng("red.png", 100, 100, [](int, int) { return RED; }));
    picture->setAnchorPoint(Vec2());
    for (Node* child : {static_cast<Node*>(LayerColor::create(RED, 100, 100)), static_cast<Node*>(picture)}) {
        SCOPED_TRACE(child == picture ? "opaque picture" : "colour layer");
        ClippingNode* clip = addClip(scene, Vec2(200, 300), Size(100, 100));   // world 200..300 x 300..400
        child->setPosition(50, 50);                                            // world 250..350 x 350..450
        clip->addChild(child);
        drawFrame();
        expectProbes({
            {275, 375, RED}, {250, 350, RED}, {299, 399, RED},   // the part inside, to its last pixels
            {300, 375, BLACK}, {340, 375, BLACK},               // cut on the right
            {275, 400, BLACK}, {275, 440, BLACK},               // cut at the top
            {320, 420, BLACK},
        });
        clip->removeFromParent();
    }
}

// A clip inside a clip cuts to the overlap of both, one that misses its outer
// clip draws nothing, and each clip ends with its node: a later sibling inside
// the outer clip is cut by the outer one only, a node after it not at all.
TEST_F(RenderClip, NestedClipsIntersectAndEachEndsWithItsNode) {
    engine::Scene* scene = runScene();
    ClippingNode* outer = addClip(scene, Vec2(100, 100), Size(200, 200));   // world 100..300 x 100..300
    ClippingNode* inner = addClip(outer, Vec2(150, 150), Size(200, 200));   // world 250..450 x 250..450
    addFlood(inner);
    ClippingNode* missing = addClip(outer, Vec2(300, 0), Size(100, 100));   // world 400..500 x 100..200
    addFlood(missing);
    LayerColor* laterInOuter = LayerColor::create(GREEN, 60, 60);
    laterInOuter->setPosition(-20, 0);                                      // world 80..140 x 100..160
    outer->addChild(laterInOuter);
    LayerColor* afterOuter = LayerColor::create(GREEN, 50, 50);
    afterOuter->setPosition(500, 500);
    scene->addChild(afterOuter);
    drawFrame();
    expectProbes({
        {275, 275, RED}, {250, 250, RED}, {299, 299, RED},   // the overlap
        {240, 275, BLACK}, {275, 240, BLACK},               // in the outer clip only
        {320, 275, BLACK}, {350, 350, BLACK},               // in the inner clip only
        {450, 150, BLACK},                                  // the clip that misses its outer one
        {120, 130, GREEN}, {90, 130, BLACK},                // the later sibling, cut by the outer clip
        {525, 525, GREEN},                                  // after the outer clip: uncut
    });
}

// Inside a render target a clip is in the target's pixels, and the screen's
// clip does not reach into it: a grid node 100 to the right draws its clipped
// child into its target, then the target through the screen's clip.
TEST_F(RenderClip, ARenderTargetHasClipsOfItsOwn) {
    engine::Scene* scene = runScene();
    for (const bool screenClip : {false, true}) {
        SCOPED_TRACE(screenClip ? "under a clip on the screen (250..640)" : "on the bare screen");
        Node* holder = screenClip ? static_cast<Node*>(addClip(scene, Vec2(250, 0), Size(390, 1136))) : Node::create();
        if (!screenClip) scene->addChild(holder);
        engine::GridNode* grid = engine::GridNode::create();
        grid->setPosition(screenClip ? -150 : 100, 0);   // at screen x 100 either way
        grid->activateGrid(Size(1, 1));
        holder->addChild(grid);
        addFlood(addClip(grid, Vec2(100, 300), Size(100, 100)));   // target 100..200 x 300..400, screen 200..300
        drawFrame();
        expectProbes({
            {195, 350, BLACK},
            {240, 350, screenClip ? BLACK : RED},
            {260, 350, RED}, {295, 395, RED},
            {305, 350, BLACK}, {260, 405, BLACK}, {150, 350, BLACK},
        });
        holder->removeFromParent();
    }
}

// What the renderer hands its device: a target pushed under a clip starts
// uncut, its own clip is not cut by the one below, and popping it gives that
// clip back; a clip or target left pushed is logged and dropped.
TEST(RendererClips, EachTargetKeepsItsOwnClipsAndGetsItsClipBackWhenPopped) {
    engine_test::RecordingDevice device;
    engine_test::NoFonts fonts;
    engine::Renderer renderer(device, fonts);
    engine_test::RecordingDevice::FakeTexture target(64, 64), picture(8, 8);
    const Rect screenClip(10, 10, 100, 100), targetClip(50, 50, 100, 100);
    engine::LogCapture log;

    renderer.beginFrame(BLACK);
    renderer.pushClip(screenClip);
    renderer.pushClip(Rect(60, 0, 100, 40));
    EXPECT_EQ(device.clip, Rect(60, 10, 50, 30));   // cut to the one outside it
    renderer.popClip();
    EXPECT_EQ(device.clip, screenClip);

    renderer.pushRenderTarget(target, BLACK);
    EXPECT_EQ(device.target, &target);
    EXPECT_TRUE(device.clipKnown);
    EXPECT_EQ(device.clip, std::nullopt);
    EXPECT_EQ(renderer.getClip(), nullptr);
    renderer.popClip();   // none of this target's: the screen's stays
    EXPECT_EQ(log.count("popClip without a clip"), 1u);
    renderer.pushClip(targetClip);
    EXPECT_EQ(device.clip, targetClip);   // not cut to the screen's clip
    renderer.drawQuad(picture, Rect(0, 0, 8, 8), engine::AffineTransform(), Size(8, 8), Color4B::WHITE);
    EXPECT_EQ(renderer.popRenderTarget(), &target);   // its clip still pushed
    EXPECT_EQ(log.count("clip(s) left pushed in a render target"), 1u);
    EXPECT_EQ(device.target, nullptr);
    EXPECT_TRUE(device.clipKnown);
    EXPECT_EQ(device.clip, screenClip);
    ASSERT_NE(renderer.getClip(), nullptr);
    EXPECT_EQ(*renderer.getClip(), screenClip);
    renderer.drawQuad(picture, Rect(0, 0, 8, 8), engine::AffineTransform(), Size(8, 8), Color4B::WHITE);
    EXPECT_EQ(device.drawClips, (std::vector<std::optional<Rect>>{targetClip, screenClip}));

    // A clip that misses the one outside it holds no pixel: nothing is drawn, and the
    // backend is not relied on for that.
    renderer.pushClip(Rect(500, 500, 10, 10));
    renderer.drawQuad(picture, Rect(0, 0, 8, 8), engine::AffineTransform(), Size(8, 8), Color4B::WHITE);
    renderer.fillRect(engine::AffineTransform(), Rect(0, 0, 8, 8), RED);
    EXPECT_EQ(device.drawClips.size(), 2u);

    renderer.endFrame();   // both clips still pushed
    EXPECT_EQ(log.count("2 clip(s) left pushed at the end of a frame"), 1u);
    EXPECT_EQ(device.clip, std::nullopt);
    EXPECT_EQ(renderer.getClip(), nullptr);
}
