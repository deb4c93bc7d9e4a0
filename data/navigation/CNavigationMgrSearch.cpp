// The search by text over the navigation database.
#include "data/navigation/CNavigationMgr.h"

#include "data/navigation/CNavi_Map.h"
#include "foundation/text/LeadingNumber.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"

#include <string>

namespace
{

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A decimal number as the C library reads it: blanks, a sign and the leading digits, held
// within int so that a huge level never wraps into the accepted range.
int Number(const std::string& text)
{
    return LeadingNumber(text.c_str());
}

char32_t Fold(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 32;
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    if (c >= 0xFF21 && c <= 0xFF3A) // full-width Latin capitals
        return c + 32;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F)
    {
        // Latin Extended-A pairs capitals with the next code point, even-based except
        // for the run from 0x139 to 0x148 and from 0x179 on.
        const bool oddBased = (c >= 0x139 && c <= 0x148) || c >= 0x179;
        if ((c % 2 == 0) != oddBased)
            return c + 1;
    }
    return c;
}

} // namespace

std::u32string CNavigationMgr::FoldCase(const std::string& codePageText)
{
    const std::u16string wide = platform::CodePage::ToUtf16(codePageText);
    std::u32string out;
    out.reserve(wide.size());
    for (size_t i = 0; i < wide.size(); ++i)
    {
        char32_t c = wide[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF)
        {
            c = 0x10000 + ((c - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
            ++i;
        }
        out.push_back(Fold(c));
    }
    return out;
}

bool CNavigationMgr::TextMatches(const std::string& text, const std::vector<std::string>& words)
{
    const std::u32string folded = FoldCase(text);
    for (const std::string& word : words)
        if (folded.find(FoldCase(word)) == std::u32string::npos)
            return false;
    return true;
}

int CNavigationMgr::ClassifyQuery(std::vector<std::string>& words)
{
    if (words.empty())
        return 1;
    const std::string& w = words.front();
    const std::string common = MsgStr(2322), level = MsgStr(2323), separator = MsgStr(2324), listing = MsgStr(2325);
    if (!StartsWith(w, common))
        return 1;
    if (level.size() < w.size() && StartsWith(w, level))
    {
        const size_t at = separator.empty() ? std::string::npos : w.find(separator);
        std::string low, high;
        if (at != std::string::npos && at >= level.size())
        {
            low = w.substr(level.size(), at - level.size());
            high = w.substr(at + separator.size());
            if (high.empty())
                high = "199";
        }
        else
        {
            low = w.substr(level.size());
            high = low;
        }
        const int lo = Number(low), hi = Number(high);
        if (lo >= 1 && lo <= 200 && hi >= 1 && hi <= 200 && lo <= hi)
        {
            words = {low, high};
            return 3;
        }
        return 0;
    }
    if (StartsWith(w, listing))
        return 2;
    if (StartsWith(w, "$$DB"))
        return 4;
    return 0;
}

bool CNavigationMgr::Search(const std::string& text, int kind, std::vector<NAVI_TARGET>& results) const
{
    if (text.empty())
        return false;
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size())
    {
        const size_t end = text.find(' ', at);
        const size_t stop = end == std::string::npos ? text.size() : end;
        if (stop > at)
            words.push_back(text.substr(at, stop - at));
        at = stop + 1;
    }
    if (words.empty())
        return false;
    const int mode = ClassifyQuery(words);
    for (NAVI_TARGET& row : results)
        row.Reset();
    results.clear();
    for (const auto& map : m_maps)
    {
        switch (mode)
        {
        case 2:
            map->ListAll(kind, results);
            break;
        case 3:
            map->SearchByLevel(Number(words[0]), Number(words[1]), results);
            break;
        case 4:
            if (words.size() == 2)
                map->FindMonstersByKey(words[1], results);
            break;
        default:
            map->SearchByText(kind, words, results);
            break;
        }
    }
    return true;
}
