// Where the program's log lines go: every line into "log.txt" in the writable
// directory (engine::LogFile: bounded, the previous run's kept as
// "log.1.txt"), each with its time and, above INFO, its level; to the
// terminal (stderr) the warnings and errors as they are, or every line when
// verbose. Lines logged before the file opens are held and written first.
// A file that cannot be written costs one terminal line, never the game.
#pragma once

#include "engine/Log.h"
#include "engine/LogFile.h"

#include <mutex>
#include <string>
#include <vector>

namespace desktop {

class ProgramLog {
public:
    static constexpr const char* FILE_NAME = "log.txt";

    /// Becomes the engine's log sink.
    explicit ProgramLog(bool verbose);
    /// The engine logs to stderr again.
    ~ProgramLog();
    ProgramLog(const ProgramLog&) = delete;
    ProgramLog& operator=(const ProgramLog&) = delete;

    /// Opens FILE_NAME in `directory` (a path ending in a separator) and writes the held lines
    /// into it; false when it cannot, and from then on the lines go to the terminal only.
    bool openFile(const std::string& directory);
    /// For the start line: "log in PATH", or why there is no log file.
    std::string whereTheLogGoes();

private:
    static constexpr size_t MAX_HELD = 10000;   // lines kept for the file before it opens

    void write(engine::LogLevel level, const std::string& line);   // the sink
    /// Writes a file line; after a failed write, says once on the terminal that the file stopped.
    void writeToFile(const std::string& fileLine);   // caller holds mutex

    std::mutex mutex;                  // guards what follows (the sink runs on any thread)
    const bool verbose;                // every line to the terminal
    engine::LogFile file;
    bool fileTried = false;            // openFile was called
    std::vector<std::string> held;     // file lines logged before openFile
};

}  // namespace desktop
