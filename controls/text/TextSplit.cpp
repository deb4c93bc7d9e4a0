#include "controls/text/TextSplit.h"

#include "3dlib/TextEscapes.h"
#include "controls/common/UIControlHooks.h"
#include "ui/UIWindow.h"

#include <cstddef>
#include <cstring>

namespace
{

constexpr char kSplitItemIdTag[] = "^nItemID^";
constexpr int kSplitItemIdTagBytes = 9;
constexpr int kSplitMaxItemIdChars = 9;
constexpr int kSplitEscapeBytes = 3;

// A text being cut: offsets into it instead of pointers, so that a limit past the end
// stays an ordinary number.
struct SplitScan
{
    const char* text;
    ptrdiff_t size;

    const char* end() const { return text + size; }
    char At(ptrdiff_t i) const { return i < size ? text[i] : '\0'; }
    // One whole character on, never past the end.
    ptrdiff_t Next(ptrdiff_t i) const { return UIWindow::NextChar(text + i, end()) - text; }
    // The start of the character before i, scanning whole characters from 'from'; 'from'
    // itself when there is none between.
    ptrdiff_t Previous(ptrdiff_t from, ptrdiff_t i) const
    {
        ptrdiff_t at = from;
        for (ptrdiff_t next = Next(at); next < i && next > at; next = Next(at))
            at = next;
        return at;
    }
    // The first "]" at or after i standing at a character start, -1 for none.
    ptrdiff_t FindClose(ptrdiff_t i) const
    {
        while (i < size)
        {
            if (text[i] == ']')
                return i;
            i = Next(i);
        }
        return -1;
    }
};

void SplitAppendRange(std::vector<std::string>* lines, const SplitScan& s, ptrdiff_t first, ptrdiff_t last)
{
    if (last < first)
        last = first;
    AppendLine(lines, s.text + first, s.text + last);
}

std::string SplitItemLineName(int itemId)
{
    std::string name = g_uiControlHooks.itemName ? g_uiControlHooks.itemName(itemId) : std::string();
    return name.empty() ? std::string(" ") : name;
}

// Every line appended after the first gets the text's charset escape: at its start, or
// after a leading colour code when asked.
void SplitRepeatCharsetEscape(std::vector<std::string>* lines, size_t first, const SplitScan& s, bool afterColour)
{
    const int32_t escape = FindCharsetEscape(s.text, static_cast<int32_t>(s.size));
    if (escape < 0 || escape + kSplitEscapeBytes > s.size)
        return;
    const std::string bytes(s.text + escape, kSplitEscapeBytes);
    for (size_t i = first + 1; i < lines->size(); ++i)
    {
        std::string& line = (*lines)[i];
        const bool coloured = afterColour && IsColorCode(line.data(), line.data() + line.size());
        line.insert(coloured ? 7 : 0, bytes);
    }
}

// The rest of the text as the last line, the charset escapes, and the count appended.
int SplitFinish(std::vector<std::string>* lines, size_t before, const SplitScan& s, ptrdiff_t lineStart, ptrdiff_t p,
                bool afterColour)
{
    if (lineStart < p)
        SplitAppendRange(lines, s, lineStart, p);
    SplitRepeatCharsetEscape(lines, before, s, afterColour);
    return static_cast<int>(lines->size() - before);
}

} // namespace

void AppendLine(std::vector<std::string>* lines, const char* first, const char* last)
{
    lines->emplace_back(first, last);
}

int SplitTextByLength(const char* text, std::vector<std::string>* lines, int maxBytes)
{
    if (!text || !lines)
        return 0;
    const size_t before = lines->size();
    const SplitScan s{text, static_cast<ptrdiff_t>(std::strlen(text))};
    ptrdiff_t p = 0, lineStart = 0, breakAt = 0;
    ptrdiff_t limit = maxBytes;
    while (p < s.size)
    {
        p = s.Next(p);
        while (s.At(p) == ' ')
            breakAt = ++p;
        const bool lineFeed = s.At(p) == '\n';
        if (p >= limit || lineFeed)
        {
            ptrdiff_t next = p;
            if (lineFeed)
            {
                // The line feed is not part of the line it ends: the next line starts with it.
                breakAt = p;
                next = p + 1;
            }
            const ptrdiff_t lineEnd = breakAt > lineStart ? breakAt : next;
            SplitAppendRange(lines, s, lineStart, lineEnd);
            lineStart = lineEnd;
            limit = lineEnd + maxBytes;
            p = next;
        }
    }
    return SplitFinish(lines, before, s, lineStart, p, false);
}

int SplitTextByLength(const std::string& text, std::vector<std::string>* lines, int maxBytes)
{
    return SplitTextByLength(text.c_str(), lines, maxBytes);
}

int SplitTaggedTextByLength(const char* text, std::vector<std::string>* lines, int maxBytes,
                            bool breakAtCarriageReturn)
{
    if (!text || !lines)
        return 0;
    const size_t before = lines->size();
    const SplitScan s{text, static_cast<ptrdiff_t>(std::strlen(text))};
    ptrdiff_t p = 0, lineStart = 0, breakAt = 0;
    ptrdiff_t limit = maxBytes;
    while (p < s.size)
    {
        int tagLength = 0, itemId = 0;
        if (breakAtCarriageReturn && s.At(p) == '\r')
        {
            SplitAppendRange(lines, s, lineStart, p);
            ++p;
            while (s.At(p) == '\n')
                ++p;
            lineStart = p;
            limit = p + maxBytes;
            continue;
        }
        if (IsColorCode(text + p, s.end()))
        {
            // A colour code takes no room on the line, and a line may break after it.
            p += 7;
            limit += 7;
            breakAt = p;
        }
        else if (ParseItemIdTag(text + p, s.end(), &tagLength, &itemId))
        {
            SplitAppendRange(lines, s, lineStart, p);
            p += tagLength;
            limit += tagLength;
            lineStart = p;
            if (itemId != 0)
                lines->push_back(SplitItemLineName(itemId));
        }
        else
            p = s.Next(p);

        if (s.At(p) == ' ')
        {
            while (s.At(p) == ' ')
                ++p;
            breakAt = p;
        }
        while (s.At(p) == ']')
            breakAt = ++p;
        // A bracketed block that would cross the end of the line pulls the limit back before
        // it, so that it starts the next line. The scan steps back one whole character, and
        // never onto the line's start: a line keeps at least one character, so a block that
        // cannot move is cut like plain text instead of stopping the scan.
        while (s.At(p) == '[')
        {
            const ptrdiff_t close = s.FindClose(p);
            if (close < 0 || close + 1 < limit)
            {
                ++p;
                continue;
            }
            const ptrdiff_t blockLength = close - p + 1;
            if (blockLength >= maxBytes)
                break;
            const ptrdiff_t previous = s.Previous(lineStart, p);
            if (previous <= lineStart)
                break;
            limit -= blockLength;
            p = previous;
        }
        const bool lineFeed = s.At(p) == '\n';
        if (p >= limit || lineFeed)
        {
            ptrdiff_t next = p;
            if (lineFeed)
            {
                // The line feed stays at the end of the line it ends.
                breakAt = p + 1;
                next = p + 1;
            }
            if (breakAt > lineStart)
            {
                SplitAppendRange(lines, s, lineStart, breakAt);
                lineStart = breakAt;
            }
            else
            {
                SplitAppendRange(lines, s, lineStart, next);
                lineStart = next;
            }
            limit = lineStart + maxBytes;
            p = next;
        }
    }
    return SplitFinish(lines, before, s, lineStart, p, true);
}

int SplitTaggedTextByLength(const std::string& text, std::vector<std::string>* lines, int maxBytes,
                            bool breakAtCarriageReturn)
{
    return SplitTaggedTextByLength(text.c_str(), lines, maxBytes, breakAtCarriageReturn);
}

bool ParseItemIdTag(const char* s, const char* end, int* tagLength, int* itemId)
{
    if (!s || !end || s >= end || end - s < kSplitItemIdTagBytes || std::memcmp(s, kSplitItemIdTag, kSplitItemIdTagBytes) != 0)
        return false;
    const char* run = s + kSplitItemIdTagBytes;
    int count = 0;
    while (run + count < end && IsHexDigit(run[count]))
        if (++count > kSplitMaxItemIdChars)
            return false;
    if (count == 0)
        return false;
    int value = 0;
    for (int i = 0; i < count && run[i] >= '0' && run[i] <= '9'; ++i)
        value = value * 10 + (run[i] - '0');
    if (tagLength)
        *tagLength = kSplitItemIdTagBytes + count;
    if (itemId)
        *itemId = value;
    return true;
}
