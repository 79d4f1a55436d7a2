// Replays stored fuzz inputs without libFuzzer: every regular file of each
// directory named on the command line goes once, in name order, through the
// harness's LLVMFuzzerTestOneInput. A crash or sanitizer report ends the run
// (the last "replay:" line names the input); an unreadable or empty directory
// fails it, so a mistyped corpus path cannot pass unnoticed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> inputsIn(const fs::path& dir) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR...\n", argv[0]);
        return 2;
    }
    size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::vector<fs::path> files = inputsIn(argv[i]);
        if (files.empty()) {
            std::fprintf(stderr, "replay: no inputs in '%s'\n", argv[i]);
            return 1;
        }
        for (const fs::path& file : files) {
            std::fprintf(stderr, "replay: %s\n", file.c_str());
            const std::vector<uint8_t> bytes = bytesOf(file);
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    std::printf("replayed %zu inputs\n", replayed);
    return 0;
}
