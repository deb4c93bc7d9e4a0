#include "foundation/text/CTagMgr.h"

#include "foundation/text/MsgStringTable.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

CTagMgr* g_tagMgr = nullptr;

namespace
{

const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string kMsgOpen = "<MSG>";
const std::string kMsgClose = "</MSG>";
const std::string kNaviOpen = "<NAVIL>";
const std::string kNaviClose = "</NAVIL>";
const std::string kItemOpen = "<ITEML>";
const std::string kItemClose = "</ITEML>";
const std::string kLineBreak = "<NR>";

// Expansion of message references stops after this many tags: an argument may carry
// tags of its own, and a text that keeps growing is left as it came.
constexpr int kMaxExpansions = 64;
// The widest field a directive may ask for.
constexpr int kMaxFieldWidth = 255;

CTagMgr::HeldItemTest g_heldItemTest = nullptr;
CTagMgr::ChatLineSink g_chatLineSink = nullptr;

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 36;
    return -1;
}

int ParseInt(const std::string& text)
{
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// One printf directive found in a message text: '%', flags, width, precision and the
// conversion letter.
struct Directive
{
    size_t start = 0;
    size_t end = 0; // one past the letter
    std::string flags;
    int width = -1;
    int precision = -1;
    char letter = 0;
};

// Reads the directive whose '%' is at pos. False when what follows is no directive at
// all (the '%' then stays as text).
bool ReadDirective(const std::string& text, size_t pos, Directive* out)
{
    Directive d;
    d.start = pos;
    size_t i = pos + 1;
    while (i < text.size() && std::strchr("-+ #0", text[i]) && text[i] != '\0')
        d.flags += text[i++];
    auto readNumber = [&](int* number) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9')
            return;
        int value = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        {
            value = value * 10 + (text[i] - '0');
            if (value > kMaxFieldWidth)
                value = kMaxFieldWidth;
            ++i;
        }
        *number = value;
    };
    readNumber(&d.width);
    if (i < text.size() && text[i] == '.')
    {
        ++i;
        d.precision = 0;
        readNumber(&d.precision);
    }
    if (i >= text.size())
        return false;
    const char letter = text[i];
    if (letter < 'A' || static_cast<unsigned char>(letter) >= 128)
        return false;
    d.letter = letter;
    d.end = i + 1;
    *out = d;
    return true;
}

std::string FormatOne(const Directive& d, const std::string& argument)
{
    std::string format = "%" + d.flags;
    if (d.width >= 0)
        format += std::to_string(d.width);
    if (d.precision >= 0)
        format += "." + std::to_string(d.precision);
    std::string value;
    switch (d.letter)
    {
    case 's':
    {
        std::string text = argument;
        if (argument.find("MsgStr(") != std::string::npos)
        {
            const std::string number = argument.size() >= 8 ? argument.substr(7, argument.size() - 8) : "";
            text = MsgStr(ParseInt(number));
        }
        format += 's';
        const int length = std::snprintf(nullptr, 0, format.c_str(), text.c_str());
        value.resize(static_cast<size_t>(length > 0 ? length : 0) + 1);
        std::snprintf(value.data(), value.size(), format.c_str(), text.c_str());
        break;
    }
    case 'd':
    {
        format += 'd';
        const int number = ParseInt(argument);
        const int length = std::snprintf(nullptr, 0, format.c_str(), number);
        value.resize(static_cast<size_t>(length > 0 ? length : 0) + 1);
        std::snprintf(value.data(), value.size(), format.c_str(), number);
        break;
    }
    case 'f':
    {
        format += 'f';
        const double number = std::strtod(argument.c_str(), nullptr);
        const int length = std::snprintf(nullptr, 0, format.c_str(), number);
        value.resize(static_cast<size_t>(length > 0 ? length : 0) + 1);
        std::snprintf(value.data(), value.size(), format.c_str(), number);
        break;
    }
    default:
        return std::string();
    }
    value.pop_back();
    return value;
}

} // namespace

bool CTagMgr::CreateInstance()
{
    if (!g_tagMgr)
        g_tagMgr = new CTagMgr();
    return g_tagMgr != nullptr;
}

void CTagMgr::DestroyInstance()
{
    delete g_tagMgr;
    g_tagMgr = nullptr;
}

void CTagMgr::SetHeldItemTest(HeldItemTest test)
{
    g_heldItemTest = test;
}

void CTagMgr::SetChatLineSink(ChatLineSink sink)
{
    g_chatLineSink = sink;
}

bool CTagMgr::HasHeldItemTest()
{
    return g_heldItemTest != nullptr;
}

bool CTagMgr::HasChatLineSink()
{
    return g_chatLineSink != nullptr;
}

std::string CTagMgr::EncodeBase62(int value)
{
    unsigned int rest = value < 0 ? 0u : static_cast<unsigned int>(value);
    std::string reversed;
    do
    {
        reversed += kDigits[rest % 62];
        rest /= 62;
    } while (rest > 61);
    reversed += kDigits[rest];
    return std::string(reversed.rbegin(), reversed.rend());
}

int CTagMgr::DecodeBase62(const std::string& digits)
{
    uint32_t sum = 0;
    for (char c : digits)
    {
        const int value = DigitValue(c);
        sum = sum * 62u + static_cast<uint32_t>(value < 0 ? 0 : value);
    }
    return static_cast<int>(sum);
}

bool CTagMgr::HasLinkTag(const std::string& text)
{
    return text.find(kNaviOpen) != std::string::npos || text.find(kNaviClose) != std::string::npos ||
           text.find(kItemOpen) != std::string::npos || text.find(kItemClose) != std::string::npos;
}

std::string CTagMgr::FormatMsg(const std::string& content, int id) const
{
    std::string result = MsgStr(id);
    const size_t comma = content.find(',');
    if (comma == std::string::npos)
        return result;
    std::vector<std::string> arguments;
    SplitByComma(content.c_str() + comma + 1, arguments);

    // Directives are looked for only behind the text put in so far: an argument (often
    // another player's words) is data and never read as a directive.
    size_t searchFrom = 0;
    for (const std::string& argument : arguments)
    {
        Directive directive;
        bool found = false;
        while (!found)
        {
            const size_t percent = result.find('%', searchFrom);
            if (percent == std::string::npos)
                break;
            if (percent + 1 < result.size() && result[percent + 1] == '%')
            {
                result.erase(percent, 1);
                searchFrom = percent + 1;
                continue;
            }
            if (!ReadDirective(result, percent, &directive))
            {
                searchFrom = percent + 1;
                continue;
            }
            found = true;
        }
        if (!found)
            break;
        const std::string formatted = FormatOne(directive, argument);
        if (formatted.empty() && directive.letter != 's' && directive.letter != 'd' && directive.letter != 'f')
        {
            // An unknown conversion takes the text before it along.
            result = result.substr(directive.end);
            searchFrom = 0;
            continue;
        }
        result = result.substr(0, directive.start) + formatted + result.substr(directive.end);
        searchFrom = directive.start + formatted.size();
    }
    return result;
}

std::string CTagMgr::ExpandMsgTags(const std::string& text) const
{
    std::string current = text;
    for (int round = 0; round < kMaxExpansions; ++round)
    {
        const size_t open = current.find(kMsgOpen);
        if (open == std::string::npos)
            return text;
        const size_t contentStart = open + kMsgOpen.size();
        const size_t close = current.find(kMsgClose, contentStart);
        if (close == std::string::npos)
            return text;
        const std::string content = current.substr(contentStart, close - contentStart);
        const std::string replacement = FormatMsg(content, ParseInt(content));
        current = current.substr(0, open) + replacement + current.substr(close + kMsgClose.size());
        if (current.find(kMsgOpen) == std::string::npos)
            return current;
    }
    return text;
}

std::string CTagMgr::ExtractNaviLink(const std::string& text) const
{
    const size_t open = text.find(kNaviOpen);
    if (open == std::string::npos)
        return text;
    const size_t close = text.find(kNaviClose, open);
    if (close == std::string::npos)
        return text.substr(open);
    return text.substr(open, close + kNaviClose.size() - open);
}

bool CTagMgr::ParseNaviLink(const std::string& link, std::string* place, int* x, int* y) const
{
    const size_t close = link.find(kNaviClose);
    if (close == std::string::npos)
        return true;
    if (close < 4)
        return false;
    const size_t coordinates = close - 4;
    if (x)
        *x = DecodeBase62(link.substr(coordinates, 2));
    if (y)
        *y = DecodeBase62(link.substr(coordinates + 2, 2));
    const size_t open = link.substr(0, coordinates).find(kNaviOpen);
    std::string name;
    if (open != std::string::npos)
        name = link.substr(open + kNaviOpen.size(), coordinates - open - kNaviOpen.size());
    if (place)
        *place = name;
    return !name.empty();
}

std::string CTagMgr::NaviLinkDisplayText(const std::string& link, bool withBrackets) const
{
    std::string place;
    int x = 0;
    int y = 0;
    ParseNaviLink(link, &place, &x, &y);
    std::string shown = place;
    if (!(x > 999 && y > 999))
        shown += " " + std::to_string(x) + "," + std::to_string(y);
    return withBrackets ? "<" + shown + ">" : shown;
}

std::string CTagMgr::ExpandNaviLink(const std::string& text) const
{
    const size_t open = text.find(kNaviOpen);
    if (open == std::string::npos)
        return text;
    const size_t close = text.find(kNaviClose, open);
    if (close == std::string::npos)
        return text;
    const size_t after = close + kNaviClose.size();
    return text.substr(0, open) + NaviLinkDisplayText(text.substr(open, after - open), true) + text.substr(after);
}

std::pair<bool, std::string> CTagMgr::RemoveNR(const std::string& text)
{
    const size_t at = text.find(kLineBreak);
    if (at == std::string::npos)
        return {false, text};
    return {true, text.substr(0, at) + text.substr(at + kLineBreak.size())};
}

int CTagMgr::ReadItemLinkId(const std::string& payload)
{
    static const char kSeparators[] = "!#$%&'()*+,-/";
    std::string collected;
    for (size_t i = 6; i < payload.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(payload[i]);
        if (c != 0 && std::strchr(kSeparators, c))
        {
            if (!collected.empty())
                break;
            continue;
        }
        if (c >= '0' && c < 128)
            collected += static_cast<char>(c);
    }
    if (collected.empty())
        return -1;
    return DecodeBase62(collected);
}

bool CTagMgr::HasUnheldItemLink(const std::string& text) const
{
    if (text.find(kItemOpen) == std::string::npos)
        return false;
    size_t from = 0;
    while (true)
    {
        const size_t close = text.find(kItemClose, from);
        if (close == std::string::npos)
            return false;
        // The innermost link: the last opening tag before this end.
        const size_t open = text.rfind(kItemOpen, close);
        if (open == std::string::npos || open < from)
        {
            from = close + kItemClose.size();
            continue;
        }
        const size_t payloadStart = open + kItemOpen.size();
        const int itemId = ReadItemLinkId(text.substr(payloadStart, close - payloadStart));
        const bool held = !g_heldItemTest || g_heldItemTest(itemId);
        if (!held)
        {
            if (g_chatLineSink)
                g_chatLineSink(MsgStr(3725), 255);
            return true;
        }
        from = close + kItemClose.size();
    }
}

void SplitByComma(const char* text, std::vector<std::string>& out)
{
    if (!text)
        return;
    const char* start = text;
    for (const char* p = text; *p; ++p)
    {
        if (*p == ',')
        {
            out.emplace_back(start, p);
            start = p + 1;
        }
    }
    if (*start)
        out.emplace_back(start);
}
