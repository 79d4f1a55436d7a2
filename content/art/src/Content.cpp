/*
 * Assembles the content from plain text files and from counts that SQL texts yield when run in an
 * in-memory SQLite database. The files supply looks, shapes and words, while the database decides
 * how many guests, foods and endings there are. loadContent joins the two, repeating file entries
 * where the database asks for more and falling back to counts based on the files when the SQL
 * gives no usable result. Most problems are logged to stderr and loading goes on with what is
 * left.
 */
#include "Content.h"

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace art {

namespace {

// An unreadable file gives an empty list, just like a file holding only comments. A '#' marks a
// comment only in the first column.
std::vector<std::string> dataLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "art: cannot read %s\n", path.c_str());
        return lines;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        lines.push_back(line);
    }
    return lines;
}

std::vector<GuestLook> readCast(const std::string& path) {
    std::vector<GuestLook> cast;
    for (const std::string& line : dataLines(path)) {
        std::istringstream fields(line);
        std::string role, skin, hair, style, coat, trim, extras;
        // Fields are split at whitespace, so none may be blank; "-" stands for no extras. A
        // skipped line moves all later looks down by one guest id, since the position in the list
        // is the id.
        if (!(fields >> role >> skin >> hair >> style >> coat >> trim >> extras)) {
            std::fprintf(stderr, "art: cast line needs 7 fields: %s\n", line.c_str());
            continue;
        }
        // The file has the hair style before coat and trim, the struct after them, hence the
        // changed order.
        GuestLook look{role, hex(skin), hex(hair), hex(coat), hex(trim), style, {}};
        std::istringstream list(extras);
        for (std::string extra; std::getline(list, extra, ',');) {
            if (extra != "-") look.extras.insert(extra);
        }
        cast.push_back(look);
    }
    return cast;
}

std::map<std::string, std::string> readWords(const std::string& path) {
    std::map<std::string, std::string> words;
    for (const std::string& line : dataLines(path)) {
        // Splits at the first " = ", so the text itself may contain another one.
        const size_t eq = line.find(" = ");
        if (eq == std::string::npos) {
            std::fprintf(stderr, "art: words line needs 'key = text': %s\n", line.c_str());
            continue;
        }
        std::string text;
        for (size_t i = eq + 3; i < line.size(); ++i) {
            // Backslash and n become a line break; any other backslash is kept.
            if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
                text += '\n';
                ++i;
            } else {
                text += line[i];
            }
        }
        // A repeated key keeps its last text.
        words[line.substr(0, eq)] = text;
    }
    return words;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file looks the same as an empty one, and readMaster rejects both.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The master data's guests (id -> ending id), food count and endings, run
// from its SQL text in a private in-memory database.
struct MasterCounts {
    std::map<int, int> guestEndings;
    int foods = 0;
    std::map<int, int> mainEnds; // ending id -> main_end
};

bool readMaster(const std::vector<std::string>& sqlPaths, MasterCounts& counts) {
    if (sqlPaths.empty()) {
        std::fprintf(stderr, "art: no master SQL; the data files decide the counts\n");
        return false;
    }
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    bool ok = true;
    for (const std::string& path : sqlPaths) {
        const std::string sql = readFile(path);
        char* error = nullptr;
        // All texts run in one database, so later ones can build on tables from earlier ones. An
        // empty text skips the SQL call, leaving error null for the message below.
        if (sql.empty() || sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::fprintf(stderr, "art: %s does not run (%s); the data files decide the counts\n", path.c_str(),
                         error ? error : "missing or empty");
            sqlite3_free(error);
            ok = false;
            break;
        }
    }
    auto query = [db](const char* text, auto&& row) {
        sqlite3_stmt* statement = nullptr;
        // A query that cannot be prepared yields no rows and leaves the counts as they were.
        if (sqlite3_prepare_v2(db, text, -1, &statement, nullptr) != SQLITE_OK) return;
        while (sqlite3_step(statement) == SQLITE_ROW) row(statement);
        sqlite3_finalize(statement);
    };
    if (ok) {
        query("select id, ending_id from character order by id;", [&](sqlite3_stmt* s) {
            counts.guestEndings[sqlite3_column_int(s, 0)] = sqlite3_column_int(s, 1);
        });
        query("select count(*) from food;", [&](sqlite3_stmt* s) { counts.foods = sqlite3_column_int(s, 0); });
        query("select id, main_end from ending order by id;", [&](sqlite3_stmt* s) {
            counts.mainEnds[sqlite3_column_int(s, 0)] = sqlite3_column_int(s, 1);
        });
        // Guests and foods are required; endings may be missing.
        ok = !counts.guestEndings.empty() && counts.foods > 0;
    }
    sqlite3_close(db);
    return ok;
}

// A look for a guest id beyond the cast file: a known look with its colours turned.
GuestLook variant(const GuestLook& base, size_t round) {
    GuestLook look = base;
    look.role += "_" + std::to_string(round);
    // Rounds 1, 2 and 3 give strengths 0.45, 0.6 and 0.3, and the coat's tint alternates between
    // odd and even rounds.
    const double t = 0.3 + 0.15 * static_cast<double>(round % 3);
    look.coat = mix(base.coat, hex(round % 2 ? "#6a3d7a" : "#3d6a4a"), t);
    look.hair = mix(base.hair, hex("#8a6a4a"), t);
    return look;
}

} // namespace

std::string Content::word(const std::string& key) const {
    const auto found = words.find(key);
    if (found != words.end()) return found->second;
    std::fprintf(stderr, "art: no words for '%s' in language %s\n", key.c_str(), language.c_str());
    return key;
}

Content loadContent(const std::string& dataDir, const std::vector<std::string>& sqlPaths, const std::string& language) {
    Content content;
    content.language = language;
    content.words = readWords(dataDir + "/words_" + language + ".txt");
    content.foods = dataLines(dataDir + "/foods.txt");
    const std::vector<GuestLook> cast = readCast(dataDir + "/cast.txt");
    if (cast.empty()) {
        std::fprintf(stderr, "art: the cast file is empty\n");
        return content;
    }

    MasterCounts master;
    std::map<int, int> guestEndings;
    if (readMaster(sqlPaths, master)) {
        guestEndings = master.guestEndings;
        for (const auto& [id, mainEnd] : master.mainEnds) {
            // Other values of main_end are left for the guest loop at the end.
            if (mainEnd == 2) content.endings[id] = -1;
            if (mainEnd == 1) content.endings[id] = -2;
        }
        // Copied first, because the resize may cut the list or add empty names.
        std::vector<std::string> shapes = content.foods;
        if (shapes.empty()) shapes.push_back("daikon");
        content.foods.resize(static_cast<size_t>(master.foods));
        // With 5 shapes and 12 foods, food 7 gets shape 7 % 5 = 2.
        for (size_t i = shapes.size(); i < content.foods.size(); ++i) content.foods[i] = shapes[i % shapes.size()];
    } else {
        // Without master data: one ending per guest, then the owner's story and the main ending.
        const int n = static_cast<int>(cast.size());
        // With 10 guests, endings 1 to 10 are theirs, 11 is -2 and 12 is -1.
        for (int id = 0; id < n; ++id) guestEndings[id] = id + 1;
        content.endings[n + 1] = -2;
        content.endings[n + 2] = -1;
    }
    // Uses the highest id, not the number of rows: ids 0, 1 and 4 give 5 guests. The map cannot be
    // empty in either branch.
    const size_t guestCount = static_cast<size_t>(guestEndings.rbegin()->first) + 1;
    for (size_t id = 0; id < guestCount; ++id) {
        // With 10 looks, guest 23 gets look 3 in round 2.
        content.guests.push_back(id < cast.size() ? cast[id] : variant(cast[id % cast.size()], id / cast.size()));
    }
    for (const auto& [guest, ending] : guestEndings) {
        // Endings set above are kept, and of guests sharing an ending the lowest id wins.
        if (!content.endings.count(ending)) content.endings[ending] = guest;
    }
    return content;
}

} // namespace art
