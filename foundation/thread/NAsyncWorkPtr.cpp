#include "foundation/thread/NAsyncWorkPtr.h"

#include <utility>

NAsyncWorkPtr::NAsyncWorkPtr(NRecycleObjectPoolMgr* manager, const std::string& poolName)
{
    if (!manager)
        return;
    NRecycleObject* object = manager->Alloc(poolName);
    if (!object)
        return;
    auto* work = dynamic_cast<NAsyncWork*>(object);
    if (!work)
    {
        manager->Free(poolName, object);
        return;
    }
    m_manager = manager;
    m_work = work;
}

NAsyncWorkPtr::NAsyncWorkPtr(NAsyncWorkPtr&& other) noexcept
    : m_manager(std::exchange(other.m_manager, nullptr)), m_work(std::exchange(other.m_work, nullptr))
{
}

NAsyncWorkPtr& NAsyncWorkPtr::operator=(NAsyncWorkPtr&& other) noexcept
{
    if (this != &other)
    {
        Release();
        m_manager = std::exchange(other.m_manager, nullptr);
        m_work = std::exchange(other.m_work, nullptr);
    }
    return *this;
}

NAsyncWorkPtr::~NAsyncWorkPtr()
{
    Release();
}

void NAsyncWorkPtr::Release()
{
    if (m_work && m_manager)
        m_manager->Free(m_work->GetPoolName(), m_work);
    m_work = nullptr;
    m_manager = nullptr;
}
