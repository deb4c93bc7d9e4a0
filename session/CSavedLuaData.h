#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CLuaBridge;

// Reads a Lua file that the client or the player writes (saved hotkeys, chat layout,
// options) as data only. The file runs in a Lua state of its own that has no library at
// all, a cap on the instructions it may run, on its running time and on the memory it may
// take; afterwards only the globals it is allowed to set, and only their plain values
// (numbers, texts, booleans and tables of those), are copied into the session's state. A
// planted file can thus neither run code in the state that answers the client's queries
// nor replace any of its functions or shipped settings.
class CSavedLuaData
{
public:
    static constexpr int kInstructionLimit = 20'000'000;
    static constexpr size_t kMemoryLimit = 32u << 20;
    static constexpr int kMaxDepth = 16;
    static constexpr int kMaxValues = 200'000;
    // Time a file may run; a saved file of data needs a small part of it.
    static constexpr int kTimeLimitMs = 3000;

    // allowed: global names, or prefixes written with a trailing '*'.
    explicit CSavedLuaData(std::vector<std::string> allowed) : m_allowed(std::move(allowed)) {}

    // Runs "<name>.lub" or "<name>.lua" from the disk (a precompiled chunk is never run)
    // and copies the allowed globals into target; an allowed global that is already a table
    // there is merged field by field, so a file that sets single entries keeps the rest.
    // False when there is no such file or it failed; a failure is reported in a box.
    bool Load(CLuaBridge& target, const char* name) const;
    // The same over source text already in memory.
    bool Run(CLuaBridge& target, const std::string& chunk, const char* chunkName) const;

    bool IsAllowed(const char* name) const;
    void SetTimeLimit(int ms) { m_timeLimitMs = ms; }

private:
    std::vector<std::string> m_allowed;
    int m_timeLimitMs = kTimeLimitMs;
};
