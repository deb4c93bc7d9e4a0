#pragma once

#include "tools/localserver/LocalServers.h"

#include <ostream>
#include <string>

struct sqlite3;

// The local servers' memory between runs: what LocalServers::Keep hands out, in a small
// SQLite database in the sample folder. Each save is one transaction, so a save cut short
// (a crash, a full disk, the power) leaves the last whole save in place. A file that is
// not such a database, or holds values the servers could not stand on, is read as nothing
// with an error naming it; the caller decides what becomes of it.
class SampleSaveFile
{
public:
    // The database's file name inside the sample folder.
    static constexpr const char* kFileName = "localserver.sqlite";

    explicit SampleSaveFile(std::string path);
    ~SampleSaveFile();
    SampleSaveFile(const SampleSaveFile&) = delete;
    SampleSaveFile& operator=(const SampleSaveFile&) = delete;

    enum class Loaded
    {
        Kept,    // kept holds what the last run saved
        Nothing, // no file yet: a fresh start
        Broken,  // the file is there but does not read; error says why
    };
    Loaded Load(LocalServers::Kept& kept, std::string& error);
    // Replaces what the file holds with kept; false with error when it could not be
    // written (the file keeps the save before).
    bool Save(const LocalServers::Kept& kept, std::string& error);

    const std::string& Path() const { return m_path; }

    // At the start of a run: the servers take up what the last run kept. A file that does
    // not read is put aside as "<file>.broken", said on err, and the servers start afresh.
    void TakeUp(LocalServers& servers, std::ostream& err);
    // Writes what the servers hold when it differs from what was written last; a failure
    // is said on err once, and the next change tries again.
    void KeepChanges(LocalServers& servers, std::ostream& err);

private:
    bool Open(bool create, std::string& error);
    bool Exec(const char* sql, std::string& error);
    bool ReadAll(LocalServers::Kept& kept, std::string& error);

    std::string m_path;
    sqlite3* m_db = nullptr;
    LocalServers::Kept m_written; // what the file holds (or the servers started with)
    bool m_failed = false;        // the last save failed and was said
};
