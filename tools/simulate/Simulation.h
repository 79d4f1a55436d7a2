// Days of play: the player's visits on the stall's wall clock (the app in the
// background in between, caught up by the game when it returns), a row of
// figures per day, and the day each milestone was first seen.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

class Hands;
class Player;
class SimStall;

/// The stall at the end of a day's last visit.
struct DayRow {
    int day = 0;                    // 1 = the first day
    int money = 0;
    int foodLevel = 0;              // foods unlocked
    int guestsMet = 0;
    int complaintsCollected = 0;    // times any complaint was collected
    int guestEndings = 0;
    bool mainEnd = false;           // the main ending has played
    int videosWatched = 0;
    int potsBought = 0;             // so far
};

/// First days (1-based) on which something was seen; absent: not reached.
struct Milestones {
    std::map<int, int> foodUnlocked;   // food id -> day
    std::map<int, int> guestMet;       // character id -> day
    std::map<int, int> endingReached;  // character id -> day
    int mainEnd = 0;                   // 0: not reached
    int stuckSince = 0;                // first of STUCK_DAYS days without progress; 0: never
};

/// True when a log line names an error or an exception as a word: "error:", "an exception was
/// caught", but not a file name such as SE_Tap_Error.ogg.
bool namesAFault(const std::string& line);

class Simulation {
public:
    static constexpr double DAY = 86400;
    static constexpr int STUCK_DAYS = 7;   // days without any progress that count as stuck

    /// `dayZero` is the wall clock of the first day's midnight; `seed` drives the player's plans.
    Simulation(SimStall& stall, Player& player, double dayZero, uint32_t seed);
    ~Simulation();

    /// Plays the next `days` days (a later call goes on from there); returns one row per day.
    std::vector<DayRow> run(int days);
    const Milestones& milestones() const { return seen; }
    /// Times the money fell other than by paying for a pot (logged each time).
    int moneyDrops() const { return drops; }

private:
    void playVisit(double seconds);
    /// One glance of the player, with the money watched across it.
    void glance();
    /// A tap meant for a balloon can land on a button drawn over it (the settings button over the
    /// balloon box's top-left corner, the video button at the right edge). The players open menus
    /// only inside a hand that closes them again, so a menu or video offer still open after a
    /// glance came from such a touch: the player declines the offer and backs out of the menu.
    void backOutOfStrayTouches();
    /// The money may fall only when a pot was paid for.
    void watchMoney(bool stocked);
    void noteMilestones(int day);
    DayRow rowOf(int day) const;

    SimStall& stall;
    Player& player;
    std::unique_ptr<Hands> hands;
    double dayZero;
    std::mt19937 chance;
    Milestones seen;
    int daysPlayed = 0;
    DayRow progress;   // the last day that changed something
    int lastMoney = 0;
    int drops = 0;
};
