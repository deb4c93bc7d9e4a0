#pragma once

#include <cstdint>

// Owns the packet-id sequence record for the life of the program.
class CReassemblyPacketMgr
{
public:
    // False when the manager exists already or the sequence record can't be made.
    static bool CreateInstance();
    static void DestroyInstance();

    bool IsValid() const { return m_valid != 0; }

private:
    uint8_t m_valid = 0;
};

extern CReassemblyPacketMgr* g_reassemblyPacketMgr;
