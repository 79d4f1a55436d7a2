// One frame of a scene with 500 moving sprites (each moving and turning for
// ever): the update alone, and the update plus software drawing at 640 x 1136.

#include "SdlFontDevice.h"
#include "SdlRenderDevice.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace engine;

constexpr int SPRITES = 500;
constexpr int WIDTH = 640;
constexpr int HEIGHT = 1136;
constexpr float FRAME = 1.0f / 60;

// A 48 x 48 opaque square with a darker border, made in memory.
Image squareImage() {
    Image image;
    image.width = image.height = 48;
    image.pixels.resize(48 * 48 * 4);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool border = x < 4 || y < 4 || x >= 44 || y >= 44;
            uint8_t* p = &image.pixels[(y * 48 + x) * 4];
            p[0] = border ? 120 : 240;
            p[1] = border ? 60 : 160;
            p[2] = 40;
            p[3] = 255;
        }
    return image;
}

// The software renderer on a surface, the engine's devices over it, and the scene.
class SpriteField {
public:
    SpriteField()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGBA32)),
          sdlRenderer(SDL_CreateSoftwareRenderer(surface)),
          device(sdlRenderer),
          renderer(device, fonts) {
        SDL_RenderSetLogicalSize(sdlRenderer, WIDTH, HEIGHT);
        RefPtr<Texture> texture = device.createTexture(squareImage());
        Scene* scene = Scene::create();
        for (int i = 0; i < SPRITES; ++i) {
            Sprite* sprite = Sprite::createWithTexture(texture.get());
            sprite->setPosition(float(40 + (i * 37) % 560), float(40 + (i * 53) % 1050));
            const Vec2 step(float(i % 7 - 3) * 10, float(i % 5 - 2) * 10);
            sprite->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(1.5f, step), MoveBy::create(1.5f, -step))));
            sprite->runAction(RepeatForever::create(RotateBy::create(2 + i % 3, 360)));
            scene->addChild(sprite);
        }
        Director::getInstance()->runWithScene(scene);
    }
    ~SpriteField() {
        Director::destroyInstance();
        SDL_DestroyRenderer(sdlRenderer);
        SDL_FreeSurface(surface);
    }
    SpriteField(const SpriteField&) = delete;
    SpriteField& operator=(const SpriteField&) = delete;

    Renderer* getRenderer() { return &renderer; }

private:
    SDL_Surface* surface;
    SDL_Renderer* sdlRenderer;
    SdlRenderDevice device;
    SdlFontDevice fonts;
    Renderer renderer;
};

void runFrames(benchmark::State& state, bool draw) {
    SpriteField field;
    Director* director = Director::getInstance();
    director->setRenderer(draw ? field.getRenderer() : nullptr);
    for (auto _ : state) director->mainLoop(FRAME);
    state.SetItemsProcessed(state.iterations() * SPRITES);
}

void BM_Frame500Sprites_UpdateOnly(benchmark::State& state) { runFrames(state, false); }
void BM_Frame500Sprites_UpdateAndSoftwareRender(benchmark::State& state) { runFrames(state, true); }

BENCHMARK(BM_Frame500Sprites_UpdateOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame500Sprites_UpdateAndSoftwareRender)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
