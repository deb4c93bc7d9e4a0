// The server's answers that drive the item-processing windows: it opens them, hands them
// their lists and values, updates the item they worked on and plays the success effects
// on the player. Windows that are not open are skipped where nothing would show.
#include "game/handlers/ItemWindowPackets.h"

#include "app/net/PacketReader.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/math/Vec3f.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/ItemWindowHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "session/CSessionMgr.h"
#include "session/CSkillEffectHost.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <cstring>
#include <vector>

namespace ItemWindowPackets
{

constexpr int kCollectionWindow = 12;
constexpr int kStorageWindow = 33;
constexpr int kCartWindow = 40;
constexpr int kNpcNumberWindow = 56;
constexpr int kArrowListWindow = 94;
constexpr int kRepairWindow = 107;
constexpr int kWeaponRefineWindow = 111;
constexpr int kMergeWindow = 227;
constexpr int kParaShopWindow = 254;
constexpr int kParaPurchaseWindow = 255;
constexpr int kParaResultWindow = 256;
constexpr int kRandomBoxWindow = 290;
constexpr int kRefiningWindow = 295;
constexpr int kRandomUpgradeBoxWindow = 302;
constexpr int kGradeEnchantWindow = 343;
constexpr int kEnchantWindow = 347;
constexpr int kReformWindow = 348;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kOrange = 0x62B0FF;
constexpr uint32_t kYellow = 0x64FFFF;
// The second success effect of a grade enchant starts when the first has played.
constexpr int kSecondEffectDelay = 2800;

void Msg(UIWindow* w, int msg, intptr_t a = 0, intptr_t b = 0)
{
    if (w)
        w->SendMsg(nullptr, msg, a, b, 0, 0);
}

size_t RecordCount(const PacketReader& p, size_t header, size_t size)
{
    return p.Size() > header ? (p.Size() - header) / size : 0;
}

// An item of the inventory by its index; the cleared record (index 0) when it is not held.
bool HeldItem(int index, ITEM_RECORD& out)
{
    out = g_sessionMgr.GetInventoryItem(index);
    return out.index != 0;
}

// A success effect on the player, the second of a pair starting later.
void PlayerEffect(int effectId, int delayMs = 0)
{
    if (!g_sessionMgr.HasSkillEffectHost())
        return;
    CSkillEffectHost& host = g_sessionMgr.SkillEffectHost();
    CEffect* made = host.LaunchManagedEffect(g_sessionMgr.m_accountId, effectId, Vec3f{}, 0, -1, false, 0);
    if (made && delayMs)
        host.SetEffectStartDelay(made, delayMs);
}

// An empty list: the box says there is nothing to pick.
void EmptyListBox()
{
    g_windowMgr.ErrorMsg(MsgStr(424));
}

UIWindow* FreshWindow(int id)
{
    g_windowMgr.DeleteWindow(id);
    return g_windowMgr.MakeWindow(id);
}

// ---- Grade enchant, reform and merge ---------------------------------------------------

// 0x0B5D: the outcome of a grade enchant.
void GradeEnchantOutcome(int index, int grade, uint32_t result)
{
    ITEM_RECORD item;
    if ((result == 0 || result == 2) && HeldItem(index, item))
    {
        if (result == 0)
            item.refineLevel = 0;
        item.grade = static_cast<int16_t>(grade);
        g_sessionMgr.SetInventoryItem(item, true);
    }
    UIWindow* w = g_windowMgr.GetWindow(kGradeEnchantWindow);
    if (!w || result > 4)
        return;
    if (g_itemWindowHooks.setGradeEnchantState)
        g_itemWindowHooks.setGradeEnchantState(w, 2, static_cast<int>(result));
    PlayerEffect(1607);
    PlayerEffect(result == 0 ? 1608 : 1609, kSecondEffectDelay);
}

// 0x0B5A: the item and materials the grade enchant window works with.
void GradeEnchantInfoPacket(const PacketReader& p)
{
    const int index = p.I16(4);
    if (index == -1)
    {
        WriteChatLine(MsgStr(3720), kOrange, 0);
        return;
    }
    UIWindow* w = g_windowMgr.GetWindow(kGradeEnchantWindow);
    if (!w || !g_itemWindowHooks.setGradeEnchantInfo)
        return;
    GradeEnchantInfo info;
    info.index = index;
    info.value = p.U32(6);
    for (size_t i = 0; i < 4; ++i)
        info.values[i] = p.U32(10 + i * 4);
    info.valueA = p.U32(26);
    info.valueB = p.U32(30);
    info.materialCount = static_cast<int>(RecordCount(p, 34, 17));
    info.materials = info.materialCount ? p.Data() + 34 : nullptr;
    g_itemWindowHooks.setGradeEnchantInfo(w, info);
}

// 0x0B92: the outcome of an item reform.
void ReformOutcome(int index, int result)
{
    if (result == 0)
    {
        g_windowMgr.DeleteWindow(kReformWindow);
        PlayerEffect(1608);
        ITEM_RECORD item;
        if (HeldItem(index, item))
            Msg(g_windowMgr.MakeWindow(kCollectionWindow), 24, reinterpret_cast<intptr_t>(&item), 1);
    }
    else if (result == 3)
    {
        Msg(g_windowMgr.GetWindow(kReformWindow), 29, reinterpret_cast<intptr_t>(MsgStr(3848)));
    }
}

// 0x0B8F: the reform window opens for a value the reform data knows.
void ReformOpen(uint32_t value)
{
    UIWindow* w = g_windowMgr.MakeWindow(kReformWindow);
    if (!g_itemWindowHooks.itemReformKnows || g_itemWindowHooks.itemReformKnows(value))
        Msg(w, 23, static_cast<intptr_t>(value));
    else
        g_windowMgr.DeleteWindow(kReformWindow);
}

// 0x096D: the stacks that may be merged; none asks the server to end the merge.
void MergeList(const PacketReader& p)
{
    const size_t n = RecordCount(p, 4, 2);
    if (n == 0)
    {
        ReplyShortPacket(0x0974);
        return;
    }
    std::vector<uint16_t> indexes(n);
    for (size_t i = 0; i < n; ++i)
        indexes[i] = static_cast<uint16_t>(p.U16(4 + i * 2));
    Msg(g_windowMgr.MakeWindow(kMergeWindow), 34, reinterpret_cast<intptr_t>(indexes.data()), static_cast<intptr_t>(n));
}

// 0x096F: the outcome of a merge; the merge window closes whatever it was.
void MergeOutcome(int first, int second, int result)
{
    switch (result)
    {
    case 0:
        WriteChatLine(MsgStr(2171), kYellow, 0);
        Msg(g_windowMgr.GetWindow(kMergeWindow), 60, first, second);
        break;
    case 1: WriteChatLine(MsgStr(2172), kRed, 0); break;
    case 2: WriteChatLine(MsgStr(2173), kRed, 0); break;
    default: break;
    }
    g_windowMgr.DeleteWindow(kMergeWindow);
}

// ---- Lists of the item windows ----------------------------------------------------------

// 0x01FC (23-byte records) and 0x0B65 (24-byte records): the items that can be repaired.
void RepairList(const PacketReader& p, size_t size)
{
    const size_t n = RecordCount(p, 4, size);
    if (n == 0)
    {
        EmptyListBox();
        return;
    }
    UIWindow* w = FreshWindow(kRepairWindow);
    // The window keeps 24-byte entries: a 23-byte record is copied with its last byte 0,
    // so nothing is read past the record.
    for (size_t i = 0; i < n; ++i)
    {
        uint8_t entry[24] = {};
        std::memcpy(entry, p.Data() + 4 + i * size, size);
        Msg(w, 31, reinterpret_cast<intptr_t>(entry));
    }
}

// 0x01AD (kind 2 after the list) and 0x025A (the kind before it): the arrows the player
// can make, 4-byte entries handed over by address.
void ArrowList(const PacketReader& p, size_t header, int kind, bool kindFirst)
{
    UIWindow* w = g_windowMgr.MakeWindow(kArrowListWindow);
    if (!w)
        return;
    Msg(w, 75);
    if (kindFirst)
        Msg(w, 34, kind);
    const size_t n = RecordCount(p, header, 4);
    for (size_t i = 0; i < n; ++i)
        Msg(w, 31, reinterpret_cast<intptr_t>(p.Data() + header + i * 4));
    if (!kindFirst)
        Msg(w, 34, kind);
}

// 0x0221: the weapons that can be refined.
void WeaponRefineList(const PacketReader& p)
{
    const size_t n = RecordCount(p, 4, 23);
    if (n == 0)
    {
        EmptyListBox();
        return;
    }
    UIWindow* w = FreshWindow(kWeaponRefineWindow);
    for (size_t i = 0; i < n; ++i)
    {
        const size_t at = 4 + i * 23;
        Msg(w, 31, static_cast<intptr_t>(p.U32(at + 2)), p.I16(at));
    }
}

// 0x0142: an NPC asks the player for a number.
void NpcNumberInput(CGameMode& mode, uint32_t npcId)
{
    CWorld* world = mode.GetWorld();
    if (world && world->GetActorByAID(static_cast<int>(npcId)))
        Msg(g_windowMgr.MakeWindow(kNpcNumberWindow), 28, static_cast<intptr_t>(npcId));
}

// 0x0AA2: the refining window's list.
void RefineList(const PacketReader& p)
{
    UIWindow* w = g_windowMgr.GetWindow(kRefiningWindow);
    if (!w || !g_itemWindowHooks.setRefineList)
        return;
    const int n = static_cast<int>(RecordCount(p, 7, 9));
    g_itemWindowHooks.setRefineList(w, static_cast<int>(p.I16(4)), n, n ? p.Data() + 7 : nullptr,
                                    static_cast<int>(p.U8(6)));
}

// 0x0B9A: the enchant window opens on the server's enchant list, unless the player now
// carries 70 % of the weight limit.
void EnchantOpen(const PacketReader& p)
{
    if (p.U8(2) != 10)
        return;
    // Compared without a division: a maximum weight not yet known counts as reached.
    const int64_t weight = g_sessionMgr.m_weight, maxWeight = g_sessionMgr.m_maxWeight;
    if (weight * 10 >= maxWeight * 7)
    {
        g_windowMgr.DeleteWindow(kEnchantWindow);
        return;
    }
    UIWindow* w = g_windowMgr.MakeWindow(kEnchantWindow);
    if (w && g_itemWindowHooks.openEnchant)
        g_itemWindowHooks.openEnchant(w, p.U32(3), p.U32(7));
}

// 0x0AA7: the item-count limits; the inventory, cart and storage windows look again.
void ItemCountLimits(int value)
{
    g_itemSession.itemCountLimits.fill(value);
    g_itemSession.itemCountLimitChanged = 1;
    g_windowMgr.RefreshItemWindows();
    for (int id : {kCartWindow, kStorageWindow})
        Msg(g_windowMgr.GetWindow(id), 23);
}

// 0x0AA9: the paid-item shop's goods; those out of stock are left out.
void ParaShopList(const PacketReader& p)
{
    g_sessionMgr.ClearNpcShopLists();
    const size_t n = RecordCount(p, 4, 34);
    for (size_t i = 0; i < n; ++i)
    {
        const size_t at = 4 + i * 34;
        ITEM_RECORD r;
        r.SetItemId(static_cast<int>(p.U32(at)));
        r.typeCode = static_cast<int>(p.U8(at + 4));
        r.price = r.basePrice = p.I32(at + 5);
        r.count = p.I32(at + 9);
        r.cost = static_cast<uint16_t>(p.U16(at + 13) / 10);
        r.refineLevel = static_cast<int>(p.U8(at + 15));
        for (size_t c = 0; c < ITEM_RECORD::kCardSlots; ++c)
            r.cards[c] = static_cast<int>(p.U32(at + 16 + c * 4));
        r.index = static_cast<int>(p.U16(at + 32));
        r.identified = true;
        if (r.count > 0)
            g_sessionMgr.AppendNpcShopItem(r);
    }
    for (int id : {kParaShopWindow, kParaPurchaseWindow})
        if (UIWindow* w = g_windowMgr.GetWindow(id))
        {
            Msg(w, 36);
            Msg(w, 23);
        }
}

// 0x0AAB: what a paid-shop purchase bought, in the result window.
void ParaResult(const PacketReader& p)
{
    UIWindow* w = g_windowMgr.GetWindow(kParaResultWindow);
    if (!w)
        return;
    const size_t n = RecordCount(p, 5, 29);
    for (size_t i = 0; i < n; ++i)
    {
        const size_t at = 5 + i * 29;
        ITEM_RECORD r;
        r.SetItemId(static_cast<int>(p.U32(at)));
        r.count = p.I16(at + 4);
        r.price = r.basePrice = p.I32(at + 6);
        r.refineLevel = static_cast<int>(p.U8(at + 10));
        for (size_t c = 0; c < ITEM_RECORD::kCardSlots; ++c)
            r.cards[c] = static_cast<int>(p.U32(at + 11 + c * 4));
        r.index = static_cast<int>(p.U16(at + 27));
        r.identified = true;
        if (g_itemWindowHooks.addParaResultItem)
            g_itemWindowHooks.addParaResultItem(w, r, r.price);
    }
    Msg(w, 36, n >= 3 ? static_cast<intptr_t>(120 + 32 * n) : 120);
    Msg(w, 23);
    if (p.U8(4) == 0)
        WriteChatLine(MsgStr(3043), kRed, 0);
}

} // namespace ItemWindowPackets

void InstallItemWindowPackets(CPacketDispatch& d)
{
    using namespace ItemWindowPackets;
    using P = const PacketReader&;
    d.SetHandler(0x0B5D, [](CGameMode&, P p) { GradeEnchantOutcome(static_cast<int>(p.U16(2)), static_cast<int>(p.U16(4)), p.U32(6)); });
    d.SetHandler(0x0B5A, [](CGameMode&, P p) { GradeEnchantInfoPacket(p); });
    d.SetHandler(0x0B92, [](CGameMode&, P p) { ReformOutcome(static_cast<int>(p.U16(2)), static_cast<int>(p.U8(4))); });
    d.SetHandler(0x0B8F, [](CGameMode&, P p) { ReformOpen(p.U32(2)); });
    d.SetHandler(0x096D, [](CGameMode&, P p) { MergeList(p); });
    d.SetHandler(0x096F, [](CGameMode&, P p) {
        MergeOutcome(static_cast<int>(p.U16(2)), static_cast<int>(p.U16(4)), static_cast<int>(p.U8(6)));
    });
    d.SetHandler(0x01FC, [](CGameMode&, P p) { RepairList(p, 23); });
    d.SetHandler(0x0B65, [](CGameMode&, P p) { RepairList(p, 24); });
    d.SetHandler(0x0221, [](CGameMode&, P p) { WeaponRefineList(p); });
    d.SetHandler(0x0142, [](CGameMode& m, P p) { NpcNumberInput(m, p.U32(2)); });
    d.SetHandler(0x0AA2, [](CGameMode&, P p) { RefineList(p); });
    d.SetHandler(0x0AA0, [](CGameMode&, P) { g_windowMgr.MakeWindow(kRefiningWindow); });
    d.SetHandler(0x01AD, [](CGameMode&, P p) { ArrowList(p, 4, 2, false); });
    d.SetHandler(0x025A, [](CGameMode&, P p) { ArrowList(p, 6, static_cast<int>(p.U16(4)), true); });
    // 0x0B9F: the result of an enchant request (message id, value) for an open window.
    d.SetHandler(0x0B9F, [](CGameMode&, P p) {
        UIWindow* w = g_windowMgr.GetWindow(kEnchantWindow);
        if (w && g_itemWindowHooks.showEnchantResult)
            g_itemWindowHooks.showEnchantResult(w, p.U32(2), p.U32(6));
    });
    d.SetHandler(0x0B9A, [](CGameMode&, P p) { EnchantOpen(p); });
    d.SetHandler(0x0A4E, [](CGameMode&, P p) {
        if (g_windowMgr.GetWindow(kRandomBoxWindow))
            return;
        UIWindow* w = g_windowMgr.MakeWindow(kRandomBoxWindow);
        if (w && g_itemWindowHooks.setRandomBoxValue)
            g_itemWindowHooks.setRandomBoxValue(w, p.U32(2));
    });
    d.SetHandler(0x0AB4, [](CGameMode&, P p) {
        if (!g_windowMgr.GetWindow(kRandomUpgradeBoxWindow))
            Msg(g_windowMgr.MakeWindow(kRandomUpgradeBoxWindow), 23, static_cast<intptr_t>(p.U32(2)));
    });
    d.SetHandler(0x0ADE, [](CGameMode&, P p) {
        if (p.I32(2) > 0)
            g_sessionMgr.m_weightWarningPercent = p.I32(2);
    });
    d.SetHandler(0x0AA7, [](CGameMode&, P p) { ItemCountLimits(static_cast<int>(p.U16(2))); });
    d.SetHandler(0x0AA9, [](CGameMode&, P p) { ParaShopList(p); });
    d.SetHandler(0x0AAB, [](CGameMode&, P p) { ParaResult(p); });
}
