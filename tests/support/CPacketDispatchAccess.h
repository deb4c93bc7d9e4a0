#pragma once

#include "game/packets/CPacketDispatch.h"
#include "game/packets/PacketCase.h"

#include <cstddef>
#include <cstdint>

template <> struct TestAccess<CPacketDispatch>
{
    // Whether work is installed for an id.
    static bool HasHandler(const CPacketDispatch& dispatch, uint16_t id)
    {
        const PacketCase* c = dispatch.Find(id);
        return c && dispatch.m_handlers[static_cast<size_t>(c - kPacketCases)] != nullptr;
    }
    // The work installed for an id; empty when none (or the id is unknown).
    static CPacketDispatch::Handler GetHandler(const CPacketDispatch& dispatch, uint16_t id)
    {
        const PacketCase* c = dispatch.Find(id);
        return c ? dispatch.m_handlers[static_cast<size_t>(c - kPacketCases)] : CPacketDispatch::Handler();
    }
};
