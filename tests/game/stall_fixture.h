// The game scene, headless: the small master database, a temporary asset
// tree with tiny pictures of every name the stall loads, a wall clock the
// test sets, and the game manager set up by the game scene.
#pragma once

#include "game_test.h"

#include "data/PlayerRecord.h"

#include <string>

namespace engine {
class Layer;
class Sprite;
class Texture;
}  // namespace engine

class GameMan;

class StallTest : public GameTest {
protected:
    static constexpr double START_TIME = 1700000000.0;   // wall clock at the start of each test

    void SetUp() override;

    /// The player record (loaded or new), to set up before startStall.
    PlayerRecordData& record();
    /// Creates the game manager (random seed 1) and runs the game scene, which sets it up
    /// and steps it every frame.
    GameMan* startStall();
    /// One main-loop frame of `engineDt` seconds (the wall clock does not move by itself).
    void frame(float engineDt = 1.0f / 60);
    /// The texture the cache holds for a picture name.
    static engine::Texture* texture(const std::string& name);

    double now = START_TIME;         // what engine::wallClockNow returns
    engine::Layer* layer = nullptr;  // the game scene's layer, centred
};
