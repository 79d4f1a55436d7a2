// A key-value settings store persisted in the writable directory.
//
// Loaded on first use from `<writable path>settings.txt`; a missing file gives
// an empty store, an unreadable or corrupt one an empty store and one log line
// (the next flush replaces it). A file above MAX_FILE_BYTES is not read: it is
// renamed to `settings.txt.bad` (one log line) and the store starts empty.
// Setters only mark the store dirty; flush() writes it atomically, and
// destroyInstance flushes too, so the app flushes when it goes to the
// background. requestFlush() defers the write to the end of the director's
// frame, so that many requests in a frame cost one write. Values keep their
// exact bits: floats and doubles are written with enough digits to read back
// unchanged. Safe from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace engine {

class Settings {
public:
    /// The largest file the store reads, in bytes (what the game keeps needs a few hundred).
    static constexpr unsigned long MAX_FILE_BYTES = 1u << 20;

    static Settings* getInstance();
    /// Flushes pending changes and deletes the store; the next getInstance reads the file again.
    static void destroyInstance();

    /// Each getter returns `defaultValue` for a missing key, and for a value of another
    /// type (with a log line naming the key).
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntForKey(const std::string& key, int defaultValue = 0);
    /// Reads a value stored by either integer setter.
    std::int64_t getInt64ForKey(const std::string& key, std::int64_t defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0);
    double getDoubleForKey(const std::string& key, double defaultValue = 0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntForKey(const std::string& key, int value);
    void setInt64ForKey(const std::string& key, std::int64_t value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    /// Writes pending changes (nothing when none); false and one log line when the write fails,
    /// in which case the old file is untouched and the changes stay pending.
    bool flush();
    /// Asks for a flush at the end of the director's current (or next) frame; any number of
    /// requests before it write once.
    void requestFlush();
    /// The end of a frame: flushes when a flush was requested (nothing while no store exists).
    /// Main thread; the director calls it.
    static void flushIfRequested();
    /// The file the store reads and writes.
    std::string getFilePath();

private:
    Settings() = default;
    ~Settings() = default;
    void loadIfNeeded();                                  // caller holds mutex
    /// Renames the oversized file to "<file>.bad", with a log line; caller holds mutex.
    void setAside(unsigned long long bytes);
    const std::string* find(const std::string& key);      // caller holds mutex
    /// The integer stored at `key` when it lies in min .. max; else `defaultValue` (with a
    /// log line naming `type` when the key is present).
    std::int64_t getInteger(const std::string& key, std::int64_t min, std::int64_t max, std::int64_t defaultValue,
                            const char* type);
    void set(const std::string& key, std::string value);

    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;                        // changes not yet written
    bool flushRequested = false;               // flush at the end of the frame
    std::string filePath;                      // fixed at load time
    std::map<std::string, std::string> values; // every value kept as its text
};

}  // namespace engine
