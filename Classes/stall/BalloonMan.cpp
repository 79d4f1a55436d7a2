/*
 * Owns the balloons and runs them as a group. Each Update copies the floating ones into the player
 * record and lets close pairs push each other, then moves them all, then deletes those whose
 * flight has ended. The record's slots are rewritten from the live list every time, and Init turns
 * them back into balloons at the start. Collected balloons stay in the list while they fly, so
 * saving, pushing and touching test for the floating state first.
 */
#include "stall/BalloonMan.h"

#include "data/GameSystemData.h"
#include "data/GuchiDAO.h"
#include "data/PlayerRecord.h"
#include "stall/Balloon.h"
#include "stall/StallServices.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace {
const engine::Rect FLOAT_BOX(-256, -96, 512, 464);   // where balloons float, game-layer points
// 6400 + 4096 = 10496, a circle of about 102 points: a touch 100 across and 20 up from the centre
// hits (10400), 100 and 23 misses (10529).
constexpr float TOUCH_RANGE_SQ = 80 * 80 + 64 * 64;  // squared distance from a balloon's centre that collects it
constexpr float PUSH_FACTOR = 0.0005f;

PlayerRecordData& record() {
    return PlayerRecord::getInstance()->data;
}

// An id missing from the counts and one with count 0 mean the same; find is used so that asking
// adds no entry to the record.
bool NeverCollected(int complaintId) {
    const auto& counts = record().guchiCount;
    const auto found = counts.find(complaintId);
    return found == counts.end() || found->second == 0;
}

bool IsGuestOfContent(int characterId) {
    const std::vector<int>& guests = GameSystemData::getGuestAllIds();
    return std::find(guests.begin(), guests.end(), characterId) != guests.end();
}
}  // namespace

BalloonMan::BalloonMan() {
    // Sets the statics that Balloon::create reads, so it has to come before any balloon is made.
    Balloon::Init(FLOAT_BOX);
}

BalloonMan::~BalloonMan() = default;

void BalloonMan::Init() {
    const PlayerRecordData& r = record();
    for (int slot = 0; slot < PlayerRecordData::BALLOON_COUNT; ++slot) {
        const int complaintId = r.balloonGuchiId[size_t(slot)];
        // Id 0 marks an empty slot; SaveAndRepel writes it to the slots it does not fill.
        if (complaintId == 0) continue;
        const int seat = r.balloonStateNum[size_t(slot)];
        if (seat < 0 || seat >= PlayerRecordData::SEAT_COUNT) {
            engine::logWarning("BalloonMan: saved balloon %d has seat %d; not restored", slot, seat);
            continue;
        }
        const GuchiDTO complaint = GetBalloonData(complaintId);
        // The id that comes back is compared with the one asked for, which catches a complaint the
        // content no longer holds.
        if (complaint.id != complaintId) {
            engine::logWarning("BalloonMan: saved balloon %d shows complaint %d, which the content lacks; not restored",
                               slot, complaintId);
            continue;
        }
        // GameMan::Setup calls this before GuestMan's Init, so the sitter is looked up in the
        // record. The seat was range-checked above and is a valid index here. A balloon over the
        // wrong guest could not be billed when touched.
        if (!IsGuestOfContent(complaint.characterId) || r.characterId[size_t(seat)] != complaint.characterId) {
            engine::logWarning("BalloonMan: saved balloon %d belongs to guest %d, who is not a known guest seated in "
                               "seat %d; not restored",
                               slot, complaint.characterId, seat);
            continue;
        }
        double age = r.balloonTimeCount[size_t(slot)];
        if (!std::isfinite(age)) {
            engine::logWarning("BalloonMan: saved balloon %d has no valid age; restored as new", slot);
            // Age 0 also makes AddText leave the balloon rising from its guest instead of placing
            // it at random.
            age = 0;
        }
        AddText(seat, complaint, age);
    }
}

void BalloonMan::Update(double dt) {
    // Comes first so that the pushes already count in this step's motion; the ages saved are those
    // before dt is added.
    SaveAndRepel();
    for (const auto& balloon : balloons) balloon->Update(dt);
    // Erasing waits until the loop above is over, since it would invalidate the loop's iterators.
    balloons.erase(std::remove_if(balloons.begin(), balloons.end(), [](const auto& b) { return b->IsTerm(); }),
                   balloons.end());
}

void BalloonMan::SaveAndRepel() {
    PlayerRecordData& r = record();
    size_t slot = 0;
    for (size_t i = 0; i < balloons.size(); ++i) {
        Balloon& a = *balloons[i];
        // A balloon in flight gets no slot, so a restart cannot bring it back to be collected and
        // billed again. The floating ones fill the slots from 0 without gaps.
        if (!a.IsFloating()) continue;
        if (slot < size_t(PlayerRecordData::BALLOON_COUNT)) {
            r.balloonGuchiId[slot] = a.complaint.id;
            r.balloonStateNum[slot] = a.seat;
            r.balloonTimeCount[slot] = a.age;
            ++slot;
        }
        // Starting at i + 1 visits each pair once; with 30 floating balloons that is 435 pairs.
        // Balloons beyond the last slot go unsaved but still push.
        for (size_t j = i + 1; j < balloons.size(); ++j) {
            Balloon& b = *balloons[j];
            if (b.IsFloating()) Repel(a, b);
        }
    }
    // Clearing the id is enough to free a slot, because Init skips it before reading its seat or
    // age.
    for (; slot < size_t(PlayerRecordData::BALLOON_COUNT); ++slot) r.balloonGuchiId[slot] = 0;
}

void BalloonMan::Repel(Balloon& a, Balloon& b) const {
    float dx = a.position.x - b.position.x;
    const float dy = a.position.y - b.position.y;
    const float distanceSq = dx * dx + dy * dy;
    // 4096 means closer than 64 points. Written as a negation so that a distance that is not a
    // number also returns.
    if (!(distanceSq < repelRangeSq)) return;
    // With dx and dy both 0 the products below would be 0 and the two would stay stacked.
    if (distanceSq == 0) dx = 1;   // on one point: apart along x
    const float kx = (repelRangeSq - dx) * PUSH_FACTOR;
    // Both get the same amount with opposite signs, so a push adds no net speed to the pair.
    // Balloon::Update turns it into movement.
    a.velocity.x += dx * kx;
    b.velocity.x -= dx * kx;
    const float ky = (repelRangeSq - dy) * PUSH_FACTOR;
    a.velocity.y += dy * ky;
    b.velocity.y -= dy * ky;
}

bool BalloonMan::CanAddText() const {
    return int(balloons.size()) < MAX_BALLOONS;
}

Balloon* BalloonMan::AddText(int seat, const GuchiDTO& complaint, double initialAge) {
    if (!CanAddText()) {
        engine::log("BalloonMan: %d balloons already; complaint %d makes none", MAX_BALLOONS, complaint.id);
        return nullptr;
    }
    Balloon* balloon = Balloon::create(complaint, seat);
    balloon->age = initialAge;
    if (initialAge != 0) {
        // Restored or caught up: somewhere in the box, at rest.
        StallServices* stall = StallServices::GetInstance();
        // The box depends on the picture's width, so it can be asked for only after create.
        const engine::Rect box = balloon->GetCentreBox();
        const float x = stall->Range(box.getMinX(), box.getMaxX());
        const float y = stall->Range(box.getMinY(), box.getMaxY());
        // Drops the rising speed that create gave it.
        balloon->velocity = engine::Vec2();
        balloon->setPosition(engine::Vec2(x, y));
    }
    // The list owns the balloon from here; the pointer returned is good until Update erases it.
    Add(balloon);
    return balloon;
}

void BalloonMan::Add(Balloon* balloon) {
    balloon->setVisible(visibleAll);
    balloons.emplace_back(balloon);
}

int BalloonMan::GetBalloonNum(int seat) const {
    return int(std::count_if(balloons.begin(), balloons.end(), [seat](const auto& b) { return b->seat == seat; }));
}

void BalloonMan::Touched(const engine::Vec2& point) {
    for (const auto& balloon : balloons) {
        // The first match in creation order wins, so where several overlap the oldest is
        // collected, not the nearest.
        if (balloon->IsFloating() && (balloon->position - point).lengthSquared() < TOUCH_RANGE_SQ) {
            balloon->Touched();
            return;
        }
    }
}

bool BalloonMan::IsBusy() const {
    // GameMan opens no queued popup while this holds. It ends in the Update that finds the flight
    // over, which also erases the balloon.
    return std::any_of(balloons.begin(), balloons.end(),
                       [](const auto& b) { return b->state == Balloon::STATE_COLLECTED; });
}

int BalloonMan::getNewBalloonId(int guestId) const {
    for (const auto& balloon : balloons) {
        // Matches by the complaint's guest, not by seat, and looks at balloons in flight too.
        if (balloon->complaint.characterId == guestId && NeverCollected(balloon->complaint.id)) {
            return balloon->complaint.id;
        }
    }
    return -1;
}

bool BalloonMan::IsNewEndingBalloonId() const {
    return std::any_of(balloons.begin(), balloons.end(), [](const auto& b) {
        return NeverCollected(b->complaint.id) && GameSystemData::isEndingGuchiId(b->complaint.id);
    });
}

void BalloonMan::ClearAll(int guestId) {
    // Balloons already flying off were collected once; collecting them again would bill twice.
    for (const auto& balloon : balloons) {
        // Touched changes the balloon's state but does not take it off the list, so the loop can
        // go on; Update erases it after its flight.
        if (balloon->IsFloating() && balloon->complaint.characterId == guestId) balloon->Touched();
    }
}

void BalloonMan::SetVisibleAll(bool visible) {
    // Remembered for Add, so that a balloon made while the others are hidden starts hidden too.
    visibleAll = visible;
    for (const auto& balloon : balloons) balloon->setVisible(visible);
}

std::map<int, GuchiDTO> BalloonMan::GetBalloonDataArray(int guestId) {
    return GuchiDAO::getGuchiChara(guestId);
}

GuchiDTO BalloonMan::GetBalloonData(int complaintId) {
    return GuchiDAO::getGuchi(complaintId);
}
