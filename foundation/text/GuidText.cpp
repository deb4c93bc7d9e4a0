#include "foundation/text/GuidText.h"

#include <cstdio>
#include <cstring>

namespace
{

constexpr const char* kFormat = "%08X-%04hX-%04hX-%02hhX%02hhX-%02hhX%02hhX%02hhX%02hhX%02hhX%02hhX";
constexpr const char* kFormatBraces = "{%08X-%04hX-%04hX-%02hhX%02hhX-%02hhX%02hhX%02hhX%02hhX%02hhX%02hhX}";
constexpr const char* kScan = "%8X-%4hX-%4hX-%2hhX%2hhX-%2hhX%2hhX%2hhX%2hhX%2hhX%2hhX";
constexpr const char* kScanBraces = "{%8X-%4hX-%4hX-%2hhX%2hhX-%2hhX%2hhX%2hhX%2hhX%2hhX%2hhX}";

} // namespace

bool GUID::operator==(const GUID& other) const
{
    return Data1 == other.Data1 && Data2 == other.Data2 && Data3 == other.Data3 &&
           std::memcmp(Data4, other.Data4, sizeof Data4) == 0;
}

void GuidToBytes(const GUID& guid, uint8_t out[16])
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(guid.Data1 >> (8 * i));
    out[4] = static_cast<uint8_t>(guid.Data2);
    out[5] = static_cast<uint8_t>(guid.Data2 >> 8);
    out[6] = static_cast<uint8_t>(guid.Data3);
    out[7] = static_cast<uint8_t>(guid.Data3 >> 8);
    std::memcpy(out + 8, guid.Data4, 8);
}

GUID GuidFromBytes(const uint8_t in[16])
{
    GUID guid;
    guid.Data1 = static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 |
                 static_cast<uint32_t>(in[2]) << 16 | static_cast<uint32_t>(in[3]) << 24;
    guid.Data2 = static_cast<uint16_t>(in[4] | in[5] << 8);
    guid.Data3 = static_cast<uint16_t>(in[6] | in[7] << 8);
    std::memcpy(guid.Data4, in + 8, 8);
    return guid;
}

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
