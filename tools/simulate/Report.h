// What a simulated run leaves in its output folder: days.csv (one row per
// day), summary.txt (when each food, guest and ending was first seen) and
// progress.png (money, foods and endings over the days).
#pragma once

#include "Simulation.h"

#include <string>
#include <vector>

struct RunInfo {
    std::string player;
    uint32_t seed = 0;
    int days = 0;
    int errorLines = 0;    // log lines naming an error or exception
    int moneyDrops = 0;
};

/// Writes `dir`/days.csv; false when it cannot be written.
bool writeDays(const std::string& dir, const std::vector<DayRow>& rows);
/// Writes `dir`/summary.txt; false when it cannot be written.
bool writeSummary(const std::string& dir, const RunInfo& info, const Milestones& seen);
/// Draws `dir`/progress.png; false when it cannot be written.
bool drawProgress(const std::string& dir, const RunInfo& info, const std::vector<DayRow>& rows, const Milestones& seen);
/// One line of runs.csv: seed, last food day, guest endings, main ending day, stuck day (0: none).
std::string runLine(const RunInfo& info, const Milestones& seen);
