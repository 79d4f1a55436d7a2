#include "stall/GuestMan.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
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

GuestMan::GuestMan() = default;

GuestMan::~GuestMan() {
    Destroy();
}

void GuestMan::Init() {
    PlayerRecordData& r = record();
    const std::vector<int>& cast = GameSystemData::getGuestAllIds();
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const int id = r.characterId[size_t(seat)];
        if (id == -1) continue;
        const int status = r.status[size_t(seat)];
        if (!contains(cast, id) || status < Guest::STATUS_FADE_IN || status > Guest::STATUS_ENDING) {
            engine::log("GuestMan: seat %d holds character %d in status %d, which the game does not know; the seat is "
                        "emptied",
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

void GuestMan::Update(float dt, bool fever) {
    // Counted in double: a float remainder stops shrinking once it is years long.
    double left = dt;
    played = 0;
    while (left > 0) {
        const float slice = float(std::min(left, double(SLICE_SECONDS)));
        Step(slice, fever);
        left -= double(slice);
        played += double(slice);
    }
    played = 0;
}

void GuestMan::Step(float slice, bool fever) {
    arrivalTimer += slice;
    const bool anyEmpty = std::any_of(seats.begin(), seats.end(), [](const auto& guest) { return !guest; });
    if (!anyEmpty) {
        arrivalTimer = 0;   // the next guest comes 10 s after a seat frees up
    } else if (arrivalTimer > GUEST_APPEAR_INTERVAL) {
        arrivalTimer -= GUEST_APPEAR_INTERVAL;
        SeatArrival();
    }
    for (auto& guest : seats) {
        if (!guest) continue;
        guest->Update(slice, fever);
        if (guest->IsTerm()) guest.reset();
    }
}

void GuestMan::SeatArrival() {
    std::vector<int> emptySeats;   // seat numbers 1..3
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!seats[size_t(seat)]) emptySeats.push_back(seat + 1);
    }
    StallServices* game = StallServices::GetInstance();
    for (size_t i = emptySeats.size(); i > 1; --i) std::swap(emptySeats[i - 1], emptySeats[size_t(game->Range(0, int(i)))]);
    for (int seatNumber : emptySeats) {
        const int id = GetAppearGuestNumber(seatNumber);
        if (id == -1) continue;
        recentGuests.push_front(id);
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
    if (GameSystemData::getGuestWeight(id) <= 0) return false;
    // A guest whose story has ended rests until the main ending, unless it is meant to return.
    if (r.endingFlag[id] && !r.endApplied && !GameSystemData::getIsAdviseRevisit(id)) return false;
    // Only the candidate's own list counts; it starts with its own id, so a seated guest never qualifies.
    for (int ng : GameSystemData::getGuestNgIds(id)) {
        if (IsGuestExist(ng)) return false;
    }
    for (int food : GameSystemData::getGuestFavFoodIds(id)) {
        if (contains(potFoods, food)) return true;
    }
    return r.regular[id] >= 0 && engine::randomInt(1, 10) <= KNOWN_GUEST_CHANCE;
}

int GuestMan::DrawWeighted(const std::vector<int>& candidates) {
    std::vector<int> weights;
    for (int id : candidates) weights.push_back(GameSystemData::getGuestWeight(id));
    std::discrete_distribution<size_t> draw(weights.begin(), weights.end());
    if (seededLottery) return candidates[draw(*seededLottery)];
    std::mt19937 fresh(std::random_device("default")());
    return candidates[draw(fresh)];
}

void GuestMan::SeedLottery(uint32_t seed) {
    seededLottery.emplace(seed);
}

float GuestMan::PotLeft() const {
    return float(double(record().foodBalance) - played);
}

// --- Seats ---------------------------------------------------------------------------

Guest* GuestMan::GetGuest(int seat) const {
    if (seat < 0 || seat >= SEAT_COUNT) return nullptr;
    return seats[size_t(seat)].get();
}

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
        if (!guest || seat == exceptSeat || !guest->GetSprite()) continue;
        guest->GetSprite()->setColor(dark ? DARK : engine::Color3B::WHITE);
    }
}

std::vector<int> GuestMan::GetFavoriteFood(int id) {
    return GameSystemData::getGuestFavFoodIds(id);
}
