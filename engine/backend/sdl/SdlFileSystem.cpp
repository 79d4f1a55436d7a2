#include "SdlFileSystem.h"

#include "engine/Log.h"

#include <SDL.h>

#include <sys/stat.h>

namespace engine {

bool SdlFileSystem::fileExists(const std::string& path) {
    // A local path answers through stat (SDL would open a directory too);
    // otherwise ask SDL, which also sees the packaged assets.
    struct stat info;
    if (::stat(path.c_str(), &info) == 0) return S_ISREG(info.st_mode);
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

bool SdlFileSystem::readFile(const std::string& path, std::vector<unsigned char>& out) {
    out.clear();
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    const Sint64 size = SDL_RWsize(rw);   // -1 when the stream cannot tell
    if (size > 0) out.reserve(static_cast<size_t>(size));
    unsigned char buffer[64 * 1024];
    size_t n;
    while ((n = SDL_RWread(rw, buffer, 1, sizeof buffer)) > 0) out.insert(out.end(), buffer, buffer + n);
    SDL_RWclose(rw);
    // SDL_RWread reports errors as an early end: a short read is a failure.
    if (size >= 0 && out.size() != static_cast<size_t>(size)) {
        out.clear();
        return false;
    }
    return true;
}

std::string sdlPrefPath(const std::string& organisation, const std::string& application) {
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (!path) {
        logError("FileUtils: no writable directory from SDL (%s)", SDL_GetError());
        return "";
    }
    std::string result = path;
    SDL_free(path);
    return result;
}

}  // namespace engine
