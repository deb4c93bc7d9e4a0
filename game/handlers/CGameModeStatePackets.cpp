// Small packets that change actors, the player or the map without effects of their own:
// texts over actors and skill units, a deleted actor, cell types, minimap markers, the
// ammunition, status values, target-selection requests, the taming result, a state word.
#include "actor/CGameActor.h"
#include "actor/STextInfo.h"
#include "app/net/PacketReader.h"
#include "game/handlers/ActorEffectPackets.h"
#include "game/mode/CGameMode.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/time/Clock.h"
#include "resource/C3dAttr.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>

namespace state_packets
{

// Texts shown over an actor fit a balloon of 256 bytes with its terminator.
constexpr size_t kMaxSayBytes = 255;

void SayText(CGameActor* actor, const std::string& text)
{
    if (!actor)
        return;
    STextInfo said;
    said.text = CutTextAtChar(text, kMaxSayBytes);
    actor->SendMsg(nullptr, CGameActor::MSG_SAY, 0, 0, 0, 0, &said);
}

} // namespace state_packets

namespace effect_packets
{

int g_targetSelectionWord = 0;
int g_stateWord096B = 0;


void RecvPacket0191(CGameMode& mode, const PacketReader& p)
{
    // The 21-byte text ends at its first 0 or at the field's end, whichever comes first.
    if (CGameActor* unit = mode.GetWorld() ? mode.GetWorld()->GetSkill(p.I32(2)) : nullptr)
        state_packets::SayText(unit, p.Text(6, 21));
}

void RecvPacket08B3(CGameMode& mode, const PacketReader& p)
{
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    if (length <= 8 || !mode.GetWorld())
        return;
    const int aid = p.I32(4);
    CGameActor* actor = aid == g_sessionMgr.m_accountId && mode.GetWorld()->GetPlayer() ? mode.GetWorld()->GetPlayer()->AsActor()
                                                                                : mode.GetWorld()->GetActorByAID(aid);
    state_packets::SayText(actor, p.Text(8, length - 8));
}

void RecvPacket0A8A(CGameMode& mode, const PacketReader& p)
{
    const int aid = p.I32(2);
    if (mode.GetWorld() && mode.GetWorld()->DeleteActor(aid))
        mode.SendMsg(13, aid);
}

void RecvPacket0AB8(CGameMode& mode, const PacketReader&)
{
    if (CGameObject* player = mode.GetWorld() ? mode.GetWorld()->GetPlayer() : nullptr)
        player->SendMsg(nullptr, 149);
}

void RecvPacket0192(CGameMode& mode, const PacketReader& p)
{
    C3dAttr* attr = mode.GetWorld() ? mode.GetWorld()->GetAttr() : nullptr;
    if (!attr)
        return;
    const int x = p.I16(2), y = p.I16(4);
    if (x < 0 || y < 0 || x >= attr->GetWidth() || y >= attr->GetHeight())
        return;
    if (C3dAttr::lcCell* cell = attr->GetCell(x, y))
        cell->type = p.I16(6);
}

void RecvPacket0144(CGameMode& mode, const PacketReader& p)
{
    const int number = static_cast<int>(p.U8(18));
    const int kind = p.I32(6);
    if (kind == 2)
    {
        mode.RemoveMinimapMarker(number);
        return;
    }
    SMinimapMarker& marker = mode.m_minimapMarkers[number];
    marker.x = p.I32(10);
    marker.y = p.I32(14);
    marker.kind = kind;
    marker.colour = 0xFF000000u | (p.U32(19) & 0x00FFFFFFu);
    marker.placedTime = platform::Clock::Milliseconds();
}

void RecvStatusValue(CGameMode&, int type, int base, int bonus)
{
    if (g_sessionMgr.SetStatusValue(type, base, bonus))
        g_sessionMgr.UpdateWindows();
}

void RequestTargetSelection(CGameMode& mode, int skillId, int level)
{
    mode.m_targeting.mode = 2;
    mode.m_targeting.skillId = skillId;
    mode.m_targeting.skillLevel = level;
    g_targetSelectionWord = 0;
}

void RecvPacket01A0(CGameMode&, const PacketReader& p)
{
    if (UIWindow* taming = g_windowMgr.GetWindow(91))
        taming->SendMsg(nullptr, 80, 1, p.U8(2) != 0 ? 7 : 3);
}

void RecvPacket096B(CGameMode&, const PacketReader& p)
{
    const int state = static_cast<int>(p.U8(2));
    if (state != 1 && state != 2)
        g_stateWord096B = 0;
}

} // namespace effect_packets
