#pragma once

#include "foundation/file/CHashName.h"
#include "foundation/thread/NCriticalSection.h"
#include "platform/system/TestAccess.h"
#include "resource/myResouceGetErrorMessageOutput.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CRes;

// The process-wide resource cache: a file name yields one shared, loaded object whose
// class is picked by the extension. Names are lower-cased (A to Z only), given their
// type's folder when it is missing, and resolved through the alias table of
// "ResNameTable.txt". Get may run on the world's loader thread as well as the main
// thread; the unload operations and the animation step run on the main thread. One lock
// guards the tables and is never held while a resource loads, steps or is freed.
class CResMgr
{
public:
    // Resources left idle this long are purged.
    static constexpr uint32_t kPurgeIdleMs = 15000;
    // Room for the request (259 bytes and a zero).
    static constexpr size_t kRequestCapacity = 260;

    // The manager with every resource type of the client registered.
    static CResMgr* GetInstance();

    // A manager without types, for callers that register their own.
    CResMgr();
    ~CResMgr();
    CResMgr(const CResMgr&) = delete;
    CResMgr& operator=(const CResMgr&) = delete;

    // Appends a type; its index is the number of types registered before. A null
    // prototype keeps the index taken while the class is not available (Get then
    // answers null silently). The strings must outlive the manager.
    void RegisterType(const char* extension, const char* folder, CRes* prototype);

    CRes* Get(const char* name);
    // Get with one lock (CRes::Lock) taken before the manager lets go of its own, so no
    // unload can free the resource before the caller has it. Null as Get.
    CRes* GetLocked(const char* name);
    CRes* GetStr(const std::string& name);
    bool IsExist(const char* name);
    bool IsExistStr(const std::string& name);
    std::string GetAliasedMapName(const char* mapName);

    // Fills the alias table from "ResNameTable.txt" in the data folder.
    void LoadNameTable(const char* fileName);
    // The same from text already in memory.
    void ParseNameTable(const char* text, size_t length);

    void Unload(CRes* res);
    // Takes one lock away and unloads the resource when none is left, as one step.
    void UnlockAndUnload(CRes* res);
    void UnloadType(const char* extension);
    void UnloadUnlocked();
    void PurgeUnused();
    void UnloadAll();
    // How many times UnloadAll has run: it frees locked resources too (the client does it
    // once, at shutdown), so a holder that locked a resource before a later count must not
    // touch it again.
    uint32_t UnloadAllCount() const { return m_unloadAllCount.load(); }
    // Steps the animated resources and shows the failure reports other threads queued.
    void UpdateAnimated();

    int GetTypeIndex(const char* extension) const;
    CRes* FindLoaded(int typeIndex, const char* fullName);
    std::string ResolveAlias(const std::string& name) const;
    static std::string MakeFullPath(const std::string& name, const char* folder);

    size_t GetTypeCount() const { return m_folders.size(); }
    size_t GetAnimatedCount() const { return m_animated.size(); }
    size_t GetAliasCount() const { return m_aliases.size(); }

    myResouceGetErrorMessageOutput& GetReporter() { return m_reporter; }

private:
    template <class> friend struct ::TestAccess;

    using LoadedMap = std::map<CHashName, CRes*>;

    // The request lower-cased and cut to 259 bytes, with '/' as '\'.
    static std::string PrepareName(const char* name);
    // The type of a prepared name by the text after its last '.'; -1 for none.
    int TypeOfName(const std::string& prepared) const;
    // The full name for a prepared, resolved name; empty when it may not be used.
    std::string SafeFullName(const std::string& name, int typeIndex) const;
    CRes* Obtain(const char* name, bool lock);
    static CRes* HandOut(CRes* res, bool lock);
    static void Free(CRes* res);
    static void Free(const std::vector<CRes*>& doomed);
    // Takes a resource out of the tables (under the section); the caller frees it after.
    void RemoveFromMap(LoadedMap& map, LoadedMap::iterator it, std::vector<CRes*>& doomed);
    void UnloadTypeLocked(int typeIndex, std::vector<CRes*>& doomed);
    // RemoveFromMap for a resource found by its own name and type; nothing when absent.
    void TakeOut(CRes* res, std::vector<CRes*>& doomed);

    std::map<std::string, int> m_extensions;
    std::vector<const char*> m_folders;
    std::vector<CRes*> m_prototypes;
    std::vector<LoadedMap> m_loaded;
    std::map<std::string, std::string> m_aliases;
    std::vector<CRes*> m_animated;
    std::atomic<uint32_t> m_unloadAllCount{0};
    mutable NCriticalSection m_section;
    myResouceGetErrorMessageOutput m_reporter;
};
