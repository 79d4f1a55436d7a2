#include "AssetNames.h"

#include <sqlite3.h>

#include <fstream>
#include <functional>

namespace asset_check {

namespace {

// Runs a query whose first column is an integer and hands each value to `row`.
bool eachInt(sqlite3* db, const char* sql, const std::function<void(int)>& row, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        error = std::string("master data: ") + sqlite3_errmsg(db) + " in \"" + sql + "\"";
        return false;
    }
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) row(sqlite3_column_int(statement, 0));
    if (step != SQLITE_DONE) error = std::string("master data: ") + sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return step == SQLITE_DONE;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

std::string zeroPadded(int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

bool readList(const std::string& path, const std::string& lang, std::vector<std::string>& entries,
              std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        const size_t end = line.find_last_not_of(" \t\r");
        if (end == std::string::npos || line[0] == '#') continue;
        entries.push_back(replaceAll(line.substr(0, end + 1), "{lang}", lang));
    }
    return true;
}

bool appendContentNames(const std::string& dbPath, std::vector<AssetName>& names, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = "cannot open " + dbPath + ": " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return false;
    }
    auto add = [&names](std::string name, std::string origin) {
        names.push_back({std::move(name), std::move(origin)});
    };

    // Guest::GetGuestFileName: id + 1 and mood + 1, mood 0..3.
    int guests = 0;
    bool ok = eachInt(db, "select id from character order by id;", [&](int id) {
        ++guests;
        for (int mood = 0; mood < 4; ++mood) {
            add("ch1_" + zeroPadded(id + 1, 2) + "_" + zeroPadded(mood + 1, 2) + ".png",
                "guest " + std::to_string(id) + " at mood " + std::to_string(mood) + " (ch1_%s_%s.png)");
        }
    }, error);
    // Guest::Init preloads sheets 01 .. guest count / 4 + 1.
    for (int sheet = 1; ok && sheet <= guests / 4 + 1; ++sheet) {
        add("ch2_" + zeroPadded(sheet, 2) + ".png",
            "guest sheet " + std::to_string(sheet) + " for " + std::to_string(guests) + " guests (ch2_%s.png)");
    }
    // Food::SetSpriteTexture: food id + 1 and pot variant 1 or 2.
    ok = ok && eachInt(db, "select id from food order by id;", [&](int id) {
        for (int variant = 1; variant <= 2; ++variant) {
            add("od1_" + zeroPadded(id + 1, 2) + "_" + zeroPadded(variant, 2) + ".png",
                "pot picture of food " + std::to_string(id) + ", variant " + std::to_string(variant) +
                    " (od1_%s_%s.png)");
        }
    }, error);
    // EndingLayer shows the guests' endings and the main ending; the owner's story has no picture.
    ok = ok && eachInt(db,
                       "select ending_id from character union select id from ending where main_end = 2 "
                       "order by 1;",
                       [&](int id) {
                           add("ending" + zeroPadded(id, 2) + ".png",
                               "ending " + std::to_string(id) + " (ending%02d.png)");
                       },
                       error);
    sqlite3_close(db);
    // The stocking list marks its three selection slots 1, 2, 3.
    for (int slot = 1; ok && slot <= 3; ++slot) {
        add("mark0" + std::to_string(slot) + ".png", "stocking mark " + std::to_string(slot) + " (mark0%d.png)");
    }
    return ok;
}

}  // namespace asset_check
