#pragma once

#include "platform/system/TestAccess.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CVelEffect;

// The per-effect routines of the launcher that the case tables call by name with their
// fixed arguments ("ProcessEffect54(\"effect\\ring_blue.tga\", 2)"). The case rows name
// only routines that exist (CLauncherCaseTable refuses others when it reads them); a
// watcher (the tests, the trace) sees every call.
class CLauncherRoutines
{
public:
    using Watcher = std::function<void(const CVelEffect& effect, const std::string& call)>;

    // The arguments of one call as written: numbers and quoted texts, in order. A missing
    // argument reads as 0 or as the empty text.
    class Args
    {
    public:
        struct Value
        {
            bool isText = false;
            std::string text;
            double number = 0.0;
        };
        std::vector<Value> values;

        bool Empty() const { return values.empty(); }
        int Count() const { return static_cast<int>(values.size()); }
        int32_t Int(int index) const;
        int8_t Int8(int index) const { return static_cast<int8_t>(Int(index)); }
        float Float(int index) const;
        const char* Text(int index) const;
    };
    // A call split into its routine name and arguments; false for text that is no call.
    static bool ParseCall(const std::string& call, std::string& name, Args& args);

    // Runs the named routine on the effect; its result as a case reads it.
    static bool Run(CVelEffect& effect, const std::string& call);
    // Whether a routine of that name exists.
    static bool IsBuilt(const std::string& name);

private:
    template <class> friend struct ::TestAccess;

    // Sees every call; an empty watcher sees none.
    static Watcher& CurrentWatcher();
};
