// Server packets that only put a line into the chat window: timed items running out,
// items used up, item lists, experience and quest amounts, damaged equipment, what a
// party member picked up, who joined the party and a skill's message.
#include "game/handlers/ItemNoticePackets.h"

#include "app/net/PacketReader.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/SkillActionHooks.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "session/CSessionMgr.h"
#include "session/PARTY_MEMBER.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <string>

namespace ItemNoticePackets
{

constexpr uint32_t kNoticeRed = 0x0000FF;
constexpr uint32_t kNoticeYellow = 0x00FFFF;
constexpr uint32_t kNoticeCyan = 0xFFFF00;
constexpr int kChatRoomWindow = 28;

void NoticeBroughtUp()
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
}

// 0x07E2: a message string with an item's name (message 3278) or a number.
void NoticeValueLine(int msgId, int value)
{
    const std::string line =
        FormatMsgText(MsgStr(msgId), {msgId == 3278 ? IdentifiedItemName(value) : std::to_string(value)});
    if (!line.empty())
        WriteChatLine(line, kNoticeYellow, 0);
}

// 0x0298: a timed item's time left.
void NoticeTimedItem(uint32_t itemId, uint32_t seconds)
{
    const std::string name = IdentifiedItemName(static_cast<int>(itemId));
    const uint32_t minutes = seconds / 60;
    NoticeBroughtUp();
    WriteChatLineBoth(minutes > 0 ? FormatMsgText(MsgStr(1256), {name, std::to_string(minutes)})
                                  : FormatMsgText(MsgStr(1270), {name, std::to_string(seconds)}),
                      kNoticeYellow, 0);
    if (minutes == 1)
        WriteChatLineBoth(FormatMsgText(MsgStr(1257), {name}), kNoticeYellow, 0);
}

// 0x0299: a timed item ran out and leaves the inventory.
void NoticeItemExpired(int index, uint32_t itemId)
{
    g_sessionMgr.RemoveInventoryItem(index, 1);
    NoticeBroughtUp();
    WriteChatLineBoth(FormatMsgText(MsgStr(1258), {IdentifiedItemName(static_cast<int>(itemId))}),
                      kNoticeYellow, 0);
}

// 0x07F6: an amount the player gained or lost (kind 1 or 2).
void NoticeAmount(const PacketReader& p)
{
    const int amount = p.I32(6);
    if (p.U32(2) != static_cast<uint32_t>(g_sessionMgr.m_accountId) || amount == 0)
        return;
    const int kind = p.I16(10);
    std::string line;
    if (kind == 1 || kind == 2)
        line = FormatMsgText(MsgStr(kind == 1 ? 1613 : 1614), {std::to_string(amount)});
    line += MsgStr(amount < 0 ? 1616 : 1615);
    WriteChatLine(line, p.I16(12) == 1 ? 0xBE58BE : kNoticeYellow, 17);
}

// 0x08B1: a list of item names.
void NoticeItemList(const PacketReader& p)
{
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    const size_t n = length > 4 ? (length - 4) / 4 : 0;
    if (n == 0)
        return;
    std::string names = IdentifiedItemName(p.I32(4));
    for (size_t i = 1; i < n; ++i)
        names += ", " + IdentifiedItemName(p.I32(4 + i * 4));
    NoticeBroughtUp();
    WriteChatLine(FormatMsgText(MsgStr(2087), {names}), kNoticeRed, 0);
}

// 0x02BB: a worn item was damaged, the player's own or a party member's.
void NoticeDamagedEquipment(int location, uint32_t accountId)
{
    std::string text;
    if (accountId == static_cast<uint32_t>(g_sessionMgr.m_accountId))
    {
        // The location's first slot names the item: the lowest slot of its mask, where a
        // one-slot item lies and a two-slot headgear starts.
        const int slot = CSessionMgr::GetEquipSlots(location).s2;
        if (slot >= 0)
        {
            const ITEM_RECORD worn = g_sessionMgr.GetEquipItem(static_cast<unsigned>(slot));
            if (worn.GetItemId() != 0)
                text = FormatMsgText(MsgStr(1300), {CSessionMgr::GetItemDisplayName(worn)});
        }
    }
    else
    {
        const PARTY_MEMBER member = g_sessionMgr.GetPartyMember(static_cast<int>(accountId));
        if (member.accountId != 0 && (location == 2 || location == 32 || location == 16))
            text = FormatMsgText(MsgStr(1301), {member.name}) + MsgStr(location == 16 ? 1303 : 1302);
    }
    if (text.empty())
        return;
    NoticeBroughtUp();
    WriteChatLine(text, kNoticeRed, 12);
}

// 0x02B8: a party member picked up an item.
void NoticePartyPickUp(const PacketReader& p)
{
    const uint32_t accountId = p.U32(2);
    if (accountId == static_cast<uint32_t>(g_sessionMgr.m_accountId))
        return;
    const PARTY_MEMBER member = g_sessionMgr.GetPartyMember(static_cast<int>(accountId));
    if (member.accountId == 0)
        return;
    ITEM_RECORD r;
    r.typeCode = static_cast<int>(p.U8(31));
    r.locationBits = static_cast<int>(p.U16(29));
    r.SetItemId(static_cast<int>(p.U32(6)));
    for (size_t i = 0; i < ITEM_RECORD::kCardSlots; ++i)
        r.cards[i] = static_cast<int>(p.U32(13 + i * 4));
    r.identified = p.U8(10) != 0;
    r.damaged = static_cast<uint8_t>(p.U8(11));
    r.refineLevel = static_cast<int>(p.U8(12));
    WriteChatLine(FormatMsgText(MsgStr(1276), {member.name, CSessionMgr::GetItemDisplayName(r)}), kNoticeCyan, 8);
}

// 0x07DD: a member joined the party.
void NoticeMemberJoined(const PacketReader& p)
{
    const char* job = g_sessionMgr.GetJobName(static_cast<int>(p.U32(26)), -1);
    const std::string text =
        FormatMsgText(MsgStr(1930), {std::to_string(p.U32(30)), p.Text(2, 24), job ? job : ""});
    if (g_windowMgr.GetWindow(kChatRoomWindow))
        g_windowMgr.SendMsg(5, reinterpret_cast<intptr_t>(text.c_str()), 0x222222, 0, 0);
    else if (g_chatSilence[0] != 1 && g_chatSilence[1] != 1)
        WriteChatLine(text, kNoticeCyan, 1);
    LogChatLine(text);
}

// 0x07E6: a skill's message, headed by the skill's name.
void NoticeSkillMessage(int skillId, int msgId)
{
    const std::string skill = g_skillActionHooks.skillName ? g_skillActionHooks.skillName(skillId) : std::string();
    WriteChatLine("[" + skill + "] " + MsgStr(msgId), 0xFFCDCD, 10);
}

} // namespace ItemNoticePackets

void InstallItemNoticePackets(CPacketDispatch& d)
{
    using namespace ItemNoticePackets;
    using P = const PacketReader&;
    d.SetHandler(0x07E2, [](CGameMode&, P p) { NoticeValueLine(static_cast<int>(p.U16(2)), p.I32(4)); });
    d.SetHandler(0x0298, [](CGameMode&, P p) { NoticeTimedItem(p.U32(2), p.U32(6)); });
    d.SetHandler(0x0299, [](CGameMode&, P p) { NoticeItemExpired(static_cast<int>(p.U16(2)), p.U32(4)); });
    d.SetHandler(0x07F6, [](CGameMode&, P p) { NoticeAmount(p); });
    d.SetHandler(0x08B1, [](CGameMode&, P p) { NoticeItemList(p); });
    d.SetHandler(0x02BB, [](CGameMode&, P p) { NoticeDamagedEquipment(static_cast<int>(p.U16(2)), p.U32(4)); });
    d.SetHandler(0x02B8, [](CGameMode&, P p) { NoticePartyPickUp(p); });
    d.SetHandler(0x07DD, [](CGameMode&, P p) { NoticeMemberJoined(p); });
    d.SetHandler(0x07E6, [](CGameMode&, P p) { NoticeSkillMessage(static_cast<int>(p.U16(2)), p.I32(4)); });
}
