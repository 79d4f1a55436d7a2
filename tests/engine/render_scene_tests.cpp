// Drawing through the SDL software renderer: a known scene checked in its
// screenshot, sprite orientation and mirroring on both drawing paths, opacity
// and colour reaching the pixels, and the letterboxed screenshot.
#include "render_fixture.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/PolygonNode.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include <SDL_image.h>

using engine::Color4B;
using engine::Director;
using engine::LayerColor;
using engine::Node;
using engine::PolygonNode;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;
using engine_test::colorNear;

namespace {

const Color4B RED(255, 0, 0, 255), GREEN(0, 255, 0, 255), BLUE(0, 0, 255, 255), WHITE(255, 255, 255, 255),
    YELLOW(255, 255, 0, 255), BLACK(0, 0, 0, 255), NAVY(0, 0, 128, 255), MAGENTA(255, 0, 255, 255);

Color4B colorAt(SDL_Surface* picture, int x, int yDown) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + yDown * rgba->pitch + x * 4;
    Color4B c(p[0], p[1], p[2], p[3]);
    SDL_FreeSurface(rgba);
    return c;
}

class RenderScene : public engine_test::RenderFixture {
protected:
    /// 40 x 40, quadrants red (top left), green (top right), blue (bottom left), white (bottom right);
    /// an RGB picture when `opaque`.
    std::string quadrants(bool opaque = false) {
        auto paint = [](int x, int y) { return y < 20 ? (x < 20 ? RED : GREEN) : (x < 20 ? BLUE : WHITE); };
        return opaque ? writeOpaquePng("quadrants-rgb.png", 40, 40, paint) : writePng("quadrants.png", 40, 40, paint);
    }
};

}  // namespace

// A colour layer, a sprite, a rotated and scaled child and a polygon, saved
// as a screenshot and read back at chosen pixels.
TEST_F(RenderScene, ScreenshotShowsKnownScene) {
    engine::Scene* scene = runScene();
    scene->addChild(LayerColor::create(NAVY));

    // 40 x 20: left half red, right half green; centred at (100, 100).
    Sprite* halves = Sprite::create(writePng("halves.png", 40, 20, [](int x, int) { return x < 20 ? RED : GREEN; }));
    halves->setPosition(100, 100);
    scene->addChild(halves);

    // 20 x 10: top half white, bottom half yellow; doubled and turned 90 degrees
    // clockwise by its parent, so the top half ends up on the right.
    Node* parent = Node::create();
    parent->setPosition(300, 500);
    parent->setScale(2);
    parent->setRotation(90);
    scene->addChild(parent);
    parent->addChild(Sprite::create(writePng("tall.png", 20, 10, [](int, int y) { return y < 5 ? WHITE : YELLOW; })));

    PolygonNode* polygon = PolygonNode::create();
    const Vec2 triangle[3] = {Vec2(400, 800), Vec2(600, 800), Vec2(500, 1000)};
    polygon->drawPolygon(triangle, 3, MAGENTA);
    scene->addChild(polygon);

    drawFrame();
    std::string shot = temp.file("shot.png");
    ASSERT_TRUE(renderer->saveScreenshot(shot));
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 640);
    EXPECT_EQ(picture->h, 1136);
    const struct {
        int x, y;   // design point, y up
        Color4B expected;
        const char* what;
    } probes[] = {
        {5, 5, NAVY, "layer"},
        {90, 100, RED, "sprite left half"},
        {110, 100, GREEN, "sprite right half"},
        {125, 100, NAVY, "right of the sprite"},
        {100, 113, NAVY, "above the sprite"},
        {305, 500, WHITE, "turned child: top half on the right"},
        {295, 500, YELLOW, "turned child: bottom half on the left"},
        {305, 517, WHITE, "turned child spans 40 points upwards after doubling"},
        {305, 523, NAVY, "above the turned child"},
        {313, 500, NAVY, "right of the turned child"},
        {500, 850, MAGENTA, "inside the triangle"},
        {420, 980, NAVY, "outside the triangle's slanted edge"},
    };
    for (const auto& p : probes) {
        EXPECT_TRUE(colorNear(colorAt(picture, p.x, 1135 - p.y), p.expected)) << p.what;
    }
    SDL_FreeSurface(picture);
}

// Flips mirror the picture inside the sprite's rectangle; a negative scale
// does the same through the transform. Unskewed transforms go as sprite
// copies, skewed ones (a parent stretched around a turned child) as textured
// triangles: both paths must agree, for pictures with alpha (blended) and
// without (copied).
TEST_F(RenderScene, FlipsMirrorScalesAndRotationsOnBothPaths) {
    auto colorOf = [](char c) { return c == 'R' ? RED : c == 'G' ? GREEN : c == 'B' ? BLUE : WHITE; };
    engine::Scene* scene = runScene();
    for (bool opaque : {false, true}) {
        SCOPED_TRACE(opaque ? "picture without alpha" : "picture with alpha");
        Node* parent = Node::create();
        parent->setPosition(320, 568);
        scene->addChild(parent);
        Sprite* sprite = Sprite::create(quadrants(opaque));
        parent->addChild(sprite);
        auto pose = [&](bool flipX, bool flipY, float scaleX, float scaleY, float rotation) {
            sprite->setFlippedX(flipX);
            sprite->setFlippedY(flipY);
            sprite->setScale(scaleX, scaleY);
            sprite->setRotation(rotation);
            drawFrame();
            return "flip " + std::to_string(flipX) + std::to_string(flipY) + " scale " + std::to_string(scaleX) + "x" +
                   std::to_string(scaleY) + " rotation " + std::to_string(rotation);
        };

        const struct {
            bool flipX, flipY;
            float scaleX, scaleY, rotation;
            const char* screen;   // colours at the sprite's top left, top right, bottom left, bottom right
        } unskewed[] = {
            {false, false, 1, 1, 0, "RGBW"},  {true, false, 1, 1, 0, "GRWB"},   {false, true, 1, 1, 0, "BWRG"},
            {true, true, 1, 1, 0, "WBGR"},    {false, false, -1, 1, 0, "GRWB"}, {true, false, -1, 1, 0, "RGBW"},
            {false, false, 1, -1, 0, "BWRG"}, {false, false, 2, 1, 0, "RGBW"},  {true, true, 2, 1, 0, "WBGR"},
            {false, false, 1, 1, 90, "BRWG"}, {false, false, 1.5f, 1, 90, "BRWG"}, {true, false, 1, 2, 90, "WGBR"},
        };
        for (const auto& c : unskewed) {
            std::string what = pose(c.flipX, c.flipY, c.scaleX, c.scaleY, c.rotation);
            EXPECT_TRUE(colorNear(pixelAt(312, 576), colorOf(c.screen[0]))) << what << ", top left";
            EXPECT_TRUE(colorNear(pixelAt(328, 576), colorOf(c.screen[1]))) << what << ", top right";
            EXPECT_TRUE(colorNear(pixelAt(312, 560), colorOf(c.screen[2]))) << what << ", bottom left";
            EXPECT_TRUE(colorNear(pixelAt(328, 560), colorOf(c.screen[3]))) << what << ", bottom right";
        }

        // Turned 45 degrees inside a parent stretched vertically: the quadrants
        // point up (top left), right (top right), down (bottom right), left (bottom left).
        parent->setScale(1, 2);
        const struct {
            bool flipX, flipY;
            float rotation;
            const char* compass;   // colours above, right of, below and left of the centre
        } skewed[] = {
            {false, false, 45, "RGWB"},
            {true, false, 45, "GRBW"},
            {false, true, 45, "BWGR"},
            {false, false, -45, "GWBR"},
        };
        for (const auto& c : skewed) {
            std::string what = pose(c.flipX, c.flipY, 1, 1, c.rotation) + " in a stretched parent";
            EXPECT_TRUE(colorNear(pixelAt(320, 584), colorOf(c.compass[0]))) << what << ", above";
            EXPECT_TRUE(colorNear(pixelAt(332, 568), colorOf(c.compass[1]))) << what << ", right";
            EXPECT_TRUE(colorNear(pixelAt(320, 552), colorOf(c.compass[2]))) << what << ", below";
            EXPECT_TRUE(colorNear(pixelAt(308, 568), colorOf(c.compass[3]))) << what << ", left";
        }
        parent->removeFromParent();
    }
}

// A parent's opacity and colour multiply into what its children draw, on the
// sprite path, the triangle path and for polygons alike.
TEST_F(RenderScene, OpacityAndColourCascadeIntoPixels) {
    engine::Scene* scene = runScene();
    Node* parent = Node::create();
    parent->setOpacity(128);
    parent->setColor(engine::Color3B(255, 128, 255));
    scene->addChild(parent);
    std::string white = writePng("white.png", 20, 20, [](int, int) { return WHITE; });
    Sprite* copied = Sprite::create(white);
    copied->setPosition(100, 100);
    Node* stretch = Node::create();   // stretched around a turned child: drawn as triangles
    stretch->setPosition(200, 100);
    stretch->setScale(1, 2);
    parent->addChild(stretch);
    Sprite* skewed = Sprite::create(white);
    skewed->setRotation(45);
    stretch->addChild(skewed);
    PolygonNode* polygon = PolygonNode::create();
    polygon->drawSolidRect(Vec2(290, 90), Vec2(310, 110), WHITE);
    parent->addChild(copied);
    parent->addChild(polygon);
    drawFrame();
    const Color4B expected(128, 64, 128, 255);   // white tinted (255,128,255) at half strength over black
    EXPECT_TRUE(colorNear(pixelAt(100, 100), expected, 4)) << "sprite copy";
    EXPECT_TRUE(colorNear(pixelAt(200, 100), expected, 4)) << "skewed sprite (triangles)";
    EXPECT_TRUE(colorNear(pixelAt(300, 100), expected, 4)) << "polygon";

    parent->setCascadeOpacityEnabled(false);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(200, 100), Color4B(255, 128, 255, 255), 4)) << "opacity no longer cascades";
}

// On a window of another shape the design area is letterboxed; the
// screenshot holds the design area only, at the output's scale.
TEST_F(RenderScene, ScreenshotOfLetterboxedOutputIsTheDesignArea) {
    openOutput(320, 1000);   // half width: 320 x 568 design area with bars above and below
    engine::Scene* scene = runScene();
    scene->addChild(LayerColor::create(NAVY));
    scene->addChild(LayerColor::create(RED, 320, 568));   // the bottom left quarter of the design area
    drawFrame();
    std::string shot = temp.file("letterbox.png");
    ASSERT_TRUE(renderer->saveScreenshot(shot));
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 320);
    EXPECT_EQ(picture->h, 568);
    EXPECT_TRUE(colorNear(colorAt(picture, 10, 560), RED)) << "bottom left";
    EXPECT_TRUE(colorNear(colorAt(picture, 300, 10), NAVY)) << "top right";
    SDL_FreeSurface(picture);
}

// A missing, undecodable or empty picture: one log line naming it, an empty
// sprite that draws nothing, and nothing cached.
TEST_F(RenderScene, MissingOrBrokenPictureLogsAndDrawsNothing) {
    std::string broken = temp.write("broken.png", "this is not a picture");
    std::string empty = temp.write("empty.png", "");
    engine::Scene* scene = runScene();
    for (std::string name : {temp.file("missing.png"), broken, empty}) {
        engine::LogCapture logs;
        Sprite* sprite = Sprite::create(name);
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(320, 568);
        scene->addChild(sprite);
        drawFrame();
        EXPECT_EQ(logs.count(name), 1u) << name;
        EXPECT_EQ(sprite->getTexture(), nullptr);
        EXPECT_EQ(sprite->getContentSize(), engine::Size());
        EXPECT_TRUE(colorNear(pixelAt(320, 568), BLACK));
        EXPECT_EQ(Director::getInstance()->getTextureCache()->getTextureCount(), 0u);
        sprite->removeFromParent();
    }
}

// The texture cache loads a file once and shares it.
TEST_F(RenderScene, TextureCacheSharesOneTexturePerFile) {
    std::string path = quadrants();
    engine::TextureCache* cache = Director::getInstance()->getTextureCache();
    engine::Texture* first = cache->addImage(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPixelsWide(), 40);
    EXPECT_EQ(cache->addImage(path), first);
    Sprite* sprite = Sprite::create(path, Rect(20, 0, 20, 20));
    EXPECT_EQ(sprite->getTexture(), first);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(20, 20));
    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
}
