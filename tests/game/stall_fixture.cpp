#include "stall_fixture.h"

#include "master_fixture.h"

#include "data/GameSystemData.h"
#include "screens/Food.h"
#include "stall/GameMan.h"
#include "stall/GameScene.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"

void StallTest::SetUp() {
    GameTest::SetUp();
    shipMaster("en", fixture::SMALL_CONTENT);
    // Every picture the stall shows, small; only their names and cut-outs matter here.
    const struct {
        const char* name;
        int width, height;
    } pictures[] = {
        {"meter.png", 312, 96},   {"gauge.png", 228, 20},    {"number01.png", 210, 32}, {"steam.png", 8, 8},
        {"btn00_01.png", 160, 80}, {"btn00_02.png", 160, 80}, {"arrow01.png", 64, 96},  {"marker.png", 4, 4},
        {"od0_01.png", 1100, 380}, {"od0_02.png", 1100, 380}, {"od2_01.png", 616, 1216},
        {"od3.png", 1000, 320},    {"od4.png", 1000, 300},    {"bg02_01.png", 640, 1136},
        {"bg02_02.png", 640, 1136}, {"bg02_03.png", 640, 700},
    };
    for (const auto& p : pictures) writeAsset(p.name, pngBytes(p.width, p.height));
    for (int type = 0; type <= 6; ++type) writeAsset("balloon0" + std::to_string(type) + ".png", pngBytes(160, 128));
    writeAsset("balloonxx.png", pngBytes(160, 128));
    for (int i = 1; i <= 5; ++i) writeAsset("index0" + std::to_string(i) + ".png", pngBytes(64, 8));
    for (int i = 0; i < 5; ++i) writeAsset("help0" + std::to_string(i) + ".png", pngBytes(8, 8));
    for (int food = 1; food <= 5; ++food) {
        for (int variant = 1; variant <= 2; ++variant) {
            writeAsset("od1_0" + std::to_string(food) + "_0" + std::to_string(variant) + ".png", pngBytes(4, 4));
        }
    }
    openApplication();
    GameSystemData::initGameSystemData();
    Food::Init();   // the sheets of this test's renderer (the splash does this at launch)
    engine::setWallClock([this] { return now; });
}

PlayerRecordData& StallTest::record() {
    return PlayerRecord::getInstance()->data;
}

GameMan* StallTest::startStall() {
    GameMan* stall = GameMan::GetInstance();
    stall->SeedRandom(1);
    engine::Scene* scene = GameScene::createScene();
    layer = static_cast<engine::Layer*>(scene->getChildren().front());
    engine::Director::getInstance()->runWithScene(scene);   // the first scene is entered at once
    return stall;
}

void StallTest::frame(float engineDt) {
    engine::Director::getInstance()->mainLoop(engineDt);
}

engine::Texture* StallTest::texture(const std::string& name) {
    return engine::Director::getInstance()->getTextureCache()->addImage(name);
}
