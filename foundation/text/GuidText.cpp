#include "foundation/text/GuidText.h"

#include <cstdio>

namespace
{

constexpr const char* kFormat = "%08X-%04hX-%04hX-%02hhX%02hhX-%02hhX%02hhX%02hhX%02hhX%02hhX%02hhX";
constexpr const char* kFormatBraces = "{%08X-%04hX-%04hX-%02hhX%02hhX-%02hhX%02hhX%02hhX%02hhX%02hhX%02hhX}";
constexpr const char* kScan = "%8X-%4hX-%4hX-%2hhX%2hhX-%2hhX%2hhX%2hhX%2hhX%2hhX%2hhX";
constexpr const char* kScanBraces = "{%8X-%4hX-%4hX-%2hhX%2hhX-%2hhX%2hhX%2hhX%2hhX%2hhX%2hhX}";

} // namespace

int FormatGuid(char* buf, int size, const GUID* guid, bool braces)
{
    if (!buf || size <= 0 || !guid)
        return -1;
    const uint8_t* d = guid->Data4;
    const int length = std::snprintf(buf, static_cast<size_t>(size), braces ? kFormatBraces : kFormat,
                                     guid->Data1, guid->Data2, guid->Data3, d[0], d[1], d[2], d[3],
                                     d[4], d[5], d[6], d[7]);
    return length < size ? length : -1;
}

std::string* FormatGuidString(std::string* out, const GUID* guid, bool braces)
{
    if (!out)
        return out;
    char buf[40] = {};
    FormatGuid(buf, sizeof(buf), guid, braces);
    *out = buf;
    return out;
}

int ParseGuid(const char* text, int length, GUID* out, bool braces)
{
    if (!text || !out || length < 0)
        return 0;
    // The scan runs on a bounded, terminated copy.
    const std::string bounded(text, static_cast<size_t>(length));
    unsigned int data1 = 0;
    unsigned short data2 = 0;
    unsigned short data3 = 0;
    unsigned char d[8] = {};
    const int fields = std::sscanf(bounded.c_str(), braces ? kScanBraces : kScan, &data1, &data2,
                                   &data3, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7]);
    if (fields == EOF)
        return -1;
    out->Data1 = data1;
    out->Data2 = data2;
    out->Data3 = data3;
    for (int i = 0; i < 8; ++i)
        out->Data4[i] = d[i];
    return fields == 11 ? 1 : 0;
}

GUID* ParseGuidString(GUID* out, const std::string& text, bool braces)
{
    if (!out)
        return out;
    GUID parsed;
    if (ParseGuid(text.c_str(), static_cast<int>(text.size()), &parsed, braces) == 1)
        *out = parsed;
    else
        *out = GUID{};
    return out;
}
