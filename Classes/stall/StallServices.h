// What the guests, the balloons and the story screens ask of the running
// stall: chance, sounds, the layer they draw on, their managers, the story
// events they raise and the banner ad. The game manager implements it; these
// units include this header instead of the manager's, so they see the calls
// they make and nothing of the menus or the manager's state.
//
// Main thread only, like the manager.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Layer;
}  // namespace engine

class BalloonMan;
class GuestMan;

class StallServices {
public:
    virtual ~StallServices() = default;

    // --- The running stall (defined with the game manager) -------------------
    /// The game manager, created (and autoreleased) on the first call; not owned by the caller.
    static StallServices* GetInstance();
    /// True while the game manager exists.
    static bool IsAlive();

    // --- Chance -------------------------------------------------------------
    /// Uniform integer in [a, b - 1]; an empty range gives a (logged).
    virtual int Range(int a, int b) = 0;
    /// Uniform real in [a, b); b <= a gives a.
    virtual float Range(float a, float b) = 0;

    // --- Services -----------------------------------------------------------
    /// Writes the player record to "user.db".
    virtual void Save() = 0;
    /// Plays sound effect `fileName` once.
    virtual void PlaySE(const std::string& fileName) = 0;
    /// True when no story layer, no event, no menu and no queued popup is up.
    virtual bool CanExit() const = 0;
    /// The play layer the stall's nodes are added to; null before Setup. Not owned.
    virtual engine::Layer* GetGameLayer() const = 0;
    /// The seated guests and the balloons, owned by the stall.
    virtual GuestMan* GetGuestMan() const = 0;
    virtual BalloonMan* GetBalloonMan() const = 0;
    /// Guests call it after each complaint; the pot drains by time only.
    virtual void ReduceOden() = 0;
    /// The banner ad back / away (around a story screen); nothing without an ad delegate.
    virtual void ShowAd() = 0;
    virtual void HideAd() = 0;

    // --- Pot (defined with the manager's money) ------------------------------
    /// The price unit of a complaint: the sell prices of the pot's foods (an empty or unknown
    /// slot adds nothing).
    static int GetChargeUnit();
    /// The pot's foods, last stock slot first; empty slots and ids the content lacks (logged)
    /// are left out.
    static std::vector<int> PotFoods();

    // --- Story events raised by the guests -----------------------------------
    /// A guest never met has sat down: it now counts as met; its introduction is queued.
    virtual void NewGuestArrival(int guestId) = 0;
    /// The greeting of a returning guest in `seat`.
    virtual void StartGuestAppear(int guestId, int seat) = 0;
    /// A collected complaint lifted the guest's regular level: the level-up is queued.
    virtual void GuestRegularUp(int guestId) = 0;
    /// A complaint collected for the first time: its text is queued, the owner-note badge follows.
    virtual void NewTextArrival(int guestId, int complaintId) = 0;
    /// The guest in `seat` asks to pay: the stall waits in the check-out until the next touch.
    virtual void StartGuestExit(int guestId, int seat) = 0;
    /// The guest's ending complaint was collected: the owner's advice is queued.
    virtual void RequestOyajiEvent(int guestId) = 0;
};
