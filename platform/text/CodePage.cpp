#include "platform/text/CodePage.h"

#include <iconv.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform
{
namespace
{

constexpr char16_t kReplacement = 0xFFFD;
// iconv_open's failure value.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1); // NOLINT(performance-no-int-to-ptr)
constexpr char kDefaultChar = '?';

enum : uint8_t
{
    kInvalid = 0,
    kSingle = 1,
    kLead = 2,
};

// One code page decoded once. Pair and reverse entries of 0 mean "no mapping"
// (U+0000 is only ever the single byte 0).
struct Table
{
    std::array<uint8_t, 256> kind{};
    std::array<char16_t, 256> single{};
    std::vector<char16_t> pairs;   // lead * 256 + trail, only for double-byte pages
    std::vector<uint16_t> reverse; // UTF-16 unit -> byte (< 0x100) or lead << 8 | trail
};

struct Slot
{
    uint32_t codePage;
    std::once_flag once;
    std::unique_ptr<Table> table;
};

// The pages the program names: the service pages, the charset pages of multi-language
// text, and 1145 (an EBCDIC page one service is configured with).
std::array<Slot, 16> g_slots{{
    {874, {}, {}},
    {932, {}, {}},
    {936, {}, {}},
    {949, {}, {}},
    {950, {}, {}},
    {1145, {}, {}},
    {1250, {}, {}},
    {1251, {}, {}},
    {1252, {}, {}},
    {1253, {}, {}},
    {1254, {}, {}},
    {1255, {}, {}},
    {1256, {}, {}},
    {1257, {}, {}},
    {1258, {}, {}},
    {0, {}, {}},
}};

Slot* FindSlot(uint32_t codePage)
{
    for (auto& slot : g_slots)
    {
        if (slot.codePage != 0 && slot.codePage == codePage)
            return &slot;
    }
    return nullptr;
}

// Decodes exactly the given bytes to one UTF-16 unit. Returns 1 on success, 0 when the
// bytes are an incomplete sequence (a lead byte on its own), -1 when they do not decode.
int DecodeOne(iconv_t cd, const uint8_t* bytes, size_t count, char16_t& out)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[2] = {static_cast<char>(bytes[0]), count > 1 ? static_cast<char>(bytes[1]) : '\0'};
    char* inPtr = in;
    size_t inLeft = count;
    unsigned char buffer[16];
    char* outPtr = reinterpret_cast<char*>(buffer);
    size_t outLeft = sizeof buffer;
    size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    if (result == static_cast<size_t>(-1))
        return errno == EINVAL ? 0 : -1;
    // Some pages (1258) hold a base letter back to compose it with a following mark;
    // flushing gives it out on its own, which is the byte-by-byte conversion wanted.
    if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<size_t>(-1))
        return -1;
    size_t produced = sizeof buffer - outLeft;
    if (inLeft != 0 || produced != 2)
        return -1;
    out = static_cast<char16_t>(buffer[0] | (buffer[1] << 8));
    return 1;
}

// The page's own choice among several byte sequences that decode to the same unit.
uint16_t EncodeOne(iconv_t cd, char16_t unit)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    unsigned char in[2] = {static_cast<unsigned char>(unit & 0xFF), static_cast<unsigned char>(unit >> 8)};
    char* inPtr = reinterpret_cast<char*>(in);
    size_t inLeft = 2;
    unsigned char buffer[8];
    char* outPtr = reinterpret_cast<char*>(buffer);
    size_t outLeft = sizeof buffer;
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
        return 0;
    if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<size_t>(-1))
        return 0;
    size_t produced = sizeof buffer - outLeft;
    if (produced == 1)
        return buffer[0];
    if (produced == 2)
        return static_cast<uint16_t>(buffer[0] << 8 | buffer[1]);
    return 0;
}

std::unique_ptr<Table> BuildTable(uint32_t codePage)
{
    auto table = std::make_unique<Table>();
    table->reverse.assign(0x10000, 0);
    std::string name = "CP" + std::to_string(codePage);
    iconv_t decoder = iconv_open("UTF-16LE", name.c_str());
    if (decoder == kNoConverter)
    {
        // Cannot happen for the listed pages on glibc; keep ASCII usable regardless.
        for (int b = 0; b < 0x80; ++b)
        {
            table->kind[b] = kSingle;
            table->single[b] = static_cast<char16_t>(b);
            table->reverse[b] = static_cast<uint16_t>(b);
        }
        return table;
    }

    iconv_t encoder = iconv_open(name.c_str(), "UTF-16LE");
    std::vector<bool> duplicate(0x10000, false);
    auto addReverse = [&](char16_t unit, uint16_t code)
    {
        if (unit == 0)
            return;
        if (table->reverse[unit] == 0)
            table->reverse[unit] = code;
        else
            duplicate[unit] = true;
    };

    for (int b = 0; b < 256; ++b)
    {
        uint8_t byte = static_cast<uint8_t>(b);
        char16_t unit = 0;
        int r = DecodeOne(decoder, &byte, 1, unit);
        if (r == 1)
        {
            table->kind[b] = kSingle;
            table->single[b] = unit;
            addReverse(unit, byte);
        }
        else if (r == 0)
        {
            table->kind[b] = kLead;
        }
    }
    for (int lead = 0; lead < 256; ++lead)
    {
        if (table->kind[lead] != kLead)
            continue;
        if (table->pairs.empty())
            table->pairs.assign(0x10000, 0);
        for (int trail = 1; trail < 256; ++trail)
        {
            uint8_t pair[2] = {static_cast<uint8_t>(lead), static_cast<uint8_t>(trail)};
            char16_t unit = 0;
            if (DecodeOne(decoder, pair, 2, unit) == 1 && unit != 0)
            {
                table->pairs[lead * 256 + trail] = unit;
                addReverse(unit, static_cast<uint16_t>(lead << 8 | trail));
            }
        }
    }
    // The lead-byte sets of the double-byte pages as the system has them: iconv leaves
    // out the user-defined rows (0xC9 and 0xFE in 949, the ends of 950), but text is
    // still stepped over them two bytes at a time.
    struct LeadRange
    {
        uint32_t codePage;
        uint8_t first;
        uint8_t last;
    };
    static constexpr LeadRange kLeadRanges[] = {
        {932, 0x81, 0x9F}, {932, 0xE0, 0xFC}, {936, 0x81, 0xFE}, {949, 0x81, 0xFE}, {950, 0x81, 0xFE},
    };
    for (const auto& range : kLeadRanges)
    {
        if (range.codePage != codePage)
            continue;
        if (table->pairs.empty())
            table->pairs.assign(0x10000, 0);
        for (int b = range.first; b <= range.last; ++b)
            table->kind[b] = kLead;
    }

    if (encoder != kNoConverter)
    {
        for (uint32_t unit = 1; unit < 0x10000; ++unit)
        {
            if (!duplicate[unit])
                continue;
            uint16_t code = EncodeOne(encoder, static_cast<char16_t>(unit));
            char16_t back = 0;
            if (code < 0x100 && code != 0 && table->kind[code] == kSingle)
                back = table->single[code];
            else if (code >= 0x100 && !table->pairs.empty())
                back = table->pairs[code];
            if (back == unit)
                table->reverse[unit] = code;
        }
        iconv_close(encoder);
    }
    iconv_close(decoder);
    return table;
}

// The table of a resolved page; null for UTF-8.
const Table* TableFor(uint32_t codePage)
{
    Slot* slot = FindSlot(CodePage::Resolve(codePage));
    if (!slot)
        return nullptr;
    std::call_once(slot->once, [slot] { slot->table = BuildTable(slot->codePage); });
    return slot->table.get();
}

void AppendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80)
    {
        out += static_cast<char>(cp);
    }
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the UTF-8 sequence at s[i], or 0 when it is not a well-formed one.
size_t Utf8SequenceAt(std::string_view s, size_t i, uint32_t& cp)
{
    uint8_t b = static_cast<uint8_t>(s[i]);
    size_t len = 0;
    uint32_t min = 0;
    if (b < 0x80)
    {
        cp = b;
        return 1;
    }
    if ((b & 0xE0) == 0xC0)
    {
        len = 2;
        cp = b & 0x1F;
        min = 0x80;
    }
    else if ((b & 0xF0) == 0xE0)
    {
        len = 3;
        cp = b & 0x0F;
        min = 0x800;
    }
    else if ((b & 0xF8) == 0xF0)
    {
        len = 4;
        cp = b & 0x07;
        min = 0x10000;
    }
    else
    {
        return 0;
    }
    if (i + len > s.size())
        return 0;
    for (size_t k = 1; k < len; ++k)
    {
        uint8_t c = static_cast<uint8_t>(s[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        cp = cp << 6 | (c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

} // namespace

std::atomic<uint32_t> CodePage::s_systemAnsi{CodePage::kDefault};

uint32_t CodePage::Resolve(uint32_t codePage)
{
    if (codePage == kAnsi || codePage == kThreadAnsi)
        return s_systemAnsi.load(std::memory_order_relaxed);
    if (codePage == kUtf8 || FindSlot(codePage))
        return codePage;
    return s_systemAnsi.load(std::memory_order_relaxed);
}

std::u16string CodePage::Utf8ToUtf16(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();)
    {
        uint32_t cp = 0;
        size_t len = Utf8SequenceAt(utf8, i, cp);
        if (len == 0)
        {
            out += kReplacement;
            ++i;
            continue;
        }
        i += len;
        if (cp >= 0x10000)
        {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 | (cp >> 10));
            out += static_cast<char16_t>(0xDC00 | (cp & 0x3FF));
        }
        else
        {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string CodePage::Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        uint32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
        {
            uint32_t cp = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            AppendUtf8(out, cp);
            ++i;
        }
        else if (unit >= 0xD800 && unit <= 0xDFFF)
        {
            AppendUtf8(out, kReplacement);
        }
        else
        {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string CodePage::ToUtf16(std::string_view bytes, uint32_t codePage)
{
    const Table* table = TableFor(codePage);
    if (!table)
        return Utf8ToUtf16(bytes);
    std::u16string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        uint8_t b = static_cast<uint8_t>(bytes[i]);
        switch (table->kind[b])
        {
        case kSingle:
            out += table->single[b];
            break;
        case kLead:
            if (i + 1 < bytes.size())
            {
                char16_t unit = table->pairs[b * 256 + static_cast<uint8_t>(bytes[i + 1])];
                if (unit != 0)
                {
                    out += unit;
                    ++i;
                    break;
                }
                // A pair with no character (a user-defined row) is one character still;
                // a lead byte before a control, digit or punctuation byte is replaced on
                // its own, so that the byte after it survives.
                if (static_cast<uint8_t>(bytes[i + 1]) >= 0x40)
                    ++i;
            }
            out += kReplacement;
            break;
        default:
            out += kReplacement;
            break;
        }
    }
    return out;
}

std::string CodePage::FromUtf16(std::u16string_view text, uint32_t codePage, bool* usedDefault)
{
    if (usedDefault)
        *usedDefault = false;
    const Table* table = TableFor(codePage);
    if (!table)
        return Utf16ToUtf8(text);
    std::string out;
    out.reserve(text.size() * 2);
    for (size_t i = 0; i < text.size(); ++i)
    {
        char16_t unit = text[i];
        uint16_t code = unit == 0 ? 0 : table->reverse[unit];
        if (unit != 0 && code == 0)
        {
            // A surrogate pair is one character and becomes one '?'.
            if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                text[i + 1] <= 0xDFFF)
                ++i;
            out += kDefaultChar;
            if (usedDefault)
                *usedDefault = true;
        }
        else if (code < 0x100)
        {
            out += static_cast<char>(code);
        }
        else
        {
            out += static_cast<char>(code >> 8);
            out += static_cast<char>(code & 0xFF);
        }
    }
    return out;
}

std::string CodePage::ToUtf8(std::string_view bytes, uint32_t codePage)
{
    if (Resolve(codePage) == kUtf8)
        return Utf16ToUtf8(Utf8ToUtf16(bytes));
    const Table* table = TableFor(codePage);
    if (!table)
        return Utf16ToUtf8(Utf8ToUtf16(bytes));
    // Straight from the page's table to UTF-8, with the replacements of ToUtf16. Every
    // unit the table holds is in the basic plane and no surrogate, so it is three UTF-8
    // bytes at most, and no input byte gives more than three: short texts are built on
    // the stack and copied once.
    constexpr size_t kStackBytes = 256;
    char stack[kStackBytes * 3];
    std::string heap;
    char* out = stack;
    if (bytes.size() > kStackBytes)
    {
        heap.resize(bytes.size() * 3);
        out = heap.data();
    }
    char* const begin = out;
    auto put = [&out](char16_t unit) {
        if (unit < 0x80)
        {
            *out++ = static_cast<char>(unit);
        }
        else if (unit < 0x800)
        {
            out[0] = static_cast<char>(0xC0 | (unit >> 6));
            out[1] = static_cast<char>(0x80 | (unit & 0x3F));
            out += 2;
        }
        else
        {
            if (unit >= 0xD800 && unit <= 0xDFFF)
                unit = kReplacement;
            out[0] = static_cast<char>(0xE0 | (unit >> 12));
            out[1] = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            out[2] = static_cast<char>(0x80 | (unit & 0x3F));
            out += 3;
        }
    };
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
    const size_t size = bytes.size();
    for (size_t i = 0; i < size; ++i)
    {
        const uint8_t b = in[i];
        const uint8_t kind = table->kind[b];
        if (kind == kSingle)
        {
            put(table->single[b]);
            continue;
        }
        if (kind == kLead && i + 1 < size)
        {
            const uint8_t trail = in[i + 1];
            const char16_t unit = table->pairs[b * 256 + trail];
            if (unit != 0)
            {
                put(unit);
                ++i;
                continue;
            }
            if (trail >= 0x40)
                ++i;
        }
        put(kReplacement);
    }
    const auto length = static_cast<size_t>(out - begin);
    if (begin != stack)
    {
        heap.resize(length);
        return heap;
    }
    return std::string(stack, length);
}

std::string CodePage::FromUtf8(std::string_view utf8, uint32_t codePage, bool* usedDefault)
{
    return FromUtf16(Utf8ToUtf16(utf8), codePage, usedDefault);
}

bool CodePage::IsLeadByte(uint8_t byte, uint32_t codePage)
{
    const Table* table = TableFor(codePage);
    return table && table->kind[byte] == kLead;
}

const char* CodePage::Next(const char* p, uint32_t codePage)
{
    if (!p || *p == '\0')
        return p;
    const Table* table = TableFor(codePage);
    if (!table)
    {
        // UTF-8: step over one whole sequence, or one byte when it is broken.
        uint8_t b = static_cast<uint8_t>(*p);
        size_t len = b < 0x80             ? 1
                     : (b & 0xE0) == 0xC0 ? 2
                     : (b & 0xF0) == 0xE0 ? 3
                     : (b & 0xF8) == 0xF0 ? 4
                                          : 1;
        size_t k = 1;
        while (k < len && (static_cast<uint8_t>(p[k]) & 0xC0) == 0x80)
            ++k;
        return p + k;
    }
    if (table->kind[static_cast<uint8_t>(*p)] == kLead && p[1] != '\0')
        return p + 2;
    return p + 1;
}

const char* CodePage::Prev(const char* start, const char* current, uint32_t codePage)
{
    if (!start || !current || current <= start)
        return start;
    const char* p = start;
    for (;;)
    {
        const char* next = Next(p, codePage);
        if (next == p) // a zero byte inside the range: step it as one character
            next = p + 1;
        if (next >= current)
            return p;
        p = next;
    }
}

const std::string& AcpLiteral(std::string_view utf8)
{
    static std::mutex lock;
    static std::unordered_map<std::string, std::string> cache;
    std::lock_guard<std::mutex> guard(lock);
    auto it = cache.find(std::string(utf8));
    if (it == cache.end())
        it = cache.emplace(std::string(utf8), CodePage::FromUtf8(utf8, CodePage::kDefault)).first;
    return it->second;
}

} // namespace platform
