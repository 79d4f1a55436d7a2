// The complaint balloons floating above the counter (at most 30): restoring
// them from the player record, their motion, collecting them by touch, and
// the questions the guests and the owner events ask about them.
#pragma once

#include "data/GuchiDTO.h"

#include "engine/Math.h"

#include <map>
#include <memory>
#include <vector>

class Balloon;

class BalloonMan {
public:
    static constexpr int MAX_BALLOONS = 30;

    BalloonMan();
    virtual ~BalloonMan();
    BalloonMan(const BalloonMan&) = delete;
    BalloonMan& operator=(const BalloonMan&) = delete;

    /// Restores the balloons saved in the player record (during GameMan::Setup).
    void Init();
    /// Moves, saves and retires balloons by `dt` seconds.
    void Update(double dt);
    /// True while fewer than MAX_BALLOONS balloons (of any state) exist.
    bool CanAddText() const;
    /// A new balloon of the guest in `seat` showing `complaint`, `initialAge` seconds old
    /// (not 0: placed at a random point of the box, at rest); nullptr while MAX_BALLOONS exist.
    Balloon* AddText(int seat, const GuchiDTO& complaint, double initialAge);
    /// Takes ownership of `balloon`, shown or hidden as SetVisibleAll last said.
    void Add(Balloon* balloon);
    /// Balloons of any state whose guest sits in `seat`.
    int GetBalloonNum(int seat) const;
    /// Collects at most one floating balloon near `point` (game-manager space).
    void Touched(const engine::Vec2& point);
    /// True while a collected balloon is still flying off (holds the window queue back).
    bool IsBusy() const;
    /// The complaint id of the first balloon of guest `guestId` never collected before; -1 none.
    int getNewBalloonId(int guestId) const;
    /// True when some balloon shows an ending complaint never collected before.
    bool IsNewEndingBalloonId() const;
    /// Collects every balloon of guest `guestId` as if touched.
    void ClearAll(int guestId);
    /// Shows or hides every balloon, and those added until the next call.
    void SetVisibleAll(bool visible);

    /// Every complaint of guest `guestId` by complaint id.
    static std::map<int, GuchiDTO> GetBalloonDataArray(int guestId);
    /// The complaint `complaintId`.
    static GuchiDTO GetBalloonData(int complaintId);

    std::vector<std::unique_ptr<Balloon>> balloons;   // in creation order
    float repelRangeSq = 4096;                        // squared distance of the neighbour push

private:
    bool visibleAll = true;   // SetVisibleAll's last word: new balloons take it

    /// Writes the floating balloons into the player record's slots and pushes close pairs apart.
    void SaveAndRepel();
    /// Pushes two floating balloons closer than the push range apart (velocities only).
    void Repel(Balloon& a, Balloon& b) const;
};
