/*
 * Plays whole days on a stall and records what came of them. run takes each day's visits from the
 * player's plan, sends the app away until each one opens, and has playVisit step the frames, with
 * a glance of the player at regular intervals. Milestones are noted after each visit and a row is
 * taken after each day. The money is compared with lastMoney after each frame and each glance, so
 * a fall is noticed close to its cause.
 */
#include "Simulation.h"

#include "Hands.h"
#include "Player.h"
#include "SimStall.h"

#include "data/GameSystemData.h"
#include "monetization/ZelADVideoLayer.h"
#include "stall/BalloonMan.h"
#include "stall/GameMan.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scene.h"

#include <cctype>
#include <cmath>
#include <numeric>

bool namesAFault(const std::string& line) {
    // Whole words (letters, digits, '_'), so "SE_Tap_Error.ogg" names no fault.
    std::string word;
    // Runs one step past the end, where a space stands in, so that a word closing the line is
    // tested too.
    for (size_t i = 0; i <= line.size(); ++i) {
        const unsigned char c = i < line.size() ? static_cast<unsigned char>(line[i]) : ' ';
        if (std::isalnum(c) || c == '_') {
            word += char(std::tolower(c));
            continue;
        }
        if (word == "error" || word == "errors" || word == "exception" || word == "exceptions") return true;
        word.clear();
    }
    return false;
}

Simulation::Simulation(SimStall& stall_, Player& player_, double dayZero_, uint32_t seed)
    : stall(stall_), player(player_), hands(std::make_unique<Hands>(stall_)), dayZero(dayZero_), chance(seed) {}

Simulation::~Simulation() = default;

std::vector<DayRow> Simulation::run(int days) {
    std::vector<DayRow> rows;
    lastMoney = SimStall::record().money;
    // daysPlayed stays fixed until the loop is over; after a run of 30 days, the next call starts
    // at day 31.
    for (int day = daysPlayed + 1; day <= daysPlayed + days; ++day) {
        for (const Visit& visit : player.plan(day - 1, chance)) {
            const double opens = dayZero + (day - 1) * DAY + visit.start;
            // When the previous visit ran past this one's opening, there is no time away and play
            // simply goes on, as the clock must not run backwards.
            if (opens > stall.now()) stall.away(opens - stall.now());
            playVisit(visit.seconds);
            noteMilestones(day);
        }
        rows.push_back(rowOf(day));
        const DayRow& row = rows.back();
        const bool moved = row.money != progress.money || row.complaintsCollected != progress.complaintsCollected ||
                           row.guestEndings != progress.guestEndings || row.mainEnd != progress.mainEnd;
        // After the main ending each day counts as progress, so a finished game is never reported
        // stuck. Before it, with the last progress on day 4, day 11 is the first to reach 11 - 4 =
        // 7, and stuckSince becomes 5. It is set once and kept, even if progress resumes.
        if (moved || row.mainEnd) {
            progress = row;
        } else if (!seen.stuckSince && day - progress.day >= STUCK_DAYS) {
            seen.stuckSince = progress.day + 1;
            engine::logWarning("simulate: no progress since day %d", progress.day);
        }
    }
    daysPlayed += days;
    return rows;
}

void Simulation::playVisit(double seconds) {
    // Rounded, since a frame of 1/15 s is not exact in binary: a visit of 60 s gives 900 frames.
    const int frames = int(std::lround(seconds / double(SimStall::FRAME_SECONDS)));
    const int framesPerGlance = int(std::lround(Player::GLANCE_SECONDS / double(SimStall::FRAME_SECONDS)));
    for (int f = 0; f < frames; ++f) {
        stall.frame();
        watchMoney(false);
        if (!stall.game()) {
            stall.relaunch();   // the main ending led to the title: the player starts the game again
            continue;
        }
        // The first glance falls on frame 0, right after the app opens. A glance must last at
        // least half a frame, or the divisor would round to zero.
        if (f % framesPerGlance == 0) glance();
    }
}

void Simulation::glance() {
    GameMan* g = stall.game();
    // The glance does not know the day, so -1 marks the ending as seen until noteMilestones
    // replaces it.
    if (g && g->mode == GameMan::MODE_MAIN_ENDING && !seen.mainEnd) seen.mainEnd = -1;   // dated at the visit's end
    const int potsBefore = hands->pots();
    player.look(*hands);
    backOutOfStrayTouches();
    // A fall is accepted only if the pot count changed within this same glance.
    watchMoney(hands->pots() != potsBefore);
}

namespace {
// The "no" choice of a video offer over the game scene, or null.
engine::Node* videoOfferRefusal() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    for (engine::Node* child : scene->getChildren().front()->getChildren()) {
        auto* offer = dynamic_cast<ZelADVideoLayer*>(child);
        if (!offer || !offer->dimLayer) continue;
        // The choices are recognised by shape, a menu with exactly two children, of which the
        // second is the refusal.
        for (engine::Node* node : offer->dimLayer->getChildren()) {
            if (dynamic_cast<engine::Menu*>(node) && node->getChildren().size() == 2) return node->getChildren()[1];
        }
    }
    return nullptr;
}
}  // namespace

void Simulation::backOutOfStrayTouches() {
    if (engine::Node* refuse = videoOfferRefusal()) {
        const engine::Size size = refuse->getContentSize();
        const engine::Vec2 centre = refuse->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        SimStall::down(centre);
        SimStall::up(centre);
    }
    // Menus nest (a guest's page over the guest book): back out level by level, bounded.
    for (int k = 0; k < 8; ++k) {
        // Fetched anew at each level, because the frame played below may end the game manager. The
        // help menu is left open.
        GameMan* g = stall.game();
        if (!g || g->mode != GameMan::MODE_MENU || g->menu == GameMan::MENU_HELP) return;
        g->ButtonBackHandler(g->backButton, engine::Button::TouchEventType::ENDED);
        stall.frame();
    }
}

void Simulation::watchMoney(bool stocked) {
    const int money = SimStall::record().money;
    if (money < lastMoney && !stocked) {
        ++drops;
        engine::logError("simulate: error: the money fell from %d to %d without a pot bought", lastMoney, money);
    }
    // Updated after a fall as well, so each one is counted once.
    lastMoney = money;
}

void Simulation::noteMilestones(int day) {
    const PlayerRecordData& r = SimStall::record();
    for (size_t food = 0; food < r.foodUnlockFlags.size(); ++food) {
        if (r.foodUnlockFlags[food]) seen.foodUnlocked.emplace(int(food), day);
    }
    for (int id : GameSystemData::getGuestAllIds()) {
        const auto regular = r.regular.find(id);
        // An entry below zero is a guest not yet met. emplace leaves an existing key alone, so the
        // first day stands however often this runs.
        if (regular != r.regular.end() && regular->second >= 0) seen.guestMet.emplace(id, day);
        const auto ending = r.endingFlag.find(id);
        if (ending != r.endingFlag.end() && ending->second) seen.endingReached.emplace(id, day);
    }
    if (seen.mainEnd == -1) seen.mainEnd = day;
}

DayRow Simulation::rowOf(int day) const {
    const PlayerRecordData& r = SimStall::record();
    DayRow row;
    row.day = day;
    row.money = r.money;
    row.foodLevel = r.foodLevel;
    for (const auto& [id, points] : r.regular) row.guestsMet += points >= 0 ? 1 : 0;
    for (const auto& [id, times] : r.guchiCount) row.complaintsCollected += times;
    for (const auto& [id, flag] : r.endingFlag) row.guestEndings += flag ? 1 : 0;
    // Above zero only once noteMilestones has dated the ending, which is why run calls it before
    // taking the row.
    row.mainEnd = seen.mainEnd > 0;
    row.videosWatched = hands->videos();
    row.potsBought = hands->pots();
    return row;
}
