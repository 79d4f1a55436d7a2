// The game scene, headless: the small master database in a temporary asset
// tree, looked up before the build's stall pictures (white, at the sizes of
// the picture table; see tests/CMakeLists.txt), a wall clock the test sets,
// and the game manager set up by the game scene.
#pragma once

#include "game_test.h"
#include "screen_box.h"

#include "data/PlayerRecord.h"

#include "engine/Math.h"

#include <string>

namespace engine {
class ClippingNode;
class Layer;
class Node;
class Sprite;
class Texture;
}  // namespace engine

class GameMan;
class Guest;
class RecordingDevice;
class QuitDialog;
class StoryLayer;

class StallTest : public GameTest {
protected:
    static constexpr double START_TIME = 1700000000.0;   // wall clock at the start of each test

    void SetUp() override;
    /// The master content the test's stall reads (fixture::SMALL_CONTENT unless overridden).
    virtual const char* masterContent() const;

    /// The player record (loaded or new), to set up before startStall.
    PlayerRecordData& record();
    /// Creates the game manager and runs the game scene, which sets it up and steps it every
    /// frame. Every source of chance is seeded with 1: the manager's, the lottery's, the engine's.
    GameMan* startStall();
    /// Ends the running stall as a closing app would (its last save included), forgets the
    /// player record and starts a new stall on what "user.db" holds.
    GameMan* restartStall();
    /// One main-loop frame of `engineDt` seconds (the wall clock does not move by itself).
    void frame(float engineDt = 1.0f / 60);
    /// Frames of `step` seconds, wall clock and engine time alike, until `seconds` have passed;
    /// nothing is drawn.
    void play(double seconds, float step = 1.0f / 60);
    /// A touch down and up at a point of the game manager's space (the layer is centred).
    static void tap(const engine::Vec2& at);
    /// Drags from one manager-space point to another in `steps` moves, one per frame, lifts,
    /// then plays frames until a menu's layer has come to rest.
    void swipe(engine::Vec2 from, engine::Vec2 to, int steps);
    /// A touch down and up at the centre of `node` on the screen.
    static void tapNode(const engine::Node* node);
    /// Links the system's CJK font (Debian's fonts-noto-cjk) into the asset tree as the game's
    /// font, so that labels made afterwards have their sizes; false when the system lacks it.
    bool useSystemFont();
    /// The back key released.
    static void releaseBackKey();
    /// The quit confirmation among the children of `screen`, or null.
    static QuitDialog* quitDialog(const engine::Node* screen);
    /// Its "yes" (left) or "no" (right) button.
    static engine::Node* quitButton(const QuitDialog* dialog, bool yes);
    /// Frames until the story layer's roll has ended (at most a minute), then a tap on its
    /// close button.
    void closeStory(StoryLayer* story);
    /// Times the sound `fileName` was preloaded or started (the stall's setup preloads a few).
    size_t sounds(const std::string& fileName) const;
    /// The texture the cache holds for a picture name.
    static engine::Texture* texture(const std::string& name);
    /// The clipping node a menu's scrolled `layer` is shown through (GameMan::AddScrollView), or null.
    static engine::ClippingNode* scrollViewOf(const engine::Node* layer);

    double now = START_TIME;            // what engine::wallClockNow returns
    engine::Layer* layer = nullptr;     // the game scene's layer, centred
    RecordingDevice* sound = nullptr;   // the sound device, owned by the audio engine
};

/// True when `inner` lies within `outer`, edges included.
inline bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

/// The stall on fixture::GUEST_CONTENT for the guest tests: a returning player (help seen,
/// pot full, last frame at the start time) whose stall the test starts.
class GuestStallTest : public StallTest {
protected:
    void SetUp() override;
    const char* masterContent() const override;

    /// Seats character `id` in `seat` as a save would hold it (before startStall).
    void seatGuest(int seat, int id, int status, int quantity = 30);
    /// Every complaint of the content counted as collected once.
    void heardEverything();
    /// The guest in `seat` of the running stall, or null.
    static Guest* guest(int seat);
    /// Queued requests of `kind`.
    static int queued(int kind);
};
