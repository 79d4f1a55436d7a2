// A simulated player: when the app is opened, for how long, and what the
// player does at each glance at the screen. A strategy is small: it plans a
// day's visits and, during a visit, uses the hands (Hands.h) as a person
// would. To add one, write a class here and name it in makePlayer.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

class Hands;

/// One opening of the app.
struct Visit {
    double start;     // seconds after the day's midnight
    double seconds;   // how long the app stays open
};

class Player {
public:
    virtual ~Player() = default;
    /// The visits of day `day` (0 = the first), in order, not overlapping; `chance` is the
    /// player's own generator.
    virtual std::vector<Visit> plan(int day, std::mt19937& chance) const = 0;
    /// One glance during a visit (every GLANCE_SECONDS): touch what this player touches.
    virtual void look(Hands& hands) = 0;

    static constexpr double GLANCE_SECONDS = 0.5;
};

/// "attentive", "casual" or "idle"; null for another name.
std::unique_ptr<Player> makePlayer(const std::string& name);
/// The names makePlayer knows, for the usage text.
const char* playerNames();
