#pragma once

#include "platform/system/TestAccess.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform
{

// Conversion between the program's multi-byte text (bytes in a Windows code page) and
// UTF-16 or UTF-8, with the Windows rules the program relies on: conversion never fails,
// bytes that do not decode become U+FFFD, characters a page cannot hold become '?', and
// double-byte characters are stepped with the page's own lead-byte set.
//
// Each page is decoded once, lazily, into a lookup table (every single byte and every
// lead+trail pair), so conversions are table lookups and safe from any thread.
class CodePage
{
public:
    // Page numbers with a meaning of their own, as the program passes them.
    static constexpr uint32_t kAnsi = 0;       // the system ANSI page
    static constexpr uint32_t kThreadAnsi = 3; // the thread's ANSI page (the same here)
    static constexpr uint32_t kUtf8 = 65001;
    static constexpr uint32_t kDefault = 949;

    // The page a page number stands for: the system ANSI page for kAnsi and kThreadAnsi
    // and for a page this layer cannot convert, else the page itself. The system ANSI
    // page is a setting Linux has none of: kDefault.
    static uint32_t Resolve(uint32_t codePage);

    // Unsupported page numbers fall back to the system ANSI page.
    static std::u16string ToUtf16(std::string_view bytes, uint32_t codePage = kAnsi);
    // usedDefault, when given, reports whether some character became '?'.
    static std::string FromUtf16(std::u16string_view text, uint32_t codePage = kAnsi,
                                 bool* usedDefault = nullptr);
    static std::string ToUtf8(std::string_view bytes, uint32_t codePage = kAnsi);
    static std::string FromUtf8(std::string_view utf8, uint32_t codePage = kAnsi,
                                bool* usedDefault = nullptr);

    static bool IsLeadByte(uint8_t byte, uint32_t codePage = kAnsi);

    // The next character after p: a lead byte followed by a non-zero byte is stepped as
    // one character; at the terminating zero p itself comes back.
    static const char* Next(const char* p, uint32_t codePage = kAnsi);
    // The character before current, found by stepping forward from start (a trail byte
    // cannot be told from a lead byte when read backwards). start when current <= start.
    static const char* Prev(const char* start, const char* current, uint32_t codePage = kAnsi);

    // UTF-8 <-> UTF-16 without any code page; bad UTF-8 becomes U+FFFD.
    static std::u16string Utf8ToUtf16(std::string_view utf8);
    static std::string Utf16ToUtf8(std::u16string_view text);

private:
    template <class> friend struct ::TestAccess;

    static std::atomic<uint32_t> s_systemAnsi; // the tests choose other pages
};

// A text written in UTF-8 in the source, as the 949 bytes the program compares and
// builds names with at run time ("유저인터페이스\\"). Converted once and kept for the
// whole run; the reference stays valid.
const std::string& AcpLiteral(std::string_view utf8);

} // namespace platform
