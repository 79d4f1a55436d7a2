#include "Player.h"

#include "Hands.h"

namespace {

constexpr double HOUR = 3600;

// Opens the app every hour while awake (7:00 to 23:00) for two minutes:
// closes every window, collects every balloon, keeps the pot nearly full and
// watches every reward video offered.
class Attentive : public Player {
public:
    std::vector<Visit> plan(int, std::mt19937&) const override {
        std::vector<Visit> visits;
        for (int hour = 7; hour <= 23; ++hour) visits.push_back({hour * HOUR, 120});
        return visits;
    }
    void look(Hands& hands) override {
        hands.dismissAll();
        hands.collectBalloons();
        if (hands.potFill() < 0.9) hands.restock();
        hands.watchVideo();
    }
};

// Opens the app three or four times a day at odd hours for about three
// minutes: collects what is there, restocks when the pot is low.
class Casual : public Player {
public:
    std::vector<Visit> plan(int, std::mt19937& chance) const override {
        const int count = std::uniform_int_distribution<int>(3, 4)(chance);
        std::uniform_real_distribution<double> jitter(-0.75 * HOUR, 0.75 * HOUR);
        std::uniform_real_distribution<double> length(120, 180);
        std::vector<Visit> visits;
        // Spread over 8:00 to 23:00, one in each equal part of the waking day.
        const double part = 15 * HOUR / count;
        for (int k = 0; k < count; ++k) visits.push_back({8 * HOUR + part * (k + 0.5) + jitter(chance), length(chance)});
        return visits;
    }
    void look(Hands& hands) override {
        hands.dismissAll();
        hands.collectBalloons();
        if (hands.potFill() < 0.25) hands.restock();
    }
};

// Opens the app once a day, in the evening, only to restock.
class Idle : public Player {
public:
    std::vector<Visit> plan(int, std::mt19937&) const override { return {{21 * HOUR, 30}}; }
    void look(Hands& hands) override {
        hands.dismissAll();   // the menu bar answers only an uncovered stall
        if (hands.potFill() < 1) hands.restock();
    }
};

}  // namespace

std::unique_ptr<Player> makePlayer(const std::string& name) {
    if (name == "attentive") return std::make_unique<Attentive>();
    if (name == "casual") return std::make_unique<Casual>();
    if (name == "idle") return std::make_unique<Idle>();
    return nullptr;
}

const char* playerNames() {
    return "attentive, casual, idle";
}
