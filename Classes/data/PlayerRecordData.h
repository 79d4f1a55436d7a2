// The whole save state of the player, read and changed directly by the game.
//
// Seats are numbered 0 (middle), 1 (left), 2 (right); balloon slots 0 .. 29.
// The maps answer an absent key with 0 or false and insert it (std::map's
// operator[]); the game relies on that for keys a loaded save lacks.
#pragma once

#include <array>
#include <map>
#include <vector>

class PlayerRecordData {
public:
    static constexpr int SEAT_COUNT = 3;
    static constexpr int FOOD_STOCK_COUNT = 3;
    static constexpr int BALLOON_COUNT = 30;
    /// Money is kept within 0 .. this; so are a guest's bill and a food's price.
    static constexpr int MONEY_MAX = 999999999;
    /// Regular points are kept within -1 (not met) .. this, far above the last level's 300.
    static constexpr int REGULAR_MAX = 999999999;

    /// Loads "user.db", or starts a new save from the content (GameSystemData must be loaded).
    PlayerRecordData();

    // --- Global -----------------------------------------------------------
    int init = 1;              // 1 until the first-start help has been shown
    int money = 0;             // kept within 0 .. 999999999 by the game
    // The pot, the guests' clocks and the balloons' ages sum frame times, so they are doubles: a
    // float pot of thousands of seconds rounds a 1/60 s frame to 0.016602 s. Saved as REAL.
    double foodBalance = 0;    // left in the pot, seconds of selling (full: 10800)
    int foodLevel = 0;         // food ids below it are unlocked
    double lastTime = 0;       // wall clock of the last game update, s since the epoch; 0 = unset
    bool end = false;          // every guest's ending flag is set

    // --- Seats ------------------------------------------------------------
    std::array<int, SEAT_COUNT> characterId;          // -1 = empty
    std::array<int, SEAT_COUNT> status;               // guest state; 4 = gone
    std::array<int, SEAT_COUNT> guchiQuantityCount;   // complaints this visit will voice
    std::array<int, SEAT_COUNT> guchiPopCount;        // voiced so far
    std::array<double, SEAT_COUNT> guestStateTime;    // s since the guest sat down
    std::array<double, SEAT_COUNT> guestInterval;     // balloon timer, s
    std::array<int, SEAT_COUNT> guestCharge;          // bill of this visit, 0 .. 999999999

    // --- Foods ------------------------------------------------------------
    std::vector<bool> foodUnlockFlags;                // position = food id
    std::array<int, FOOD_STOCK_COUNT> foodStock;      // food ids in the pot's slots, -1 = empty

    // --- Saved balloons ---------------------------------------------------
    std::array<int, BALLOON_COUNT> balloonGuchiId;    // 0 = empty slot
    std::array<int, BALLOON_COUNT> balloonStateNum;   // seat of the balloon's guest
    std::array<double, BALLOON_COUNT> balloonTimeCount;  // age, s

    // --- Per guest and per complaint ----------------------------------------
    std::map<int, int> regular;                 // character id -> regular points; -1 = not met
    std::map<int, bool> profileOpenedFlag;      // character id -> profile page opened
    std::map<int, bool> endingFlag;             // character id -> ending complaint collected
    std::map<int, int> guchiCount;              // complaint id -> times collected
    std::map<int, int> guchiDetailOpenedFlag;   // complaint id -> detail opened (0/1)
    std::map<int, int> guchiOyajiOpenedFlag;    // complaint id -> owner note opened (0/1)

    bool endApplied = false;   // post-ending mode; not saved (equals `end` after a load)

private:
    void resetSeatsStockAndBalloons();
    /// Money, pot, the seats' bills and counts, regular points, init, food level, stock ids and
    /// the saved time from a save (or the content) brought into their ranges, one log line for
    /// each value changed.
    void bringIntoRange();
    void fillNewSave();
    /// The new-save values of every guest and of every complaint of the content that the record
    /// lacks (keys already there are kept).
    void fillNewGuests();
    void fillNewComplaints();
    /// Foods a save does not list (older content) read as locked unless below foodLevel.
    void extendFoodUnlockFlags();
};
