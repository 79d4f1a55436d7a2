// The stall simulator: weeks of play in seconds. Runs the real game core
// headless for a number of days with a simulated player, seeded, and writes
// days.csv, summary.txt and progress.png; with --runs, K seeds at once, one
// process each, and runs.csv over them.

#include "Player.h"
#include "Report.h"
#include "SimStall.h"
#include "Simulation.h"
#include "temp_dir.h"

#include "platform/AssetNames.h"

#include "engine/Log.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr double DAY_ZERO = 1700006400;   // a midnight (UTC): day 1 starts here

struct Options {
    int days = 30;
    uint32_t seed = 1;
    std::string player = "casual";
    std::string out = "simulation";
    std::string language = ODEN_LANGUAGE;
    int runs = 1;
};

void usage(FILE* to) {
    std::fprintf(to,
                 "usage: simulate [--days N] [--seed S] [--player P] [--out DIR] [--language L] [--runs K]\n"
                 "  --days N       days to play (default 30)\n"
                 "  --seed S       seed of the stall's chance and the player's plans (default 1)\n"
                 "  --player P     %s (default casual)\n"
                 "  --out DIR      output folder (default ./simulation)\n"
                 "  --language L   the content of that language: jp, cn, tw, kr, en or th (default %s)\n"
                 "  --runs K       K seeds from S on, in parallel; each in DIR/seed-N, with DIR/runs.csv\n",
                 playerNames(), ODEN_LANGUAGE);
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            usage(stdout);
            std::exit(0);
        }
        if (i + 1 == argc) return false;
        const std::string value = argv[++i];
        try {
            if (arg == "--days") o.days = std::stoi(value);
            else if (arg == "--seed") o.seed = uint32_t(std::stoul(value));
            else if (arg == "--player") o.player = value;
            else if (arg == "--out") o.out = value;
            else if (arg == "--language") o.language = value;
            else if (arg == "--runs") o.runs = std::stoi(value);
            else return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    const auto& languages = asset_names::LANGUAGES;
    const bool known = std::find(languages.begin(), languages.end(), o.language) != languages.end();
    return o.days > 0 && o.runs > 0 && makePlayer(o.player) && known;
}

// The build's tree for its own language; the other languages' beside it (asset-check/).
std::string assetTree(const std::string& language) {
    if (language == ODEN_LANGUAGE) return ODEN_ASSET_DIR;
    return (fs::path(ODEN_ASSET_DIR).parent_path() / "asset-check" / language).string();
}

// The base of the save's scratch folder: memory where there is some, since the stall saves
// every second and a disk's flushes would take most of a run's time.
fs::path scratchBase() {
    return fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
}

// One seeded run into `dir`; returns the process exit code.
int runOne(const Options& o, uint32_t seed, const std::string& dir) {
    fs::create_directories(dir);
    const TempDir scratch("oden-simulate", scratchBase());
    const std::string& save = scratch.path();
    if (save.empty()) {
        std::fprintf(stderr, "simulate: cannot make a folder for the save\n");
        return 1;
    }
    std::ofstream logFile(dir + "/log.txt");
    std::mutex logLock;
    int errorLines = 0;
    engine::setLogSink([&](engine::LogLevel, const std::string& line) {
        std::lock_guard<std::mutex> lock(logLock);
        logFile << line << '\n';
        if (namesAFault(line)) ++errorLines;
    });
    RunInfo info{o.player, seed, o.days};
    std::vector<DayRow> rows;
    Milestones seen;
    {
        SimStall stall(fs::absolute(assetTree(o.language)).string(), save + "/", seed, DAY_ZERO);
        if (!stall.open()) {
            std::fprintf(stderr, "simulate: the stall did not open (see %s/log.txt)\n", dir.c_str());
            return 1;
        }
        auto player = makePlayer(o.player);
        Simulation simulation(stall, *player, DAY_ZERO, seed);
        rows = simulation.run(o.days);
        seen = simulation.milestones();
        info.moneyDrops = simulation.moneyDrops();
    }
    engine::setLogSink({});
    info.errorLines = errorLines;
    // The save the run ended with, for a look with any SQLite tool.
    std::error_code failed;
    fs::remove_all(dir + "/save", failed);
    fs::copy(save, dir + "/save", fs::copy_options::recursive, failed);
    if (failed) std::fprintf(stderr, "simulate: the save was not kept: %s\n", failed.message().c_str());
    const bool written = writeDays(dir, rows) && writeSummary(dir, info, seen) && drawProgress(dir, info, rows, seen);
    std::ofstream(dir + "/run.csv") << runLine(info, seen) << '\n';
    if (!written) std::fprintf(stderr, "simulate: cannot write into %s\n", dir.c_str());
    return written ? 0 : 1;
}

// K seeds, each in a child process of its own (the engine's state is per process), as many at
// once as the machine has cores.
int runMany(const Options& o) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    int failed = 0, running = 0;
    const auto reap = [&] {
        int status = 0;
        if (wait(&status) > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) ++failed;
        --running;
    };
    for (int k = 0; k < o.runs; ++k) {
        if (running == int(cores)) reap();
        const uint32_t seed = o.seed + uint32_t(k);
        const pid_t child = fork();
        if (child == 0) _exit(runOne(o, seed, o.out + "/seed-" + std::to_string(seed)));
        if (child < 0) ++failed; else ++running;
    }
    while (running > 0) reap();
    std::ofstream table(o.out + "/runs.csv");
    table << "seed,last_food_day,guest_endings,main_end_day,stuck_from_day\n";
    for (int k = 0; k < o.runs; ++k) {
        std::ifstream line(o.out + "/seed-" + std::to_string(o.seed + uint32_t(k)) + "/run.csv");
        table << line.rdbuf();
    }
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        usage(stderr);
        return 2;
    }
    fs::create_directories(o.out);
    return o.runs == 1 ? runOne(o, o.seed, o.out) : runMany(o);
}
