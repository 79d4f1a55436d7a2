// Pictures without an alpha channel on the software renderer: stored in the
// target's own layout and copied unblended when drawn as they are; faded,
// tinted, turned or drawn as triangles they still look as blended pictures do.
#include "render_fixture.h"

#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <SDL.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using engine::Color3B;
using engine::Color4B;
using engine::LayerColor;
using engine::Node;
using engine::SdlRenderDevice;
using engine::Sprite;
using engine_test::colorNear;
using engine_test::describe;

namespace {

const Color4B RED(255, 0, 0, 255), BLUE(0, 0, 255, 255), WHITE(255, 255, 255, 255);

/// A 40 x 40 picture whose every pixel differs, so a swapped channel or a shifted row shows.
Color4B gradient(int x, int y) {
    return Color4B(uint8_t(x * 6), uint8_t(y * 6), uint8_t(255 - x * 3), 255);
}

uint32_t formatOf(const engine::Texture& texture) {
    uint32_t format = SDL_PIXELFORMAT_UNKNOWN;
    SDL_QueryTexture(SdlRenderDevice::sdlTextureOf(texture), &format, nullptr, nullptr, nullptr);
    return format;
}

SDL_BlendMode blendModeOf(const engine::Texture& texture) {
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    SDL_GetTextureBlendMode(SdlRenderDevice::sdlTextureOf(texture), &mode);
    return mode;
}

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A 2 x 1 paletted PNG whose transparency is a colour key (tRNS): pixel 0
// opaque red, pixel 1 the fully transparent green index.
const uint8_t KEYED_PNG[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x03, 0x00, 0x00, 0x00, 0xc3, 0xfc, 0x8f, 0xb8, 0x00,
    0x00, 0x00, 0x06, 0x50, 0x4c, 0x54, 0x45, 0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0xd2, 0x87, 0xef, 0x71,
    0x00, 0x00, 0x00, 0x02, 0x74, 0x52, 0x4e, 0x53, 0xff, 0x00, 0xe5, 0xb7, 0x30, 0x4a, 0x00, 0x00, 0x00,
    0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x60, 0x60, 0x04, 0x00, 0x00, 0x04, 0x00, 0x02, 0x2c,
    0xde, 0x48, 0xad, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

class RenderOpaque : public engine_test::RenderFixture {
protected:
    /// Pixels of the 40 x 40 gradient drawn centred at design (cx, cy) that differ from the picture (none: "").
    std::string gradientMismatch(int cx, int cy) const {
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const Color4B drawn = pixelAt(cx - 20 + x, cy + 19 - y);
                if (!(drawn == gradient(x, y))) {
                    return "picture pixel (" + std::to_string(x) + "," + std::to_string(y) + ") drawn as " +
                           describe(drawn) + ", not " + describe(gradient(x, y));
                }
            }
        }
        return "";
    }
};

}  // namespace

// Drawn as it is, an RGB picture is copied: exactly its pixels, from a
// texture in the target's layout with blending off. The same texture faded or
// tinted later in the frame blends over the red beneath, and a copy after
// those is exact again.
TEST_F(RenderOpaque, CopiedAsItIsAndBlendedWhenFadedOrTintedInTheSameFrame) {
    const std::string path = writeOpaquePng("gradient.png", 40, 40, gradient);
    engine::Scene* scene = runScene();
    scene->addChild(LayerColor::create(RED, 640, 1136));
    Sprite* copied = Sprite::create(path);
    copied->setPosition(100, 100);
    scene->addChild(copied);
    drawFrame();
    const engine::Texture& texture = *copied->getTexture();
    EXPECT_EQ(formatOf(texture), surface->format->format) << SDL_GetPixelFormatName(formatOf(texture));
    EXPECT_EQ(blendModeOf(texture), SDL_BLENDMODE_NONE);
    EXPECT_EQ(gradientMismatch(100, 100), "");

    Sprite* faded = Sprite::createWithTexture(copied->getTexture());
    faded->setPosition(200, 100);
    faded->setOpacity(128);
    Sprite* tinted = Sprite::createWithTexture(copied->getTexture());
    tinted->setPosition(300, 100);
    tinted->setColor(Color3B(255, 128, 0));
    Sprite* copiedAgain = Sprite::createWithTexture(copied->getTexture());
    copiedAgain->setPosition(400, 100);
    scene->addChild(faded);
    scene->addChild(tinted);
    scene->addChild(copiedAgain);
    drawFrame();
    // Picture pixel (20, 20) is (120, 120, 195).
    EXPECT_TRUE(colorNear(pixelAt(200, 99), Color4B(187, 60, 98, 255))) << "half opacity over red";
    EXPECT_TRUE(colorNear(pixelAt(300, 99), Color4B(120, 60, 0, 255))) << "tinted (255, 128, 0)";
    EXPECT_EQ(gradientMismatch(100, 100), "") << "first copy";
    EXPECT_EQ(gradientMismatch(400, 100), "") << "copy after the faded and tinted draws";
}

// Copied unblended, a turned picture still covers only its own shape; drawn
// as triangles (turned inside a stretched parent) after a copy, faded, it blends.
TEST_F(RenderOpaque, TurnedCoversOnlyItsShapeAndTrianglesBlend) {
    const std::string path = writeOpaquePng("white.png", 40, 40, [](int, int) { return WHITE; });
    engine::Scene* scene = runScene();
    scene->addChild(LayerColor::create(RED, 640, 1136));
    Sprite* turned = Sprite::create(path);
    turned->setPosition(320, 568);
    turned->setRotation(45);
    scene->addChild(turned);
    Node* stretch = Node::create();
    stretch->setPosition(320, 300);
    stretch->setScale(1, 2);
    scene->addChild(stretch);
    Sprite* skewed = Sprite::createWithTexture(turned->getTexture());
    skewed->setRotation(45);
    skewed->setOpacity(128);
    stretch->addChild(skewed);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(320, 568), WHITE)) << "centre of the turned picture";
    EXPECT_TRUE(colorNear(pixelAt(345, 593), RED)) << "corner of its bounds, outside the turned square";
    EXPECT_TRUE(colorNear(pixelAt(295, 543), RED)) << "opposite corner";
    EXPECT_TRUE(colorNear(pixelAt(320, 300), Color4B(255, 128, 128, 255))) << "half opacity triangles over red";
}

// A colour key is transparency: such a picture is blended, its keyed pixel
// showing what is beneath.
TEST_F(RenderOpaque, ColourKeyedPictureKeepsItsTransparentPixels) {
    std::string path = temp.file("keyed.png");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(KEYED_PNG), sizeof KEYED_PNG);
    engine::Scene* scene = runScene();
    scene->addChild(LayerColor::create(BLUE, 640, 1136));
    Sprite* keyed = Sprite::create(path);
    ASSERT_NE(keyed, nullptr);
    keyed->setPosition(100, 100);
    keyed->setScale(10);   // design x 90..110
    scene->addChild(keyed);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(92, 100), RED)) << "opaque pixel";
    EXPECT_TRUE(colorNear(pixelAt(108, 100), BLUE)) << "keyed pixel";
}

// On the headless program's window the target is the window's surface:
// opaque pictures take its layout, pictures with alpha stay straight RGBA.
TEST_F(RenderOpaque, WindowRendererStoresOpaquePicturesInTheWindowLayout) {
    const std::vector<uint8_t> opaque = readFile(writeOpaquePng("opaque.png", 8, 8, gradient));
    const std::vector<uint8_t> translucent =
        readFile(writePng("translucent.png", 8, 8, [](int, int) { return Color4B(10, 20, 30, 128); }));
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("render_opaque_tests", 0, 0, 64, 64, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* windowRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(windowRenderer, nullptr) << SDL_GetError();
    {
        SdlRenderDevice windowDevice(windowRenderer);
        engine::RefPtr<engine::Texture> a = windowDevice.createTexture(opaque.data(), opaque.size(), "opaque");
        engine::RefPtr<engine::Texture> b =
            windowDevice.createTexture(translucent.data(), translucent.size(), "translucent");
        ASSERT_TRUE(a && b);
        EXPECT_EQ(formatOf(*a), SDL_GetWindowSurface(window)->format->format);
        EXPECT_EQ(formatOf(*b), uint32_t(SDL_PIXELFORMAT_RGBA32));
    }
    SDL_DestroyRenderer(windowRenderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
