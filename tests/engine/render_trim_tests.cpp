// Pictures with fully transparent borders are stored without them: the
// texture keeps its picture's size, and drawn every way (plain, mirrored, in
// part, turned, skewed, scaled, as a 9-slice of any kind) they look as the
// same picture stored whole does. Copied at their own size they are the
// same; scaled, or drawn as SDL's software triangles (which sample up to a
// pixel beside), they differ by more than a step of the picture's gradient
// only at some pixels of the picture's edges.
#include "render_fixture.h"

#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <functional>
#include <string>

using engine::Color4B;
using engine::LayerColor;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;
using engine_test::compareFrames;

namespace {

/// 60 x 60, seen only in x 20..39, y 10..49 (colours and alpha vary there); with `marked`, the
/// corner pixels are all but transparent (alpha 1), so the picture is stored whole.
Color4B bordered(int x, int y, bool marked) {
    if (marked && (x == 0 || x == 59) && (y == 0 || y == 59)) return Color4B(0, 0, 0, 1);
    if (x < 20 || x >= 40 || y < 10 || y >= 50) return Color4B(0, 0, 0, 0);
    return Color4B(uint8_t(x * 6), uint8_t(y * 5), uint8_t(200 - x * 2), uint8_t(255 - (y - 10) * 3));
}

struct DrawCase {
    const char* what;
    size_t edgePixels;   // pixels allowed to differ by more than 8 (a step of the gradient is 6): at most the outline
    std::function<Node*(const std::string& picture)> make;
};

Node* placed(Node* node) {
    node->setPosition(100, 100);
    return node;
}

}  // namespace

class RenderTrim : public engine_test::RenderFixture {};

TEST_F(RenderTrim, APictureStoredWithoutItsBordersDrawsAsTheWholeOne) {
    const std::string cut = writePng("cut.png", 60, 60, [](int x, int y) { return bordered(x, y, false); });
    const std::string whole = writePng("whole.png", 60, 60, [](int x, int y) { return bordered(x, y, true); });
    Sprite* probe = Sprite::create(cut);
    ASSERT_EQ(probe->getContentSize(), Size(60, 60)) << "the picture's size is kept";
    EXPECT_EQ(probe->getTexture()->getStoredRect(), Rect(20, 10, 20, 40));
    EXPECT_EQ(Sprite::create(whole)->getTexture()->getStoredRect(), Rect(0, 0, 60, 60));

    auto sprite = [](const std::string& p) { return placed(Sprite::create(p)); };
    auto panel = [](const std::string& p, const Rect& insets, Size size) {
        engine::Scale9Sprite* nine = engine::Scale9Sprite::create(p, insets);
        nine->setContentSize(size);
        return placed(nine);
    };
    const DrawCase cases[] = {
        {"plain", 0, sprite},
        {"mirrored both ways",
         0,
         [&](const std::string& p) {
             auto* s = static_cast<Sprite*>(sprite(p));
             s->setFlippedX(true);
             s->setFlippedY(true);
             return s;
         }},
        {"in part", 0, [](const std::string& p) { return placed(Sprite::create(p, Rect(25, 0, 30, 30))); }},
        {"turned a quarter",
         0,
         [&](const std::string& p) {
             Node* s = sprite(p);
             s->setRotation(90);
             return s;
         }},
        {"skewed",
         240,   // the 40 x 80 outline
         [&](const std::string& p) {
             Node* holder = Node::create();
             holder->setScaleX(2);
             Node* s = sprite(p);
             s->setRotation(30);
             holder->addChild(s);
             return holder;
         }},
        {"scaled", 2 * (34 + 68),
         [&](const std::string& p) {
             Node* s = sprite(p);
             s->setScale(1.7f);
             return s;
         }},
        {"9-slice at its size", 0, [&](const std::string& p) { return panel(p, Rect(20, 20, 20, 20), Size(60, 60)); }},
        {"9-slice stretched", 0, [&](const std::string& p) { return panel(p, Rect(20, 20, 20, 20), Size(100, 80)); }},
        {"9-slice as triangles",
         2 * (40 + 60),
         [&](const std::string& p) { return panel(p, Rect(20.5f, 20, 20, 20), Size(100, 80)); }},
    };
    engine::Scene* scene = runScene();
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> frames[2];
        for (int i = 0; i < 2; ++i) {
            scene->removeAllChildren();
            scene->addChild(LayerColor::create(Color4B(40, 80, 120, 255)));
            scene->addChild(c.make(i == 0 ? cut : whole));
            drawFrame();
            frames[i] = outputPixels();
        }
        const engine_test::PixelDifference difference = compareFrames(frames[0], frames[1], 8);
        EXPECT_LE(difference.pixels, c.edgePixels) << engine_test::describe(difference);
        if (c.edgePixels == 0) {
            const engine_test::PixelDifference exact = compareFrames(frames[0], frames[1], 1);   // the corner marks
            EXPECT_EQ(exact.pixels, 0u) << engine_test::describe(exact);
        }
    }
}

// A border one pixel thin is left out too; a wholly transparent picture and
// one without an alpha channel are stored whole.
TEST_F(RenderTrim, WhatIsStoredOfEachPicture) {
    const struct {
        const char* what;
        std::function<Color4B(int, int)> paint;
        Rect stored;
    } cases[] = {
        {"thin border", [](int x, int) { return Color4B(9, 9, 9, x == 0 ? 0 : 255); }, Rect(1, 0, 39, 40)},
        {"blank", [](int, int) { return Color4B(0, 0, 0, 0); }, Rect(0, 0, 40, 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* sprite = Sprite::create(writePng(std::string(c.what) + ".png", 40, 40, c.paint));
        EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
        EXPECT_EQ(sprite->getTexture()->getStoredRect(), c.stored);
    }
    Sprite* opaque = Sprite::create(writeOpaquePng("opaque.png", 40, 40, [](int, int) { return Color4B(0, 0, 0, 0); }));
    EXPECT_EQ(opaque->getTexture()->getStoredRect(), Rect(0, 0, 40, 40));
}
