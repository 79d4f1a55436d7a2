// File reads through SDL's RW functions, so one code path serves the desktop
// (local files) and Android (relative paths read the packaged assets).
#pragma once

#include "engine/FileSystemDevice.h"

#include <string>

namespace engine {

class SdlFileSystem final : public FileSystemDevice {
public:
    bool fileExists(const std::string& path) override;
    bool readFile(const std::string& path, std::vector<unsigned char>& out) override;
};

/// SDL's per-user writable directory for the app, created if needed and ending in '/';
/// "" and one log line when there is none.
std::string sdlPrefPath(const std::string& organisation, const std::string& application);

}  // namespace engine
