#include "effect/EffectLua.h"

#include "effect/CEffectEnvironment.h"
#include "foundation/lua/CLuaBridge.h"

namespace
{

template <typename T> T Call(const char* function, const char* signature, int argument, T initial)
{
    T result = initial;
    CLuaBridge* lua = CEffectEnvironment::Current().GetLua();
    if (!lua || !lua->CallFunc(function, signature, argument, &result))
        return initial;
    return result;
}

} // namespace

bool EffectLuaBool(const char* function, int argument)
{
    return Call<bool>(function, "d>b", argument, false);
}

int EffectLuaInt(const char* function, int argument)
{
    return Call<int>(function, "d>d", argument, 0);
}

double EffectLuaDouble(const char* function, int argument)
{
    return Call<double>(function, "d>l", argument, 0.0);
}

bool EffectLuaString(const char* function, int argument, std::string& out)
{
    const char* text = Call<const char*>(function, "d>s", argument, nullptr);
    if (!text)
        return false;
    out = text;
    return true;
}
