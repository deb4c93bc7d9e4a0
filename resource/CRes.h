#pragma once

#include "foundation/file/CHashName.h"

#include <atomic>
#include <cstdint>

class CResMgr;

// Base of every resource the manager hands out: the cache bookkeeping (name, type,
// lock count, last use) and the operations the manager drives without knowing the
// concrete class. A loader's destructor frees everything it built, so a half-loaded
// object can always be deleted.
class CRes
{
public:
    CRes() = default;
    virtual ~CRes() = default;
    CRes(const CRes&) = delete;
    CRes& operator=(const CRes&) = delete;

    // Per-frame step of an animated resource.
    virtual void Update() {}
    // Asked once, right after a successful load.
    virtual bool IsAnimated() { return false; }
    // A new, empty object of the same class.
    virtual CRes* Clone() const = 0;
    // Reads and parses the file of that full name (below the data folder).
    virtual bool Load(const char* fileName) = 0;
    // Frees everything Load built.
    virtual void Reset() {}
    // The diagnostic line for a missing file; goes to the debug trace only.
    virtual void ReportNotFound(const char* fileName);

    // Adds one lock and returns the new count. A resource that another thread may unload
    // is locked through CResMgr::GetLocked instead, which takes the lock before anyone
    // can unload it.
    int Lock();
    // Stamps the last use and takes one lock away; the count never goes below 0.
    void Unlock();
    const char* GetName() const { return m_name.GetName(); }
    const CHashName& GetHashName() const { return m_name; }
    int GetLockCount() const { return m_lockCount; }
    uint32_t GetLastUseTime() const { return m_lastUseTime; }
    int GetTypeIndex() const { return m_typeIndex; }

private:
    friend class CResMgr;

    // Both change on whichever thread uses the resource, while the main thread's purge
    // reads them.
    std::atomic<int32_t> m_lockCount{0};
    std::atomic<uint32_t> m_lastUseTime{0};
    int32_t m_typeIndex = -1;
    CHashName m_name;
};
