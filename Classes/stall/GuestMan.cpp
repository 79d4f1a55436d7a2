/*
 * Seats guests in the stall, steps them through time and draws who comes next. Update cuts a frame
 * into slices; each Step runs the arrival timer, may seat one guest through the lottery, then
 * updates the seated guests and drops the finished ones. A settled stall skips its whole slices
 * through Wait instead. The player record mirrors which character sits where, so Init can rebuild
 * the seats from it. PotLeft ties the parts together: it subtracts the time already played in this
 * frame, which decides whether anyone still comes.
 */
#include "stall/GuestMan.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "monetization/Zelmanager.h"
#include "stall/Guest.h"
#include "stall/StallServices.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace {

const engine::Color3B DARK(64, 64, 64);

PlayerRecordData& record() {
    return PlayerRecord::getInstance()->data;
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Constructor and destructor stay out of the header: destroying a unique_ptr<Guest> needs the
// complete Guest type, which the header only forward-declares.
GuestMan::GuestMan() = default;

GuestMan::~GuestMan() {
    Destroy();
}

// Only the seats come from the record; recentGuests and arrivalTimer are left as they are.
void GuestMan::Init() {
    PlayerRecordData& r = record();
    const std::vector<int>& cast = GameSystemData::getGuestAllIds();
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const int id = r.characterId[size_t(seat)];
        if (id == -1) continue;
        const int status = r.status[size_t(seat)];
        if (!contains(cast, id) || status < Guest::STATUS_FADE_IN || status > Guest::STATUS_ENDING) {
            engine::logWarning("GuestMan: seat %d holds character %d in status %d, which the game does not know; the "
                               "seat is emptied",
                               seat, id, status);
            r.characterId[size_t(seat)] = -1;
            r.status[size_t(seat)] = Guest::STATUS_GONE;
            continue;
        }
        seats[size_t(seat)] = std::make_unique<Guest>(id, seat);
        seats[size_t(seat)]->SetStatus(status);
    }
}

void GuestMan::Destroy() {
    for (auto& guest : seats) guest.reset();
}

// --- Frame ---------------------------------------------------------------------------

void GuestMan::Update(double dt, bool fever) {
    double left = dt;
    played = 0;
    while (left > 0) {
        // With dt = 25, a settled stall skips two slices (left 5, played 20) and then steps the
        // last 5 s; an unsettled one steps 10, 10 and 5.
        if (left >= SLICE_SECONDS && IsSettled(SLICE_SECONDS, fever)) {
            // The whole slices left: left - 10 k and 10 k are exact, as the slices' sums are.
            auto slices = static_cast<long long>(left / SLICE_SECONDS);
            while (double(slices + 1) * SLICE_SECONDS <= left) ++slices;
            while (double(slices) * SLICE_SECONDS > left) --slices;
            Wait(slices, SLICE_SECONDS);
            left -= double(slices) * SLICE_SECONDS;
            played += double(slices) * SLICE_SECONDS;
            if (!(left > 0)) break;
        }
        const double slice = std::min(left, double(SLICE_SECONDS));
        Step(slice, fever);
        left -= slice;
        // Added after Step, so that PotLeft shows the slice the pot as it stood at its start.
        played += slice;
    }
    // Outside Update, PotLeft must read the record's whole pot again.
    played = 0;
}

bool GuestMan::IsSettled(double slice, bool fever) const {
    if (fever || Zelmanager::getInstance()->balloonBurst) return false;
    for (const auto& guest : seats) {
        // An empty seat is settled only with an empty pot. As played only grows during an Update,
        // the later slices find the pot empty too.
        if (guest ? !guest->IsWaiting() : PotLeft() > 0) return false;
    }
    // Step's arrival timer, unchanged by the slice: 0 at full seats, or back where it was after
    // an attempt (which an empty pot makes a no-op).
    if (!AnySeatEmpty()) return arrivalTimer == 0;
    const double timer = arrivalTimer + slice;
    // A timer of 5 goes to 15 and back to 5, so it is settled. A timer of 0 only reaches 10, which
    // is not above the interval, so one more slice must be stepped first.
    return timer > GUEST_APPEAR_INTERVAL && timer - GUEST_APPEAR_INTERVAL == arrivalTimer;
}

// Leaves arrivalTimer alone, because IsSettled has shown that a slice returns it to the same
// value.
void GuestMan::Wait(long long slices, double slice) {
    for (auto& guest : seats) {
        if (guest) guest->Wait(slices, slice);
    }
}

bool GuestMan::AnySeatEmpty() const {
    return std::any_of(seats.begin(), seats.end(), [](const auto& guest) { return !guest; });
}

void GuestMan::Step(double slice, bool fever) {
    arrivalTimer += slice;
    if (!AnySeatEmpty()) {
        arrivalTimer = 0;   // the next guest comes 10 s after a seat frees up
    } else if (arrivalTimer > GUEST_APPEAR_INTERVAL) {
        // Subtracting keeps the time past the interval: 15 leaves 5 toward the next attempt.
        arrivalTimer -= GUEST_APPEAR_INTERVAL;
        SeatArrival();
    }
    // A guest seated just above already lives through this slice.
    for (auto& guest : seats) {
        if (!guest) continue;
        guest->Update(slice, fever);
        if (guest->IsTerm()) guest.reset();
    }
}

void GuestMan::SeatArrival() {
    // Nobody comes to an empty pot: no seat order is drawn either, so that waiting out an empty
    // pot takes nothing from the chance the stall plays on with.
    if (PotLeft() <= 0) return;
    std::vector<int> emptySeats;   // seat numbers 1..3
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!seats[size_t(seat)]) emptySeats.push_back(seat + 1);
    }
    StallServices* game = StallServices::GetInstance();
    // Shuffles from the back: three empty seats take two draws, a single one takes none.
    for (size_t i = emptySeats.size(); i > 1; --i) std::swap(emptySeats[i - 1], emptySeats[size_t(game->Range(0, int(i)))]);
    for (int seatNumber : emptySeats) {
        const int id = GetAppearGuestNumber(seatNumber);
        // A failed draw moves on to the next empty seat, so one attempt can run the lottery once
        // per empty seat but seats at most one guest.
        if (id == -1) continue;
        recentGuests.push_front(id);
        // The newest is at the front, so the cut drops the oldest.
        if (recentGuests.size() > RECENT_GUESTS) recentGuests.resize(RECENT_GUESTS);
        const int seat = seatNumber - 1;
        seats[size_t(seat)] = std::make_unique<Guest>(id, seat);
        seats[size_t(seat)]->InitSeat();
        record().characterId[size_t(seat)] = id;
        return;
    }
}

// --- Lottery -------------------------------------------------------------------------

int GuestMan::GetAppearGuestNumber(int) {
    if (PotLeft() <= 0) return -1;   // nobody comes to an empty pot
    const std::vector<int> potFoods = StallServices::PotFoods();
    std::vector<int> candidates;
    for (int id : GameSystemData::getGuestAllIds()) {
        if (IsCandidate(id, potFoods)) candidates.push_back(id);
    }
    if (candidates.empty()) return -1;
    const int drawn = DrawWeighted(candidates);
    const auto recent = std::find(recentGuests.begin(), recentGuests.end(), drawn);
    if (recent != recentGuests.end()) {
        recentGuests.erase(recent);   // this attempt fails; the guest may come next time
        return -1;
    }
    return drawn;
}

bool GuestMan::IsCandidate(int id, const std::vector<int>& potFoods) const {
    PlayerRecordData& r = record();
    // This also keeps zero and negative weights out of DrawWeighted.
    if (GameSystemData::getGuestWeight(id) <= 0) return false;
    // A guest whose story has ended rests until the main ending, unless it is meant to return.
    if (r.endingFlag[id] && !r.endApplied && !GameSystemData::getIsAdviseRevisit(id)) return false;
    // Only the candidate's own list counts; it starts with its own id, so a seated guest never qualifies.
    for (int ng : GameSystemData::getGuestNgIds(id)) {
        // A guest fading out still counts, since its seat is held until Step drops it.
        if (IsGuestExist(ng)) return false;
    }
    for (int food : GameSystemData::getGuestFavFoodIds(id)) {
        if (contains(potFoods, food)) return true;
    }
    // The random number is drawn only for a met guest without a favourite in the pot; 1, 2 or 3
    // lets it in.
    return r.regular[id] >= 0 && engine::randomInt(1, 10) <= KNOWN_GUEST_CHANCE;
}

// Needs at least one candidate. Weights 1 and 3 give chances of 25 % and 75 %.
int GuestMan::DrawWeighted(const std::vector<int>& candidates) {
    std::vector<int> weights;
    for (int id : candidates) weights.push_back(GameSystemData::getGuestWeight(id));
    std::discrete_distribution<size_t> draw(weights.begin(), weights.end());
    if (seededLottery) return candidates[draw(*seededLottery)];
    std::mt19937 fresh(std::random_device("default")());
    return candidates[draw(fresh)];
}

void GuestMan::SeedLottery(uint32_t seed) {
    // Seeding again restarts the sequence.
    seededLottery.emplace(seed);
}

double GuestMan::PotLeft() const {
    // Can fall below zero: a balance of 25 reads 5 after 20 s and -5 after 30 s, hence the
    // callers' tests against <= 0.
    return record().foodBalance - played;
}

// --- Seats ---------------------------------------------------------------------------

Guest* GuestMan::GetGuest(int seat) const {
    if (seat < 0 || seat >= SEAT_COUNT) return nullptr;
    return seats[size_t(seat)].get();
}

// The record's seat is freed at once, but the Guest object stays in seats until a Step finds it
// finished, so GetGuest still returns it meanwhile.
void GuestMan::Exit(int seat) {
    Guest* guest = GetGuest(seat);
    if (!guest) return;
    guest->Exit();
    record().characterId[size_t(seat)] = -1;
}

bool GuestMan::IsGuestExist(int id) const {
    return std::any_of(seats.begin(), seats.end(), [id](const auto& guest) { return guest && guest->id == id; });
}

void GuestMan::ChangeColor(bool dark, int exceptSeat) {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        Guest* guest = seats[size_t(seat)].get();
        // The excepted seat keeps its present colour when restoring too; a number outside 0..2
        // excepts nobody.
        if (!guest || seat == exceptSeat || !guest->GetSprite()) continue;
        guest->GetSprite()->setColor(dark ? DARK : engine::Color3B::WHITE);
    }
}

std::vector<int> GuestMan::GetFavoriteFood(int id) {
    return GameSystemData::getGuestFavFoodIds(id);
}
