#include "foundation/thread/NMessageMgr.h"

#include "foundation/thread/NSyncObject.h"

#include <new>

NMessageMgr* g_messageMgr = nullptr;

bool NMessageMgr::CreateInstance()
{
    if (g_messageMgr)
        return false;
    g_messageMgr = new (std::nothrow) NMessageMgr();
    if (g_messageMgr && !g_messageMgr->IsValid())
    {
        delete g_messageMgr;
        g_messageMgr = nullptr;
    }
    return g_messageMgr != nullptr;
}

void NMessageMgr::DestroyInstance()
{
    delete g_messageMgr;
    g_messageMgr = nullptr;
}

bool NMessageMgr::Register(uint32_t id, NInter* receiver)
{
    NSyncObject guard(m_lock);
    return m_receivers.emplace(id, receiver).second;
}

void NMessageMgr::Unregister(uint32_t id, NInter* receiver)
{
    NSyncObject guard(m_lock);
    auto it = m_receivers.find(id);
    if (it != m_receivers.end() && it->second == receiver)
        m_receivers.erase(it);
}

bool NMessageMgr::PostMessage(uint32_t id, int msg, int a, int b)
{
    NSyncObject guard(m_lock);
    auto it = m_receivers.find(id);
    if (it == m_receivers.end())
        return false;
    it->second->PostMessage(msg, a, b);
    return true;
}
