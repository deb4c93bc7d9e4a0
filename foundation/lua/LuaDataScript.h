#pragma once

#include <functional>
#include <initializer_list>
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
    // One argument: isNumber only for a real number; numeric and isString follow the
    // scripting language's own conversions (numeric text reads as a number, a number
    // reads as text); isBoolean only for a real boolean.
    struct Number
    {
        bool isNumber = false;
        double value = 0;
        bool numeric = false;
        bool isString = false;
        std::string text;
        bool isBoolean = false;
        bool boolean = false;
    };
    using Answer = std::pair<bool, std::string>;
    struct Function
    {
        const char* name;
        std::function<Answer(const std::vector<Number>& args)> call;
    };

    // Runs the script file of the disk folder (source text only: precompiled bytes from
    // the disk are not trusted). Empty on success, else the text to show: the Lua error,
    // "second return value is not string..." or refusedPrefix with main's own text.
    static std::string Run(const std::string& diskPath, const std::vector<Function>& functions,
                           const char* refusedPrefix = kRefused);
    // The same over script bytes given in memory.
    static std::string RunText(const std::string& text, const std::string& chunkName,
                               const std::vector<Function>& functions, const char* refusedPrefix = kRefused);

    // What goes before main's text when it answers false; some managers write
    // kRefusedFound instead.
    static constexpr const char* kRefused = "error : ";
    static constexpr const char* kRefusedFound = "error found :";

    // The data scripts' own words for an argument's place: "1st", "2nd", "3th", "4th"
    // and so on ("3th" as the scripts' messages write it).
    static std::string Ordinal(size_t index);
    // The check of one argument (index from 0) in the data scripts' words: empty when it
    // passes, else "<ordinal> argment is must <kind>".
    enum class Kind
    {
        Number,
        String,
        Boolean
    };
    static std::string Check(const std::vector<Number>& args, size_t index, Kind kind);
    // The checks of a function's arguments from the last one to the first; the first
    // failing check's text, or empty when all pass.
    static std::string CheckFromLast(const std::vector<Number>& args, std::initializer_list<Kind> kinds);
    // The last count arguments of a call, as functions that read their arguments from the
    // top of the stack see them: extra leading arguments are passed over, and missing
    // ones are the first (nil).
    static std::vector<Number> LastArgs(const std::vector<Number>& args, size_t count);
    // The argument as an int32 (truncated, held at the int range); 0 when missing or not
    // a number.
    static int IntArg(const std::vector<Number>& args, size_t index);
};
