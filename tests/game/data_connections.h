// The database connections as a launch ends them, for tests that change the
// files between two launches.
#pragma once

#include "data/MasterDB.h"
#include "data/UserDB.h"

/// Closes both connections; the next query opens the files as they are then.
inline void closeConnections() {
    MasterDB::closeIfOpen();
    UserDB::closeIfOpen();
}
