#pragma once

struct lua_State;

// A bare state with the safe libraries, for code that registers its own functions and
// drives the state itself. IsOk tells whether the state was created.
class NLuaState
{
public:
    NLuaState();
    virtual ~NLuaState();
    NLuaState(const NLuaState&) = delete;
    NLuaState& operator=(const NLuaState&) = delete;

    bool IsOk() const { return m_ok; }
    lua_State* GetState() const { return m_state; }

private:
    lua_State* m_state = nullptr;
    bool m_ok = false;
};
