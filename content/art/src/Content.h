// What the pictures depend on besides their drawing code: the cast's looks,
// the foods' shapes, the words of the build's language, and the number of
// guests, foods and endings the master data holds.
#pragma once

#include "Canvas.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace art {

/// How one guest looks; read from cast.txt.
struct GuestLook {
    std::string role;      ///< a name for people, e.g. "office_worker"
    Colour skin, hair, coat, trim;
    std::string hairStyle; ///< parted, spiky, bald, bun, ponytail, capped, long, band, bob
    std::set<std::string> extras; ///< glasses, tie, hood, headphones, mustache, stubble, earrings, stripes, beret, pen, badge, vest, redband
};

struct Content {
    std::vector<GuestLook> guests;      ///< index = guest id
    std::vector<std::string> foods;     ///< shape name per food id
    std::map<int, int> endings;         ///< ending id -> guest id, or -1 for the main ending, -2 for the owner's story
    std::map<std::string, std::string> words; ///< key -> text in the build's language
    std::string language;

    /// The text for a key; a missing key logs once per call and gives the key itself.
    std::string word(const std::string& key) const;
};

/// Reads cast.txt, foods.txt and words_<language>.txt from dataDir and the
/// counts from the master SQL texts, run in order (when they all run;
/// otherwise the data files decide). Problems are logged.
Content loadContent(const std::string& dataDir, const std::vector<std::string>& sqlPaths, const std::string& language);

} // namespace art
