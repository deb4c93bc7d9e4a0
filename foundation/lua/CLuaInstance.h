#pragma once

#include <string>

struct lua_State;
typedef int (*lua_CFunction)(lua_State*);

// A state that some data loaders drive themselves: the safe libraries plus a
// "MessageBox" function that shows its last argument in a box captioned "CLuaInstance".
// Check IsValid after construction.
class CLuaInstance
{
public:
    CLuaInstance();
    virtual ~CLuaInstance();
    CLuaInstance(const CLuaInstance&) = delete;
    CLuaInstance& operator=(const CLuaInstance&) = delete;

    bool IsValid() const { return m_state != nullptr; }
    lua_State* GetState() const { return m_state; }

    // Runs a data file (archives or disk; precompiled only from the archives). An error
    // is shown in a box captioned with the path; a file that cannot be read gives false
    // without a box.
    bool RunFile(const std::string& path);
    // Runs source text given in memory (no box); false on a load or run error. The stack
    // is left as it was.
    bool RunText(const std::string& text, const std::string& chunkName);
    // Calls a global function without arguments; an error shows in a box "Lua Error".
    bool CallGlobal(const std::string& name);

    void SetGlobalBool(const std::string& name, bool value);
    void SetGlobalNumber(const std::string& name, double value);
    void RegisterFunction(const std::string& name, lua_CFunction function);
    void RegisterMessageBox();

    void Close();
    // Closes and opens a fresh state with "MessageBox" registered.
    bool Reopen();

private:
    lua_State* m_state = nullptr;
};
