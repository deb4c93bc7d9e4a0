#pragma once

#include <cstdint>
#include <string>

// A globally unique identifier with the usual field layout.
struct GUID
{
    uint32_t Data1 = 0;
    uint16_t Data2 = 0;
    uint16_t Data3 = 0;
    uint8_t Data4[8] = {};

    bool operator==(const GUID& other) const;
    bool IsNull() const { return *this == GUID{}; }
};

// The identifier in the memory layout of the 32-bit platform the data comes from: the
// three leading fields little-endian, then the eight bytes. Registry values, option
// files and device tables hold it in this form.
void GuidToBytes(const GUID& guid, uint8_t out[16]);
GUID GuidFromBytes(const uint8_t in[16]);

// "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" in upper case, inside braces when asked.
// Returns the number of characters written, or -1 when the text was cut to fit size.
int FormatGuid(char* buf, int size, const GUID* guid, bool braces);
std::string* FormatGuidString(std::string* out, const GUID* guid, bool braces);

// Reads the text form (braces when asked) from the first length bytes of text. 1 when
// all 11 fields were read, -1 when the text ended before the first, 0 otherwise.
int ParseGuid(const char* text, int length, GUID* out, bool braces);
// out gets the identifier when all fields were read, all zero otherwise.
GUID* ParseGuidString(GUID* out, const std::string& text, bool braces);
