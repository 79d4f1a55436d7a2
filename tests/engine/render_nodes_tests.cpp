// 9-slice sprites, the grid node with its wave effect, and what the renderer
// hands its device for each kind of transform.
#include "recording_render_device.h"
#include "render_fixture.h"

#include "engine/ActionManager.h"
#include "engine/GridNode.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <cmath>
#include <functional>
#include <vector>

using engine::Color4B;
using engine::Director;
using engine::LayerColor;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using engine_test::colorNear;

namespace {

const Color4B RED(255, 0, 0, 255), GREEN(0, 255, 0, 255), BLUE(0, 0, 255, 255), WHITE(255, 255, 255, 255),
    GREY(128, 128, 128, 255), YELLOW(255, 255, 0, 255), BLACK(0, 0, 0, 255);

using RenderNodes = engine_test::RenderFixture;

}  // namespace

// 30 x 30 with 10-pixel corners: the corners keep their 10 x 10 pixels at any
// content size, edges and middle stretch; explicit insets of the middle
// third and the default agree. Content smaller than the corners shrinks them.
TEST_F(RenderNodes, NineSliceCornersKeepTheirSize) {
    std::string path = writePng("panel.png", 30, 30, [](int x, int y) {
        bool left = x < 10, right = x >= 20, top = y < 10, bottom = y >= 20;
        if (top && left) return RED;
        if (top && right) return GREEN;
        if (bottom && left) return BLUE;
        if (bottom && right) return WHITE;
        return (left || right || top || bottom) ? GREY : YELLOW;
    });
    engine::Scene* scene = runScene();
    for (Rect insets : {Rect(10, 10, 10, 10), Rect()}) {
        engine::Scale9Sprite* panel = engine::Scale9Sprite::create(path, insets);
        ASSERT_EQ(panel->getContentSize(), Size(30, 30));
        panel->setContentSize(Size(200, 100));   // spans x 220..420, y 518..618
        panel->setPosition(320, 568);
        scene->addChild(panel);
        drawFrame();
        const struct {
            int x, y;
            Color4B expected;
            const char* what;
        } probes[] = {
            {221, 617, RED, "top left corner, outer pixel"},   {229, 609, RED, "top left corner, inner pixel"},
            {231, 617, GREY, "top edge next to the corner"},   {221, 607, GREY, "left edge below the corner"},
            {411, 609, GREEN, "top right corner"},             {409, 617, GREY, "top edge before the corner"},
            {229, 527, BLUE, "bottom left corner"},            {419, 519, WHITE, "bottom right corner"},
            {320, 568, YELLOW, "stretched middle"},            {320, 614, GREY, "stretched top edge"},
            {216, 568, BLACK, "outside"},
        };
        for (const auto& p : probes) EXPECT_TRUE(colorNear(pixelAt(p.x, p.y), p.expected)) << p.what;

        panel->setContentSize(Size(12, 12));   // corners shrink to 6 x 6: x 314..326, y 562..574
        drawFrame();
        EXPECT_TRUE(colorNear(pixelAt(315, 573), RED)) << "shrunk top left corner";
        EXPECT_TRUE(colorNear(pixelAt(325, 563), WHITE)) << "shrunk bottom right corner";
        panel->removeFromParent();
    }
}

// Through a flat grid the children look as drawn directly; waves move the
// picture while they run; when the action ends the grid goes flat again.
TEST_F(RenderNodes, GridNodeWavesAndGoesFlatWhenDone) {
    engine::Scene* scene = runScene();
    engine::GridNode* grid = engine::GridNode::create();
    scene->addChild(grid);
    grid->addChild(LayerColor::create(RED, 640, 568));   // lower half red, upper half black
    auto boundaryAt = [&](int x) {                        // first black row from the bottom in a column
        int y = 0;
        while (y < 1136 && pixelAt(x, y).r > 128) ++y;
        return y;
    };
    drawFrame();
    ASSERT_EQ(boundaryAt(100), 568);

    grid->activateGrid(Size(8, 8));
    drawFrame();
    EXPECT_NEAR(boundaryAt(100), 568, 1) << "a flat grid shows the children unchanged";
    EXPECT_NEAR(boundaryAt(500), 568, 1);

    grid->runAction(engine::Waves::create(1.0f, Size(16, 12), 2, 30, true, false));
    bool moved = false;
    for (int frame = 0; frame < 30; ++frame) {
        Director::getInstance()->mainLoop(1.0f / 60);
        SDL_RenderFlush(sdl);
        for (int x : {40, 200, 360, 520}) moved = moved || std::abs(boundaryAt(x) - 568) > 5;
    }
    EXPECT_TRUE(grid->isGridActive());
    EXPECT_TRUE(moved) << "horizontal waves move the boundary up and down";

    for (int frame = 0; frame < 40; ++frame) Director::getInstance()->mainLoop(1.0f / 60);
    SDL_RenderFlush(sdl);
    EXPECT_EQ(grid->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(grid->isGridActive());
    for (int x : {40, 200, 360, 520}) EXPECT_EQ(boundaryAt(x), 568) << "flat again at x " << x;
}

// Stopping the wave early also flattens the grid; on a node that is no grid it does nothing.
TEST_F(RenderNodes, WavesStoppedEarlyOrOnAPlainNode) {
    engine::Scene* scene = runScene();
    engine::GridNode* grid = engine::GridNode::create();
    scene->addChild(grid);
    grid->runAction(engine::Waves::create(5.0f, Size(4, 4), 1, 10, false, true));
    Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_TRUE(grid->isGridActive());
    EXPECT_EQ(grid->getGridSize(), Size(4, 4));
    grid->stopAllActions();
    EXPECT_FALSE(grid->isGridActive());

    engine::LogCapture logs;
    engine::Node* plain = engine::Node::create();
    scene->addChild(plain);
    plain->runAction(engine::Waves::create(0.1f, Size(4, 4), 1, 10, true, true));
    for (int frame = 0; frame < 10; ++frame) Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(logs.count("GridNode"), 1u);
}

using engine_test::NoFonts;
using engine_test::RecordingDevice;

// A rotated, uniformly scaled quad becomes one sprite copy about its centre;
// a skewed one becomes two triangles with uvs inside 0..1 (the source cut to
// the texture) and the modulating colour in every vertex.
TEST(RendererPaths, QuadsGoAsSpriteCopiesOrTriangles) {
    RecordingDevice device;
    NoFonts fonts;
    engine::Renderer renderer(device, fonts);
    RecordingDevice::FakeTexture texture(64, 32);
    const Color4B tint(200, 100, 50, 64);

    engine::AffineTransform turned = engine::AffineTransform::translation(100, 200) *
                                     engine::AffineTransform::rotationClockwise(30) *
                                     engine::AffineTransform::scaling(2, 2);
    renderer.drawQuad(texture, Rect(0, 0, 16, 8), turned, Size(16, 8), tint, true, false);
    ASSERT_EQ(device.sprites.size(), 1u);
    const auto& copy = device.sprites[0];
    Vec2 center = turned.apply(Vec2(8, 4));
    EXPECT_NEAR(copy.center.x, center.x, 1e-3);
    EXPECT_NEAR(copy.center.y, center.y, 1e-3);
    EXPECT_NEAR(copy.size.width, 32, 1e-3);
    EXPECT_NEAR(copy.size.height, 16, 1e-3);
    EXPECT_NEAR(copy.degrees, 30, 1e-3);
    EXPECT_TRUE(copy.flipX);
    EXPECT_EQ(copy.color, tint);

    engine::AffineTransform skewed{1, 0.5f, 0, 1, 10, 20};
    renderer.drawQuad(texture, Rect(32, -8, 64, 24), skewed, Size(10, 10), tint);
    EXPECT_EQ(device.sprites.size(), 1u) << "a skewed quad is no sprite copy";
    ASSERT_EQ(device.vertices.size(), 4u);
    EXPECT_EQ(device.indices.size(), 6u);
    for (const engine::Vertex& v : device.vertices) {
        EXPECT_EQ(v.color, tint);
        EXPECT_GE(v.uv.x, 0.5f);
        EXPECT_LE(v.uv.x, 1.0f);
        EXPECT_GE(v.uv.y, 0.0f);
        EXPECT_LE(v.uv.y, 0.5f);
    }
    EXPECT_EQ(device.vertices[2].position, skewed.apply(Vec2(10, 10)));
}

// A 9-slice is one sprite copy at its picture's size, nine when stretched with
// every cell edge on whole units and pixels, and 18 triangles when turned, off
// whole units, or cut at fractions of a pixel (default thirds of 32 pixels).
TEST(RendererPaths, NineSlicesGoAsCopiesUnlessTheyCannot) {
    RecordingDevice device;
    NoFonts fonts;
    engine::Renderer renderer(device, fonts);
    RecordingDevice::FakeTexture picture(30, 30), thirds(32, 32);
    const engine::AffineTransform placed = engine::AffineTransform::translation(220, 518);
    const struct {
        const char* what;
        engine::Texture* texture;
        Size size;
        engine::AffineTransform transform;
        size_t copies;
    } cases[] = {
        {"picture size", &picture, Size(30, 30), placed, 1},
        {"stretched", &picture, Size(200, 100), placed, 9},
        {"mirrored", &picture, Size(200, 100), placed * engine::AffineTransform::scaling(-1, 1), 9},
        {"half a unit off", &picture, Size(30, 30), engine::AffineTransform::translation(220.5f, 518), 0},
        {"turned", &picture, Size(30, 30), placed * engine::AffineTransform::rotationClockwise(90), 0},
        {"thirds at picture size", &thirds, Size(32, 32), placed, 1},
        {"thirds stretched", &thirds, Size(100, 100), placed, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Scale9Sprite* panel = engine::Scale9Sprite::createWithTexture(c.texture, Rect());
        panel->setContentSize(c.size);
        device.sprites.clear();
        device.vertices.clear();
        engine::DrawState own;
        own.transform = c.transform;
        panel->draw(renderer, own);
        EXPECT_EQ(device.sprites.size(), c.copies);
        EXPECT_EQ(device.vertices.size(), c.copies ? 0u : 16u);
        engine::AutoreleasePool::getInstance().drain();   // the panel goes before the test's pictures
    }
}

namespace {

/// A 30 x 30 picture with 10-pixel corners whose every pixel differs, with alpha falling to the right.
Color4B panelPixel(int x, int y) {
    return Color4B(uint8_t(40 + x * 7), uint8_t(250 - y * 7), 128, uint8_t(255 - x * 3));
}

/// What a 9-slice of that picture at `size` with its bottom left at `origin` looks like as 18
/// triangles: columns and rows of the picture at 0, 10, 20, 30 pixels, stretched to the size.
void drawPanelAsTriangles(engine::Renderer& renderer, engine::Texture* texture, Vec2 origin, Size size, bool mirrored) {
    const float x[4] = {0, 10, size.width - 10, size.width}, y[4] = {0, 10, size.height - 10, size.height};
    const float u[4] = {0, 1 / 3.0f, 2 / 3.0f, 1}, v[4] = {1, 2 / 3.0f, 1 / 3.0f, 0};
    std::vector<engine::Vertex> grid;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const float px = mirrored ? origin.x + size.width - x[col] : origin.x + x[col];
            grid.push_back({Vec2(px, origin.y + y[row]), WHITE, Vec2(u[col], v[row])});
        }
    }
    std::vector<int> cells;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int corner = row * 4 + col;
            cells.insert(cells.end(), {corner, corner + 1, corner + 5, corner, corner + 5, corner + 4});
        }
    }
    renderer.drawTriangles(texture, grid, cells);
}

}  // namespace

// Unturned 9-slices on whole units are drawn as sprite copies. At the
// picture's size that is the picture exactly, as a sprite draws it. Against
// the 18 triangles drawn before, plain, mirrored and stretched, the frames
// stay within 10 of a channel on a picture whose neighbouring pixels differ
// by 7: SDL's software triangles sample up to one pixel beside the copies.
TEST_F(RenderNodes, NineSliceCopiesLookAsTheTrianglesDo) {
    const std::string path = writePng("gradient-panel.png", 30, 30, panelPixel);
    const struct {
        const char* what;
        Size size;
        bool mirrored;
    } cases[] = {
        {"picture size", Size(30, 30), false},
        {"picture size, mirrored", Size(30, 30), true},
        {"stretched", Size(200, 100), false},
        {"stretched, mirrored", Size(200, 100), true},
    };
    engine::Scene* scene = runScene();
    auto drawWithout = [&](engine::Node* hidden, const std::function<void()>& extra) {
        hidden->setVisible(false);
        renderer->beginFrame(Color4B(0, 0, 0, 255));
        scene->visit(*renderer, engine::DrawState());
        extra();
        renderer->endFrame();
        SDL_RenderFlush(sdl);
        hidden->setVisible(true);
        return outputPixels();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        scene->addChild(LayerColor::create(Color4B(30, 60, 90, 255)));
        engine::Scale9Sprite* panel = engine::Scale9Sprite::create(path, Rect(10, 10, 10, 10));
        panel->setContentSize(c.size);
        panel->setAnchorPoint(Vec2(0, 0));
        panel->setPosition(c.mirrored ? 220 + c.size.width : 220, 518);
        if (c.mirrored) panel->setScaleX(-1);
        scene->addChild(panel);
        drawFrame();
        const std::vector<uint8_t> copies = outputPixels();

        const std::vector<uint8_t> triangles = drawWithout(panel, [&] {
            drawPanelAsTriangles(*renderer, panel->getTexture(), Vec2(220, 518), c.size, c.mirrored);
        });
        const engine_test::PixelDifference difference = engine_test::compareFrames(copies, triangles);
        EXPECT_LE(difference.maxChannel, 10) << engine_test::describe(difference);

        if (c.size != Size(30, 30)) continue;
        engine::Sprite* sprite = engine::Sprite::create(path);
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(panel->getPosition());
        sprite->setScaleX(panel->getScaleX());
        scene->addChild(sprite);
        const engine_test::PixelDifference fromSprite = engine_test::compareFrames(copies, drawWithout(panel, [] {}));
        EXPECT_EQ(fromSprite.pixels, 0u) << engine_test::describe(fromSprite);
    }
}
