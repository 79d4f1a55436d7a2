/*
 * Finds the picture and sound names written as string literals in a folder of C++ code. The source
 * files are collected and sorted, then each is read whole and scanned character by character, with
 * comments and character literals stepped over. Literals that look like an asset file name are
 * appended with their file and line as origin. The scan is no full parser: adjacent literals,
 * which the compiler would join, are handed over separately.
 */
#include "CodeLiterals.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace asset_check {

namespace {

namespace fs = std::filesystem;

// The size test guards the subtraction, which would wrap around for a text shorter than the
// ending.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Hands each string literal of C++ `source` outside comments, with its line, to `literal`.
// Escapes are kept as written: a name has none.
template <typename Literal>
void eachStringLiteral(const std::string& source, Literal literal) {
    int line = 1;
    for (size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        if (c == '\n') {
            ++line;
        } else if (c == '/' && next == '/') {
            while (i + 1 < source.size() && source[i + 1] != '\n') ++i;
        } else if (c == '/' && next == '*') {
            for (i += 2; i + 1 < source.size() && !(source[i] == '*' && source[i + 1] == '/'); ++i) {
                if (source[i] == '\n') ++line;
            }
            // Steps onto the closing '/', which the outer loop's own increment then passes.
            ++i;
        } else if (c == '"' || c == '\'') {
            // Character literals are scanned too, though not handed on, so that the quote in '"'
            // does not open a string.
            const int startLine = line;
            std::string text;
            for (++i; i < source.size() && source[i] != c && source[i] != '\n'; ++i) {
                // Takes the backslash and the character after it together, so an escaped quote
                // does not end the literal.
                if (source[i] == '\\' && i + 1 < source.size()) text += source[i++];
                text += source[i];
            }
            if (c == '"') literal(text, startLine);
        }
    }
}

}  // namespace

bool isAssetFileName(const std::string& text) {
    static const std::array<const char*, 3> extensions = {".png", ".jpg", ".ogg"};
    const bool named = std::any_of(extensions.begin(), extensions.end(), [&](const char* extension) {
        return text.size() > 4 && endsWith(text, extension);
    });
    const auto nameChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == '/';
    };
    // The character test drops patterns such as "ch1_%s.png", and the first-character test drops
    // paths like "../a.png". named is tested first, so text[0] exists.
    return named && text[0] != '.' && text[0] != '/' && std::all_of(text.begin(), text.end(), nameChar);
}

bool appendCodeLiterals(const std::string& codeDir, std::vector<AssetName>& names, std::string& error) {
    std::error_code failure;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(codeDir, failure), end; !failure && it != end; it.increment(failure)) {
        const fs::path& path = it->path();
        if (it->is_regular_file() && (path.extension() == ".cpp" || path.extension() == ".h")) files.push_back(path);
    }
    // A failure partway through the walk rejects the whole folder before any name is appended.
    if (failure || !fs::is_directory(codeDir)) {
        error = "cannot read the code in " + codeDir;
        return false;
    }
    // Directory order is unspecified, so sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string shown = file.lexically_relative(codeDir).string();
        eachStringLiteral(source, [&](const std::string& text, int line) {
            if (isAssetFileName(text)) names.push_back({text, "written in " + shown + ":" + std::to_string(line)});
        });
    }
    return true;
}

}  // namespace asset_check
