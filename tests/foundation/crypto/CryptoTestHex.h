#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cryptotest
{

inline std::vector<uint8_t> Hex(const std::string& text)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

inline std::string ToHex(const uint8_t* data, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < size; ++i)
    {
        text += digits[data[i] >> 4];
        text += digits[data[i] & 15];
    }
    return text;
}

inline std::string ToHex(const std::vector<uint8_t>& data)
{
    return ToHex(data.data(), data.size());
}

inline const char* Chars(const std::vector<uint8_t>& data)
{
    return reinterpret_cast<const char*>(data.data());
}

} // namespace cryptotest
