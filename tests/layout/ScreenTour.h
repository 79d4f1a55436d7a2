// A walk through every screen a player reaches, on the real game core over a
// real asset tree (its pictures, font and master data), headless, each screen
// drawn as its frame shows it: the launch from the splash on a fresh save
// (the opening story, the title and its quit dialog, the first help), then a
// stall played for weeks (every guest met, complaints heard and unread, every
// food unlocked, endings reached; three guests seated among thirty balloons)
// with each of its windows, each menu at each depth with its lists paged or
// scrolled to both ends and held mid-swipe, the endings, the settings and
// their help, the quit dialog and the video offer. The video button is kept
// slid in over the played stall throughout.
//
// Screens are reached by touches where a player touches (the menu bar, the
// buttons, rows, tabs, arrows, swipes, the back key), and through the game's
// own entry calls where the game raises them (the popups' queue, the greeting,
// the check-out, the owner's advice, the endings, a failed save's notice).
#pragma once

#include "SimStall.h"

#include "engine/Math.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class Hands;

/// A list that scrolls on a screen, and the rectangle it is meant to be seen through.
struct ScrolledList {
    const engine::Node* layer;   // the layer that scrolls
    engine::Rect view;           // design space (640 x 1136, y up)
    bool holdsItsTexts;          // its rows' texts are written on the list itself, past their plates
};

/// One screen of the walk, drawn.
struct TourStop {
    std::string name;                 // what the player sees, e.g. "owner's notes, bottom"
    const engine::Node* scene;        // the running scene
    std::vector<ScrolledList> lists;  // its scrolled lists
    bool coversStall;                 // a window, menu or story is open over the stall
};

class ScreenTour {
public:
    using Visit = std::function<void(const TourStop&)>;

    /// A tour on the asset tree `assets` (one language's), saving into the empty folder `writable`.
    ScreenTour(std::string assets, std::string writable);
    ~ScreenTour();
    ScreenTour(const ScreenTour&) = delete;
    ScreenTour& operator=(const ScreenTour&) = delete;

    /// Walks every screen in order and hands each, drawn, to `visit`. False when a screen could
    /// not be reached: failure() names it and the walk stops there.
    bool walk(const Visit& visit);
    const std::string& failure() const { return failed; }
    /// Writes the frame on the screen now to a PNG file; false (logged) when it cannot.
    bool shoot(const std::string& pngPath);

private:
    struct Step;
    /// The screens in walk order, each with the way to it from the one before.
    std::vector<Step> steps();

    // The ways from one screen to the next.
    void play(double seconds);
    void pressBack();
    /// Frames until `reached` holds (at most `seconds`); false when it never did.
    bool playUntil(const std::function<bool()>& reached, double seconds);
    /// The played stall anew: the record of weeks of play, a new game scene, the video button in.
    bool playedStall();
    bool tapMenuBar(int slot);
    bool tapButtonTagged(const engine::Node* parent, int tag);
    /// The open menu's right (or left) arrow, tapped until it hides.
    bool pageToEnd(bool right);
    /// Drags the open menu's vertical list up until its bottom shows.
    bool scrollToEnd();
    /// A finger down on the open menu's page, moved half a page sideways and held.
    void holdMidSwipe();
    void liftFinger();
    bool rollStoryToEnd();
    bool closeStory();
    /// The first shown row of `rows` that a tap can reach (inside every clip above it).
    bool tapFirstReachableRow(const std::vector<engine::Sprite*>& rows);

    /// The stop of the screen now, for `step`.
    TourStop stopOf(const Step& step) const;

    SimStall stall;
    std::unique_ptr<Hands> hands;
    std::optional<PlayerRecordData> played;   // the record of weeks of play the played stall starts from
    engine::Vec2 finger;       // where a held finger is
    std::string failed;
};
