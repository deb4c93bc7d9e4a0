#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The data scripts that fill a manager line by line: the script runs in a fresh sandboxed
// state with the manager's functions as globals, then its "main" answers whether the data
// is whole. Each function takes numbers and answers (taken, text), the script deciding
// what a refusal means.
class LuaDataScript
{
public:
    struct Number
    {
        bool isNumber = false;
        double value = 0;
    };
    using Answer = std::pair<bool, std::string>;
    struct Function
    {
        const char* name;
        std::function<Answer(const std::vector<Number>& args)> call;
    };

    // Runs the script file of the disk folder (source text only: precompiled bytes from
    // the disk are not trusted). Empty on success, else the text to show: the Lua error,
    // "second return value is not string..." or "error : " with main's own text.
    static std::string Run(const std::string& diskPath, const std::vector<Function>& functions);
    // The same over script bytes given in memory.
    static std::string RunText(const std::string& text, const std::string& chunkName,
                               const std::vector<Function>& functions);
};
