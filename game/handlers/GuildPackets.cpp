// The player's guild: identity and values, members and their states, positions,
// relations, expulsions, departures, the notice and emblem, requests and founding, and
// the guild parts of the party and clan traffic (number list, emblems of actors, storage
// log).
#include "game/handlers/PartyGuildPackets.h"

#include "actor/CGameActor.h"
#include "app/net/PacketReader.h"
#include "data/social/CGuildInfo.h"
#include "data/social/CGuildMgr.h"
#include "data/social/CPlayerNameDictionary.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/SkillActionHooks.h"
#include "game/mode/CGameMode.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/SkillSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "session/CSessionMgr.h"
#include "session/CSkillInfo.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace guild_packets
{

namespace
{

constexpr int kGuildMsgPageRequest = 107;
constexpr int kGuildMsgOnlineNotice = 140;
constexpr int kGuildMsgSetPosition = 170;
constexpr int kGuildMsgDropPosition = 171;
constexpr int kGuildMsgDropMarkers = 172;
constexpr uint32_t kGuildRed = 0x0000FF;
constexpr uint32_t kGuildYellow = 0x00FFFF;
constexpr uint32_t kGuildCyan = 0xFFFF00;
constexpr uint32_t kGuildNoticeColour = 0x80FFFF; // RGB (255, 255, 128)

std::string GuildMasked(std::string text)
{
    MaskForbiddenWords(text);
    return text;
}

void GuildLine(const std::string& text, uint32_t colour, int kind = 4)
{
    WriteChatLine(text, colour, kind);
}

bool GuildIsPlayerName(const std::string& name)
{
    return name == g_sessionMgr.GetCharName();
}

CGameActor* GuildPlayerActor(CGameMode& mode)
{
    return mode.GetWorld() ? mode.GetWorld()->GetGameActorByAID(g_sessionMgr.m_accountId) : nullptr;
}

// The actor takes the guild and emblem; a guild id of 0 only clears the actor's guild.
void GuildTagActor(CGameActor* actor, int guildId, int emblemVersion)
{
    if (!actor)
        return;
    if (guildId > 0)
        actor->SetGuildIdAndEmblem(guildId, emblemVersion);
    else
        actor->SetGuildId(0);
}

void GuildToOpenWindow(int windowId, int msg)
{
    if (UIWindow* w = g_windowMgr.GetWindow(windowId))
        w->SendMsg(nullptr, msg);
}

void GuildToWindow(int windowId, int msg, intptr_t a, intptr_t b)
{
    if (UIWindow* w = g_windowMgr.MakeWindow(windowId))
        w->SendMsg(nullptr, msg, a, b);
}

void GuildAddNameIfMissing(int charId, const std::string& name)
{
    if (!g_playerNameDictionary.HasName(charId))
        g_playerNameDictionary.AddName(charId, name);
}

// ---- Guild information and state ---------------------------------------------------

void RecvGuildInfo(const PacketReader& p, int form)
{
    CGuildInfo& g = g_guildInfo;
    g.guildName = GuildMasked(p.Text(46, 24));
    if (form == 0x0150)
    {
        g.thirdText = p.Text(94, 16);
        g.masterName = p.Text(70, 24);
        g.playerIsMaster = GuildIsPlayerName(g.masterName) ? 1 : 0;
    }
    else if (form == 0x01B6)
    {
        // The territory name runs to the packet's end; the master flag is only ever set.
        g.thirdText = p.Text(94, 20);
        g.masterName = p.Text(70, 24);
        if (GuildIsPlayerName(g.masterName))
            g.playerIsMaster = 1;
    }
    else
    {
        g.thirdText = p.Text(70, 16);
        g.masterCharId = p.I32(90);
        if (form == 0x0B7B)
            GuildAddNameIfMissing(g.masterCharId, p.Text(94, 24));
        g.masterName = NameFromDictionary(g.masterCharId);
        if (GuildIsPlayerName(g.masterName))
            g.playerIsMaster = 1;
    }
    g.guildId = p.I32(2);
    for (size_t i = 0; i < g.values.size(); ++i)
        g.values[i] = p.I32(6 + 4 * i);
    if (form == 0x0150 || form == 0x01B6)
        g.memberCount = g.values[1];
    if (form != 0x0150)
        g.onlineCount = g.values[1];
    g_guildMgr.SetEmblemVersion(g.guildId, p.I32(42));
    g.Refresh();
}

// 0x0162: the guild's skill points and its skills in 37-byte records; only the guild
// skill ids are kept.
void RecvGuildSkills(const PacketReader& p)
{
    g_skillSession.skillChangeFlag = 0;
    g_sessionMgr.m_guildSkills.clear();
    g_guildInfo.skillPoints = static_cast<int>(p.U16(4));
    const size_t length = party_packets::HeldLength(p);
    for (size_t at = 6; at + 37 <= length; at += 37)
    {
        CSkillInfo info;
        info.skillId = static_cast<int>(p.U16(at));
        if (info.skillId < 10000 || info.skillId > 10019)
            continue;
        info.type = p.I32(at + 2);
        info.level = static_cast<int>(p.U16(at + 6));
        info.spCost = static_cast<int>(p.U16(at + 8));
        info.upgradable = static_cast<int>(p.U8(at + 36));
        info.idName = CSkillInfo::QuerySkillIdName(info.skillId);
        info.apCost = info.GetLevelUseApAmount(info.level);
        g_sessionMgr.AddGuildSkill(info);
    }
    GuildToOpenWindow(WID_GUILD_SKILL, 23);
}

void RecvGuildState(CGameMode& mode, const PacketReader& p, bool withMaster)
{
    CGuildInfo& g = g_guildInfo;
    g.guildId = p.I32(2);
    const uint32_t flags = p.U32(10);
    g.flagBit0 = (flags & 1u) != 0 ? 1 : 0;
    g.flagBit4 = (flags & 0x10u) != 0 ? 1 : 0;
    g.playerIsMaster = static_cast<int>(p.U8(14));
    if (withMaster)
        g.masterCharId = p.I32(43);
    GuildTagActor(GuildPlayerActor(mode), g.guildId, p.I32(6));
    // The guild pages are asked for once a session.
    if (g.secondReceivedFlag == 0)
    {
        mode.SendMsg(kGuildMsgPageRequest, 3);
        g.secondReceivedFlag = 1;
    }
    if (g.guildStateFlag == 0)
    {
        mode.SendMsg(kGuildMsgPageRequest, 1);
        g.guildStateFlag = 1;
    }
}

// ---- Members -----------------------------------------------------------------------

enum class GuildMemberForm
{
    MemoAndName,  // 50-byte text, then the name
    MemoOnly,     // 50-byte text; the name from the dictionary
    SeenAndName,  // last-seen time, then the name (added to the dictionary when missing)
    SeenOnly,     // last-seen time; the name from the dictionary (lists: only the player's)
};

// A member record from offset at: the common fields, then the form's own.
CGuildInfo::Member GuildReadMember(const PacketReader& p, size_t at, GuildMemberForm form, bool single)
{
    CGuildInfo::Member m;
    m.accountId = p.I32(at);
    m.charId = p.I32(at + 4);
    m.headStyle = static_cast<int>(p.U16(at + 8));
    m.headPalette = static_cast<int>(p.U16(at + 10));
    m.sex = static_cast<int>(p.U16(at + 12));
    m.job = static_cast<int>(p.U16(at + 14));
    m.level = static_cast<int>(p.U16(at + 16));
    m.contribution = p.U32(at + 18);
    m.online = p.I32(at + 22);
    m.positionId = p.I32(at + 26);
    switch (form)
    {
    case GuildMemberForm::MemoAndName:
        m.memo = p.Text(at + 30, 50);
        m.name = p.Text(at + 80, 24);
        break;
    case GuildMemberForm::MemoOnly:
        m.memo = p.Text(at + 30, 50);
        m.name = NameFromDictionary(m.charId);
        break;
    case GuildMemberForm::SeenAndName:
        m.lastSeen = p.U32(at + 30);
        m.name = p.Text(at + 34, 24);
        GuildAddNameIfMissing(m.charId, m.name);
        break;
    case GuildMemberForm::SeenOnly:
        m.lastSeen = p.U32(at + 30);
        if (single)
            m.name = NameFromDictionary(m.charId);
        else if (m.charId == g_sessionMgr.m_charId)
            m.name = g_sessionMgr.GetCharName();
        break;
    }
    return m;
}

void RecvMemberList(const PacketReader& p, size_t recordSize, GuildMemberForm form)
{
    CGuildInfo& g = g_guildInfo;
    const size_t length = party_packets::HeldLength(p);
    const size_t count = length >= 4 ? (length - 4) / recordSize : 0;
    g.memberCount = static_cast<int>(count);
    g.ClearMembers();
    for (size_t i = 0; i < count; ++i)
        g.AddMember(GuildReadMember(p, 4 + i * recordSize, form, false));
    g.RecomputeShares();
    g.Refresh();
}

void RecvMember(const PacketReader& p, GuildMemberForm form)
{
    CGuildInfo& g = g_guildInfo;
    if (g.guildStateFlag == 0)
        return;
    const CGuildInfo::Member m = GuildReadMember(p, 2, form, true);
    if (form == GuildMemberForm::MemoAndName)
        g_playerNameDictionary.AddName(m.charId, m.name);
    // A member that changed replaces its entry; a new one is appended.
    if (CGuildInfo::Member* known = g.FindMemberByCharId(m.charId))
        *known = m;
    else
        g.AddMember(m);
    g.RecomputeShares();
    g.Refresh();
}

void RecvMemberOnline(CGameMode& mode, const PacketReader& p, bool byCharId)
{
    CGuildInfo& g = g_guildInfo;
    const int aid = p.I32(2), cid = p.I32(6), online = p.I32(10);
    // A member the loaded list lacks still has its notice told: the name may be known.
    if (CGuildInfo::Member* m = byCharId ? g.FindMemberByCharId(cid) : g.FindMemberByAccountId(aid))
    {
        m->online = online;
        if (byCharId)
        {
            m->sex = static_cast<int>(p.U16(14));
            m->headStyle = static_cast<int>(p.U16(16));
            m->headPalette = static_cast<int>(p.U16(18));
        }
    }
    g.onlineCount = g.CountOnlineMembers();
    g.Refresh();
    if (g_playerNameDictionary.HasName(cid))
    {
        const std::string name = g_playerNameDictionary.GetPlayerName(cid);
        mode.SendMsg(kGuildMsgOnlineNotice, reinterpret_cast<intptr_t>(name.c_str()), online);
    }
    if (online == 0)
        mode.SendMsg(kGuildMsgDropPosition, aid);
}

void RecvPacket0156(const PacketReader& p)
{
    CGuildInfo& g = g_guildInfo;
    const size_t length = party_packets::HeldLength(p);
    for (size_t at = 4; at + 12 <= length; at += 12)
    {
        const int aid = p.I32(at), cid = p.I32(at + 4), position = p.I32(at + 8);
        for (CGuildInfo::Member& m : g.members)
        {
            if (m.accountId != aid || m.charId != cid)
                continue;
            m.positionId = position;
            m.positionName = g.PositionName(position);
        }
        // The new master is taken even while the member list lacks the record (the list
        // may not have come yet): the master-only buttons follow the server at once.
        if (position == 0)
        {
            g.masterCharId = cid;
            g.playerIsMaster = cid == g_sessionMgr.m_charId ? 1 : 0;
        }
    }
    GuildToOpenWindow(WID_GUILD_MEMBER_MANAGE, 106);
    g.Refresh();
}

// ---- Structure ---------------------------------------------------------------------

// Calls each(record offset) for the whole records of a list packet.
template <class Each> void GuildEachRecord(const PacketReader& p, size_t recordSize, Each each)
{
    const size_t length = party_packets::HeldLength(p);
    for (size_t at = 4; at + recordSize <= length; at += recordSize)
        each(at);
}

void RecvPacket0166(const PacketReader& p)
{
    GuildEachRecord(p, 28, [&](size_t at) { g_guildInfo.positionNames[p.I32(at)] = GuildMasked(p.Text(at + 4, 24)); });
    g_guildInfo.Refresh();
}

void RecvPacket0160(const PacketReader& p)
{
    CGuildInfo& g = g_guildInfo;
    g.positionSettings.clear();
    GuildEachRecord(p, 16, [&](size_t at) {
        CGuildInfo::PositionSetting s;
        s.positionId = p.I32(at);
        const uint32_t bits = p.U32(at + 4);
        s.rankValue = p.I32(at + 8);
        s.secondValue = p.I32(at + 12);
        s.name = g.PositionName(s.positionId);
        s.flag0 = (bits & 1u) != 0 ? 1 : 0;
        s.flag4 = (bits & 0x10u) != 0 ? 1 : 0;
        s.flag8 = (bits & 0x100u) != 0 ? 1 : 0;
        g.positionSettings.push_back(s);
    });
    g.Refresh();
}

void RecvPacket0174(const PacketReader& p)
{
    CGuildInfo& g = g_guildInfo;
    if (g.requestFlags[CGuildInfo::kPositionsRequest] == 0)
        return;
    GuildEachRecord(p, 40, [&](size_t at) {
        const int position = p.I32(at);
        const uint32_t bits = p.U32(at + 4);
        std::string& name = g.PositionName(position);
        name = GuildMasked(p.Text(at + 16, 24));
        g.UpdatePositionInfo(p.I32(at + 8), position, name, (bits & 1u) != 0, (bits & 0x10u) != 0, p.I32(at + 12),
                             (bits & 0x100u) != 0);
    });
    g.Refresh();
}

void RecvPacket014C(const PacketReader& p)
{
    CGuildInfo& g = g_guildInfo;
    g.relations.clear();
    GuildEachRecord(p, 32, [&](size_t at) {
        g.relations.push_back({p.I32(at + 4), p.I32(at), GuildMasked(p.Text(at + 8, 24))});
    });
    g.Refresh();
}

void RecvPacket0185(const PacketReader& p)
{
    CGuildInfo& g = g_guildInfo;
    if (g.guildStateFlag == 0)
        return;
    g.relations.push_back({p.I32(6), p.I32(2), GuildMasked(p.Text(10, 24))});
    g.Refresh();
}

void RecvPacket0184(const PacketReader& p)
{
    CGuildInfo& g = g_guildInfo;
    if (g.guildStateFlag == 0)
        return;
    const int guildId = p.I32(2), kind = p.I32(6);
    const auto it = std::find_if(g.relations.begin(), g.relations.end(),
                                 [&](const CGuildInfo::Relation& r) { return r.guildId == guildId && r.kind == kind; });
    if (it == g.relations.end())
        return;
    g.relations.erase(it);
    g.Refresh();
}

// 0x0163 (name and reason), 0x0A87 (id and reason) and 0x0B7C (id, reason and name).
void RecvExpelledList(const PacketReader& p, int form)
{
    CGuildInfo& g = g_guildInfo;
    g.expelled.clear();
    const size_t recordSize = form == 0x0163 ? 64 : form == 0x0A87 ? 44 : 68;
    GuildEachRecord(p, recordSize, [&](size_t at) {
        CGuildInfo::Expelled e;
        if (form == 0x0163)
        {
            e.name = p.Text(at, 24);
            e.reason = p.Text(at + 24, 40);
            g.expelled.push_back(e);
            return;
        }
        e.charId = p.I32(at);
        if (e.charId == 0)
            return;
        e.reason = p.Text(at + 4, 40);
        if (form == 0x0B7C)
            GuildAddNameIfMissing(e.charId, p.Text(at + 44, 24));
        e.name = NameFromDictionary(e.charId);
        g.expelled.push_back(e);
    });
    g.Refresh();
}

void RecvPacket016F(const PacketReader& p)
{
    CGuildInfo& g = g_guildInfo;
    // The last byte of each field is its terminator.
    g.noticeTitle = p.Text(2, 59);
    g.noticeText = p.Text(62, 119);
    if (g_sessionMgr.m_noticeToggle != 1)
        return;
    g.noticeTitle = GuildMasked(g.noticeTitle);
    g.noticeText = GuildMasked(g.noticeText);
    for (const std::string* text : {&g.noticeTitle, &g.noticeText})
        if (!text->empty())
            GuildLine("[ " + *text + " ]", kGuildNoticeColour, 0);
}

void RecvPacket0152(CGameMode& mode, const PacketReader& p)
{
    const size_t length = party_packets::HeldLength(p);
    if (length < 12)
        return;
    const int guildId = p.I32(4), version = p.I32(8);
    g_guildMgr.SaveEmblem(p.Data() + 12, length - 12, static_cast<uint32_t>(guildId), version);
    if (guildId == g_guildInfo.guildId)
        GuildTagActor(GuildPlayerActor(mode), guildId, version);
    // Every emblem that arrives redraws the information tab, which shows the emblems it has.
    GuildToOpenWindow(WID_GUILD_INFO_MANAGE, 60);
}

void RecvPacket0167(int result)
{
    static const int texts[] = {375, 376, 405, 2687};
    if (result == 0)
    {
        GuildLine(MsgStr(374), kGuildCyan);
        for (int id : {214, 213, 212})
            g_windowMgr.DeleteWindow(id);
    }
    else if (result >= 1 && result <= 4)
    {
        GuildLine(MsgStr(texts[result - 1]), kGuildYellow);
    }
}

// ---- Departures ----------------------------------------------------------------------

// The player was expelled: the guild id goes, the guild windows close.
void GuildPlayerExpelled(CGameMode& mode)
{
    g_guildInfo.guildId = 0;
    g_windowMgr.DeleteWindow(WID_GUILD);
    GuildLine(MsgStr(490), kGuildRed);
    mode.SendMsg(kGuildMsgDropMarkers);
}

// The player left: the whole record goes.
void GuildPlayerLeft(CGameMode& mode)
{
    g_guildInfo.Clear();
    g_windowMgr.DeleteWindow(WID_GUILD);
    GuildLine(MsgStr(489), kGuildRed);
    GuildTagActor(GuildPlayerActor(mode), 0, 0);
    mode.SendMsg(kGuildMsgDropMarkers);
}

void GuildDepartureLines(int nameText, const std::string& name, const std::string& reason)
{
    GuildLine(FormatMsgText(MsgStr(nameText), {name}), kGuildYellow);
    GuildLine(FormatMsgText(MsgStr(nameText + 1), {GuildMasked(reason)}), kGuildYellow);
}

void RecvExpelledByName(CGameMode& mode, const PacketReader& p)
{
    const std::string name = p.Text(2, 24), reason = p.Text(26, 40);
    if (GuildIsPlayerName(name))
    {
        GuildPlayerExpelled(mode);
        return;
    }
    if (g_guildInfo.guildStateFlag != 0)
        g_guildInfo.RemoveMemberByName(name);
    GuildDepartureLines(370, name, reason);
    g_guildInfo.AddExpelledMember({0, name, GuildMasked(reason)});
}

void RecvExpelledById(CGameMode& mode, const PacketReader& p)
{
    const std::string reason = p.Text(2, 40);
    const int charId = p.I32(42);
    if (charId == g_sessionMgr.m_charId)
    {
        g_sessionMgr.ClearGuildSkillShortcuts();
        GuildPlayerExpelled(mode);
        GuildTagActor(GuildPlayerActor(mode), 0, 0);
        g_guildInfo.ClearAgitIds();
        return;
    }
    if (g_guildInfo.guildStateFlag != 0)
        g_guildInfo.RemoveMemberById(charId);
    const std::string name = NameFromDictionary(charId);
    GuildDepartureLines(370, name, reason);
    g_guildInfo.AddExpelledMember({0, name, GuildMasked(reason)});
}

void RecvLeftByName(CGameMode& mode, const PacketReader& p)
{
    const std::string name = p.Text(2, 24);
    if (GuildIsPlayerName(name))
    {
        GuildPlayerLeft(mode);
        return;
    }
    if (g_guildInfo.guildStateFlag != 0)
        g_guildInfo.RemoveMemberByName(name);
    GuildDepartureLines(364, name, p.Text(26, 40));
}

void RecvLeftById(CGameMode& mode, const PacketReader& p)
{
    const int charId = p.I32(2);
    if (charId == g_sessionMgr.m_charId)
    {
        g_sessionMgr.ClearGuildSkillShortcuts();
        GuildPlayerLeft(mode);
        return;
    }
    if (g_guildInfo.guildStateFlag != 0)
        g_guildInfo.RemoveMemberById(charId);
    GuildDepartureLines(364, NameFromDictionary(charId), p.Text(6, 40));
    if (mode.GetWorld())
        GuildTagActor(mode.GetWorld()->GetActorByAID(charId), 0, 0);
}

void RecvDisbandResult(int result)
{
    switch (result)
    {
    case 0:
        g_sessionMgr.ClearGuildSkillShortcuts();
        g_guildInfo.Clear();
        g_windowMgr.DeleteWindow(WID_GUILD);
        GuildLine(MsgStr(400), kGuildYellow);
        break;
    case 1:
        GuildLine(MsgStr(401), kGuildYellow, 0);
        break;
    case 2:
        GuildLine(MsgStr(402), kGuildYellow);
        break;
    default:
        break;
    }
}

// ---- Number list, actors' emblems and the storage log --------------------------------

void RecvPacket0B27(const PacketReader& p)
{
    g_guildInfo.ClearAgitIds();
    const size_t length = party_packets::HeldLength(p);
    for (size_t at = 4; at < length; ++at)
        g_guildInfo.AddAgitId(static_cast<int>(p.U8(at)));
}

void RecvPacket0B2B(int number, int firstId, int secondId)
{
    if (firstId == g_sessionMgr.m_accountId)
        g_guildInfo.RemoveAgitId(number);
    else if (secondId != g_sessionMgr.m_accountId)
        g_guildInfo.AddAgitId(number);
    GuildToOpenWindow(WID_GUILD_INFO_MANAGE, 60);
}

void RecvPacket0B47(CGameMode& mode, int aid, int guildId, int version)
{
    if (CGameActor* actor = mode.GetWorld() ? mode.GetWorld()->GetActorByAID(aid) : nullptr)
        actor->SetGuildId(guildId);
    if (guildId == 0)
        return;
    g_guildMgr.SetEmblemVersion(guildId, version);
    // The player's own guild has a new emblem: the information tab draws again, which
    // asks for the picture of that version.
    if (guildId == g_guildInfo.guildId)
        GuildToOpenWindow(WID_GUILD_INFO_MANAGE, 60);
}

// One 91-byte record of 0x0B3E as the log window shows it: the item's display name, the
// amount, the two texts (who and when) and the flag that shows the row in red.
GuildStorageLogRow GuildReadLogEntry(const PacketReader& p, size_t at)
{
    GuildStorageLogRow row;
    row.value1 = p.U32(at);
    row.value2 = p.U32(at + 8);
    row.kind = static_cast<uint8_t>(p.U8(at + 12));
    row.text1 = p.Text(at + 40, 24);
    row.text2 = p.Text(at + 64, 24);
    row.identified = static_cast<int>(p.U8(at + 21));
    row.typeCode = static_cast<int>(p.U16(at + 22));
    row.refineLevel = static_cast<int>(p.U8(at + 89));
    for (size_t i = 0; i < row.cards.size(); ++i)
        row.cards[i] = p.I32(at + 24 + 4 * i);
    row.lastByte = static_cast<uint8_t>(p.U8(at + 88));
    ITEM_RECORD item;
    item.SetItemId(p.I32(at + 4));
    item.identified = p.U8(at + 21) != 0;
    item.typeCode = static_cast<int>(p.U16(at + 22));
    item.refineLevel = static_cast<int>(p.U8(at + 89));
    for (size_t i = 0; i < row.cards.size() && i < item.cards.size(); ++i)
        item.cards[i] = row.cards[i];
    item.grade = static_cast<int16_t>(p.U8(at + 90));
    row.displayName = CSessionMgr::GetItemDisplayName(item);
    return row;
}

void RecvPacket0B3E(const PacketReader& p)
{
    const size_t length = party_packets::HeldLength(p);
    if (length < 8)
        return;
    const int pageKind = static_cast<int>(p.U16(4));
    std::vector<GuildStorageLogRow> entries;
    if (pageKind == 0 || pageKind == 1)
    {
        // The stated count never reaches past the records the packet holds.
        const size_t count = std::min<size_t>(p.U16(6), (length - 8) / 91);
        for (size_t i = 0; i < count; ++i)
            entries.push_back(GuildReadLogEntry(p, 8 + 91 * i));
    }
    StoreGuildStorageLog(pageKind, std::move(entries));
}

// A map name without its extension: the packets name maps with ".gat" while the
// session may keep the bare name.
std::string GuildMapStem(const std::string& name)
{
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// 0x01EC: a guild member's map; a member elsewhere leaves the minimap and is no longer
// tracked.
void RecvMemberMap(CGameMode& mode, int accountId, const std::string& mapName)
{
    CWorld* world = mode.GetWorld();
    CGameActor* actor = world ? world->GetActorByAID(accountId) : nullptr;
    if (GuildMapStem(mapName) != GuildMapStem(g_sessionMgr.m_currentMapName))
    {
        mode.SendMsg(kGuildMsgDropPosition, accountId);
        if (actor)
            actor->SetTracked(false);
    }
    else if (actor)
    {
        actor->SetTracked(true);
    }
}

} // namespace

void StoreGuildStorageLog(int pageKind, std::vector<GuildStorageLogRow> rows)
{
    ItemSessionValues& s = g_itemSession;
    if (pageKind != 0 && pageKind != 1)
    {
        GuildLine(MsgStr(pageKind == 2 ? 2543 : 1816), kGuildRed, 0);
        s.guildLog.clear();
        s.guildLogKind1.clear();
        s.guildLogOther.clear();
        return;
    }
    s.guildLog.insert(s.guildLog.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    if (pageKind == 0)
        return;
    // The second text is the time of the entry: the latest comes first.
    std::stable_sort(s.guildLog.begin(), s.guildLog.end(),
                     [](const GuildStorageLogRow& a, const GuildStorageLogRow& b) { return a.text2 > b.text2; });
    s.guildLogKind1.clear();
    s.guildLogOther.clear();
    for (const GuildStorageLogRow& row : s.guildLog)
        (row.kind == 1 ? s.guildLogKind1 : s.guildLogOther).push_back(row);
    g_windowMgr.MakeWindow(WID_GUILD_STORAGE_LOG);
}

std::string NameFromDictionary(int charId)
{
    if (charId == g_sessionMgr.m_charId)
        return g_sessionMgr.GetCharName();
    std::string name = g_playerNameDictionary.GetPlayerName(charId);
    return name.empty() ? std::string(MsgStr(581)) + "<NAMELESS>" : name;
}

void InstallGuildPackets(CPacketDispatch& d)
{
    using M = CGameMode&;
    using R = const PacketReader&;
    using F = GuildMemberForm;
    d.SetHandler(0x0150, [](M, R p) { RecvGuildInfo(p, 0x0150); });
    d.SetHandler(0x0A84, [](M, R p) { RecvGuildInfo(p, 0x0A84); });
    d.SetHandler(0x0B7B, [](M, R p) { RecvGuildInfo(p, 0x0B7B); });
    d.SetHandler(0x01B6, [](M, R p) { RecvGuildInfo(p, 0x01B6); });
    d.SetHandler(0x0162, [](M, R p) { RecvGuildSkills(p); });
    d.SetHandler(0x016C, [](M m, R p) { RecvGuildState(m, p, false); });
    d.SetHandler(0x02F7, [](M m, R p) { RecvGuildState(m, p, true); });
    d.SetHandler(0x0154, [](M, R p) { RecvMemberList(p, 104, F::MemoAndName); });
    d.SetHandler(0x0A86, [](M, R p) { RecvMemberList(p, 80, F::MemoOnly); });
    d.SetHandler(0x0B7D, [](M, R p) { RecvMemberList(p, 58, F::SeenAndName); });
    d.SetHandler(0x0AA5, [](M, R p) { RecvMemberList(p, 34, F::SeenOnly); });
    d.SetHandler(0x0182, [](M, R p) { RecvMember(p, F::MemoAndName); });
    d.SetHandler(0x0A85, [](M, R p) { RecvMember(p, F::MemoOnly); });
    d.SetHandler(0x0B7E, [](M, R p) { RecvMember(p, F::SeenAndName); });
    d.SetHandler(0x0AA6, [](M, R p) { RecvMember(p, F::SeenOnly); });
    d.SetHandler(0x016D, [](M m, R p) { RecvMemberOnline(m, p, false); });
    d.SetHandler(0x01F2, [](M m, R p) { RecvMemberOnline(m, p, true); });
    d.SetHandler(0x0156, [](M, R p) { RecvPacket0156(p); });

    d.SetHandler(0x0166, [](M, R p) { RecvPacket0166(p); });
    d.SetHandler(0x0160, [](M, R p) { RecvPacket0160(p); });
    d.SetHandler(0x0174, [](M, R p) { RecvPacket0174(p); });
    d.SetHandler(0x014C, [](M, R p) { RecvPacket014C(p); });
    d.SetHandler(0x0185, [](M, R p) { RecvPacket0185(p); });
    d.SetHandler(0x0184, [](M, R p) { RecvPacket0184(p); });
    d.SetHandler(0x0163, [](M, R p) { RecvExpelledList(p, 0x0163); });
    d.SetHandler(0x0A87, [](M, R p) { RecvExpelledList(p, 0x0A87); });
    d.SetHandler(0x0B7C, [](M, R p) { RecvExpelledList(p, 0x0B7C); });
    d.SetHandler(0x016F, [](M, R p) { RecvPacket016F(p); });
    d.SetHandler(0x0152, [](M m, R p) { RecvPacket0152(m, p); });
    d.SetHandler(0x016A, [](M, R p) {
        const std::string name = GuildMasked(p.Text(6, 24));
        GuildToWindow(70, 73, p.I32(2), reinterpret_cast<intptr_t>(name.c_str()));
    });
    d.SetHandler(0x0171, [](M, R p) {
        const std::string name = GuildMasked(p.Text(6, 24));
        GuildToWindow(72, 74, p.I32(2), reinterpret_cast<intptr_t>(name.c_str()));
    });
    d.SetHandler(0x0167, [](M, R p) { RecvPacket0167(static_cast<int>(p.U8(2))); });

    d.SetHandler(0x0839, [](M m, R p) { RecvExpelledByName(m, p); });
    d.SetHandler(0x0A82, [](M m, R p) { RecvExpelledById(m, p); });
    d.SetHandler(0x015A, [](M m, R p) { RecvLeftByName(m, p); });
    d.SetHandler(0x0A83, [](M m, R p) { RecvLeftById(m, p); });
    d.SetHandler(0x015E, [](M, R p) { RecvDisbandResult(p.I32(2)); });
    d.SetHandler(0x015F, [](M, R p) { GuildLine(FormatMsgText(MsgStr(367), {p.Text(2, 40)}), kGuildYellow); });
    d.SetHandler(0x014E, [](M, R p) { g_guildInfo.permissionMask = p.I32(2); });
    d.SetHandler(0x01EB, [](M m, R p) {
        const int accountId = p.I32(2);
        if (accountId != g_sessionMgr.m_accountId)
            m.SendMsg(kGuildMsgSetPosition, accountId, p.I16(6), p.I16(8), 0);
    });
    d.SetHandler(0x01EC, [](M m, R p) { RecvMemberMap(m, p.I32(6), p.Text(10, 16)); });

    d.SetHandler(0x0B27, [](M, R p) { RecvPacket0B27(p); });
    d.SetHandler(0x0B2B, [](M, R p) { RecvPacket0B2B(static_cast<int>(p.U8(2)), p.I32(3), p.I32(7)); });
    d.SetHandler(0x0B47, [](M m, R p) { RecvPacket0B47(m, p.I32(10), p.I32(2), p.I32(6)); });
    d.SetHandler(0x0B3E, [](M, R p) { RecvPacket0B3E(p); });
}

} // namespace guild_packets
