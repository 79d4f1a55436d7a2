// One complaint balloon: its picture and text drifting in the box above the
// counter, withering after twelve hours, flying off when collected.
#pragma once

#include "data/GuchiDTO.h"

class Balloon {
public:
    virtual ~Balloon() = default;

    GuchiDTO complaint;   // the complaint shown
    int seat = 0;         // seat of the guest who voiced it
};
