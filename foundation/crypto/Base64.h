#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class Base64Variant
{
    Standard, // RFC 4648 alphabet, '=' padding
    UrlSafe,  // '-' and '_' for 62 and 63, '.' padding
    Lines64,  // Standard, broken into lines of 64 characters joined by "\n"
    Lines76,  // Standard, broken into lines of 76 characters
};

std::string Base64Encode(const uint8_t* data, size_t size, Base64Variant variant = Base64Variant::Standard);
std::string Base64Encode(const std::string& data, Base64Variant variant = Base64Variant::Standard);

// Reads both alphabets, '=' and '.' alike as padding; removeNewlines first drops every
// "\n". False for any other character, misplaced padding or a dangling single character.
bool Base64Decode(const std::string& text, std::vector<uint8_t>& out, bool removeNewlines = false);
