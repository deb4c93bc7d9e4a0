// The notice balloon at the top of the screen (marks and recognitions of places and
// targets, item and HP notices), an actor's cell and the old one-byte look change.
#include "game/handlers/ActorNoticePackets.h"

#include "actor/CGameActor.h"
#include "actor/CPc.h"
#include "app/net/PacketReader.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/SAnnouncement.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "session/CSkillEffectHost.h"
#include "world/CWorld.h"

#include <string>

namespace actor_notice
{

constexpr uint32_t kNoticeColour = 0xFFC8C8;
constexpr int kNoticeFontSize = 14;
constexpr int kMarkEffect = 543;
constexpr int kAlarmEffect = 432;
constexpr int kMsgActorCell = 19;
constexpr int kMsgUnitJob = 47;

void NoticeEffect(CGameMode& mode, int effectId)
{
    LaunchEffectOnActor(GetPlayerActor(mode), effectId);
}

void NoticeSound()
{
    if (g_sessionMgr.HasSkillEffectHost())
        g_sessionMgr.SkillEffectHost().PlayWave(platform::AcpLiteral("effect\\T_피링.wav").c_str(),
                                                Vec3f{0.0f, -250.0f, 0.0f}, 250, 40, 1.0f, 0);
}

// The text of the mark kinds: one of three message strings by "which", with the player's
// name and the name sent; none for another "which".
std::string NoticeMarkText(int firstMsg, int which, const std::string& name)
{
    if (which < 0 || which > 2)
        return {};
    return FormatMsgText(MsgStr(firstMsg + which), {g_sessionMgr.GetCharName(), name});
}

void RecvNoticeBalloon(CGameMode& mode, const PacketReader& p)
{
    std::string name = p.Text(2, 24);
    const int value = p.I32(26);
    const int which = static_cast<int>(p.U8(30));
    const int kind = static_cast<int>(p.U8(31));
    if ((kind == 10 || kind == 11) && name.empty())
        if (const char* job = g_sessionMgr.GetJobName(value, -1))
            name = job;
    std::string text;
    switch (kind)
    {
    case 0: text = NoticeMarkText(837, which, name); break;
    case 1: text = NoticeMarkText(840, which, name); break;
    case 10: text = NoticeMarkText(843, which, name); break;
    case 11: text = NoticeMarkText(846, which, name); break;
    case 20: text = FormatMsgText(MsgStr(927), {name, std::to_string(which)}); break;
    case 21: text = FormatMsgText(MsgStr(1190), {name}); break;
    case 22:
    {
        ITEM_RECORD item;
        item.SetItemId(value);
        text = FormatMsgText(MsgStr(1265), {CSessionMgr::GetItemDisplayName(item)});
        break;
    }
    case 30: text = MsgStr(1033); break;
    case 40: text = FormatMsgText("Target HP : %d", {std::to_string(value)}); break;
    default: break;
    }
    if (kind == 1 || kind == 11)
    {
        NoticeEffect(mode, kMarkEffect);
        NoticeSound();
    }
    else if (kind == 20 || kind == 21 || kind == 22)
    {
        NoticeEffect(mode, kMarkEffect);
    }
    else if (kind == 30)
    {
        NoticeEffect(mode, kAlarmEffect);
    }
    // Every kind, one without a text among them, sets the balloon's font and colours.
    SAnnouncement notice;
    notice.text = text;
    notice.colour = kNoticeColour;
    notice.fontSize = kNoticeFontSize;
    notice.styledWithoutText = true;
    mode.m_noticeBalloonTime = platform::Clock::Milliseconds();
    if (g_gameModeHooks.showAnnouncement)
        mode.m_noticeBalloon = g_gameModeHooks.showAnnouncement(mode.m_noticeBalloon, notice);
}

void RecvActorPosition(CGameMode& mode, int aid, int x, int y, int flag)
{
    CWorld* world = mode.GetWorld();
    CGameActor* actor = aid == g_sessionMgr.m_accountId ? GetPlayerActor(mode)
                        : world                        ? world->GetActorByAID(aid)
                                                       : nullptr;
    if (actor)
        actor->SendMsg(nullptr, kMsgActorCell, x, y, flag);
}

// The player's own look value of a kind, as the session and the game mode keep them.
void NoticeStorePlayerLook(int kind, int value)
{
    CSessionMgr& session = g_sessionMgr;
    SPlayerLook& look = g_playerLook;
    switch (kind)
    {
    case 0:
        if (session.m_bodyPalette < 2)
            session.m_bodyPalette = 0;
        session.m_jobId = value;
        break;
    case 1: session.m_headStyle = value; break;
    case 2:
        look.weapon = value;
        look.leftHand = 0;
        break;
    case 3: look.headgear[0] = value; break;
    case 4: look.headgear[1] = value; break;
    case 5: look.headgear[2] = value; break;
    case 6: session.m_headPalette = value; break;
    case 7: session.m_bodyPalette = value; break;
    case 8: look.shield = value; break;
    default: break;
    }
}

void RecvPacket00C3(CGameMode& mode, const PacketReader& p)
{
    const int aid = p.I32(2);
    const int kind = static_cast<int>(p.U8(6));
    const int value = static_cast<int>(p.U8(7));
    CWorld* world = mode.GetWorld();
    CGameActor* actor = nullptr;
    if (aid == g_sessionMgr.m_accountId)
    {
        NoticeStorePlayerLook(kind, value);
        actor = GetPlayerActor(mode);
    }
    else
    {
        actor = world ? world->GetActorByAID(aid) : nullptr;
        if (!actor)
        {
            CGameActor* unit = world ? world->GetSkill(aid) : nullptr;
            if (unit && kind == 0)
                unit->SendMsg(nullptr, kMsgUnitJob, value);
            return;
        }
    }
    if (!actor)
        return;
    if (kind == 0)
        actor->SetJob(value);
    auto* pc = dynamic_cast<CPc*>(actor);
    if (!pc)
        return;
    switch (kind)
    {
    case 0:
        pc->RebuildBodySpriteName();
        pc->RebuildHairPalette();
        pc->RebuildBodyPalette();
        break;
    case 1:
        pc->SetHairStyle(value);
        pc->RebuildBodySpriteName();
        pc->RebuildHairPalette();
        pc->RefreshHairDependentHeadgear();
        break;
    case 2: pc->SetWeapon(value, 0); break;
    case 3: pc->SetHeadgearLayer2(value); break;
    case 4: pc->SetHeadgearLayer3(value); break;
    case 5: pc->SetHeadgearLayer4(value); break;
    case 6: pc->SetHairPalette(value); break;
    case 7: pc->SetBodyPalette(value); break;
    case 8: pc->SetShield(value); break;
    default: break;
    }
}

} // namespace actor_notice

void InstallActorNoticePackets(CPacketDispatch& d)
{
    using P = const PacketReader&;
    d.SetHandler(0x020E, [](CGameMode& m, P p) { actor_notice::RecvNoticeBalloon(m, p); });
    d.SetHandler(0x0088, [](CGameMode& m, P p) { actor_notice::RecvActorPosition(m, p.I32(2), p.I16(6), p.I16(8), 0); });
    d.SetHandler(0x08CD, [](CGameMode& m, P p) { actor_notice::RecvActorPosition(m, p.I32(2), p.I16(6), p.I16(8), 1); });
    d.SetHandler(0x00C3, [](CGameMode& m, P p) { actor_notice::RecvPacket00C3(m, p); });
}
