#include "foundation/text/CTextFilter.h"

#include "foundation/file/CCommonObject.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/text/CodePage.h"

#include <cctype>
#include <cstring>

CTextFilter g_textFilter;

namespace
{

const std::string kLinkOpen = "<iteml>";
const std::string kLinkClose = "</iteml>";

uint32_t TextFilterPage()
{
    return static_cast<uint32_t>(g_codePage);
}

std::string Lowered(const std::string& text)
{
    std::string copy = text;
    LowerCaseText(copy.data());
    return copy;
}

size_t CharacterCount(const std::string& text)
{
    size_t count = 0;
    for (const char* p = text.c_str(); *p;)
    {
        const char* next = platform::CodePage::Next(p, TextFilterPage());
        if (next == p)
            break;
        p = next;
        ++count;
    }
    return count;
}

// Where the scan goes after the character at pos.
size_t NextPosition(const std::string& text, size_t pos)
{
    const char* p = text.c_str() + pos;
    const char* next = platform::CodePage::Next(p, TextFilterPage());
    return next == p ? text.size() : static_cast<size_t>(next - text.c_str());
}

// When an item link starts at pos and is closed later, the position after its end.
bool SkipLink(const std::string& lowered, size_t* pos)
{
    if (lowered.compare(*pos, kLinkOpen.size(), kLinkOpen) != 0)
        return false;
    const size_t close = lowered.find(kLinkClose, *pos + kLinkOpen.size());
    if (close == std::string::npos)
        return false;
    *pos = close + kLinkClose.size();
    return true;
}

} // namespace

char* LowerCaseText(char* text)
{
    if (!text)
        return text;
    for (char* p = text; *p;)
    {
        const unsigned char byte = static_cast<unsigned char>(*p);
        char* next = const_cast<char*>(platform::CodePage::Next(p, TextFilterPage()));
        if (next == p + 1 && byte < 128 && std::isupper(byte))
            *p = static_cast<char>(byte + 32);
        if (next == p)
            break;
        p = next;
    }
    return text;
}

void CTextFilter::AddWord(const char* text)
{
    if (!text)
        return;
    while (*text == ' ' || *text == '\t')
        ++text;
    if (!*text)
        return;
    std::string word = text;
    LowerCaseText(word.data());
    m_words.push_back(std::move(word));
}

void CTextFilter::LoadWords(const char* fileName)
{
    CCommonObject reader;
    std::vector<char*> fields;
    if (!reader.ReadTextTable(fields, fileName, 1))
        return;
    for (const char* field : fields)
        AddWord(field);
}

size_t CTextFilter::MatchAt(const std::string& lowered, size_t pos) const
{
    for (const std::string& word : m_words)
    {
        if (!word.empty() && lowered.compare(pos, word.size(), word) == 0)
            return word.size();
    }
    return 0;
}

bool CTextFilter::IsCleanText(const char* text) const
{
    if (!text || m_words.empty())
        return true;
    const std::string lowered = Lowered(text);
    size_t pos = 0;
    while (pos < lowered.size())
    {
        SkipLink(lowered, &pos);
        if (pos >= lowered.size())
            break;
        if (MatchAt(lowered, pos) > 0)
            return false;
        pos = NextPosition(lowered, pos);
    }
    return true;
}

std::string CTextFilter::Filter(const std::string& text, bool* masked) const
{
    *masked = false;
    const std::string lowered = Lowered(text);
    std::string out;
    out.reserve(lowered.size());
    size_t pos = 0;
    while (pos < lowered.size())
    {
        const size_t before = pos;
        if (SkipLink(lowered, &pos))
        {
            out.append(lowered, before, pos - before);
            if (pos >= lowered.size())
                break;
        }
        // The word is masked exactly where the scan found it, never at an earlier copy
        // of it (which may sit inside an item link).
        const size_t length = MatchAt(lowered, pos);
        if (length > 0)
        {
            out.append(CharacterCount(lowered.substr(pos, length)), '*');
            pos += length;
            *masked = true;
            continue;
        }
        const size_t next = NextPosition(lowered, pos);
        out.append(lowered, pos, next - pos);
        pos = next;
    }
    return out;
}

void CTextFilter::FilterText(char* text, std::string* str) const
{
    if (m_words.empty())
        return;
    if (text)
    {
        bool masked = false;
        const std::string filtered = Filter(text, &masked);
        // Masking never lengthens a text, so it fits where the text was.
        if (masked && filtered.size() <= std::strlen(text))
            std::memcpy(text, filtered.c_str(), filtered.size() + 1);
        return;
    }
    if (!str)
        return;
    bool masked = false;
    std::string filtered = Filter(*str, &masked);
    if (masked)
        *str = std::move(filtered);
}
