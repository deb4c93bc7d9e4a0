#include "foundation/text/StringFormat.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

std::string* FormatString(std::string* out, const char* format, ...)
{
    if (!out)
        return out;
    if (!format)
    {
        out->clear();
        return out;
    }
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    char small[512];
    const int length = std::vsnprintf(small, sizeof(small), format, args);
    va_end(args);
    if (length < 0)
    {
        out->clear();
    }
    else if (static_cast<size_t>(length) < sizeof(small))
    {
        out->assign(small, static_cast<size_t>(length));
    }
    else
    {
        std::vector<char> big(static_cast<size_t>(length) + 1);
        std::vsnprintf(big.data(), big.size(), format, again);
        out->assign(big.data(), static_cast<size_t>(length));
    }
    va_end(again);
    return out;
}

std::string FormatThousands(int64_t value)
{
    std::string digits = std::to_string(value);
    if (digits.size() <= 3)
        return digits;
    const size_t first = digits[0] == '-' ? 1 : 0;
    std::string out(digits, 0, first);
    const size_t count = digits.size() - first;
    for (size_t i = 0; i < count; ++i)
    {
        if (i > 0 && (count - i) % 3 == 0)
            out.push_back(',');
        out.push_back(digits[first + i]);
    }
    return out;
}

namespace
{

char* CopyIfFits(const std::string& text, char* buf, size_t size)
{
    if (!buf || size == 0)
        return buf;
    if (text.size() + 1 > size)
    {
        buf[0] = 0;
        return buf;
    }
    std::memcpy(buf, text.c_str(), text.size() + 1);
    return buf;
}

} // namespace

char* FormatThousands(int value, char* buf, size_t size)
{
    return CopyIfFits(FormatThousands(int64_t{value}), buf, size);
}

char* FormatThousands64(int64_t value, char* buf, size_t size)
{
    return CopyIfFits(FormatThousands(value), buf, size);
}

int ParseGroupedNumber(const char* text)
{
    if (!text)
        return 0;
    if (std::strlen(text) < 4)
        return std::atoi(text);
    std::string kept;
    for (const char* p = text; *p; ++p)
    {
        if (*p != ',' && *p != '-')
            kept.push_back(*p);
    }
    kept.resize(std::min<size_t>(kept.size(), 9));
    return std::atoi(kept.c_str());
}

namespace
{

void ReplaceAll(std::string& s, const char* from, char to)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i)
    {
        if (s[i] == from[0] && i + 1 < s.size() && s[i + 1] == from[1])
        {
            out.push_back(to);
            ++i;
        }
        else
        {
            out.push_back(s[i]);
        }
    }
    s.swap(out);
}

} // namespace

void UnescapeString(std::string& s)
{
    ReplaceAll(s, "\\r", '\r');
    ReplaceAll(s, "\\n", '\n');
    ReplaceAll(s, "\\\"", '"');
}

std::string* BytesToHexList(std::string* out, const char* bytes)
{
    if (!out)
        return out;
    out->clear();
    if (!bytes)
        return out;
    char item[8];
    for (const char* p = bytes; *p; ++p)
    {
        std::snprintf(item, sizeof(item), p == bytes ? "0x%02x" : ", 0x%02x",
                      static_cast<unsigned>(static_cast<unsigned char>(*p)));
        out->append(item);
    }
    return out;
}
