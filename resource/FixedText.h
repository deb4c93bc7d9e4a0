#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A name stored in a fixed-width field: up to its first 0 byte, and never past the field
// even when the field is full. Null bytes give an empty name.
inline std::string FixedText(const uint8_t* field, size_t width)
{
    if (!field)
        return {};
    size_t length = 0;
    while (length < width && field[length] != 0)
        ++length;
    return std::string(reinterpret_cast<const char*>(field), length);
}
