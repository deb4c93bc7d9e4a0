#include "game/replay/CReplayMgr.h"

#include "game/replay/CReplayStream.h"
#include "platform/fs/FileFind.h"
#include "platform/fs/Path.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace CReplayMgrNames
{
constexpr char kFolder[] = "Replay\\";
constexpr char kExtension[] = ".rrf";
constexpr size_t kNumberedNameLength = 23;
constexpr size_t kNumberAt = 15;
} // namespace CReplayMgrNames

CReplayMgr* CReplayMgr::GetInstance()
{
    static CReplayMgr manager;
    return &manager;
}

bool CReplayMgr::SetStream(CReplayStream* stream)
{
    if (!stream)
        return false;
    m_stream = stream;
    return true;
}

bool CReplayMgr::HasRrfExtension(const char* name)
{
    if (!name)
        return false;
    const std::string folded = platform::Path::FoldAscii(name);
    return folded.size() >= 4 && folded.compare(folded.size() - 4, 4, CReplayMgrNames::kExtension) == 0;
}

int CReplayMgr::NumberOf(const std::string& name)
{
    if (name.size() != CReplayMgrNames::kNumberedNameLength)
        return 0;
    return std::atoi(name.c_str() + CReplayMgrNames::kNumberAt);
}

bool CReplayMgr::RefreshList()
{
    m_list.clear();
    for (const platform::FileFind::Entry& found : platform::FileFind::List("Replay\\*.rrf"))
        if (!found.directory && HasRrfExtension(found.name.c_str()))
            m_list.push_back(Entry{NumberOf(found.name), found.name});
    return true;
}

bool CReplayMgr::Select(int index)
{
    if (index < 0)
        return false;
    const int count = static_cast<int>(m_list.size());
    m_selected = index < count ? index : count - 1;
    return true;
}

const char* CReplayMgr::GetFileName(size_t index) const
{
    return index < m_list.size() ? m_list[index].name.c_str() : nullptr;
}

const char* CReplayMgr::SetFileName(const char* name)
{
    if (!name || !m_useGivenName)
        return nullptr;
    m_currentName = name;
    return m_currentName.c_str();
}

bool CReplayMgr::HasFile() const
{
    const std::string wanted = platform::Path::FoldAscii(m_currentName + CReplayMgrNames::kExtension);
    return std::any_of(m_list.begin(), m_list.end(),
                       [&](const Entry& entry) { return platform::Path::FoldAscii(entry.name) == wanted; });
}

std::string CReplayMgr::CleanName(const std::string& name)
{
    std::string clean;
    for (char c : name)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (c != '\\' && c != '/' && c != ':' && byte >= 0x20 && byte != 0x7F)
            clean.push_back(c);
    }
    for (size_t at; (at = clean.find("..")) != std::string::npos;)
        clean.erase(at, 2);
    if (clean.find_first_not_of('.') == std::string::npos)
        return std::string();
    // Cut at whole characters: a lead byte of the code page takes its trail byte along.
    size_t keep = 0;
    while (keep < clean.size())
    {
        const size_t step = static_cast<unsigned char>(clean[keep]) >= 0x81 ? 2 : 1;
        if (keep + step > kMaxNameBytes)
            break;
        keep += step;
    }
    clean.resize(std::min(keep, clean.size()));
    return clean;
}

int CReplayMgr::MakeFileName()
{
    RefreshList();
    const std::string given = CleanName(m_currentName);
    if (!m_useGivenName || given.empty())
    {
        std::vector<int> numbers;
        for (const Entry& entry : m_list)
            numbers.push_back(entry.number);
        std::sort(numbers.begin(), numbers.end());
        int n = 1;
        for (int number : numbers)
            if (number == n)
                ++n;
        char name[64];
        std::snprintf(name, sizeof name, "%sVelkarisReplay_%04d%s", CReplayMgrNames::kFolder, n,
                      CReplayMgrNames::kExtension);
        m_path = name;
        return OPEN_DONE;
    }
    m_currentName = given;
    if (m_refuseExistingName && HasFile())
    {
        m_currentName.clear();
        return OPEN_NAME_TAKEN;
    }
    m_path = CReplayMgrNames::kFolder + given + CReplayMgrNames::kExtension;
    return OPEN_DONE;
}

int CReplayMgr::OpenFile(int kind, int /*windowCount*/, const int* /*windowIds*/)
{
    if (!m_stream)
        return OPEN_FAILED;
    if (kind == CReplayStream::OPEN_WRITE)
    {
        const int named = MakeFileName();
        if (named != OPEN_DONE)
            return named;
        return m_stream->Open(m_path, CReplayStream::OPEN_WRITE) ? OPEN_DONE : OPEN_FAILED;
    }
    if (kind != CReplayStream::OPEN_READ || m_selected < 0 || m_list.empty())
        return OPEN_FAILED;
    m_path = CReplayMgrNames::kFolder + m_list[static_cast<size_t>(m_selected)].name;
    m_currentName = m_path;
    return m_stream->Open(m_path, CReplayStream::OPEN_READ) ? OPEN_DONE : OPEN_FAILED;
}
