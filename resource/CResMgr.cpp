#include "resource/CResMgr.h"

#include "foundation/file/CFile.h"
#include "foundation/file/DataPath.h"
#include "foundation/thread/NSyncObject.h"
#include "platform/time/Clock.h"
#include "resource/CRes.h"
#include "resource/ResourceName.h"
#include "resource/ResourceTypes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

CResMgr* CResMgr::GetInstance()
{
    static CResMgr* instance = [] {
        static CResMgr manager;
        RegisterResourceTypes(manager);
        return &manager;
    }();
    return instance;
}

CResMgr::CResMgr() = default;

CResMgr::~CResMgr()
{
    UnloadAll();
}

void CResMgr::RegisterType(const char* extension, const char* folder, CRes* prototype)
{
    NSyncObject sync(m_section);
    const int index = static_cast<int>(m_folders.size());
    m_extensions.emplace(extension, index);
    m_folders.push_back(folder ? folder : "");
    m_prototypes.push_back(prototype);
    m_loaded.resize(index + 1);
}

int CResMgr::GetTypeIndex(const char* extension) const
{
    if (!extension)
        return -1;
    const auto it = m_extensions.find(extension);
    return it == m_extensions.end() ? -1 : it->second;
}

std::string CResMgr::PrepareName(const char* name)
{
    std::string prepared(name, strnlen(name, kRequestCapacity - 1));
    LowerAsciiBytes(prepared);
    NormaliseResourceSeparators(prepared);
    return prepared;
}

namespace
{

// The names are lower-cased and the emblem folder is written in mixed case, so the
// folder is matched without regard to ASCII case.
bool StartsWithFolder(const std::string& name, const char* folder, size_t length)
{
    return name.size() >= length && EqualsIgnoringAsciiCase(std::string_view(name).substr(0, length), folder);
}

} // namespace

int CResMgr::TypeOfName(const std::string& prepared) const
{
    const size_t dot = prepared.rfind('.');
    return dot == std::string::npos ? -1 : GetTypeIndex(prepared.c_str() + dot + 1);
}

std::string CResMgr::MakeFullPath(const std::string& name, const char* folder)
{
    const size_t length = folder ? std::strlen(folder) : 0;
    if (length == 0 || StartsWithFolder(name, folder, length))
        return name;
    return folder + name;
}

std::string CResMgr::SafeFullName(const std::string& name, int typeIndex) const
{
    // The type's own folder may climb out of the data folder (the emblem cache beside
    // it); what the caller names below that folder may not.
    const char* folder = m_folders[typeIndex];
    const size_t length = std::strlen(folder);
    std::string_view relative = name;
    if (length && StartsWithFolder(name, folder, length))
        relative.remove_prefix(length);
    if (!IsSafeResourceName(relative))
        return {};
    std::string full = MakeFullPath(name, folder);
    if (full.size() >= CHashName::kCapacity)
        return {};
    return full;
}

std::string CResMgr::ResolveAlias(const std::string& name) const
{
    auto it = m_aliases.find(name);
    if (it != m_aliases.end())
        return it->second;
    const size_t at = name.rfind('@');
    if (at != std::string::npos && at >= 4)
    {
        std::string shortened = name;
        shortened.erase(at - 4, 3);
        it = m_aliases.find(shortened);
        if (it != m_aliases.end())
            return it->second;
    }
    return name;
}

CRes* CResMgr::FindLoaded(int typeIndex, const char* fullName)
{
    NSyncObject sync(m_section);
    if (typeIndex < 0 || static_cast<size_t>(typeIndex) >= m_loaded.size())
        return nullptr;
    const auto it = m_loaded[typeIndex].find(CHashName(fullName));
    return it == m_loaded[typeIndex].end() ? nullptr : it->second;
}

CRes* CResMgr::Get(const char* name)
{
    return Obtain(name, false);
}

CRes* CResMgr::GetLocked(const char* name)
{
    return Obtain(name, true);
}

// The manager's section guards its tables only: the clone, the load and the failure
// report run outside it, so a loader may ask this manager or the texture manager for
// what it needs on any thread (see CTexMgr.cpp for the order of the two locks). Two
// threads asking for the same file at once may both load it; the first to finish is
// cached and handed to both, the other copy is freed.
CRes* CResMgr::Obtain(const char* name, bool lock)
{
    if (!name)
        return nullptr;
    std::string fullName;
    int typeIndex = -1;
    const CRes* prototype = nullptr;
    {
        NSyncObject sync(m_section);
        const std::string prepared = PrepareName(name);
        typeIndex = TypeOfName(prepared);
        if (typeIndex < 0)
            return nullptr;
        fullName = SafeFullName(ResolveAlias(prepared), typeIndex);
        if (fullName.empty())
        {
            fullName = prepared; // a name that may not be used: reported below
        }
        else
        {
            if (CRes* hit = FindLoaded(typeIndex, fullName.c_str()))
                return HandOut(hit, lock);
            prototype = m_prototypes[typeIndex];
            if (!prototype)
                return nullptr;
        }
    }
    if (prototype)
    {
        CRes* res = prototype->Clone();
        if (!res)
            return nullptr;
        if (res->Load(fullName.c_str()))
        {
            res->m_name.Set(fullName);
            res->m_typeIndex = typeIndex;
            res->m_lastUseTime = platform::Clock::Milliseconds();
            const bool animated = res->IsAnimated();
            CRes* kept = res;
            {
                NSyncObject sync(m_section);
                if (CRes* other = FindLoaded(typeIndex, fullName.c_str()))
                    kept = other;
                else
                {
                    m_loaded[typeIndex].emplace(res->m_name, res);
                    if (animated)
                        m_animated.push_back(res);
                }
                HandOut(kept, lock);
            }
            if (kept != res)
                Free(res);
            return kept;
        }
        Free(res);
    }
    m_reporter.Report(name, fullName.c_str());
    return nullptr;
}

CRes* CResMgr::HandOut(CRes* res, bool lock)
{
    res->m_lastUseTime = platform::Clock::Milliseconds();
    if (lock)
        res->Lock();
    return res;
}

void CResMgr::Free(CRes* res)
{
    res->Reset();
    delete res;
}

void CResMgr::Free(const std::vector<CRes*>& doomed)
{
    for (CRes* res : doomed)
        Free(res);
}

CRes* CResMgr::GetStr(const std::string& name)
{
    return name.empty() ? nullptr : Get(name.c_str());
}

bool CResMgr::IsExist(const char* name)
{
    if (!name)
        return false;
    std::string fullName;
    {
        NSyncObject sync(m_section);
        const std::string prepared = PrepareName(name);
        const int typeIndex = TypeOfName(prepared);
        if (typeIndex < 0)
            return false;
        fullName = SafeFullName(prepared, typeIndex);
        if (fullName.empty())
            return false;
        if (CRes* hit = FindLoaded(typeIndex, fullName.c_str()))
        {
            hit->m_lastUseTime = platform::Clock::Milliseconds();
            return true;
        }
    }
    return IsDataFileExist(fullName.c_str(), false);
}

bool CResMgr::IsExistStr(const std::string& name)
{
    return IsExist(name.c_str());
}

std::string CResMgr::GetAliasedMapName(const char* mapName)
{
    std::string resolved;
    {
        NSyncObject sync(m_section);
        resolved = ResolveAlias(std::string(mapName ? mapName : "") + ".gat");
    }
    const size_t gat = resolved.find(".gat");
    return gat == std::string::npos ? resolved : resolved.substr(0, gat);
}

void CResMgr::LoadNameTable(const char* /*fileName*/)
{
    // File look-ups ignore case, so the table is always this one file.
    CFile file;
    if (!file.Open("ResNameTable.txt", CFile::kModeRead, true, false))
    {
        NSyncObject sync(m_section);
        m_aliases.clear();
        return;
    }
    ParseNameTable(file.GetBuffer(), file.GetSize());
}

void CResMgr::ParseNameTable(const char* text, size_t length)
{
    NSyncObject sync(m_section);
    m_aliases.clear();
    std::string alias;
    size_t start = 0;
    for (size_t i = 0; i < length; ++i)
    {
        const char c = text[i];
        if (c == '\n' || c == '\r')
        {
            start = i + 1;
        }
        else if (c == '#')
        {
            // A zero byte ends the token's text; the table goes on after the '#'.
            std::string token(text + start, strnlen(text + start, i - start));
            start = i + 1;
            if (alias.empty())
            {
                alias = std::move(token);
            }
            else
            {
                m_aliases.emplace(std::move(alias), std::move(token));
                alias.clear();
            }
        }
    }
}

void CResMgr::RemoveFromMap(LoadedMap& map, LoadedMap::iterator it, std::vector<CRes*>& doomed)
{
    CRes* res = it->second;
    const auto listed = std::find(m_animated.begin(), m_animated.end(), res);
    if (listed != m_animated.end())
        m_animated.erase(listed);
    map.erase(it);
    doomed.push_back(res);
}

void CResMgr::TakeOut(CRes* res, std::vector<CRes*>& doomed)
{
    if (!res || res->m_typeIndex < 0 || static_cast<size_t>(res->m_typeIndex) >= m_loaded.size())
        return;
    LoadedMap& map = m_loaded[res->m_typeIndex];
    const auto it = map.find(res->m_name);
    if (it != map.end() && it->second == res)
        RemoveFromMap(map, it, doomed);
}

// The unload operations take resources out of the tables under the section and free
// them after it: freeing a model hands its textures back to the texture manager.
void CResMgr::Unload(CRes* res)
{
    std::vector<CRes*> doomed;
    {
        NSyncObject sync(m_section);
        TakeOut(res, doomed);
    }
    Free(doomed);
}

void CResMgr::UnlockAndUnload(CRes* res)
{
    if (!res)
        return;
    std::vector<CRes*> doomed;
    {
        NSyncObject sync(m_section);
        res->Unlock();
        if (res->m_lockCount.load() == 0)
            TakeOut(res, doomed);
    }
    Free(doomed);
}

void CResMgr::UnloadTypeLocked(int typeIndex, std::vector<CRes*>& doomed)
{
    LoadedMap& map = m_loaded[typeIndex];
    for (auto it = map.begin(); it != map.end();)
    {
        const auto next = std::next(it);
        if (it->second->m_lockCount == 0)
            RemoveFromMap(map, it, doomed);
        it = next;
    }
}

void CResMgr::UnloadType(const char* extension)
{
    std::vector<CRes*> doomed;
    {
        NSyncObject sync(m_section);
        const int typeIndex = GetTypeIndex(extension);
        if (typeIndex < 0)
            return;
        UnloadTypeLocked(typeIndex, doomed);
    }
    Free(doomed);
}

void CResMgr::UnloadUnlocked()
{
    std::vector<CRes*> doomed;
    {
        NSyncObject sync(m_section);
        for (size_t type = 0; type < m_loaded.size(); ++type)
            UnloadTypeLocked(static_cast<int>(type), doomed);
    }
    Free(doomed);
}

void CResMgr::PurgeUnused()
{
    std::vector<CRes*> doomed;
    {
        NSyncObject sync(m_section);
        const uint32_t now = platform::Clock::Milliseconds();
        for (LoadedMap& map : m_loaded)
        {
            for (auto it = map.begin(); it != map.end();)
            {
                const auto next = std::next(it);
                // Unsigned difference: correct across the clock's wrap and right after start.
                if (it->second->m_lockCount == 0 && now - it->second->m_lastUseTime > kPurgeIdleMs)
                    RemoveFromMap(map, it, doomed);
                it = next;
            }
        }
    }
    Free(doomed);
}

void CResMgr::UnloadAll()
{
    std::vector<CRes*> doomed;
    {
        NSyncObject sync(m_section);
        ++m_unloadAllCount;
        m_animated.clear();
        for (LoadedMap& map : m_loaded)
        {
            for (auto& entry : map)
                doomed.push_back(entry.second);
            map.clear();
        }
    }
    Free(doomed);
}

void CResMgr::UpdateAnimated()
{
    // Get on another thread may append to the list meanwhile; resources leave it only
    // through the unload operations, which run on this (the main) thread.
    std::vector<CRes*> animated;
    {
        NSyncObject sync(m_section);
        animated = m_animated;
    }
    for (CRes* res : animated)
        res->Update();
    m_reporter.DeliverPending();
}
