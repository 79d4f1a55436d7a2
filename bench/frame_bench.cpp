// One frame of a scene with 500 moving sprites (each moving and turning for
// ever): the update alone, and the update plus software drawing at 640 x 1136.
// One frame of the stall's backdrop: its three full-screen pictures from the
// build's asset tree, layered as the stall scene layers them, drawn by the
// software renderer into a 640 x 1136 window as the headless program opens it.
// The real game scene drawn, frame by frame (its update included, the
// per-second save held back), in the headless application's window beside
// one opaque full-screen copy there (the floor): the idle stall, the busy
// stall (three guests, thirty balloons), the busy stall with a window open,
// and the guest book and the stocking list opened over the busy stall.

#include "stall_world.h"

#include "SdlFontDevice.h"
#include "SdlRenderDevice.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include "data/PlayerRecord.h"
#include "stall/GameMan.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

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

// The headless program's window and software renderer (dummy video driver,
// linear filtering, the design size as logical size) with the stall's backdrop:
// the street (z 100), the counter (z 300) and the pot's front (z 330, its
// bottom right corner 480 below the centre).
class StallBackdrop {
public:
    StallBackdrop() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("frame_bench", 0, 0, WIDTH, HEIGHT, 0);
        sdlRenderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE)
                             : nullptr;
        if (!sdlRenderer) return;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_RenderSetLogicalSize(sdlRenderer, WIDTH, HEIGHT);
        device = std::make_unique<SdlRenderDevice>(sdlRenderer);
        renderer = std::make_unique<Renderer>(*device, fonts);

        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        layer->setPosition(WIDTH / 2.0f, HEIGHT / 2.0f);
        scene->addChild(layer);
        Sprite* street = picture("bg02_01");
        Sprite* counter = picture("bg02_02");
        Sprite* front = picture("bg02_03");
        if (!street || !counter || !front) return;
        layer->addChild(street, 100);
        layer->addChild(counter, 300);
        front->setAnchorPoint(Vec2(1, 0));
        front->setPosition(WIDTH / 2.0f, -480);
        layer->addChild(front, 330);
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->setRenderer(renderer.get());
        ready = true;
    }
    ~StallBackdrop() {
        Director::destroyInstance();   // the sprites and their textures go before the device
        textures.clear();
        renderer.reset();
        device.reset();
        if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    StallBackdrop(const StallBackdrop&) = delete;
    StallBackdrop& operator=(const StallBackdrop&) = delete;

    /// False when the window, the renderer or a picture could not be had.
    bool isReady() const { return ready; }
    /// Draws one frame and shows it, as the program's loop does.
    void frame() {
        Director::getInstance()->mainLoop(FRAME);
        device->present();
    }

private:
    /// A sprite of the build's background picture `name` (nullptr when it cannot be read).
    Sprite* picture(const std::string& name) {
        std::ifstream in(std::string(ODEN_ASSET_DIR) + "/localize_com/bg/" + name + ".png", std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        RefPtr<Texture> texture = device->createTexture(bytes.data(), bytes.size(), name);
        if (!texture) return nullptr;
        textures.push_back(texture);
        return Sprite::createWithTexture(texture.get());
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderDevice> device;
    SdlFontDevice fonts;
    std::unique_ptr<Renderer> renderer;
    std::vector<RefPtr<Texture>> textures;
    bool ready = false;
};

void BM_FrameStallBackdrop_SoftwareRender(benchmark::State& state) {
    StallBackdrop backdrop;
    if (!backdrop.isReady()) {
        state.SkipWithError("no headless window or no stall pictures (build the assets target)");
        return;
    }
    for (auto _ : state) backdrop.frame();
}

BENCHMARK(BM_FrameStallBackdrop_SoftwareRender)->Unit(benchmark::kMicrosecond);

// --- The game scene, drawn -----------------------------------------------------
// These run last: the world's application lives to the end of the process.

/// Times drawn frames of the stall as `prepare` (untimed) left it.
void timeDrawnFrames(benchmark::State& state, const std::function<void()>& prepare) {
    StallWorld& w = world();
    w.waitForAutoSaves();
    prepare();
    GameMan* stall = GameMan::GetInstance();
    PlayerRecordData& r = PlayerRecord::getInstance()->data;
    for (auto _ : state) {
        stall->saveTimer = 0;
        w.drawnFrame();
        if (r.foodBalance < GameMan::FULL_POT / 2) r.foodBalance = GameMan::FULL_POT;
    }
}

/// Lets `seconds` of undrawn frames pass (openings, fades and pop-in effects settle).
void settle(float seconds) {
    for (int frame = 0; frame < int(seconds * 60); ++frame) world().idleFrame();
}

/// A busy stall: three guests met before seated, thirty balloons floating.
void openBusyStall() {
    world().meetFirstGuests();
    world().openStall(true);
    world().fillBalloons();
    settle(1.5f);   // the guests have faded in
}

/// A scene of one opaque full-screen picture: the least a frame costs.
void BM_StallDraw_FloorCopy(benchmark::State& state) {
    StallWorld& w = world();
    w.waitForAutoSaves();
    Scene* scene = Scene::create();
    Sprite* backdrop = Sprite::create("bg03_01.png");   // opaque, 640 x 1136
    if (!backdrop || backdrop->getContentSize() != Size(WIDTH, HEIGHT)) std::abort();
    backdrop->setPosition(WIDTH / 2.0f, HEIGHT / 2.0f);
    scene->addChild(backdrop);
    Director::getInstance()->replaceScene(scene);
    for (auto _ : state) w.drawnFrame();
}

// Its frames end before the first guest comes (five seconds after opening).
void BM_StallDraw_Idle(benchmark::State& state) {
    timeDrawnFrames(state, [] {
        world().openStall(false);
        settle(0.5f);
    });
}

void BM_StallDraw_Busy(benchmark::State& state) { timeDrawnFrames(state, openBusyStall); }

void BM_StallDraw_BusyWithWindow(benchmark::State& state) {
    timeDrawnFrames(state, [] {
        openBusyStall();
        GameMan* stall = GameMan::GetInstance();
        stall->windowQueue.emplace_back(GameMan::WINDOW_NEW_GUEST, PlayerRecord::getInstance()->data.characterId[0]);
        for (int frame = 0; !stall->propertyWindow; ++frame) {
            if (frame == 600) std::abort();   // the window never opened
            world().idleFrame();
        }
        settle(1);
    });
}

void BM_StallDraw_GuestBook(benchmark::State& state) {
    timeDrawnFrames(state, [] {
        openBusyStall();
        GameMan::GetInstance()->SetMenu(GameMan::MENU_GUEST);
        if (GameMan::GetInstance()->menu != GameMan::MENU_GUEST) std::abort();
        settle(1);
    });
}

void BM_StallDraw_StockingList(benchmark::State& state) {
    timeDrawnFrames(state, [] {
        openBusyStall();
        GameMan* stall = GameMan::GetInstance();
        stall->SetMenu(GameMan::MENU_SIIRE);
        stall->SiireSelectedTerm();   // as the "pick by hand" button does
        stall->SiireManualInit();
        if (stall->menu != GameMan::MENU_SIIRE_MANUAL) std::abort();
        settle(1);
    });
}

// A fixed count of frames (four seconds of play), so that every run draws the same frames.
constexpr int DRAWN_FRAMES = 240;
BENCHMARK(BM_StallDraw_FloorCopy)->Unit(benchmark::kMicrosecond)->Iterations(DRAWN_FRAMES);
BENCHMARK(BM_StallDraw_Idle)->Unit(benchmark::kMicrosecond)->Iterations(DRAWN_FRAMES);
BENCHMARK(BM_StallDraw_Busy)->Unit(benchmark::kMicrosecond)->Iterations(DRAWN_FRAMES);
BENCHMARK(BM_StallDraw_BusyWithWindow)->Unit(benchmark::kMicrosecond)->Iterations(DRAWN_FRAMES);
BENCHMARK(BM_StallDraw_GuestBook)->Unit(benchmark::kMicrosecond)->Iterations(DRAWN_FRAMES);
BENCHMARK(BM_StallDraw_StockingList)->Unit(benchmark::kMicrosecond)->Iterations(DRAWN_FRAMES);

}  // namespace

BENCHMARK_MAIN();
