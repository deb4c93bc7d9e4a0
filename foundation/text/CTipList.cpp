#include "foundation/text/CTipList.h"

#include "foundation/file/CFile.h"
#include "foundation/file/DataPath.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"

CTipList g_guildTips(CTipList::Kind::GuildTips);
CTipList g_tipsOfTheDay(CTipList::Kind::TipsOfTheDay);

namespace
{

CTipList::ArabicInterfaceTest g_arabicInterface = nullptr;

// A file of the working folder read as text: CR LF becomes LF and a Ctrl-Z ends it.
bool ReadDiskText(const char* name, std::string* out)
{
    CFile file;
    if (!file.Open(name, CFile::kModeRead, false, true))
        return false;
    const char* bytes = file.GetBuffer();
    const uint32_t size = file.GetSize();
    out->clear();
    for (uint32_t i = 0; i < size; ++i)
    {
        if (bytes[i] == 0x1A)
            break;
        if (bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            continue;
        out->push_back(bytes[i]);
    }
    return true;
}

bool ReadDataText(const char* name, std::string* out)
{
    const std::string localized = g_language ? g_language->GetLocalizedPath(name) : name;
    if (!IsDataFileExist(localized.c_str(), false))
        return false;
    CFile file;
    if (!file.Open(localized.c_str(), CFile::kModeRead, true, false))
        return false;
    out->assign(file.GetBuffer(), file.GetSize());
    return true;
}

} // namespace

bool CTipList::HasArabicInterfaceTest()
{
    return g_arabicInterface != nullptr;
}

void CTipList::SetArabicInterfaceTest(ArabicInterfaceTest test)
{
    g_arabicInterface = test;
}

std::vector<CTipList::Tip> CTipList::Parse(const std::string& text)
{
    std::vector<Tip> tips;
    Tip current;
    size_t lineStart = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\n')
        {
            current.push_back(text.substr(lineStart, i - lineStart));
            lineStart = i + 1;
        }
        else if (text[i] == '#')
        {
            current.push_back(text.substr(lineStart, i - lineStart));
            tips.push_back(std::move(current));
            current.clear();
            lineStart = i + 1;
        }
    }
    return tips;
}

bool CTipList::Load()
{
    if (m_loaded)
        return m_loadResult;
    m_loaded = true;
    std::string text;
    bool read = false;
    if (m_kind == Kind::GuildTips)
    {
        read = g_serviceType == 0 ? ReadDiskText("GuildTip.txt", &text) : ReadDataText("GuildTip.txt", &text);
    }
    else if (g_serviceType == 0)
    {
        read = ReadDiskText("tipOfTheday.txt", &text);
    }
    else if (g_serviceType == 19)
    {
        const bool arabic = g_arabicInterface && g_arabicInterface();
        read = ReadDiskText(arabic ? "tipoftheday.txt" : "tipOfTheday_Eng.txt", &text);
    }
    else
    {
        read = ReadDataText("tipofday.txt", &text);
    }
    if (!read)
        return false;
    // Only the text up to a zero byte counts, as the file is read as a text.
    const size_t end = text.find('\0');
    if (end != std::string::npos)
        text.resize(end);
    m_tips = Parse(text);
    m_loadResult = true;
    return true;
}

void CTipList::GetAll(std::vector<Tip>* out)
{
    if (!m_loaded)
        Load();
    if (out)
        *out = m_tips;
}

const CTipList::Tip* CTipList::GetTip(int index)
{
    if (!m_loaded)
        Load();
    if (m_tips.empty())
        return nullptr;
    if (index < 0 || index >= static_cast<int>(m_tips.size()))
        index = 0;
    return &m_tips[static_cast<size_t>(index)];
}

int CTipList::GetCount()
{
    if (!m_loaded)
        Load();
    return static_cast<int>(m_tips.size());
}

bool LoadGuildTips()
{
    return g_guildTips.Load();
}

bool LoadTipsOfTheDay()
{
    return g_tipsOfTheDay.Load();
}
