#include "foundation/text/MsgFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace
{

template <typename T> std::string Printf(const std::string& format, T value)
{
    const int size = std::snprintf(nullptr, 0, format.c_str(), value);
    if (size <= 0)
        return {};
    std::string text(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format.c_str(), value);
    text.resize(static_cast<size_t>(size));
    return text;
}

// One conversion's flags, width and precision applied to its text. The pieces come from
// the message text, so only the checked ones go into the printf format built here, and
// widths and precisions stay below 1000 characters.
std::string Apply(const std::string& spec, char conversion, const std::string& arg)
{
    const bool floating = std::strchr("fg", conversion) != nullptr;
    if (!floating && spec.find_first_not_of('l') == std::string::npos)
        return arg;
    std::string flags, width, precision;
    bool inPrecision = false;
    for (char c : spec)
    {
        if (c == 'l')
            continue;
        if (c == '.')
            inPrecision = true;
        else if (inPrecision)
            precision.push_back(c);
        else if (std::isdigit(static_cast<unsigned char>(c)) && (c != '0' || !width.empty()))
            width.push_back(c);
        else if (width.empty())
            flags.push_back(c);
        else
            return arg; // a flag after the width: not a conversion printf knows
    }
    if (width.size() > 3 || precision.size() > 3 ||
        precision.find_first_not_of("0123456789") != std::string::npos)
        return arg;
    const bool integer = std::strchr("diu", conversion) != nullptr;
    long long value = 0;
    const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), value);
    if (integer && error == std::errc() && end == arg.data() + arg.size())
    {
        // '#' means nothing for decimals.
        flags.erase(std::remove(flags.begin(), flags.end(), '#'), flags.end());
        const std::string format = "%" + flags + width + (inPrecision ? "." + precision : "") + "lld";
        return Printf(format, value);
    }
    // A number in a floating conversion prints as printf prints a double: "%.1f" of 3
    // gives "3.0", where a text would be cut to its first character.
    double real = 0.0;
    const auto [realEnd, realError] = std::from_chars(arg.data(), arg.data() + arg.size(), real);
    if (floating && realError == std::errc() && realEnd == arg.data() + arg.size())
    {
        const std::string format = "%" + flags + width + (inPrecision ? "." + precision : "") + conversion;
        return Printf(format, real);
    }
    // Texts take only the left-justify flag.
    const std::string format = std::string("%") + (flags.find('-') != std::string::npos ? "-" : "") + width +
                               (inPrecision && !integer ? "." + precision : "") + "s";
    return Printf(format, arg.c_str());
}

} // namespace

std::string FormatMsgText(const std::string& format, std::initializer_list<std::string> args)
{
    std::string out;
    auto arg = args.begin();
    for (size_t i = 0; i < format.size(); ++i)
    {
        if (format[i] != '%' || i + 1 >= format.size())
        {
            out.push_back(format[i]);
            continue;
        }
        if (format[i + 1] == '%')
        {
            out.push_back('%');
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < format.size() && std::strchr("-+ #0123456789.l", format[j]))
            ++j;
        if (j < format.size() && std::strchr("sdiufg", format[j]))
        {
            if (arg != args.end())
                out += Apply(format.substr(i + 1, j - i - 1), format[j], *arg++);
            i = j;
            continue;
        }
        out.push_back(format[i]);
    }
    return out;
}
