// The stall's three seats: restoring seated guests, the arrival lottery and
// the guests' own steps. Seats are 0 (middle), 1 (left), 2 (right).
#pragma once

class Guest;

class GuestMan {
public:
    GuestMan() = default;
    virtual ~GuestMan() = default;
    GuestMan(const GuestMan&) = delete;
    GuestMan& operator=(const GuestMan&) = delete;

    /// Restores the guests the player record has seated (during GameMan::Setup).
    void Init();
    /// Advances arrivals and seated guests by `dt` seconds; `fever` is a guest rush.
    void Update(float dt, bool fever);
    /// The guest in `seat` (0..2), or null.
    Guest* GetGuest(int seat) const;
};
