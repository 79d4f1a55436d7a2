// The endings of the master database.
#pragma once

#include "data/EndingDTO.h"

class EndingDAO {
public:
    /// The ending; defaults when there is no such id.
    static EndingDTO getEnding(int id);
    /// The first ending of that kind (1 opening, 2 main ending); 0 when there is none.
    static int getEndingMainEndId(int mainEnd);
};
