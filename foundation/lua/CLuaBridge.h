#pragma once

#include "foundation/lua/LuaArg.h"

#include <array>
#include <cstddef>
#include <string>

struct lua_State;
typedef int (*lua_CFunction)(lua_State*);

// A key of a table lookup: key type 0 an int, 1 a text, 2 a double.
struct LuaKey
{
    LuaKey(int value) : type(0), number(value) {}
    LuaKey(double value) : type(2), number(value) {}
    LuaKey(const char* value) : type(1), text(value) {}
    LuaKey(const std::string& value) : type(1), text(value.c_str()) {}

    int type;
    double number = 0.0;
    const char* text = nullptr;
};

// The host of one Lua state: loads the data scripts into it and talks to them through
// signature strings. A signature is the argument letters, optionally '>' and the result
// letters; b is a boolean (an int argument, a bool* result), d an int (int*), l a double
// (double*) and s a text (const char*, const char** receiving a text that stays valid
// until the next call on the bridge). Argument values come first, then the result
// pointers, both in signature order:
//
//     int sum = 0;
//     bridge.CallFunc("add", "dd>d", 2, 3, &sum);
//
// Every call is checked against its signature before the state is touched; anything
// that does not fit is refused with a box and false. Lua errors never escape: every
// lookup and call runs protected.
class CLuaBridge
{
public:
    CLuaBridge();
    ~CLuaBridge();
    CLuaBridge(const CLuaBridge&) = delete;
    CLuaBridge& operator=(const CLuaBridge&) = delete;

    // Discards any open state and opens a new one with the safe libraries and the
    // client's registered functions; the bridge stays closed when no state can be made.
    void Open();
    void Close();
    bool IsOpen() const { return m_state != nullptr; }
    lua_State* GetState() const { return m_state; }

    // Loads "LuaFiles514\<name>.lub", else ".lua" (the name alone with diskOnly set) and
    // runs it. Precompiled chunks are taken from the packed archives only; a file read
    // from the disk must be source text.
    bool LoadScript(const char* name, bool inDataFolder, bool diskOnly);
    // Runs source text as chunk "buf"; no box.
    bool RunBuffer(const char* buffer, int length);

    template <class... A>
    bool CallFunc(const std::string& function, const char* signature, A&&... values)
    {
        std::array<LuaArg, sizeof...(A)> args{LuaArg(values)...};
        return Call(nullptr, function, signature, args.data(), args.size());
    }
    template <class... A>
    bool CallTableFunc(const std::string& table, const std::string& function, const char* signature,
                       A&&... values)
    {
        std::array<LuaArg, sizeof...(A)> args{LuaArg(values)...};
        return Call(&table, function, signature, args.data(), args.size());
    }

    // The global as an int (fraction dropped); -1 when it is not a number, 0 when closed.
    int GetGlobalNumber(const char* name);
    // Whether the global is a function (false when closed): for calls a data set may
    // leave out, which would otherwise end in an error box.
    bool HasFunction(const char* name);
    // The global's text (a number converted); empty when it is neither or when closed.
    void GetGlobalString(std::string* out, const char* name);
    // Pushes the global and answers whether it is a table; the value stays on the stack
    // for PushSubTable and GetTableField.
    bool GetGlobalTable(const char* name);
    // A field of a global table as an int; -1 when the global is not a table, the field
    // not a number or the key a double; 0 when closed. The stack is left as it was.
    int GetTableInt(const std::string& table, const LuaKey& key);
    std::string GetTableString(const std::string& table, const LuaKey& key);
    // Pushes the field of the table on top of the stack (nil when that is no table) and
    // answers whether the field is a table.
    bool PushSubTable(const LuaKey& key);
    // The same with the key type named as well (0 int, 1 text, 2 double); a key that is
    // not of the named type is not looked up.
    int GetTableInt(const std::string& table, int keyType, const LuaKey& key)
    {
        return keyType == key.type ? GetTableInt(table, key) : (IsOpen() ? -1 : 0);
    }
    std::string GetTableString(const std::string& table, int keyType, const LuaKey& key)
    {
        return keyType == key.type ? GetTableString(table, key) : std::string();
    }

    // Reads a field of the table on top of the stack: the first letter says how the key
    // is given ('d' an int, 's' a text, any other letter: no key, the top value itself),
    // the second what is stored ('d' int*, 's' const char**, 'l' double*). The value is
    // stored and popped only when its type fits; a field looked up by key is popped in
    // any case, so the table stays on top. Always true.
    template <class... A>
    bool GetTableField(const char* letters, A&&... values)
    {
        std::array<LuaArg, sizeof...(A)> args{LuaArg(values)...};
        return TableField(letters, args.data(), args.size());
    }

    void ClearStack();

    // A coroutine of the state, anchored in its registry; the reference is stored
    // through outRef. Null when closed.
    lua_State* NewThread(int* outRef);

    // A modal box with the caption and the formatted text (code-page bytes).
    static void ErrorBox(const char* caption, const char* format, ...)
        __attribute__((format(printf, 2, 3)));

    // Functions run on every state that Open creates, in the order added, to register
    // the client's C functions. Each runs protected; an error in one is reported once.
    static void AddOpenHook(lua_CFunction registrar);

private:
    bool Call(const std::string* table, const std::string& function, const char* signature,
              const LuaArg* args, size_t count);
    bool TableField(const char* letters, const LuaArg* args, size_t count);
    bool LoadBytes(const char* data, size_t size, const char* caption, bool allowBinary);

    lua_State* m_state = nullptr;
};
