#include "foundation/lua/LuaScriptSource.h"

namespace
{

// Stands in until the file manager serves the scripts: finds nothing.
class NoScriptSource : public LuaScriptSource
{
public:
    bool Exists(const std::string&, bool, bool) override { return false; }
    bool Load(const std::string&, bool, bool, File*) override { return false; }
};

LuaScriptSource* g_override = nullptr;

} // namespace

LuaScriptSource& LuaScriptSource::Current()
{
    static NoScriptSource fileSource;
    return g_override ? *g_override : fileSource;
}

LuaScriptSource* LuaScriptSource::SetCurrent(LuaScriptSource* source)
{
    LuaScriptSource* previous = g_override;
    g_override = source;
    return previous;
}
