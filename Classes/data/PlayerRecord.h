// The player's record: the save state, loaded when the singleton is first
// made, written back as a whole by Save, and by a background worker after
// long gaps between saves.
//
// Main thread only, except the auto-save worker, which saves a copy of `data`
// taken on the main thread when it starts and never touches the live record.
// Saves are ordered: every save is numbered on the main thread when its copy
// is taken, and a copy older than the last one written is dropped.
#pragma once

#include "data/PlayerRecordData.h"

class PlayerRecord {
public:
    /// The record; the first call loads the save or starts a new one (after initGameSystemData).
    static PlayerRecord* getInstance();
    /// Deletes the record; the next getInstance loads again (tests).
    static void destroyInstance();
    /// Waits for running auto-save workers first.
    virtual ~PlayerRecord();

    /// Writes `data` to "user.db" and restarts the auto-save interval.
    void Save();
    /// Adds `elapsed` seconds; once 180 s have gathered since the last save, a worker
    /// saves a copy of `data` and then posts "auto save done." to the main thread.
    void AutoSave(double elapsed);
    void ResetLaunchTotalTime();

    PlayerRecordData data;
    double launchTotalTime = 0;   // s gathered by AutoSave since the last save or reset

private:
    PlayerRecord() = default;
    /// Writes `record`, the copy numbered `copy`, unless a later copy was written; any thread.
    void write(const PlayerRecordData& record, unsigned long long copy);

    unsigned long long copiesTaken = 0;      // main thread: number of the latest copy saved
    unsigned long long lastWrittenCopy = 0;  // guarded by DBHelper::lockAccess()
};
