// On the software renderer a picture drawn again and again at the same
// opacity is drawn from a copy with that opacity baked into its alpha: it
// looks as the modulated picture does (within 2 of a channel), and copies are
// made only for opacities held, never for tints or render targets, and are
// kept within bounds and dropped with their texture.
#include "render_fixture.h"

#include "SdlFadedCopies.h"

#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include <string>

using engine::Color3B;
using engine::Color4B;
using engine::Director;
using engine::LayerColor;
using engine::SdlFadedCopies;
using engine::Sprite;
using engine_test::compareFrames;

namespace {

/// 40 x 40: colours across, alpha from opaque at the top to clear at the bottom.
Color4B fadingPixel(int x, int y) {
    return Color4B(uint8_t(x * 6), uint8_t(255 - x * 5), uint8_t(100 + y), uint8_t(255 - y * 6));
}

class RenderFaded : public engine_test::RenderFixture {
protected:
    /// A scene on a grey backdrop with `count` sprites of the fading picture, side by side.
    engine::Scene* sceneOfSprites(int count, uint8_t opacity) {
        engine::Scene* scene = runScene();
        scene->addChild(LayerColor::create(Color4B(90, 120, 150, 255)));
        const std::string path = writePng("fading.png", 40, 40, fadingPixel);
        for (int i = 0; i < count; ++i) {
            Sprite* sprite = Sprite::create(path);
            sprite->setPosition(30 + 50 * float(i % 12), 100 + 50 * float(i / 12));
            sprite->setOpacity(opacity);
            scene->addChild(sprite);
        }
        return scene;
    }
};

}  // namespace

TEST_F(RenderFaded, APictureHeldFadedIsDrawnFromACopyThatLooksTheSame) {
    sceneOfSprites(SdlFadedCopies::BAKE_AFTER_DRAWS - 1, 192);
    drawFrame();
    EXPECT_EQ(device->fadedCopyCount(), 0u) << "not yet asked for often enough";
    const std::vector<uint8_t> modulated = outputPixels();
    drawFrame();
    EXPECT_EQ(device->fadedCopyCount(), 1u);
    drawFrame();
    const engine_test::PixelDifference difference = compareFrames(modulated, outputPixels());
    EXPECT_LE(difference.maxChannel, 2) << engine_test::describe(difference);
    EXPECT_GT(difference.pixels, 0u) << "the copy was not drawn";
    EXPECT_EQ(device->fadedCopyCount(), 1u) << "one copy serves every draw";
}

// Tinted pictures, a picture fading (a new opacity every frame), and render
// targets (whose pixels change) get no copies.
TEST_F(RenderFaded, FadesTintsAndTargetsAreNotCopied) {
    engine::Scene* scene = sceneOfSprites(12, 192);
    for (engine::Node* node : scene->getChildren()) {
        if (dynamic_cast<Sprite*>(node)) node->setColor(Color3B(255, 200, 200));
    }
    drawFrame();
    EXPECT_EQ(device->fadedCopyCount(), 0u) << "tinted";

    Sprite* fading = dynamic_cast<Sprite*>(scene->getChildren().back());
    scene->removeAllChildren();
    scene->addChild(fading);
    fading->setColor(Color3B::WHITE);
    for (int opacity = 254; opacity > 0; --opacity) {
        fading->setOpacity(uint8_t(opacity));
        drawFrame();
    }
    EXPECT_EQ(device->fadedCopyCount(), 0u) << "fading";

    engine::RefPtr<engine::Texture> target = renderer->fitTargetTexture({}, 40, 40);
    ASSERT_TRUE(target);
    const size_t before = device->fadedCopyCount();
    for (int frame = 0; frame < 20; ++frame) {
        renderer->beginFrame(Color4B(0, 0, 0, 255));
        renderer->pushRenderTarget(*target, Color4B(uint8_t(frame * 10), 0, 0, 255));
        renderer->popRenderTarget();
        renderer->drawQuad(*target, engine::Rect(0, 0, 40, 40), engine::AffineTransform::translation(300, 300),
                           engine::Size(40, 40), Color4B(255, 255, 255, 128));
    }
    SDL_RenderFlush(sdl);
    EXPECT_EQ(device->fadedCopyCount(), before);
    EXPECT_NEAR(pixelAt(320, 320).r, (190 * 128 + 0 * 127) / 255, 3) << "the target's latest picture is shown";
}

TEST_F(RenderFaded, CopiesStayWithinBoundsAndGoWithTheirTexture) {
    engine::Scene* scene = sceneOfSprites(int(SdlFadedCopies::BAKE_AFTER_DRAWS), 10);
    for (int opacity = 10; opacity < 10 + int(SdlFadedCopies::MAX_ENTRIES) + 20; ++opacity) {
        for (engine::Node* node : scene->getChildren()) {
            if (dynamic_cast<Sprite*>(node)) node->setOpacity(uint8_t(opacity));
        }
        drawFrame();
    }
    EXPECT_EQ(device->fadedCopyCount(), SdlFadedCopies::MAX_ENTRIES);

    scene->removeAllChildren();
    engine::AutoreleasePool::getInstance().drain();
    Director::getInstance()->getTextureCache()->removeAllTextures();
    EXPECT_EQ(device->fadedCopyCount(), 0u);
}
