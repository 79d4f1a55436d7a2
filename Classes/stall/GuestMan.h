// The stall's three seats: restoring seated guests, the arrival lottery and
// the guests' own steps. Seats are 0 (middle), 1 (left), 2 (right).
//
// Time is played in slices of at most 10 s, so that a long absence credited
// in one frame plays out as guests arriving, voicing complaints and leaving.
// Within one frame the pot is drained only after the guests have run; the
// slices see the pot as it stands at their own start (PotLeft).
//
// Once the stall is settled (no rush or balloon burst, every seated guest
// waiting, every empty seat facing an empty pot, the arrival timer where the
// slices leave it), a slice changes nothing but the clocks: the rest of the
// whole slices are then taken in one step that leaves every clock where they
// would have, so that an absence of any length costs a few hours of slices.
//
// Chance: the seat order and the per-guest quantities come from GameMan::Range,
// the 30 % chance of a known guest from the engine's random source, and the
// weighted draw from a Mersenne Twister seeded from the system for each draw
// (SeedLottery makes it one repeatable sequence instead).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class Guest;

class GuestMan {
public:
    static constexpr float GUEST_APPEAR_INTERVAL = 10.0f;   // s between arrival attempts
    static constexpr float FIRST_ARRIVAL_TIMER = 5.0f;      // the first attempt comes after 5 s
    static constexpr float SLICE_SECONDS = 10.0f;           // longest step of the guests
    static constexpr int SEAT_COUNT = 3;
    static constexpr size_t RECENT_GUESTS = 3;              // arrivals remembered
    static constexpr int KNOWN_GUEST_CHANCE = 3;            // in 10: a met guest comes without its food

    GuestMan();
    virtual ~GuestMan();
    GuestMan(const GuestMan&) = delete;
    GuestMan& operator=(const GuestMan&) = delete;

    /// Restores the guests the player record has seated (during GameMan::Setup).
    void Init();
    /// Deletes every seated guest; the seats become empty.
    void Destroy();
    /// Advances arrivals and seated guests by `dt` seconds; `fever` is a guest rush.
    void Update(double dt, bool fever);
    /// One lottery draw for seat number `seatNumber` (1..3, which does not sway it): a guest
    /// id, or -1 (empty pot, no candidate, or a recent guest drawn).
    int GetAppearGuestNumber(int seatNumber);
    /// The guest in `seat` (0..2), or null.
    Guest* GetGuest(int seat) const;
    /// Starts the fade-out of the guest in `seat` and frees the seat in the player record.
    void Exit(int seat);
    /// True when some seat holds guest `id`.
    bool IsGuestExist(int id) const;
    /// Darkens (or restores) every seated guest's picture but the one in `exceptSeat`.
    void ChangeColor(bool dark, int exceptSeat);
    /// The favourite food ids of guest `id`.
    static std::vector<int> GetFavoriteFood(int id);
    /// Seconds of oden left at the start of the slice being played (the record's pot outside
    /// Update).
    double PotLeft() const;
    /// Seconds of this Update's time played before the slice being played (0 outside Update).
    double SlicedBefore() const { return played; }
    /// Draws the weighted lottery from one generator started at `seed` (repeatable runs).
    void SeedLottery(uint32_t seed);

    std::array<std::unique_ptr<Guest>, SEAT_COUNT> seats;   // null = empty
    std::deque<int> recentGuests;                          // newest first, at most three
    double arrivalTimer = FIRST_ARRIVAL_TIMER;             // s toward the next attempt

private:
    void Step(double slice, bool fever);
    /// True when a slice of `slice` seconds would change nothing but the clocks (see above).
    bool IsSettled(double slice, bool fever) const;
    /// Takes `slices` slices of `slice` seconds of a settled stall at once.
    void Wait(long long slices, double slice);
    bool AnySeatEmpty() const;
    void SeatArrival();
    bool IsCandidate(int id, const std::vector<int>& potFoods) const;
    int DrawWeighted(const std::vector<int>& candidates);

    double played = 0;                           // s of this Update's time already sliced
    std::optional<std::mt19937> seededLottery;   // set by SeedLottery
};
