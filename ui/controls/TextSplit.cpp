#include "ui/controls/TextSplit.h"

#include "3dlib/TextEscapes.h"
#include "ui/UIWindow.h"
#include "ui/controls/UIControlHooks.h"

#include <cctype>

namespace
{

// Item references "^n" + digits + "^" put in by name; the others stay.
std::string ReplaceItemReferences(const std::string& text)
{
    if (!g_uiControlHooks.itemName)
        return text;
    std::string out;
    size_t i = 0;
    while (i < text.size())
    {
        if (text[i] == '^' && i + 1 < text.size() && text[i + 1] == 'n')
        {
            size_t j = i + 2;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
                ++j;
            if (j > i + 2 && j < text.size() && text[j] == '^' && j - i - 2 <= 9)
            {
                const std::string name = g_uiControlHooks.itemName(std::stoi(text.substr(i + 2, j - i - 2)));
                if (!name.empty())
                {
                    out += name;
                    i = j + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

int Split(const std::string& text, std::vector<std::string>* lines, int maxBytes, bool colourCodes,
          bool crFlag)
{
    if (!lines)
        return 0;
    const size_t before = lines->size();
    const char* p = text.c_str();
    const char* end = p + text.size();
    std::string line;
    int bytes = 0;      // counted bytes of the line
    size_t breakAt = 0; // where the line may break (after a blank), 0 for nowhere
    int bytesAtBreak = 0;
    auto finish = [&]
    {
        lines->push_back(line);
        line.clear();
        bytes = 0;
        breakAt = 0;
        bytesAtBreak = 0;
    };
    while (p < end)
    {
        if (*p == '\n' || (crFlag && *p == '\r'))
        {
            finish();
            // A CR LF pair ends one line.
            if (*p == '\r' && p + 1 < end && p[1] == '\n')
                ++p;
            ++p;
            continue;
        }
        if (colourCodes && IsColorCode(p, end))
        {
            line.append(p, 7);
            p += 7;
            continue;
        }
        const char* next = UIWindow::NextChar(p, end);
        const int size = static_cast<int>(next - p);
        if (bytes + size > maxBytes && bytes > 0)
        {
            if (breakAt > 0 && breakAt < line.size())
            {
                const std::string rest = line.substr(breakAt);
                const int restBytes = bytes - bytesAtBreak;
                line.resize(breakAt);
                finish();
                line = rest;
                bytes = restBytes;
            }
            else
                finish();
        }
        line.append(p, next);
        bytes += size;
        if (*p == ' ')
        {
            breakAt = line.size();
            bytesAtBreak = bytes;
        }
        p = next;
    }
    if (!line.empty())
        lines->push_back(line);
    return static_cast<int>(lines->size() - before);
}

} // namespace

int SplitTextByLength(const std::string& text, std::vector<std::string>* lines, int maxBytes)
{
    return Split(text, lines, maxBytes, false, false);
}

int SplitColorTextByLength(const std::string& text, std::vector<std::string>* lines, int maxBytes,
                           bool crFlag)
{
    return Split(ReplaceItemReferences(text), lines, maxBytes, true, crFlag);
}
