// Window and dialog control packets: small server packets that open a window of a given
// kind, feed it a list or a state, or answer a request made from it.
#include "game/handlers/WindowControlPackets.h"

#include "actor/CGameActor.h"
#include "app/net/PacketReader.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/language/CLanguage.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/ShopSessionValues.h"
#include "game/mode/SkillSessionValues.h"
#include "game/mode/WindowPacketHooks.h"
#include "game/mode/WindowSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace WindowControlPackets
{

constexpr uint32_t kRed = 0x000000FF;
constexpr uint32_t kSettingColour = 0x0064FFFF;
constexpr size_t kWarpNameField = 16;
constexpr int kStatusWindow = 11;
// The status window places its raise buttons again and redraws its values.
constexpr int kMsgStatusRefresh = 35;

void ToWindow(int id, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0)
{
    if (UIWindow* window = g_windowMgr.GetWindow(id))
        window->SendMsg(nullptr, msg, a, b, c);
}

UIWindow* MakeWindowAnew(int id)
{
    g_windowMgr.DeleteWindow(id);
    return g_windowMgr.MakeWindow(id);
}

// The packet's whole length, never past the bytes received.
size_t Length(const PacketReader& p)
{
    return std::min<size_t>(p.U16(2), p.Size());
}

} // namespace WindowControlPackets

void OpenWindowByKind(CGameMode& mode, int kind, uint32_t value)
{
    switch (kind)
    {
    case 0: case 1: case 2: case 3: case 4:
        mode.RecvOpenUIWindow(kind);
        break;
    case 5:
        if (UIWindow* tips = g_windowMgr.MakeWindow(315); tips && g_windowPacketHooks.showTip)
            g_windowPacketHooks.showTip(tips, static_cast<int>(value));
        break;
    case 6:
        if (UIWindow* quests = g_windowMgr.MakeWindow(321))
            quests->SendMsg(nullptr, 23, 0, static_cast<intptr_t>(value));
        break;
    case 7:
        if (UIWindow* attendance = g_windowMgr.MakeWindow(328))
            attendance->SendMsg(nullptr, 34, static_cast<intptr_t>(value));
        break;
    case 8:
        g_windowMgr.MakeWindow(343);
        break;
    default:
        break;
    }
}

namespace WindowControlPackets
{

// 0x097F: the cart kinds to choose from.
void RecvSelectCart(const PacketReader& p)
{
    const size_t length = Length(p);
    if (length <= 8)
        return;
    const std::vector<uint8_t> kinds = p.Slice(8, length - 8);
    if (UIWindow* window = g_windowMgr.MakeWindow(95))
        window->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(kinds.data()), static_cast<intptr_t>(kinds.size()),
                        p.I32(4));
}

// 0x0B94: the server's graphic setting; only a second value of 1 is taken.
void RecvGraphicSetting(CGameMode& mode, uint32_t first, uint32_t second, uint32_t setting)
{
    if (second != 1)
        return;
    if (first == 1)
        WriteChatLine(MsgStr(3861), kSettingColour, 0);
    mode.m_graphicOptionFlag = setting != 0 ? 1 : 0;
    if (UIWindow* window = g_windowMgr.GetWindow(305))
    {
        window->SendMsg(nullptr, 6, 208, static_cast<intptr_t>(setting));
        window->SendMsg(nullptr, 23);
    }
    WriteChatLine(MsgStr(mode.m_graphicOptionFlag ? 3863 : 3862), kSettingColour, 0);
}

// 0x0AFB: the spells the spell list offers.
void RecvSpellList(const PacketReader& p)
{
    const size_t length = Length(p);
    std::vector<int> ids;
    for (size_t at = 4; at + 4 <= length; at += 4)
        if (p.I32(at) > 0)
            ids.push_back(p.I32(at));
    if (ids.empty())
        return;
    if (UIWindow* window = g_windowMgr.MakeWindow(99))
        for (int id : ids)
            window->SendMsg(nullptr, 31, id);
}

// 0x0A4A: the private airplane window's state, only while the window exists.
void RecvAirplane(int kind)
{
    UIWindow* window = g_windowMgr.GetWindow(338);
    if (!window)
        return;
    static const int kTexts[] = {0, 2825, 3333, 3332, 3331, 3352, 3606};
    if (kind == 0)
    {
        if (g_windowMgr.IsModalLoopRunning())
            g_windowMgr.m_modalResult = 183;
    }
    else if (kind >= 1 && kind <= 6)
        window->SendMsg(nullptr, 154, reinterpret_cast<intptr_t>(MsgStr(kTexts[kind])));
    if (kind == 6)
    {
        WriteChatLine(MsgStr(3606), kRed, 0);
        if (g_windowPacketHooks.setAirplaneToolTip)
            g_windowPacketHooks.setAirplaneToolTip(window, MsgStr(3612));
    }
    else if (kind == 7)
        WriteChatLine(MsgStr(3607), kRed, 0);
}

// 0x0B18: the inventory's extra places. Only 0 to 100 are taken: a negative value would
// leave fewer than the inventory's 100 places.
void RecvInventoryExtension(int value)
{
    if (value < 0 || value > 100)
        return;
    g_itemSession.inventoryExpansion = value;
    ToWindow(8, 23);
}

// Results 1 to 4 of the inventory extension.
bool ExtensionFailure(int result)
{
    if (result < 1 || result > 4)
        return false;
    WriteChatLine(MsgStr(3561 + result), kRed, 0);
    return true;
}

// 0x0B15: the extension with an item asks first.
void RecvExtensionOffer(CGameMode& mode, int result, uint32_t itemId)
{
    if (result != 0)
    {
        ExtensionFailure(result);
        return;
    }
    ITEM_RECORD item;
    item.SetItemId(static_cast<int>(itemId));
    item.identified = true;
    const int extension = g_itemSession.inventoryExpansion;
    const std::string text = FormatMsgText(MsgStr(3561), {CSessionMgr::GetItemDisplayName(item),
                                                         std::to_string(extension + 100),
                                                         std::to_string(extension + 110)});
    const int answer = g_windowMgr.ErrorMsg(text.c_str(), 2, 0, 0, 0, nullptr, 280, 120);
    mode.SendMsg(answer == 182 ? 311 : 312);
}

// 0x0B25: the answer to a status request (a trait raise asks with its parameter id). The
// value goes to the parameter map the status window draws, which then refreshes.
void RecvStatusAnswer(uint16_t key, int flag, uint32_t value)
{
    g_skillSession.statusPending = 0;
    if (flag != 1)
        return;
    g_sessionMgr.m_intTable[key] = static_cast<int>(value);
    ToWindow(kStatusWindow, kMsgStatusRefresh);
}

// 0x00B4: the NPC's talk text. The text, with the charset escape some services put before
// it, is cut at a whole character to what the talk window holds.
void RecvNpcTalk(CGameMode& mode, const PacketReader& p)
{
    const size_t length = Length(p);
    const uint32_t npc = p.U32(4);
    mode.m_npcDialogActive = 1;
    mode.m_npcDialogId = npc;
    std::string text;
    if (g_serviceType == 10)
    {
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "|%02x", GetCharsetFromLangId(31) & 0xFF);
        text = prefix;
    }
    if (length > 8)
        text += CutTextAtChar(p.Text(8, length - 8), kNpcTalkTextMax - text.size());
    if (UIWindow* talk = g_windowMgr.MakeWindow(16))
        talk->SendMsg(nullptr, 26, reinterpret_cast<intptr_t>(text.c_str()), static_cast<intptr_t>(npc));
}

// 0x00B5: the talk's "next" button.
void RecvNpcTalkNext(CGameMode& mode, uint32_t npc)
{
    mode.m_npcDialogActive = 1;
    mode.m_npcDialogId = npc;
    UIWindow* window = g_windowMgr.GetWindow(351);
    if (!window)
        window = g_windowMgr.MakeWindow(16);
    if (window)
        window->SendMsg(nullptr, 25, static_cast<intptr_t>(npc));
}

// 0x00C4: the buy-or-sell choice of an NPC shop.
void RecvShopChoice(CGameMode& mode, uint32_t npc)
{
    mode.m_npcDialogActive = 1;
    if (UIWindow* window = g_windowMgr.MakeWindow(25))
        window->SendMsg(nullptr, 28, static_cast<intptr_t>(npc));
    for (int id : {22, 23, 24})
        g_windowMgr.DeleteWindow(id);
}

// The destinations of a warp window in 16-byte fields, each name at most nameBytes long;
// "cancel" comes last when asked.
void SendWarpNames(UIWindow* window, int msg, const PacketReader& p, size_t from, size_t count, size_t nameBytes,
                   bool cancel)
{
    if (!window)
        return;
    for (size_t i = 0; i < count; ++i)
    {
        const std::string name = p.Text(from + i * kWarpNameField, nameBytes);
        if (!name.empty())
            window->SendMsg(nullptr, msg, reinterpret_cast<intptr_t>(name.c_str()));
    }
    if (cancel)
        window->SendMsg(nullptr, msg, reinterpret_cast<intptr_t>("cancel"));
}

// 0x011C: the warp skill's four destinations.
void RecvWarpList(const PacketReader& p)
{
    UIWindow* window = MakeWindowAnew(39);
    if (window)
        window->SendMsg(nullptr, 59, static_cast<intptr_t>(p.U16(2)));
    SendWarpNames(window, 27, p, 4, 4, kWarpNameField, true);
}

// A kept chat room shows over its owner when the owner is in view.
void ShowChatRoom(CGameMode& mode, const WindowSessionValues::KeptChatRoom& room)
{
    CWorld* world = mode.GetWorld();
    if (CGameActor* actor = world ? world->GetActorByAID(room.owner) : nullptr)
        actor->SendMsg(nullptr, CGameActor::MSG_CHAT_ROOM, 0, 0, 0, 0, &room.record);
}

// 0x00D7: a chat room over its owner.
void RecvChatRoomEntry(CGameMode& mode, const PacketReader& p)
{
    const size_t length = Length(p);
    const int room = p.I32(8);
    WindowSessionValues::KeptChatRoom kept;
    kept.owner = p.I32(4);
    kept.record.title = length > 17 ? CutTextAtChar(p.Text(17, length - 17), 60) : std::string();
    kept.record.type = static_cast<int>(p.U8(16));
    kept.record.currentUsers = p.I16(14);
    kept.record.maxUsers = p.I16(12);
    kept.record.roomId = room;
    ShowChatRoom(mode, g_windowSession.chatRooms[room] = std::move(kept));
}

// 0x0B6E: the cash shop opens, or closes when it was open.
void RecvCashShopState(CGameMode& mode, uint32_t first, uint32_t second, uint32_t third)
{
    // The balances are kept for the older catalogue, which the client opens on its own.
    g_shopSession.cashPoints = first;
    g_shopSession.freePoints = second;
    if (g_windowMgr.GetWindow(318))
    {
        g_windowMgr.DeleteWindow(318);
        return;
    }
    UIWindow* shop = g_windowMgr.MakeWindow(318);
    if (!shop)
    {
        mode.SendMsg(323, static_cast<intptr_t>(third));
        return;
    }
    shop->SendMsg(nullptr, 164, static_cast<intptr_t>(third));
    shop->SendMsg(nullptr, 120, static_cast<intptr_t>(first), static_cast<intptr_t>(second));
}

// 0x0AF5: the status icon 184 comes or goes.
void RecvStatusIcon(int state)
{
    auto& list = g_sessionMgr.m_playerStatusList;
    if (state == 1)
    {
        CSessionMgr::PlayerStatus status;
        status.statusId = 184;
        status.endTime = 999999;
        status.totalTime = 9999;
        status.remainingTime = 9999;
        list.push_back(status);
        return;
    }
    const auto it = std::find_if(list.begin(), list.end(), [](const auto& s) { return s.statusId == 184; });
    if (it != list.end())
        list.erase(it);
}

} // namespace WindowControlPackets

void ShowKeptChatRooms(CGameMode& mode)
{
    for (const auto& entry : g_windowSession.chatRooms)
        WindowControlPackets::ShowChatRoom(mode, entry.second);
}

void InstallWindowControlPackets(CPacketDispatch& d)
{
    namespace W = WindowControlPackets;
    using P = const PacketReader&;
    using M = CGameMode&;
    d.SetHandler(0x0AE2, [](M m, P p) { OpenWindowByKind(m, static_cast<int>(p.U8(2)), p.U32(3)); });
    d.SetHandler(0x097F, [](M, P p) { W::RecvSelectCart(p); });
    d.SetHandler(0x0B94, [](M m, P p) { W::RecvGraphicSetting(m, p.U32(2), p.U32(6), p.U32(10)); });
    d.SetHandler(0x0AFB, [](M, P p) { W::RecvSpellList(p); });
    d.SetHandler(0x0A4A, [](M, P p) { W::RecvAirplane(p.I32(2)); });
    d.SetHandler(0x0B18, [](M, P p) { W::RecvInventoryExtension(p.I16(2)); });
    d.SetHandler(0x0B15, [](M m, P p) { W::RecvExtensionOffer(m, static_cast<int>(p.U8(2)), p.U32(3)); });
    d.SetHandler(0x0B17, [](M, P p) {
        const int result = static_cast<int>(p.U8(2));
        if (result == 0)
            WriteChatLine(MsgStr(3566), 0x00FFFF00, 0);
        else
            W::ExtensionFailure(result);
    });
    d.SetHandler(0x0B25, [](M, P p) {
        W::RecvStatusAnswer(static_cast<uint16_t>(p.U16(2)), static_cast<int>(p.U8(4)), p.U8(5));
    });
    d.SetHandler(0x08D6, [](M, P) {
        UIWindow* dialog = g_windowMgr.GetWindow(351);
        if (!dialog)
            dialog = g_windowMgr.GetWindow(16);
        if (dialog)
            dialog->SendMsg(nullptr, 75);
    });
    d.SetHandler(0x0BA1, [](M, P p) {
        if (UIWindow* talk = g_windowMgr.GetWindow(16); talk && g_windowPacketHooks.setTalkLayoutMode)
            g_windowPacketHooks.setTalkLayoutMode(talk, static_cast<int>(p.U8(2)));
    });
    d.SetHandler(0x0B49, [](M, P p) {
        const int state = static_cast<int>(p.U16(2));
        if (state == 0 || state == 1 || state == 3)
            W::ToWindow(340, 64, 1, state);
        else if (state == 2)
            WriteChatLine(MsgStr(2517), W::kRed, 0);
    });
    d.SetHandler(0x0B52, [](M, P) { g_windowMgr.DeleteWindow(340); });
    d.SetHandler(0x0B4B, [](M, P p) {
        if (p.U16(2) == 0)
            W::ToWindow(340, 64, 2);
    });

    d.SetHandler(0x00B4, [](M m, P p) { W::RecvNpcTalk(m, p); });
    d.SetHandler(0x00B5, [](M m, P p) { W::RecvNpcTalkNext(m, p.U32(2)); });
    d.SetHandler(0x00C4, [](M m, P p) { W::RecvShopChoice(m, p.U32(2)); });
    d.SetHandler(0x011C, [](M, P p) { W::RecvWarpList(p); });
    d.SetHandler(0x00D7, [](M m, P p) { W::RecvChatRoomEntry(m, p); });

    d.SetHandler(0x09E7, [](M, P p) {
        if (p.U8(2) != 1)
        {
            g_windowMgr.DeleteWindow(262);
            return;
        }
        if (!g_windowMgr.GetWindow(262))
            g_windowMgr.MakeWindow(262);
        W::ToWindow(307, 6, 281, 471, 1);
    });
    d.SetHandler(0x0B50, [](M, P) {
        if (!g_windowMgr.GetWindow(340))
            g_windowMgr.MakeWindow(340);
    });
    d.SetHandler(0x0B54, [](M, P p) {
        const uint32_t kind = p.U16(2);
        if (kind == 0)
            W::ToWindow(340, 64, 0, static_cast<intptr_t>(p.U32(4)));
        else if (kind == 1)
            WriteChatLine(MsgStr(2513), W::kRed, 0);
    });
    d.SetHandler(0x0B6E, [](M m, P p) { W::RecvCashShopState(m, p.U32(2), p.U32(6), p.U32(10)); });
    d.SetHandler(0x0A5B, [](M, P p) {
        UIWindow* detector = g_windowMgr.GetWindow(285);
        if (!detector)
            return;
        detector->SetShow(1);
        if (g_windowPacketHooks.setMacroTryState)
            g_windowPacketHooks.setMacroTryState(detector, static_cast<int>(p.U8(2)), p.U32(3));
    });
    d.SetHandler(0x0ABE, [](M, P p) {
        const size_t length = W::Length(p);
        UIWindow* window = W::MakeWindowAnew(39);
        if (window)
            window->SendMsg(nullptr, 59, static_cast<intptr_t>(p.U16(4)));
        // The listed names end at their 16th byte at the latest.
        W::SendWarpNames(window, 27, p, 6, length > 6 ? (length - 6) / W::kWarpNameField : 0, W::kWarpNameField - 1,
                         true);
    });
    d.SetHandler(0x0ABF, [](M, P p) {
        const size_t length = W::Length(p);
        // A name may fill its whole 16-byte field without a terminating NUL.
        W::SendWarpNames(W::MakeWindowAnew(308), 34, p, 4, length > 4 ? (length - 4) / W::kWarpNameField : 0,
                         W::kWarpNameField, false);
    });
    d.SetHandler(0x0AF5, [](M, P p) { W::RecvStatusIcon(static_cast<int>(p.U8(2))); });
}
