/*
 * Parses the picture table one line at a time into TablePicture records. readPictureTable passes
 * each accepted path to lookupName, which cuts off the searched folder, so the names depend on the
 * folder order asset_names::searchFolders gives for the language.
 */
#include "PictureTable.h"

#include "platform/AssetNames.h"

#include <fstream>
#include <sstream>

namespace asset_check {

bool readPictureTable(const std::string& file, const std::string& lang, std::vector<TablePicture>& pictures,
                      std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the picture table " + file;
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
        std::istringstream fields(line);
        TablePicture picture;
        std::string rest;
        // The read into rest has to fail: a fourth field rejects the line, and so does a path with
        // a space in it.
        if (!(fields >> picture.path >> picture.width >> picture.height) || (fields >> rest) || picture.width <= 0 ||
            picture.height <= 0) {
            error = file + ":" + std::to_string(number) + ": not \"path width height\": " + line;
            return false;
        }
        picture.name = lookupName(picture.path, lang);
        pictures.push_back(std::move(picture));
    }
    return true;
}

std::string lookupName(const std::string& path, const std::string& lang) {
    for (const std::string& folder : asset_names::searchFolders(lang)) {
        // The slash test keeps folder "a/b" from matching "a/bc/x.png"; the size test demands a
        // non-empty name after the slash.
        if (path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/') {
            return path.substr(folder.size() + 1);
        }
    }
    return path;
}

}  // namespace asset_check
