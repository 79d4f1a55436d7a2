// A key-value settings store persisted in the writable directory.
//
// Loaded on first use from `<writable path>settings.txt`; a missing file gives
// an empty store, an unreadable or corrupt one an empty store and one log line
// (the next flush replaces it). Setters only mark the store dirty; flush()
// writes it atomically, and destroyInstance flushes too, so the app flushes
// when it goes to the background. Values keep their exact bits: floats and
// doubles are written with enough digits to read back unchanged. Safe from any
// thread.
#pragma once

#include <map>
#include <mutex>
#include <string>

namespace engine {

class Settings {
public:
    static Settings* getInstance();
    /// Flushes pending changes and deletes the store; the next getInstance reads the file again.
    static void destroyInstance();

    /// Each getter returns `defaultValue` for a missing key, and for a value of another
    /// type (with a log line naming the key).
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0);
    double getDoubleForKey(const std::string& key, double defaultValue = 0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    /// Writes pending changes (nothing when none); false and one log line when the write fails,
    /// in which case the old file is untouched and the changes stay pending.
    bool flush();
    /// The file the store reads and writes.
    std::string getFilePath();

private:
    Settings() = default;
    ~Settings() = default;
    void loadIfNeeded();                                  // caller holds mutex
    const std::string* find(const std::string& key);      // caller holds mutex
    void set(const std::string& key, std::string value);

    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;                        // changes not yet written
    std::string filePath;                      // fixed at load time
    std::map<std::string, std::string> values; // every value kept as its text
};

}  // namespace engine
