#include "engine/Settings.h"

#include "engine/FileSystemDevice.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace engine {

namespace {

Settings* instance = nullptr;

// File format: the header line, then one `key=value` line per entry, sorted by
// key. Backslash, newline, carriage return and '=' are escaped in both.
const char* const kFileName = "settings.txt";
const std::string kHeader = "#settings 1\n";

// Characters written as a backslash and a code.
constexpr struct {
    char raw;
    char code;
} kEscapes[] = {{'\\', '\\'}, {'\n', 'n'}, {'\r', 'r'}, {'=', '='}};

/// The code written after a backslash for `raw`, or 0 when it is written as it is.
char escapeCode(char raw) {
    for (const auto& e : kEscapes) {
        if (e.raw == raw) return e.code;
    }
    return 0;
}

void appendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        if (const char code = escapeCode(c)) {
            out += '\\';
            out += code;
        } else {
            out += c;
        }
    }
}

/// The character a backslash code stands for; false for an unknown code.
bool unescape(char code, char& raw) {
    for (const auto& e : kEscapes) {
        if (e.code == code) {
            raw = e.raw;
            return true;
        }
    }
    return false;
}

// Escaping leaves a bare '=' only between key and value and a bare newline only at the end of a
// line: key `a=b` with value `c` becomes `a\=b=c`.
std::string serialise(const std::map<std::string, std::string>& values) {
    std::string text = kHeader;
    for (const auto& [key, value] : values) {
        appendEscaped(text, key);
        text += '=';
        appendEscaped(text, value);
        text += '\n';
    }
    return text;
}

/// False for anything the writer could not have produced (the file is then ignored).
bool parse(const std::string& text, std::map<std::string, std::string>& out) {
    if (text.compare(0, kHeader.size(), kHeader) != 0) return false;
    size_t i = kHeader.size();
    while (i < text.size()) {
        std::string key;
        std::string value;
        std::string* field = &key;
        for (;; ++i) {
            if (i >= text.size()) return false;   // a line without its newline: truncated
            const char c = text[i];
            if (c == '\n') {
                ++i;
                break;
            }
            char raw = c;
            if (c == '=') {
                if (field == &value) return false;
                field = &value;
                continue;
            }
            // Steps over the backslash, so an escaped '=' lands in the field as text instead of
            // ending the key.
            if (c == '\\' && (++i >= text.size() || !unescape(text[i], raw))) return false;
            field->push_back(raw);
        }
        // No bare '=' was met on this line; this also refuses a blank line.
        if (field != &value) return false;
        out[key] = value;
    }
    return true;
}

std::string formatNumber(const char* format, double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

void logMismatch(const std::string& key, const std::string& text, const char* type) {
    logWarning("Settings: '%s' holds '%s', not %s; using the default", key.c_str(), text.c_str(), type);
}

}  // namespace

Settings* Settings::getInstance() {
    if (!instance) instance = new Settings();
    return instance;
}

void Settings::destroyInstance() {
    if (!instance) return;
    // Unsaved changes go to the file before the object is deleted; a later getInstance builds a
    // new one that reads the file again.
    instance->flush();
    delete instance;
    instance = nullptr;
}

void Settings::loadIfNeeded() {
    if (loaded) return;
    loaded = true;
    filePath = FileUtils::getInstance()->getWritablePath() + kFileName;

    // The writable directory is always on the local file system.
    PosixFileSystem local;
    if (!local.fileExists(filePath)) {
        std::error_code error;
        if (std::filesystem::exists(filePath, error)) {
            logWarning("Settings: '%s' is not a regular file; starting with defaults", filePath.c_str());
        }
        return;
    }
    std::error_code sizeError;
    const std::uintmax_t bytes = std::filesystem::file_size(filePath, sizeError);
    if (!sizeError && bytes > MAX_FILE_BYTES) {
        setAside(bytes);
        return;
    }
    std::vector<unsigned char> data;
    if (!local.readFile(filePath, data)) {
        logWarning("Settings: cannot read '%s'; starting with defaults", filePath.c_str());
        return;
    }
    if (!parse(std::string(data.begin(), data.end()), values)) {
        values.clear();
        logWarning("Settings: '%s' is corrupt; starting with defaults", filePath.c_str());
    }
}

void Settings::setAside(unsigned long long bytes) {
    const std::string aside = filePath + ".bad";
    std::error_code error;
    std::filesystem::rename(filePath, aside, error);
    if (error) {
        logWarning("Settings: '%s' is %llu bytes, over the %lu a settings file may have, and cannot be renamed to '%s' "
                   "(%s); starting with defaults, the next flush replaces it",
                   filePath.c_str(), bytes, MAX_FILE_BYTES, aside.c_str(), error.message().c_str());
        return;
    }
    logWarning(
        "Settings: '%s' is %llu bytes, over the %lu a settings file may have; kept as '%s', starting with defaults",
        filePath.c_str(), bytes, MAX_FILE_BYTES, aside.c_str());
}

// To be called with the mutex held, as it does not take it itself. The pointer leads into the map,
// so it is to be used before the lock is released.
const std::string* Settings::find(const std::string& key) {
    loadIfNeeded();
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(mutex);
    const std::string* text = find(key);
    if (!text) return defaultValue;
    if (*text == "true") return true;
    if (*text == "false") return false;
    logMismatch(key, *text, "a bool");
    return defaultValue;
}

std::int64_t Settings::getInteger(const std::string& key, std::int64_t min, std::int64_t max,
                                  std::int64_t defaultValue, const char* type) {
    std::lock_guard<std::mutex> lock(mutex);
    const std::string* text = find(key);
    if (!text) return defaultValue;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text->c_str(), &end, 10);
    if (text->empty() || *end != '\0' || errno == ERANGE || value < min || value > max) {
        logMismatch(key, *text, type);
        return defaultValue;
    }
    return value;
}

int Settings::getIntForKey(const std::string& key, int defaultValue) {
    return static_cast<int>(getInteger(key, INT_MIN, INT_MAX, defaultValue, "an int"));
}

std::int64_t Settings::getInt64ForKey(const std::string& key, std::int64_t defaultValue) {
    return getInteger(key, INT64_MIN, INT64_MAX, defaultValue, "a 64-bit int");
}

float Settings::getFloatForKey(const std::string& key, float defaultValue) {
    std::lock_guard<std::mutex> lock(mutex);
    const std::string* text = find(key);
    if (!text) return defaultValue;
    char* end = nullptr;
    const float value = std::strtof(text->c_str(), &end);
    if (text->empty() || *end != '\0') {
        logMismatch(key, *text, "a float");
        return defaultValue;
    }
    return value;
}

double Settings::getDoubleForKey(const std::string& key, double defaultValue) {
    std::lock_guard<std::mutex> lock(mutex);
    const std::string* text = find(key);
    if (!text) return defaultValue;
    char* end = nullptr;
    const double value = std::strtod(text->c_str(), &end);
    if (text->empty() || *end != '\0') {
        logMismatch(key, *text, "a double");
        return defaultValue;
    }
    return value;
}

std::string Settings::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(mutex);
    const std::string* text = find(key);
    return text ? *text : defaultValue;
}

void Settings::set(const std::string& key, std::string value) {
    std::lock_guard<std::mutex> lock(mutex);
    loadIfNeeded();
    const auto it = values.find(key);
    // Storing the same value again leaves dirty alone, so it does not by itself cause a write.
    if (it != values.end() && it->second == value) return;
    values[key] = std::move(value);
    dirty = true;
}

void Settings::setBoolForKey(const std::string& key, bool value) { set(key, value ? "true" : "false"); }
void Settings::setIntForKey(const std::string& key, int value) { set(key, std::to_string(value)); }
void Settings::setInt64ForKey(const std::string& key, std::int64_t value) { set(key, std::to_string(value)); }
void Settings::setFloatForKey(const std::string& key, float value) { set(key, formatNumber("%.9g", value)); }
void Settings::setDoubleForKey(const std::string& key, double value) { set(key, formatNumber("%.17g", value)); }
void Settings::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

bool Settings::flush() {
    std::lock_guard<std::mutex> lock(mutex);
    loadIfNeeded();
    if (!dirty) return true;
    // On failure dirty stays set, so a later flush tries again.
    if (!FileUtils::getInstance()->writeStringToFile(serialise(values), filePath)) return false;
    dirty = false;
    return true;
}

void Settings::requestFlush() {
    std::lock_guard<std::mutex> lock(mutex);
    flushRequested = true;
}

void Settings::flushIfRequested() {
    if (!instance) return;
    {
        std::lock_guard<std::mutex> lock(instance->mutex);
        if (!instance->flushRequested) return;
        instance->flushRequested = false;
    }
    instance->flush();
}

std::string Settings::getFilePath() {
    std::lock_guard<std::mutex> lock(mutex);
    loadIfNeeded();
    return filePath;
}

}  // namespace engine
