#pragma once

#include "platform/system/TestAccess.h"

#include <string>
#include <vector>

// Where the Lua bridge finds its script files. The file manager's source is the one the
// client uses; tests put a source of their own in its place. A file also says whether it
// came out of a packed archive, since only those may hold precompiled chunks.
class LuaScriptSource
{
public:
    struct File
    {
        std::vector<char> bytes;
        bool fromArchive = false;
    };

    virtual ~LuaScriptSource() = default;

    // The existence test of the data files ("data\" in front when inDataFolder is set)
    // or of the file manager (the name unchanged); diskOnly leaves the archives out.
    virtual bool Exists(const std::string& name, bool inDataFolder, bool diskOnly) = 0;
    // Reads the whole file; false when it cannot be read.
    virtual bool Load(const std::string& name, bool inDataFolder, bool diskOnly, File* out) = 0;

    // The source in use: the file manager's unless a test replaced it.
    static LuaScriptSource& Current();

private:
    template <class> friend struct ::TestAccess;

    // The source a test put in place of the file manager's; null: none.
    static LuaScriptSource*& Override();
};
