// One character seated in one seat for one visit: voicing complaints while
// the pot has oden, changing mood every ten complaints, asking to pay when
// done, and the picture and text helpers of the guest book and the windows.
#pragma once

#include "data/GuchiDTO.h"

class Guest {
public:
    Guest(int id, int seat);
    virtual ~Guest() = default;

    /// A balloon of this guest was collected; `fresh` is false for a withered one.
    void CollectBalloon(const GuchiDTO& complaint, bool fresh);

    int id;     // character id
    int seat;   // 0..2
};
