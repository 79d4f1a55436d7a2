// The picture table: every picture of a language's asset tree with its size,
// as art_gen lists it from its catalogue ("path width height" a line, the path
// relative to the asset root), read with the name the game asks for it by.
#pragma once

#include <string>
#include <vector>

namespace asset_check {

struct TablePicture {
    std::string name;   ///< as the game asks for it: the path below the searched folder holding it, e.g. "win01.png"
    std::string path;   ///< relative to the asset root, e.g. "localize_com/window/win01.png"
    int width = 0;      ///< pixels
    int height = 0;
};

/// The pictures of the table at `file` for language `lang` ("en", "jp"), in table order. False
/// with `error` set when the file cannot be read or a line is not "path width height".
bool readPictureTable(const std::string& file, const std::string& lang, std::vector<TablePicture>& pictures,
                      std::string& error);

/// The name the game asks for the file at `path` by: the rest of the path below the first
/// folder the game searches for `lang` that holds it, else `path` itself (e.g. "Zelres/...").
std::string lookupName(const std::string& path, const std::string& lang);

}  // namespace asset_check
