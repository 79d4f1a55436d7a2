// The content database "master.db": a working copy in the writable directory
// of the file shipped in the language folder, replaced by a fresh copy when
// its stored version is below 4, or when it cannot serve as content (SQLite
// finds it damaged, or it lacks a table or column of the shipped file): the
// game never writes it, so such a copy would otherwise stay for good. What
// stands in the copy's place and is no file (a directory) is moved aside.
// The shipped file is only read through the file device (on a phone it lies
// inside the app's package) and compared in memory.
// When no copy can serve (the shipped file is missing, damaged or cut short,
// or the copy cannot be written), the launch keeps the save as it is, says
// so in an error box and ends. One read-only connection serves the process;
// it is made anew when the language changes.
#pragma once

#include "data/DBHelper.h"

class MasterDB : public DBSingleton<MasterDB> {
public:
    std::string getDatabasePath() override;
    /// Copies the shipped file over the working copy.
    int updateDatabase(int oldVersion) override;
    /// False once the language differs from the one this connection was made for.
    bool fitsProcess() override;

private:
    friend class DBSingleton<MasterDB>;
    MasterDB();

    std::string language;   // getLocalizeStr when connected
};
