// The real game core, headless and undrawn, on a wall clock the simulation
// owns: the stall as the desktop program launches it (content, save, game
// scene, the trips to the background and back as the app hears them), or the
// whole launch from the splash, with every source of chance seeded, stepped
// frame by frame, and touched at design points through the engine's event
// dispatcher. A frame can be drawn on request, and saved as a picture.
#pragma once

#include "data/PlayerRecordData.h"

#include "engine/Math.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace desktop {
class DesktopHost;
}
namespace engine {
class Application;
}

class AppDelegate;
class GameMan;

class SimStall {
public:
    /// Seconds of one frame while the app is open: coarser than a phone's, as fine as the stall needs.
    static constexpr float FRAME_SECONDS = 1.0f / 15;

    /// A stall on the asset tree `assets`, saving into `writable`, its wall clock at `startClock`.
    SimStall(std::string assets, std::string writable, uint32_t seed, double startClock);
    ~SimStall();
    SimStall(const SimStall&) = delete;
    SimStall& operator=(const SimStall&) = delete;

    /// The screen the application opens on.
    enum class Start {
        STALL,    // the game scene at once, the content loaded as the splash would
        SPLASH,   // the splash, as on a phone: the opening story on a fresh save, then the title
    };

    /// Opens the headless application and the `start` screen; false (logged) when it cannot.
    bool open(Start start = Start::STALL);
    /// One frame: the wall clock and the engine move by FRAME_SECONDS; nothing is drawn.
    void frame();
    /// A new game scene, as the title's start gives after the main ending (seeded anew).
    void relaunch();
    /// Draws the running scene as a frame shows it; with a `pngPath`, writes it there too. False
    /// (logged) when the picture cannot be written.
    bool draw(const std::string& pngPath = "");
    /// The app goes to the background for `seconds` of wall-clock time and comes back: the stall
    /// is saved on the way out, as on a phone, and no frame is played while it is away.
    void away(double seconds);
    /// Wall clock now, seconds since the epoch.
    double now() const { return clock.load(); }

    /// The running game manager, or null (between scenes).
    GameMan* game() const;
    /// The player record the stall plays on.
    static PlayerRecordData& record();

    /// A finger at design points (y up, origin bottom left).
    static void down(const engine::Vec2& point);
    static void move(const engine::Vec2& point);
    static void up(const engine::Vec2& point);

private:
    /// Creates the next game manager and seeds it.
    void seedNextStall();

    std::string assets;
    std::string writable;
    uint32_t seed;
    int launches = 0;            // game scenes started
    std::atomic<double> clock;   // read by the auto-save thread too
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<AppDelegate> lifecycle;      // the game's answer to the background and back
    std::unique_ptr<desktop::DesktopHost> host;   // answers the game's host commands
};
