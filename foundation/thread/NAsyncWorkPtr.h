#pragma once

#include "foundation/thread/NAsyncWork.h"
#include "foundation/thread/NRecycleObjectPoolMgr.h"

#include <string>

// The owning handle of one pooled work: it takes the work from its pool and gives it back
// under the work's pool name when it is destroyed. Moved, never copied.
class NAsyncWorkPtr
{
public:
    NAsyncWorkPtr() = default;
    // Empty when there is no manager, the pool is unknown, allocation fails or the pool
    // does not hold works.
    NAsyncWorkPtr(NRecycleObjectPoolMgr* manager, const std::string& poolName);
    NAsyncWorkPtr(NAsyncWorkPtr&& other) noexcept;
    NAsyncWorkPtr& operator=(NAsyncWorkPtr&& other) noexcept;
    NAsyncWorkPtr(const NAsyncWorkPtr&) = delete;
    NAsyncWorkPtr& operator=(const NAsyncWorkPtr&) = delete;
    virtual ~NAsyncWorkPtr();

    NAsyncWork* Get() const { return m_work; }
    NAsyncWork* operator->() const { return m_work; }
    explicit operator bool() const { return m_work != nullptr; }

    // Returns the work to its pool now and leaves the handle empty.
    void Release();

private:
    NRecycleObjectPoolMgr* m_manager = nullptr;
    NAsyncWork* m_work = nullptr;
};
