#include "foundation/crypto/Base64.h"

namespace
{

const char kStandard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const char kUrlSafe[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+' || c == '-')
        return 62;
    if (c == '/' || c == '_')
        return 63;
    return -1;
}

} // namespace

std::string Base64Encode(const uint8_t* data, size_t size, Base64Variant variant)
{
    const char* alphabet = variant == Base64Variant::UrlSafe ? kUrlSafe : kStandard;
    const char pad = variant == Base64Variant::UrlSafe ? '.' : '=';
    std::string text;
    text.reserve((size + 2) / 3 * 4);
    for (size_t i = 0; i < size; i += 3)
    {
        uint32_t group = uint32_t{data[i]} << 16;
        if (i + 1 < size)
            group |= uint32_t{data[i + 1]} << 8;
        if (i + 2 < size)
            group |= data[i + 2];
        text += alphabet[(group >> 18) & 63];
        text += alphabet[(group >> 12) & 63];
        text += i + 1 < size ? alphabet[(group >> 6) & 63] : pad;
        text += i + 2 < size ? alphabet[group & 63] : pad;
    }
    size_t line = variant == Base64Variant::Lines64 ? 64 : variant == Base64Variant::Lines76 ? 76 : 0;
    if (line == 0 || text.size() <= line)
        return text;
    std::string broken;
    for (size_t at = 0; at < text.size(); at += line)
    {
        if (at)
            broken += '\n';
        broken += text.substr(at, line);
    }
    return broken;
}

std::string Base64Encode(const std::string& data, Base64Variant variant)
{
    return Base64Encode(reinterpret_cast<const uint8_t*>(data.data()), data.size(), variant);
}

bool Base64Decode(const std::string& input, std::vector<uint8_t>& out, bool removeNewlines)
{
    out.clear();
    std::string text;
    text.reserve(input.size());
    for (char c : input)
        if (!(removeNewlines && c == '\n'))
            text += c;
    uint32_t group = 0;
    int count = 0;
    size_t padding = 0;
    for (char c : text)
    {
        if (c == '=' || c == '.')
        {
            ++padding;
            continue;
        }
        int v = Value(c);
        if (v < 0 || padding > 0)
            return false;
        group = (group << 6) | static_cast<uint32_t>(v);
        if (++count == 4)
        {
            out.push_back(static_cast<uint8_t>(group >> 16));
            out.push_back(static_cast<uint8_t>(group >> 8));
            out.push_back(static_cast<uint8_t>(group));
            group = 0;
            count = 0;
        }
    }
    if (count == 1 || padding > 2 || (padding > 0 && count + padding != 4))
        return false;
    if (count == 2)
        out.push_back(static_cast<uint8_t>(group >> 4));
    else if (count == 3)
    {
        out.push_back(static_cast<uint8_t>(group >> 10));
        out.push_back(static_cast<uint8_t>(group >> 2));
    }
    return true;
}
