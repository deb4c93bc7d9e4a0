#pragma once

#include "foundation/thread/CAsyncWorkRecycleObjectPoolMgr.h"
#include "foundation/thread/NAsyncWorkMgr.h"

#include <string>

// The web features' asynchronous-work manager: the base manager plus the pools of the
// work classes. Start-up creates it with two workers after g_messageMgr and then calls
// Start; the frame updates call ProcessResponses(1000).
class CAsyncWorkMgr : public NAsyncWorkMgr
{
public:
    // false when the instance exists or its pools are not valid.
    static bool CreateInstance(int threadCount);
    static void DestroyInstance();
    static CAsyncWorkMgr* GetInstance();

    ~CAsyncWorkMgr() override;

    // A work of the named pool, empty when the pool is unknown.
    NAsyncWorkPtr MakeWork(const std::string& poolName) { return NAsyncWorkPtr(m_pools, poolName); }
    NRecycleObjectPoolMgr* GetPoolMgr() { return m_pools; }
    bool IsManagerValid() const { return m_managerValid; }

private:
    explicit CAsyncWorkMgr(int threadCount);

    CAsyncWorkRecycleObjectPoolMgr* m_pools;
    bool m_managerValid;
};

extern CAsyncWorkMgr* g_asyncWorkMgr;
