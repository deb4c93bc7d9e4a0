#include "app/net/CReassemblyPacketMgr.h"

#include "app/net/PacketIdGenerator.h"

#include <new>

CReassemblyPacketMgr* g_reassemblyPacketMgr = nullptr;

bool CReassemblyPacketMgr::CreateInstance()
{
    if (g_reassemblyPacketMgr)
        return false;
    auto* mgr = new (std::nothrow) CReassemblyPacketMgr;
    if (!mgr)
        return false;
    bool made = false;
    if (!g_packetIdGenerator)
    {
        g_packetIdGenerator = new (std::nothrow) PacketIdGenerator;
        if (g_packetIdGenerator)
        {
            g_packetIdGenerator->ok = 1;
            made = true;
        }
    }
    if (!made)
    {
        // A record that was already there belongs to no manager: the creation fails.
        delete g_packetIdGenerator;
        g_packetIdGenerator = nullptr;
        delete mgr;
        return false;
    }
    mgr->m_valid = 1;
    g_reassemblyPacketMgr = mgr;
    return true;
}

void CReassemblyPacketMgr::DestroyInstance()
{
    if (!g_reassemblyPacketMgr)
        return;
    delete g_packetIdGenerator;
    g_packetIdGenerator = nullptr;
    delete g_reassemblyPacketMgr;
    g_reassemblyPacketMgr = nullptr;
}
