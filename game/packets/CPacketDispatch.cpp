#include "game/packets/CPacketDispatch.h"

#include "app/net/PacketReader.h"
#include "game/packets/GamePacketHandlers.h"
#include "game/packets/GamePacketHelpers.h"

CPacketDispatch& CPacketDispatch::Instance()
{
    static CPacketDispatch* dispatch = [] {
        static CPacketDispatch built;
        InstallGamePacketHandlers(built);
        return &built;
    }();
    return *dispatch;
}

CPacketDispatch::CPacketDispatch()
{
    m_caseIndex.fill(-1);
    m_handlers.resize(kPacketCaseCount);
    for (size_t i = 0; i < kPacketCaseCount; ++i)
    {
        const int at = kPacketCases[i].id - kFirstId;
        if (at >= 0 && at < kEntries)
            m_caseIndex[static_cast<size_t>(at)] = static_cast<int16_t>(i);
    }
}

const PacketCase* CPacketDispatch::Find(int id) const
{
    // The id counts as signed: 0x8000 and above fall below the table like 0x0072 does.
    const int signedId = static_cast<int16_t>(static_cast<uint16_t>(id));
    const auto index = static_cast<uint32_t>(signedId - kFirstId);
    if (index >= static_cast<uint32_t>(kEntries))
        return nullptr;
    const int16_t c = m_caseIndex[index];
    return c < 0 ? nullptr : &kPacketCases[c];
}

bool CPacketDispatch::SetHandler(uint16_t id, Handler handler)
{
    const PacketCase* c = Find(id);
    if (!c)
        return false;
    m_handlers[static_cast<size_t>(c - kPacketCases)] = std::move(handler);
    return true;
}

bool CPacketDispatch::Dispatch(CGameMode& mode, const PacketReader& packet)
{
    const uint16_t id = static_cast<uint16_t>(packet.U16(0));
    const PacketCase* c = Find(id);
    if (!c)
        return false;
    switch (c->kind)
    {
    case PacketCase::REPLY:
        ReplyShortPacket(id + kReplyOffset);
        return true;
    case PacketCase::IGNORED:
        return true;
    default:
        break;
    }
    const Handler& handler = m_handlers[static_cast<size_t>(c - kPacketCases)];
    if (handler)
        handler(mode, packet);
    else
        m_stubs.Note(StubCall{c->id, c->kind, c->handler, packet.Size()});
    return true;
}
