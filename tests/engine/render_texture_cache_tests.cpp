// The texture cache over the SDL software renderer: pictures decoded ahead on
// worker threads against pictures loaded on demand, failures of both, and
// the release of textures no node holds (a purge, a scene replaced, low memory).
#include "render_fixture.h"

#include "engine/AppLifecycle.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include <string>
#include <vector>

using engine::Color4B;
using engine::Director;
using engine::Sprite;
using engine::TextureCache;

namespace {

class TextureCacheTest : public engine_test::RenderFixture {
protected:
    TextureCache* cache() const { return Director::getInstance()->getTextureCache(); }

    /// 24 x 16 pictures whose every pixel differs from picture to picture and within each;
    /// the odd ones without an alpha channel.
    std::vector<std::string> pictures(int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            auto paint = [i](int x, int y) {
                return Color4B(uint8_t(x * 10 + i), uint8_t(y * 15), uint8_t(i * 20), uint8_t(128 + x * 5));
            };
            const std::string name = "picture" + std::to_string(i) + ".png";
            names.push_back(i % 2 ? writeOpaquePng(name, 24, 16, paint) : writePng(name, 24, 16, paint));
        }
        return names;
    }

    /// The pixels a sprite of the texture draws at the centre of the screen, over the running scene.
    std::vector<Color4B> drawn(engine::Texture* texture) {
        engine::Scene* scene = Director::getInstance()->getRunningScene();
        if (!scene) scene = runScene();
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(320, 568);
        scene->addChild(sprite);
        drawFrame();
        std::vector<Color4B> pixels;
        for (int y = 560; y < 576; ++y) {
            for (int x = 308; x < 332; ++x) pixels.push_back(pixelAt(x, y));
        }
        sprite->removeFromParent();
        return pixels;
    }
};

bool samePixels(const std::vector<Color4B>& a, const std::vector<Color4B>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!(a[i] == b[i])) return false;
    }
    return true;
}

}  // namespace

// Preloaded pictures, asked for in another order than preloaded (some while
// still decoding, some made into textures by frames in between), draw exactly
// as the same pictures loaded on demand.
TEST_F(TextureCacheTest, PreloadedPicturesDrawAsPicturesLoadedOnDemand) {
    const std::vector<std::string> names = pictures(12);
    std::vector<std::vector<Color4B>> onDemand;
    for (const std::string& name : names) onDemand.push_back(drawn(cache()->addImage(name)));
    cache()->removeAllTextures();

    cache()->preload(names);
    cache()->preload(names);   // names already preloading are skipped
    cache()->addImage(names.back());
    for (int i = 0; i < 3; ++i) Director::getInstance()->mainLoop(1.0f / 60);
    for (size_t i = names.size(); i-- > 0;) {
        engine::Texture* texture = cache()->addImage(names[i]);
        ASSERT_NE(texture, nullptr) << names[i];
        EXPECT_EQ(texture->getPixelsWide(), 24);
        EXPECT_TRUE(samePixels(drawn(texture), onDemand[i])) << names[i];
        EXPECT_EQ(cache()->addImage(names[i]), texture);
    }
    EXPECT_EQ(cache()->getTextureCount(), names.size());
}

// A missing, undecodable or empty picture gives one log line naming it and no
// texture, preloaded or not, and whether its preload finished as a texture or not.
TEST_F(TextureCacheTest, AFailedPictureLogsOnceAndGivesNoTexture) {
    const std::string broken = temp.write("broken.png", "this is not a picture");
    const std::string empty = temp.write("empty.png", "");
    const std::string missing = temp.file("missing.png");
    const struct {
        const char* how;
        bool preloaded;
        int frames;   // between the preload and the request
    } ways[] = {{"on demand", false, 0}, {"preloaded, asked at once", true, 0}, {"preloaded, frames later", true, 30}};
    for (const auto& way : ways) {
        for (const std::string& name : {broken, empty, missing}) {
            SCOPED_TRACE(std::string(way.how) + ": " + name);
            engine::LogCapture logs;
            if (way.preloaded) cache()->preload({name});
            for (int i = 0; i < way.frames; ++i) Director::getInstance()->mainLoop(1.0f / 60);
            EXPECT_EQ(cache()->addImage(name), nullptr);
            EXPECT_EQ(logs.count(name), 1u);
            EXPECT_EQ(cache()->getTextureCount(), 0u);
        }
    }
}

// Forgetting everything while pictures are still decoding waits for the
// workers; the cache then loads on demand again.
TEST_F(TextureCacheTest, ForgettingEverythingWhilePreloadingIsSafe) {
    const std::vector<std::string> names = pictures(16);
    for (int round = 0; round < 5; ++round) {
        cache()->preload(names);
        cache()->removeAllTextures();
    }
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    EXPECT_NE(cache()->addImage(names.front()), nullptr);
}

// A texture a node shows is never freed; one no node holds is dropped and
// loads again when next asked for.
TEST_F(TextureCacheTest, PurgingFreesOnlyTexturesNoNodeHolds) {
    const std::vector<std::string> names = pictures(2);
    engine::Scene* scene = runScene();
    Sprite* shown = Sprite::create(names[0]);
    shown->setPosition(320, 568);
    scene->addChild(shown);
    const std::vector<Color4B> before = drawn(shown->getTexture());
    ASSERT_NE(cache()->addImage(names[1]), nullptr);

    EXPECT_EQ(cache()->removeUnusedTextures(), 1u);
    EXPECT_TRUE(cache()->hasTexture(names[0]));
    EXPECT_FALSE(cache()->hasTexture(names[1]));
    EXPECT_EQ(cache()->addImage(names[0]), shown->getTexture());
    EXPECT_TRUE(samePixels(drawn(shown->getTexture()), before));

    engine::Texture* again = cache()->addImage(names[1]);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPixelsWide(), 24);
    EXPECT_EQ(cache()->getTextureCount(), 2u);
}

// A purge that keeps some bytes keeps the unused textures asked for last, as
// many as fit (24 x 16 x 4 bytes each), and frees the older ones.
TEST_F(TextureCacheTest, APurgeKeepsTheUnusedTexturesAskedForLastWithinItsBytes) {
    const std::vector<std::string> names = pictures(4);
    for (const std::string& name : names) ASSERT_NE(cache()->addImage(name), nullptr);
    ASSERT_NE(cache()->addImage(names[0]), nullptr);   // asked for again: now the last

    EXPECT_EQ(cache()->removeUnusedTextures(2 * 24 * 16 * 4 + 1), 2u);
    EXPECT_TRUE(cache()->hasTexture(names[0]));
    EXPECT_TRUE(cache()->hasTexture(names[3]));
    EXPECT_FALSE(cache()->hasTexture(names[1]));
    EXPECT_FALSE(cache()->hasTexture(names[2]));
}

// When a scene has been replaced, the frame frees what only the old scene
// showed; what the new one shows stays, and so do preloads not yet asked for.
TEST_F(TextureCacheTest, ReplacingTheSceneFreesWhatOnlyTheOldSceneShowed) {
    const std::vector<std::string> names = pictures(4);
    engine::Scene* first = runScene();
    first->addChild(Sprite::create(names[0]));
    first->addChild(Sprite::create(names[1]));
    cache()->preload({names[3]});
    engine::Scene* second = engine::Scene::create();
    second->addChild(Sprite::create(names[1]));
    second->addChild(Sprite::create(names[2]));

    Director::getInstance()->replaceScene(second);
    for (int i = 0; i < 30; ++i) Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_FALSE(cache()->hasTexture(names[0]));
    EXPECT_TRUE(cache()->hasTexture(names[1]));
    EXPECT_TRUE(cache()->hasTexture(names[2]));
    EXPECT_TRUE(cache()->hasTexture(names[3]));
}

// Low memory frees the textures no node holds and the preloads not yet asked
// for, with one log line; asked for again, they load on demand.
TEST_F(TextureCacheTest, LowMemoryDropsUnusedTexturesAndPreloads) {
    const std::vector<std::string> names = pictures(3);
    engine::Scene* scene = runScene();
    Sprite* shown = Sprite::create(names[0]);
    scene->addChild(shown);
    ASSERT_NE(cache()->addImage(names[1]), nullptr);
    cache()->preload({names[2]});

    engine::LogCapture logs;
    Director::getInstance()->getAppLifecycle()->lowMemory();
    EXPECT_EQ(logs.count("low memory: 1 unused texture(s) freed, 1 preloaded picture(s) dropped"), 1u);
    EXPECT_EQ(cache()->getTextureCount(), 1u);
    EXPECT_EQ(cache()->addImage(names[0]), shown->getTexture());
    EXPECT_NE(cache()->addImage(names[2]), nullptr);
}
