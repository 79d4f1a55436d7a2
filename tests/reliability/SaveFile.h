// Looks at a save file from outside the game, with a connection of its own:
// whether SQLite finds it whole, and its rows as text, so that two saves can
// be told apart or found equal.
#pragma once

#include <string>
#include <vector>

namespace savefile {

/// The result of "pragma integrity_check" on the file at `path` ("ok" when whole).
std::string integrity(const std::string& path);
/// Every row of the save tables, table by table in row order, one line each; "" when the file
/// holds no save tables.
std::string dump(const std::string& path);
/// The save tables as dump() gives them after `statements` run on an empty database with the
/// tables of the file at `schemaOf`; what failed when they cannot.
std::string replayed(const std::string& schemaOf, const std::vector<std::string>& statements);
/// "table: column column ...", one line per table in name order; "" when the file has none.
std::string shape(const std::string& path);
/// What a player has gained, as a save holds it.
struct Progress {
    long long money = 0;
    long long foodLevel = 0;
    long long guestsMet = 0;     // characters with regular points (not -1)
    long long collected = 0;     // balloons collected, over every complaint
    /// True when any part is below that of `before`.
    bool below(const Progress& before) const;
};
/// The progress in the save at `path` (all 0 when it holds none).
Progress progress(const std::string& path);
/// system.last_time of the save at `path` (0 when there is none).
double lastTime(const std::string& path);
/// Files in `dir` (ending in '/') named "user.db.*" other than the companions "-wal", "-shm",
/// "-journal": saves the game moved aside.
int setAside(const std::string& dir);
/// Prints "[figure] NAME COUNT" for the soak's totals.
void figure(const char* name, long long count);

}  // namespace savefile
