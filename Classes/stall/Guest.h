// One character seated in one seat for one visit: voicing complaints while
// the pot has oden, changing mood every ten complaints, asking to pay when
// done, and the picture and text helpers of the guest book and the windows.
//
// A guest's progress lives in the player record: stateTime, interval,
// quantity, popCount and charge are references into the seat's entries, so
// the per-second save keeps them and GuestMan::Init restores them.
//
// Status: 0 fading in (1 s) -> 1 seated -> 2 check-out showing -> 3 fading out
// (1 s) -> 4 gone; 5 = the ending complaint was collected (the next Update
// turns it into a check-out with the owner's advice queued).
#pragma once

#include "data/GuchiDTO.h"

#include "engine/Math.h"
#include "engine/Ref.h"

#include <map>
#include <optional>
#include <string>

namespace engine {
class Sprite;
}  // namespace engine

class Guest {
public:
    enum Status {
        STATUS_FADE_IN,
        STATUS_SEATED,
        STATUS_CHECKOUT,
        STATUS_FADE_OUT,
        STATUS_GONE,
        STATUS_ENDING,
    };
    static constexpr float FIRST_INTERVAL = 7.0f;    // s to the first balloon of a visit
    static constexpr float LATER_INTERVAL = 27.0f;   // s between later balloons
    static constexpr float FADE_SECONDS = 1.0f;
    static constexpr float TIME_UP = 10800.0f;       // s seated before the guest asks to pay
    static constexpr int CHARGE_WITHERED = 10;       // what a withered balloon pays
    static constexpr int COUNT_MAX = 9999;           // a complaint's collection count stops here
    static constexpr int MOOD_STEP = 10;             // complaints per mood level
    static constexpr int MOOD_MAX = 3;

    /// Binds seat `seat` (0..2) of the player record to character `id` and loads its complaints.
    Guest(int id, int seat);
    virtual ~Guest();
    Guest(const Guest&) = delete;
    Guest& operator=(const Guest&) = delete;

    /// Starts a new visit: counters and bill cleared, the number of complaints drawn, fading in.
    void InitSeat();
    /// Replaces the picture by the one of the current mood, transparent, at the seat.
    void InitSprite();
    /// Restores a saved status (0..5) and its picture.
    void SetStatus(int savedStatus);
    /// Advances the visit by `dt` seconds (at most one 10 s slice); `fever` is a guest rush.
    void Update(double dt, bool fever);
    /// True when an Update without a rush or a balloon burst would change nothing but the clocks:
    /// the check-out shows, or the guest is done but held in its seat by its balloons or by the
    /// stall being busy.
    bool IsWaiting() const;
    /// Advances the clocks of a waiting guest exactly as `slices` Updates of `slice` seconds would.
    void Wait(long long slices, double slice);
    /// One complaint drawn among those eligible now; none when nothing qualifies.
    std::optional<GuchiDTO> GetNewBalloonData();
    /// A balloon of this guest was collected; `fresh` is false for a withered one.
    void CollectBalloon(const GuchiDTO& complaint, bool fresh);

    /// Adds to the bill, kept within 0 .. PlayerRecordData::MONEY_MAX (what money can hold).
    void AddCharge(long long amount);
    int GetCharge() const { return charge; }
    /// Said everything, or sat past the time-up limit.
    bool IsExit() const;
    bool IsTimeUp() const;
    /// Starts the fade-out once the check-out shows.
    void Exit();
    /// True once the guest has gone (GuestMan then deletes it).
    bool IsTerm() const { return status == STATUS_GONE; }
    /// Seconds to the next balloon: 7 before the visit's first, 27 after.
    float GetInterval() const { return firstBalloon ? FIRST_INTERVAL : LATER_INTERVAL; }
    /// The guest's picture on the game layer; null when it could not be made.
    engine::Sprite* GetSprite() const { return sprite.get(); }

    // --- Levels ---------------------------------------------------------------
    /// min(popCount / 10, 3), never below 0.
    static int GetFeelLevel(int popCount);
    /// How many of the thresholds 50, 150, 300 the regular points reach (0..3).
    static int GetRegularLevel(int points);
    /// Where the guest of `seat` sits on the game layer; none for a seat outside 0..2.
    static std::optional<engine::Vec2> GetPos(int seat);

    // --- Texts (empty for a negative id) ------------------------------------------
    static std::string GetName(int id);
    static std::string GetIntro(int id);
    static std::string GetAppear(int id);
    static std::string GetCheck(int id);

    // --- Pictures ------------------------------------------------------------------
    /// "ch1_AA_BB.png": character `id` at mood `level` (capped at 3).
    static std::string GetGuestFileName(int id, int level);
    /// That picture, anchored at its bottom centre; null (logged) when it cannot be made.
    static engine::Sprite* CreateMainSprite(int id, int level);
    /// The cut-out of character `id` at `level` in its guest sheet (sheet id / 4), sheet pixels.
    static engine::Rect GetIndexRect(int id, int level);
    /// Guest-book pictures from the guest sheets "ch2_NN.png" (the index one scaled 0.853), loaded
    /// through the texture cache when first shown; null (logged) when the sheet cannot be had.
    static engine::Sprite* CreateIndexSprite(int id, int level);
    static engine::Sprite* CreateProfileSprite(int id, int level);
    /// The 80 x 80 icon of character `id` from "ch4.png"; null (logged) when it cannot be loaded.
    static engine::Sprite* CreateIconSprite(int id);

    int feverFactor = 200;   // the balloon timer runs this much faster during a rush
    int status = STATUS_FADE_IN;
    int id;                  // character id
    int seat;                // 0..2
    double& stateTime;       // s: fade progress while fading, else seconds since sitting down
    double& interval;        // s: the balloon timer
    int& quantity;           // complaints still to voice this visit
    int& popCount;           // complaints voiced this visit
    int& charge;             // the bill
    int mood;                // GetFeelLevel(popCount)
    bool firstBalloon = true;
    engine::RefPtr<engine::Sprite> sprite;   // on the game layer; null when missing
    std::map<int, GuchiDTO> complaints;      // every complaint of the character, by id

private:
    /// The seated part of Update; returns the state time at the end of the call.
    double UpdateSeated(double dt, bool fever, double entryTime, double t);
    /// Runs one due balloon step; false when a mood change ends the repetition.
    bool PopBalloon(double dt, bool fever, double entryTime, double t);
    bool IsEligible(const GuchiDTO& complaint, int newBalloonId);
    void SetOpacity(float fraction);
    void RemoveSprite();
    static engine::Sprite* CreateSheetSprite(int id, int level);
};
