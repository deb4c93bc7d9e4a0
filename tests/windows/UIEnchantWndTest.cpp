#include "windows/crafting/UIEnchantWnd.h"

#include "data/enchant/CEnchantMgr.h"
#include "data/item/CItemDBToIDMgr.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemWindowHooks.h"
#include "session/CSkillEffectHost.h"
#include "tests/support/CItemDBToIDMgrAccess.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "tests/windows/WindowHooksTeardown.h"
#include "windows/crafting/ItemImproveWindows.h"
#include "windows/crafting/UIEnchant_Button.h"
#include "windows/crafting/UIEnchant_Group.h"
#include "windows/crafting/UIEnchant_Info.h"
#include "windows/crafting/UIEnchant_Item.h"
#include "windows/crafting/UIEnchant_ScrollBar.h"
#include "windows/crafting/UIEnchant_Tab.h"
#include "windows/crafting/UIEnchant_TargetList.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

// Inventory indices: blades the list takes or refuses, and the materials.
constexpr int kEncBlade = 40;       // refine 3, grade 1, no enchant
constexpr int kEncLowRefine = 41;   // refine 1
constexpr int kEncNoGrade = 42;     // grade 0
constexpr int kEncOptioned = 43;    // one random option
constexpr int kEncSwapBlade = 44;   // in the swap set
constexpr int kEncUnknown = 45;     // not identified
constexpr int kEncEnchanted = 46;   // refine 2, grade 2, rune A in slot 3
constexpr int kEncBladeId = 2101, kEncRuneA = 4101, kEncRuneB = 4102, kEncRuneA2 = 4111;
constexpr int kEncDust = 7001, kEncOre = 7002;
// The list's 64-bit id: low 5, high 1.
constexpr uint32_t kEncListLow = 5, kEncListHigh = 1;
constexpr uint64_t kEncList = 0x100000005ull;

// Every effect the window launches on the player: "id", or "id +delay" for a delayed one.
class EnchantEffectLog : public CSkillEffectHost
{
public:
    CEffect* LaunchManagedEffect(int owner, int id, const Vec3f&, int, int param, bool, int) override
    {
        lines.push_back((owner == 777 && param == -1 ? "" : "?") + std::to_string(id));
        handles.push_back(lines.size() - 1);
        return reinterpret_cast<CEffect*>(&handles.back());
    }
    void SetEffectStartDelay(CEffect* effect, int ms) override
    {
        lines[*reinterpret_cast<size_t*>(effect)] += " +" + std::to_string(ms);
    }
    Lines lines;
    std::deque<size_t> handles;
};

// The window manager with the enchant window's class and hooks, message texts "m<id>",
// one enchant list, the blades and materials in the bag, vodo and a light load.
class EnchantWindow : public ItemWindowFixture
{
protected:
    EnchantWindow()
    {
        LoadNumberedMessages(data);
        ItemImproveWindows::RegisterWindowClasses();
        ItemImproveWindows::InstallHooks();
        g_sessionMgr.m_accountId = 777;
        g_sessionMgr.SetSkillEffectHost(&effects);
        g_playerParams.money = 10000;
        g_sessionMgr.m_weight = 100;
        g_sessionMgr.m_maxWeight = 1000;
        MakeList();
        Blade(kEncBlade, 3, 1);
        Blade(kEncLowRefine, 1, 1);
        Blade(kEncNoGrade, 3, 0);
        Blade(kEncOptioned, 3, 1, [](ITEM_RECORD& i) { i.randomOptionCount = 1; });
        g_sessionMgr.SetSwapEquipItem(Blade(kEncSwapBlade, 3, 1));
        Blade(kEncUnknown, 3, 1, [](ITEM_RECORD& i) { i.identified = false; });
        Blade(kEncEnchanted, 2, 2, [](ITEM_RECORD& i) { i.cards[3] = kEncRuneA; });
        Hold(60, kEncDust, 3, 5);
        Hold(61, kEncOre, 3, 2);
    }
    ~EnchantWindow() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        RemoveItemImproveHooks();
        UnregisterWindowClasses(ItemImproveWindows::RegisterWindowClasses);
        g_sessionMgr.SetSkillEffectHost(nullptr);
        g_sessionMgr.ClearSwapEquipment();
        g_sessionMgr.m_weight = g_sessionMgr.m_maxWeight = 0;
        g_sessionMgr.m_accountId = 0;
        g_playerParams = SPlayerParams();
        CEnchantMgr::DestroyInstance();
        CItemDBToIDMgr::DestroyInstance();
        LoadMsgStringTable();
    }

    static ITEM_RECORD Blade(int index, int refine, int grade, const std::function<void(ITEM_RECORD&)>& change = {})
    {
        ITEM_RECORD item = HeldItemRecord(index, kEncBladeId, 4, 1);
        item.refineLevel = refine;
        item.grade = static_cast<int16_t>(grade);
        item.locationBits = 2;
        if (change)
            change(item);
        g_sessionMgr.AddInventoryItem(item, false);
        return item;
    }

    // Slot 3 first, then 2: general runes by grade, confirmed runes, rune A's growth and
    // the reset.
    static void MakeList()
    {
        ASSERT_TRUE(TestAccess<CItemDBToIDMgr>::LoadScript(
            *CItemDBToIDMgr::GetInstance(),
            "local ids = { Blade = 2101, RuneA = 4101, RuneB = 4102, RuneC = 4103, RuneA2 = 4111, Dust = "
            "7001, "
            "Ore = 7002 }\nfunction ItemDB_To_ItemID(name) return ids[name] or 0 end\n"));
        CEnchantMgr* mgr = CEnchantMgr::GetInstance();
        mgr->AddTargetItem(kEncList, "Blade");
        mgr->SetCondition(kEncList, 2, 1);
        mgr->ApproveRandomOption(kEncList, false);
        mgr->SetSlotOrder(kEncList, {3, 2});
        mgr->SetRequire(kEncList, 3, 500, {{kEncDust, 2}});
        mgr->SetRequire(kEncList, 2, 700, {{kEncDust, 3}});
        mgr->SetEnchant(kEncList, 3, 1, {{"RuneB", 5}, {"RuneA", 10}});
        mgr->SetEnchant(kEncList, 2, 1, {{"RuneC", 1}});
        mgr->AddPerfectEnchant(kEncList, 3, "RuneB", 5000000, {});
        mgr->AddPerfectEnchant(kEncList, 3, "RuneA", 900, {{kEncOre, 1}});
        mgr->AddUpgradeEnchant(kEncList, 3, "RuneA", "RuneA2", 1500, {{kEncOre, 2}});
        mgr->SetReset(kEncList, true, 50, 2000, {{kEncDust, 1}});
        mgr->SetCaution(kEncList, "careful");
    }

    UIEnchantWnd* Opened()
    {
        auto* w = dynamic_cast<UIEnchantWnd*>(g_windowMgr.MakeWindow(WID_ENCHANT));
        if (w)
            g_itemWindowHooks.openEnchant(w, kEncListLow, kEncListHigh);
        return w;
    }
    // The window with the target list's row chosen.
    UIEnchantWnd* Chosen(int row)
    {
        UIEnchantWnd* w = Opened();
        w->TargetList()->Select(row);
        return w;
    }
    static std::vector<int> TargetIndices(const UIEnchantWnd* w)
    {
        std::vector<int> out;
        for (const EnchantListEntry& e : w->TargetList()->Entries())
            out.push_back(e.item.index);
        return out;
    }
    // A page's result rows: "id" or "id grey".
    static Lines Rows(const UIEnchant_Info* page)
    {
        Lines out;
        for (const EnchantListEntry& e : page->m_list->Entries())
            out.push_back(std::to_string(e.item.GetItemId()) + (e.available ? "" : " grey"));
        return out;
    }
    static std::map<int32_t, int32_t> Shown(const UIEnchant_Info* page)
    {
        std::map<int32_t, int32_t> out;
        for (const UIEnchant_Item* m : page->m_materials)
            if (m->ItemId() > 0)
                out[m->ItemId()] = m->m_item.count;
        return out;
    }
    static void Press(UIEnchant_Info* page) { page->SendMsg(page->m_button, 6, UIEnchant_Info::kRequestId); }
    static std::vector<int> ShownPages(const UIEnchantWnd* w)
    {
        std::vector<int> out;
        for (int p = 0; p < UIEnchantWnd::PAGE_COUNT; ++p)
            if (w->PageAt(p)->m_show)
                out.push_back(p);
        return out;
    }
    static std::string Msg(int id) { return "m" + std::to_string(id); }
    static Lines ChatTexts()
    {
        Lines out;
        for (const auto& line : g_windowMgr.m_pendingChatLines)
            out.push_back(line.first);
        return out;
    }

    ScopedDataFolder data;
    EnchantEffectLog effects;
};

Bytes EnchantRequest(uint16_t id, int index, const Bytes& tail)
{
    Bytes out{static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), 5, 0, 0, 0, 1, 0, 0, 0,
              static_cast<uint8_t>(index), 0};
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

const Bytes kEncClosed{0xA0, 0x0B};

} // namespace

TEST_F(EnchantWindow, OpensCentredAndListsOnlyTheItemsItsListTakes)
{
    UIEnchantWnd* w = Opened();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ((std::vector<int>{w->m_x, w->m_y, w->m_width, w->m_height}), (std::vector<int>{55, 65, 690, 470}));
    // Refine and grade below the minimum, random options, the swap set and unidentified
    // blades stay out.
    EXPECT_EQ(TargetIndices(w), (std::vector<int>{kEncBlade, kEncEnchanted}));
    EXPECT_EQ(ShownPages(w), (std::vector<int>{0}));
    EXPECT_TRUE(packets.empty());

    // A list the manager does not know closes the window, which tells the server.
    g_windowMgr.DeleteWindow(WID_ENCHANT);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    packets.clear();
    auto* unknown = dynamic_cast<UIEnchantWnd*>(g_windowMgr.MakeWindow(WID_ENCHANT));
    g_itemWindowHooks.openEnchant(unknown, kEncListLow, 2);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ENCHANT), nullptr);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    EXPECT_EQ(packets, (std::vector<Bytes>{kEncClosed}));
}

TEST_F(EnchantWindow, ChoosingAnItemPreparesEveryPage)
{
    UIEnchantWnd* w = Chosen(0);
    UIEnchant_Info* general = w->PageAt(0);
    // The first free slot of the order; the general runes of grade 1, not clickable.
    EXPECT_EQ(general->m_selectedSlot, 3);
    EXPECT_EQ(Rows(general), (Lines{"4101", "4102"}));
    EXPECT_TRUE(general->m_list->m_locked);
    EXPECT_EQ(Shown(general), (std::map<int32_t, int32_t>{{kEncDust, 2}}));
    EXPECT_EQ(general->Cost(), 500u);
    EXPECT_FALSE(general->m_button->m_disabled);

    UIEnchant_Info* perfect = w->PageAt(1);
    EXPECT_EQ(perfect->m_selectedSlot, 3);
    EXPECT_EQ(Rows(perfect), (Lines{"4101", "4102 grey"})) << "rune B costs more than the vodo held";
    EXPECT_FALSE(perfect->m_list->m_locked);
    EXPECT_TRUE(perfect->m_button->m_disabled) << "nothing chosen yet";

    EXPECT_FALSE(w->PageAt(2)->m_sockets.at(3)->m_locked);
    EXPECT_EQ(w->PageAt(3)->Cost(), 0u) << "nothing to reset";
    EXPECT_TRUE(w->PageAt(3)->m_button->m_disabled);
    EXPECT_EQ(ShownPages(w), (std::vector<int>{0}));

    // The enchanted blade: slot 2 is next, and grade 2 has no general runes, so the page
    // gives way to the confirmed one; the reset takes the list's materials and price.
    w->TargetList()->Select(1);
    EXPECT_EQ(general->m_selectedSlot, 2);
    EXPECT_TRUE(Rows(general).empty());
    EXPECT_TRUE(general->m_button->m_disabled);
    EXPECT_EQ(ShownPages(w), (std::vector<int>{1}));
    EXPECT_EQ(w->PageAt(2)->SocketItemId(3), kEncRuneA);
    EXPECT_EQ(Shown(w->PageAt(3)), (std::map<int32_t, int32_t>{{kEncDust, 1}}));
    EXPECT_EQ(w->PageAt(3)->Cost(), 2000u);
    EXPECT_FALSE(w->PageAt(3)->m_button->m_disabled);
}

TEST_F(EnchantWindow, TheButtonNeedsEveryMaterialHeldAndTheCostCovered)
{
    for (int id = 7003; id <= 7010; ++id)
        Hold(id - 7003 + 70, id, 3, 1);
    // Two stacks of the most a server count holds: their sum stays at that most.
    Hold(90, 7012, 3, 2147483647);
    Hold(91, 7012, 3, 2147483647);
    std::map<int32_t, int32_t> nine;
    for (int id = 7003; id <= 7011; ++id)
        nine[id] = 1;
    const struct
    {
        const char* label;
        std::map<int32_t, int32_t> materials;
        uint32_t low, high;
        int money;
        bool enabled;
    } cases[] = {
        {"held exactly", {{kEncDust, 5}, {kEncOre, 2}}, 0, 0, 0, true},
        {"one short", {{kEncDust, 6}, {kEncOre, 2}}, 0, 0, 100000, false},
        {"cost exactly covered", {{kEncDust, 1}}, 10000, 0, 10000, true},
        {"vodo short", {{kEncDust, 1}}, 10001, 0, 10000, false},
        {"cost above 32 bits", {}, 0, 1, 2147483647, false},
        {"the ninth material is missing", nine, 0, 0, 10000, false},
        {"two full stacks cover the most", {{7012, 2147483647}}, 0, 0, 0, true},
    };
    UIEnchantWnd* w = Chosen(0);
    UIEnchant_Info* page = w->PageAt(1);
    for (const auto& c : cases)
    {
        g_playerParams.money = c.money;
        page->SetMaterials(c.materials, c.low, c.high);
        page->UpdateButton();
        EXPECT_EQ(!page->m_button->m_disabled, c.enabled) << c.label;
    }
    page->SetMaterials(nine, 0, 0);
    EXPECT_EQ(Shown(page).size(), 8u) << "eight pictures";
    EXPECT_EQ(Shown(page).count(7011), 0u);
}

TEST_F(EnchantWindow, EachPageSendsItsRequestAndEverythingLocks)
{
    const struct
    {
        int page, row;
        std::function<void(UIEnchantWnd*)> choose;
        Bytes packet;
    } cases[] = {
        {0, 0, [](UIEnchantWnd*) {}, EnchantRequest(0x0B9B, kEncBlade, {})},
        {1, 0, [](UIEnchantWnd* w) { w->PageAt(1)->m_list->Select(0); },
         EnchantRequest(0x0B9C, kEncBlade, {0x05, 0x10, 0, 0})},
        {1, 0, [](UIEnchantWnd*) {}, EnchantRequest(0x0B9C, kEncBlade, {0, 0, 0, 0})},
        // The socket of rune A: its growth is rune A2 for two ore.
        {2, 1, [](UIEnchantWnd* w) { w->PageAt(2)->m_sockets.at(3)->OnLBtnUp(1, 1); },
         EnchantRequest(0x0B9D, kEncEnchanted, {3, 0})},
        {3, 1, [](UIEnchantWnd*) {}, EnchantRequest(0x0B9E, kEncEnchanted, {})},
    };
    for (const auto& c : cases)
    {
        packets.clear();
        UIEnchantWnd* w = Chosen(c.row);
        c.choose(w);
        UIEnchant_Info* page = w->PageAt(c.page);
        Press(page);
        ASSERT_EQ(packets.size(), 1u) << c.page;
        EXPECT_EQ(packets[0], c.packet) << c.page;
        EXPECT_TRUE(w->TargetList()->m_locked);
        EXPECT_TRUE(w->Tabs()->m_locked);
        for (int p = 0; p < 4; ++p)
        {
            EXPECT_TRUE(w->PageAt(p)->m_button->m_disabled) << p;
            EXPECT_TRUE(w->PageAt(p)->m_list->m_locked) << p;
            EXPECT_TRUE(w->PageAt(p)->m_sockets.at(0)->m_locked) << p;
        }
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
}

TEST_F(EnchantWindow, ChoicesOnTheConfirmedAndGrowthPagesSetTheirMaterials)
{
    UIEnchantWnd* w = Chosen(1);
    UIEnchant_Info* upgrade = w->PageAt(2);
    upgrade->m_sockets.at(2)->OnLBtnUp(1, 1);
    EXPECT_EQ(upgrade->m_selectedSlot, -1) << "an empty socket offers nothing";
    upgrade->m_sockets.at(3)->OnLBtnUp(1, 1);
    EXPECT_EQ(upgrade->m_selectedSlot, 3);
    EXPECT_EQ(Rows(upgrade), (Lines{"4111"}));
    EXPECT_EQ(upgrade->m_list->m_selected, 0);
    EXPECT_EQ(Shown(upgrade), (std::map<int32_t, int32_t>{{kEncOre, 2}}));
    EXPECT_EQ(upgrade->Cost(), 1500u);
    EXPECT_FALSE(upgrade->m_button->m_disabled);
    g_playerParams.money = 1499;
    upgrade->m_list->Select(0);
    EXPECT_TRUE(upgrade->m_button->m_disabled);

    // The confirmed runes of the plain blade: a grey row can be chosen and shows its
    // price, but the button stays off.
    w->TargetList()->Select(0);
    UIEnchant_Info* perfect = w->PageAt(1);
    perfect->m_list->OnLBtnUp(10, 40);
    EXPECT_EQ(perfect->m_list->m_selected, 1);
    EXPECT_EQ(perfect->Cost(), 5000000u);
    EXPECT_TRUE(perfect->m_button->m_disabled);
    perfect->m_list->OnLBtnUp(10, 5);
    EXPECT_EQ(Shown(perfect), (std::map<int32_t, int32_t>{{kEncOre, 1}}));
    EXPECT_EQ(perfect->Cost(), 900u);
    EXPECT_FALSE(perfect->m_button->m_disabled);
}

TEST_F(EnchantWindow, RequestsWaitBelowSeventyPercentOfTheWeightLimit)
{
    const struct
    {
        int weight, maxWeight;
        bool sent;
    } cases[] = {{699, 1000, true}, {700, 1000, false}, {0, 0, false}};
    for (const auto& c : cases)
    {
        packets.clear();
        g_windowMgr.m_pendingChatLines.clear();
        UIEnchantWnd* w = Chosen(0);
        g_sessionMgr.m_weight = c.weight;
        g_sessionMgr.m_maxWeight = c.maxWeight;
        Press(w->PageAt(0));
        EXPECT_EQ(packets.size(), c.sent ? 1u : 0u) << c.weight << "/" << c.maxWeight;
        EXPECT_EQ(ChatTexts(), c.sent ? Lines{} : Lines{Msg(3837)}) << c.weight << "/" << c.maxWeight;
        EXPECT_EQ(w->TargetList()->m_locked, c.sent ? 1 : 0);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
}

TEST_F(EnchantWindow, AResultUpdatesTheItemPlaysItsEffectsAndCloses)
{
    const struct
    {
        const char* label;
        int row, page, msg, value;
        bool dropTarget;
        std::array<int, 4> cards;
        Lines effects, chat;
        bool closed;
    } cases[] = {
        {"general success", 0, 0, 3857, kEncRuneB, false, {0, 0, 0, kEncRuneB}, {"2311", "2312 +2800"}, {}, true},
        {"confirmed failure", 0, 1, 3858, 0, false, {0, 0, 0, 0}, {"2311", "2313 +2800"}, {}, true},
        {"growth success", 1, 2, 3857, kEncRuneA2, false, {0, 0, 0, kEncRuneA2}, {"2314", "2315 +2800"}, {}, true},
        {"growth failure", 1, 2, 3858, 0, false, {0, 0, 0, kEncRuneA}, {"2314", "2316 +2800"}, {}, true},
        {"reset success", 1, 3, 3857, 0, false, {0, 0, 0, 0}, {"2317", "2318 +2800"}, {}, true},
        {"a refusal", 0, 0, 3859, 0, false, {0, 0, 0, 0}, {}, {"m3859"}, true},
        {"the item is gone", 0, 0, 3857, kEncRuneB, true, {0, 0, 0, 0}, {}, {}, false},
    };
    for (const auto& c : cases)
    {
        packets.clear();
        g_windowMgr.m_pendingChatLines.clear();
        effects.lines.clear();
        UIEnchantWnd* w = Chosen(c.row);
        w->Tabs()->Select(c.page);
        if (c.page == 2)
            w->PageAt(2)->m_sockets.at(3)->OnLBtnUp(1, 1);
        const int index = c.row == 0 ? kEncBlade : kEncEnchanted;
        const ITEM_RECORD before = g_sessionMgr.GetInventoryItem(index);
        if (c.dropTarget)
            g_sessionMgr.RemoveInventoryItem(index, 1);
        Press(w->PageAt(c.page));
        g_itemWindowHooks.showEnchantResult(w, static_cast<uint32_t>(c.msg), static_cast<uint32_t>(c.value));
        const ITEM_RECORD after = c.dropTarget ? before : g_sessionMgr.GetInventoryItem(index);
        EXPECT_EQ(after.cards, c.cards) << c.label;
        EXPECT_EQ(effects.lines, c.effects) << c.label;
        EXPECT_EQ(ChatTexts(), c.chat) << c.label;
        EXPECT_EQ(g_windowMgr.GetWindow(WID_ENCHANT) == nullptr, c.closed) << c.label;
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        EXPECT_EQ(packets.back(), kEncClosed) << c.label;
        // The next case starts from the bag as it was.
        g_sessionMgr.ClearInventoryAndEquipment();
        g_sessionMgr.ClearSwapEquipment();
        Blade(kEncBlade, 3, 1);
        Blade(kEncEnchanted, 2, 2, [](ITEM_RECORD& i) { i.cards[3] = kEncRuneA; });
        Hold(60, kEncDust, 3, 5);
        Hold(61, kEncOre, 3, 2);
    }
}

TEST_F(EnchantWindow, TabsSwitchPagesUntilARequestLocksThem)
{
    UIEnchantWnd* w = Chosen(0);
    auto tab = [w](int page) {
        for (UIWindow* child : w->Tabs()->m_children)
            if (child->m_id == page)
                return dynamic_cast<UIEnchant_Tab*>(child);
        return static_cast<UIEnchant_Tab*>(nullptr);
    };
    tab(2)->OnLBtnUp(5, 5);
    EXPECT_EQ(ShownPages(w), (std::vector<int>{2}));
    EXPECT_EQ(w->Tabs()->m_selectedPage, 2);
    EXPECT_EQ((std::vector<int>{tab(0)->m_selected, tab(1)->m_selected, tab(2)->m_selected, tab(3)->m_selected}),
              (std::vector<int>{0, 0, 1, 0}));
    tab(0)->OnLBtnUp(5, 5);
    Press(w->PageAt(0));
    tab(3)->OnLBtnUp(5, 5);
    EXPECT_EQ(ShownPages(w), (std::vector<int>{0}));
}

// Lists of 30-pixel rows, 377 pixels high: twelve rows fit and thirteen are drawn.
TEST_F(EnchantWindow, ListsScrollOnlyWhenRowsAreHiddenAndEndOnTheBottomEdge)
{
    auto* list = new UIEnchant_List;
    list->Create(169, 377);
    Open(900)->AddChild(list);
    const auto fill = [list](int n) {
        list->SendMsg(nullptr, UIEnchant_List::kClearMsg);
        for (int i = 0; i < n; ++i)
        {
            const ITEM_RECORD item = HeldItemRecord(i + 1, 4101 + i, 3, 1);
            list->SendMsg(nullptr, UIEnchant_List::kAppendMsg, reinterpret_cast<intptr_t>(&item), 1);
        }
    };
    EXPECT_EQ(list->m_visibleRows, 12);
    EXPECT_EQ(list->m_drawnRows, 13);
    fill(12);
    EXPECT_FALSE(list->m_scrollBar->m_show);
    EXPECT_EQ(list->SendMsg(nullptr, UIEnchant_List::kDownMsg), 0);
    fill(13);
    EXPECT_TRUE(list->m_scrollBar->m_show);
    EXPECT_EQ(list->m_scrollBar->m_maxPos, 1);
    EXPECT_EQ(list->SendMsg(nullptr, UIEnchant_List::kScrollByMsg, 5), 1) << "clamped to the end";
    EXPECT_EQ(list->Offset(), -13);
    // Scrolled to the end, row 0 shows its last 17 pixels and row 12 ends on the edge.
    const struct
    {
        int first, y, row;
    } cases[] = {{1, 0, 0},   {1, 16, 0}, {1, 17, 1},    {1, 346, 11}, {1, 347, 12},
                 {1, 376, 12}, {0, 0, 0},  {0, 359, 11}, {0, 376, 12}, {0, -1, -1}};
    for (const auto& c : cases)
    {
        list->m_firstRow = c.first;
        EXPECT_EQ(list->RowAt(c.y), c.row) << c.first << "@" << c.y;
    }
    list->m_firstRow = 1;
    list->OnWheel(120);
    EXPECT_EQ(list->m_firstRow, 0);
    list->OnWheel(-120);
    EXPECT_EQ(list->m_firstRow, 1);
    // A locked list ignores clicks.
    list->m_locked = 1;
    list->OnLBtnUp(10, 40);
    EXPECT_EQ(list->m_selected, -1);
    list->m_locked = 0;
    list->OnLBtnUp(10, 40);
    EXPECT_EQ(list->m_selected, 1) << "row 1 is drawn from 17 to 46 at the end";
}
