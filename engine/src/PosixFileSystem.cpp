/*
 * Answers file queries through stat and stdio, treating only regular files as existing and
 * returning either a file's whole content or an empty buffer with false.
 */
#include "engine/FileSystemDevice.h"

#include <cstdio>

#include <sys/stat.h>

namespace engine {

bool PosixFileSystem::fileExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool PosixFileSystem::readFile(const std::string& path, std::vector<unsigned char>& out) {
    out.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    unsigned char buffer[64 * 1024];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) out.insert(out.end(), buffer, buffer + n);
    // fread returns 0 both at the end and on error; ferror tells them apart.
    const bool ok = !std::ferror(file);
    std::fclose(file);
    if (!ok) out.clear();
    return ok;
}

}  // namespace engine
