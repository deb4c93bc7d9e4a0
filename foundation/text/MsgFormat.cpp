#include "foundation/text/MsgFormat.h"

#include <cstring>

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
                out += *arg++;
            i = j;
            continue;
        }
        out.push_back(format[i]);
    }
    return out;
}

