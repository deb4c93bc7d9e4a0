#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// A request as the server receives it: the leading bytes, a text in a field of the size
// given (cut to it, the rest 0 bytes), then the bytes that follow.
inline std::vector<uint8_t> TextFieldPacket(std::initializer_list<uint8_t> head, const std::string& text = {},
                                            size_t field = 0, std::initializer_list<uint8_t> tail = {})
{
    std::vector<uint8_t> out(head);
    for (size_t i = 0; i < field; ++i)
        out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
    out.insert(out.end(), tail);
    return out;
}
