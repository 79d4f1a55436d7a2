// The player's record: the save state, loaded when the singleton is first
// made and written back as a whole: once a second, when the app goes to the
// background or ends, and after long gaps between saves (the auto-save).
//
// Main thread only. Every save takes a copy of `data` here and hands it to the
// SaveWriter's thread, which never touches the live record; the frame thread
// waits only for the saves that must be on disk before it goes on.
#pragma once

#include "data/PlayerRecordData.h"

class PlayerRecord {
public:
    /// The record; the first call loads the save or starts a new one (after initGameSystemData).
    static PlayerRecord* getInstance();
    /// Deletes the record; the next getInstance loads again (tests).
    static void destroyInstance();
    /// Waits until every save handed over has been written, then closes the save connection.
    virtual ~PlayerRecord();

    /// Writes `data` to "user.db" and returns once it is on disk (going to the background,
    /// quitting); restarts the auto-save interval.
    void Save();
    /// Hands a copy of `data` to the writer and returns at once (the once-a-second save);
    /// restarts the auto-save interval.
    void QueueSave();
    /// Adds `elapsed` seconds; once 180 s have gathered since the last save, a copy of `data`
    /// is handed to the writer, which posts "auto save done." to the main thread once written.
    void AutoSave(double elapsed);
    void ResetLaunchTotalTime();

    PlayerRecordData data;
    double launchTotalTime = 0;   // s gathered by AutoSave since the last save or reset

private:
    PlayerRecord() = default;
};
