#pragma once

#include "foundation/thread/NCriticalSection.h"
#include "foundation/thread/NInter.h"

#include <cstdint>
#include <map>

// Process-wide registry from receiver ids (their NObject ids) to receivers, which it does
// not own.
class NMessageMgr
{
public:
    // The quit request of an asynchronous-work thread.
    static constexpr int kQuitMessage = 0x50000;

    NMessageMgr() = default;
    virtual ~NMessageMgr() = default;
    NMessageMgr(const NMessageMgr&) = delete;
    NMessageMgr& operator=(const NMessageMgr&) = delete;

    static bool CreateInstance();
    static void DestroyInstance();

    // false, keeping the first receiver, when the id is taken.
    bool Register(uint32_t id, NInter* receiver);
    // Removes the entry only when it maps to this receiver.
    void Unregister(uint32_t id, NInter* receiver);
    // Hands the message to the receiver under the manager's lock; false for an unknown id.
    bool PostMessage(uint32_t id, int msg, int a, int b);

    bool IsValid() const { return true; }

private:
    NCriticalSection m_lock;
    std::map<uint32_t, NInter*> m_receivers;
};

extern NMessageMgr* g_messageMgr;
