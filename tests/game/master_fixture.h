// Small SQLite files for tests and benchmarks: master databases with the
// schema the game reads, built from a few lines of SQL.
#pragma once

#include <string>
#include <vector>

namespace fixture {

/// The tables and columns of "master.db" that the game reads, without rows.
extern const char* const MASTER_SCHEMA;

/// A few guests, foods, complaints, endings and texts (see master_fixture.cpp).
extern const char* const SMALL_CONTENT;

/// The story screens' texts: a 40-line opening text, the owner's 30-line closing story
/// (ending 9, main_end 1, no second text), the main ending 10 and guest endings 3 (no second
/// text) and 4 (a music id no screen knows). See master_fixture.cpp.
extern const char* const STORY_CONTENT;

/// Four guests who can all be voiced at every mood (see master_fixture.cpp), for the stall's
/// guest tests.
extern const char* const GUEST_CONTENT;

/// Runs `sql` on the SQLite file at `path` (created when missing) in one transaction; "" on
/// success, else the SQLite error message (and nothing of `sql` is kept).
std::string runSql(const std::string& path, const std::string& sql);
/// Like runSql on a new file (an existing one is removed first).
std::string writeDatabase(const std::string& path, const std::string& sql);

/// MASTER_SCHEMA, then `content`, then one db_version row per entry of `versions`.
std::string writeMasterDb(const std::string& path, const std::string& content, std::vector<int> versions = {4});

/// INSERT statements for `guests` characters with `complaintsPerGuest` complaints each
/// (ids guest * 1000 + k), two levels per complaint, and `foods` foods.
std::string generatedContent(int guests, int complaintsPerGuest, int foods);

/// Column 0 of every row of `sql` on the file at `path`, as text ("NULL" for null);
/// {"error: ..."} when the statement fails.
std::vector<std::string> queryColumn(const std::string& path, const std::string& sql);

}  // namespace fixture
