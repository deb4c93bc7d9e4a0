// The item reform window over the inventory and the reform rules: which items a tool's
// reforms accept, the result preview (refine change, random options, kept cards and
// grade), the materials with the notices and the reform button, the requests it sends
// byte for byte, a rebuilt list under a kept choice, and the server's refusal left unshown.
#include "controls/buttons/UIBasicButton.h"
#include "controls/gauges/UIScrollBar.h"
#include "data/item/CItemDBToIDMgr.h"
#include "data/itemreform/CItemReformMgr.h"
#include "foundation/data/ItemRecordHooks.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "tests/support/CItemDBToIDMgrAccess.h"
#include "tests/support/CItemReformMgrAccess.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "tests/windows/UIItemReformWndAccess.h"
#include "windows/crafting/ItemImproveWindows.h"
#include "windows/crafting/ItemReformPreview.h"
#include "windows/crafting/UIItemReformDetailBtn.h"
#include "windows/crafting/UIItemReformDetailMsg.h"
#include "windows/crafting/UIItemReformList.h"
#include "windows/crafting/UIItemReformWnd.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{

constexpr int kTool = 6001;
constexpr int kKnife = 1201;
constexpr int kIronKnife = 1202;
constexpr int kRing = 2601;
constexpr int kOre = 7001;
constexpr int kDust = 7002;

const char* const kNames =
    "local ids = { Hammer = 6001, Tin_Knife = 1201, Iron_Knife = 1202, Brass_Ring = 2601, "
    "Gold_Ring = 2602, Ore = 7001, Dust = 7002 }\n"
    "function ItemDB_To_ItemID(name) return ids[name] end\n";

// Reform 1: knives of +3 to +9 with at least one option and empty extra slots become iron
// knives two refines lower, options rolled anew, cards kept; two ore and one dust.
// Reform 2: rings of any refine become gold rings without options, grade kept, with a
// text to read; three ore.
const char* const kRules = R"(
ReformInfo = {
  [1] = { BaseItem = 'Tin_Knife', ResultItem = 'Iron_Knife', Material = { Ore = 2, Dust = 1 },
          NeedRefineMin = 3, NeedRefineMax = 9, NeedOptionNumMin = 1, IsEmptySocket = true,
          ChangeRefineValue = -2, RandomOptionCode = 'R', PreserveSocketItem = true, PreserveGrade = false },
  [2] = { BaseItem = 'Brass_Ring', ResultItem = 'Gold_Ring', Material = { Ore = 3 },
          NeedRefineMin = 0, NeedRefineMax = 20, NeedOptionNumMin = 0, IsEmptySocket = false,
          ChangeRefineValue = 0, RandomOptionCode = 'G0', PreserveSocketItem = false, PreserveGrade = true,
          InformationString = { 'Read me.', 'Twice.' } },
}
ReformItemList = { Hammer = { 1, 2 } }
)";

class ItemReform : public ItemWindowFixture
{
protected:
    ItemReform()
    {
        LoadNumberedMessages(data);
        ItemImproveWindows::RegisterWindowClasses();
        EXPECT_TRUE(TestAccess<CItemDBToIDMgr>::LoadScript(*CItemDBToIDMgr::GetInstance(), kNames));
        EXPECT_TRUE(TestAccess<CItemReformMgr>::InitFromText(*CItemReformMgr::GetInstance(), kRules));
        // Knives have one card slot of their own, rings none.
        g_itemRecordHooks.slotCount = [](int id) { return id == kKnife ? 1 : 0; };
    }
    ~ItemReform() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(ItemImproveWindows::RegisterWindowClasses);
        CItemReformMgr::DestroyInstance();
        CItemDBToIDMgr::DestroyInstance();
    }

    static ITEM_RECORD Knife(int index, int refine, int options, std::array<int, 4> cards = {})
    {
        ITEM_RECORD item = HeldItemRecord(index, kKnife, 5, 1);
        item.refineLevel = refine;
        item.randomOptionCount = options;
        for (int i = 0; i < options && i < ITEM_RECORD::kRandomOptions; ++i)
            item.randomOptions[static_cast<size_t>(i)] = {static_cast<uint16_t>(100 + i),
                                                          static_cast<int16_t>(i + 1), 0};
        item.cards = cards;
        return item;
    }
    static void Put(const ITEM_RECORD& item) { g_sessionMgr.AddInventoryItem(item, false); }

    UIItemReformWnd* Open(int tool = kTool)
    {
        auto* w = dynamic_cast<UIItemReformWnd*>(g_windowMgr.MakeWindow(WID_ITEM_REFORM));
        if (w)
            w->SendMsg(nullptr, UIItemReformWnd::kToolMsg, tool);
        return w;
    }
    static std::vector<int> Indices(const UIItemReformWnd* w)
    {
        std::vector<int> out;
        for (const ITEM_RECORD& item : w->List()->Candidates())
            out.push_back(item.index);
        return out;
    }
    // A click on a row of the list as the player makes it.
    static void ClickRow(UIItemReformWnd* w, int row)
    {
        w->List()->OnLBtnUp(20, row * UIItemReformList::kRowHeight + 5);
    }

    // A knife at the index with every material held, its row chosen: the reform may go.
    UIItemReformWnd* OpenWithKnifeReady(int index)
    {
        Put(Knife(index, 5, 1));
        Put(HeldItemRecord(20, kOre, 3, 2));
        Put(HeldItemRecord(21, kDust, 3, 1));
        UIItemReformWnd* w = Open();
        if (w)
            ClickRow(w, 0);
        return w;
    }

    ScopedDataFolder data;
    ScopedRestore<ItemRecordHooks> hooks{g_itemRecordHooks};
};

} // namespace

TEST_F(ItemReform, TheListHoldsTheItemsAReformAcceptsReformByReform)
{
    Put(HeldItemRecord(2, kRing, 5, 1));
    Put(Knife(3, 2, 1));            // below the refine range
    Put(Knife(4, 3, 1));            // lowest refine
    Put(Knife(5, 9, 2));            // highest refine
    Put(Knife(6, 10, 1));           // above
    Put(Knife(7, 5, 0));            // no option
    Put(Knife(8, 5, 1, {4001}));    // a card in its own slot
    Put(Knife(9, 5, 1, {0, 4001})); // a card past its own slot
    ITEM_RECORD unknown = Knife(10, 5, 1);
    unknown.identified = false;
    Put(unknown);
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Indices(w), (std::vector<int>{4, 5, 8, 2}));
    EXPECT_EQ(w->Notice(), "");
    EXPECT_FALSE(w->ReformEnabled());
    EXPECT_EQ(w->m_width, UIItemReformWnd::kWidth);
    EXPECT_EQ(w->m_height, UIItemReformWnd::kHeight);
    EXPECT_EQ(w->m_x, (800 - 440) / 2);
}

TEST_F(ItemReform, AToolWithoutCandidatesShowsTheNoticeAndKeepsTheButtonOff)
{
    Put(Knife(3, 0, 1));
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->List()->Candidates().empty());
    EXPECT_EQ(w->Notice(), "m3856");
    EXPECT_FALSE(w->ReformEnabled());
}

// On the first service the texts come from the client's own set, whatever the data's
// table holds: the buttons, the notices and the details link read as the player's
// language, not as "NO MSG".
TEST_F(ItemReform, OnTheFirstServiceTheButtonsAndNoticesHaveTheirOwnTexts)
{
    ScopedRestore<int> service{g_serviceType, 0};
    // A data table without those numbers: only the built-in texts can fill them.
    data.Write("data\\msgStringTable.txt", "");
    LoadMsgStringTable();
    const auto text = [](const char* utf8) { return platform::AcpLiteral(utf8); };
    const auto caption = [](const UIWindow* w, int id) {
        for (const UIWindow* child : w->m_children)
            if (const auto* button = dynamic_cast<const UIBasicButton*>(child); button && button->m_id == id)
                return button->m_text;
        return std::string("no button");
    };

    Put(Knife(4, 5, 1));
    Put(HeldItemRecord(2, kRing, 5, 1));
    auto* w = Open(kTool);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(caption(w, UIItemReformWnd::kCancelId), text("취소"));
    EXPECT_EQ(caption(w, UIItemReformWnd::kReformId), text("제작"));
    ClickRow(w, 0);
    EXPECT_EQ(w->Notice(), text("조합에 필요한 재료가 부족합니다."));
    ClickRow(w, 1);
    EXPECT_EQ(w->Notice(), text("세부 내용을 확인해주세요."));
    // The link the player holds the mouse over to read the details.
    EXPECT_STREQ(MsgStr(3854), text("세부 내용 확인").c_str());

    w->SendMsg(nullptr, UIItemReformWnd::kToolMsg, kTool + 1);
    EXPECT_EQ(w->Notice(), text("조합 가능한 아이템이 없습니다."));
    LoadNumberedMessages(data);
}

TEST_F(ItemReform, TheResultPreviewFollowsTheReformsRules)
{
    CItemReformMgr::lcReformInfo rule;
    rule.resultItemId = kIronKnife;
    rule.changeRefineValue = -2;
    ITEM_RECORD base = Knife(4, 7, 3, {4001, 4002, 0, 4003});
    base.grade = 2;
    const struct
    {
        const char* code;
        bool keepCards, keepGrade;
        int options;
        uint16_t firstOption;
    } cases[] = {
        {"", false, false, 3, 100},
        {"G0", true, false, 0, 0},
        {"R", false, true, 1, 9999},
        {"g0", true, true, 1, 9999},
    };
    for (const auto& c : cases)
    {
        rule.randomOptionCode = c.code;
        rule.preserveSocketItem = c.keepCards;
        rule.preserveGrade = c.keepGrade;
        const ITEM_RECORD r = ItemReformPreview::Result(rule, base);
        EXPECT_EQ(r.GetItemId(), kIronKnife) << c.code;
        EXPECT_EQ(r.refineLevel, 5) << c.code;
        EXPECT_EQ(r.typeCode, 5) << c.code;
        EXPECT_TRUE(r.identified) << c.code;
        EXPECT_EQ(r.randomOptionCount, c.options) << c.code;
        EXPECT_EQ(r.randomOptions[0].id, c.firstOption) << c.code;
        if (c.options == 3)
            EXPECT_EQ(r.randomOptions[2].value, 3);
        else
            EXPECT_EQ(r.randomOptions[1].id, 0) << c.code;
        EXPECT_EQ(r.cards, c.keepCards ? base.cards : (std::array<int, 4>{})) << c.code;
        EXPECT_EQ(r.grade, c.keepGrade ? 2 : 0) << c.code;
    }
    // A base item claiming more options than a record holds gives only the five it has.
    ITEM_RECORD full = Knife(4, 7, 5);
    full.randomOptionCount = 9;
    rule.randomOptionCode = "";
    const ITEM_RECORD r = ItemReformPreview::Result(rule, full);
    EXPECT_EQ(r.randomOptionCount, 9);
    EXPECT_EQ(r.randomOptions[4].id, 104);
}

TEST_F(ItemReform, MaterialsDecideTheNoticeAndTheButtonAndTheInformationTextWins)
{
    Put(Knife(4, 5, 1, {4001}));
    Put(HeldItemRecord(2, kRing, 5, 1));
    Put(HeldItemRecord(20, kOre, 3, 1));
    auto* w = Open();
    ASSERT_NE(w, nullptr);

    // The knife needs two ore and one dust; one ore is held.
    ClickRow(w, 0);
    ASSERT_NE(w->Selected(), nullptr);
    EXPECT_EQ(w->Selected()->index, 4);
    EXPECT_EQ(w->Result().refineLevel, 3);
    EXPECT_EQ(w->Result().cards[0], 4001);
    ASSERT_EQ(w->Materials().size(), 2u);
    EXPECT_EQ(w->Materials()[0].GetItemId(), kOre);
    EXPECT_EQ(w->Materials()[0].count, 2);
    EXPECT_EQ(w->Materials()[1].GetItemId(), kDust);
    EXPECT_EQ(w->Notice(), "m3848");
    EXPECT_FALSE(w->ReformEnabled());
    EXPECT_FALSE(TestAccess<UIItemReformWnd>::DetailShown(w));

    // The ring's reform has a text to read: its notice replaces the missing one.
    ClickRow(w, 1);
    EXPECT_EQ(w->Notice(), "m3855");
    EXPECT_FALSE(w->ReformEnabled());
    EXPECT_TRUE(TestAccess<UIItemReformWnd>::DetailShown(w));
    EXPECT_EQ(w->Information(), "Read me.\nTwice.");
    // Choosing the second item does not carry the first one's cards.
    EXPECT_EQ(w->Result().cards[0], 0);

    // With the materials held the knife's reform may go.
    Put(HeldItemRecord(21, kOre, 3, 1));
    Put(HeldItemRecord(22, kDust, 3, 4));
    ClickRow(w, 0);
    EXPECT_EQ(w->Notice(), "");
    EXPECT_TRUE(w->ReformEnabled());
    EXPECT_FALSE(TestAccess<UIItemReformWnd>::DetailShown(w));
}

TEST_F(ItemReform, StacksWhoseSumPassesTheLargestCountStillCoverTheMaterials)
{
    // Two stacks of the most ore the server may give: the sum is held at the largest count.
    Put(Knife(4, 5, 1));
    Put(HeldItemRecord(20, kOre, 3, std::numeric_limits<int>::max()));
    Put(HeldItemRecord(21, kOre, 3, std::numeric_limits<int>::max()));
    Put(HeldItemRecord(22, kDust, 3, 1));
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    ClickRow(w, 0);
    ASSERT_NE(w->Selected(), nullptr);
    EXPECT_EQ(w->Notice(), "");
    EXPECT_TRUE(w->ReformEnabled());
}

TEST_F(ItemReform, TheButtonSendsTheReformAndClosingSendsTheEndByteForByte)
{
    // Nothing chosen: the button is off and a click sends nothing.
    auto* none = Open();
    ASSERT_NE(none, nullptr);
    none->SendMsg(nullptr, 6, UIItemReformWnd::kReformId);
    EXPECT_TRUE(packets.empty());
    g_windowMgr.DeleteWindow(WID_ITEM_REFORM);
    g_windowMgr.ProcessInput();
    packets.clear();

    auto* w = OpenWithKnifeReady(0x0134);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->ReformEnabled());
    w->SendMsg(nullptr, 6, UIItemReformWnd::kReformId);
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0], (std::vector<uint8_t>{0x91, 0x0B, 0x71, 0x17, 0x00, 0x00, 0x34, 0x01}));

    w->SendMsg(nullptr, 6, UIItemReformWnd::kCancelId);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_REFORM), nullptr);
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[1], (std::vector<uint8_t>{0x90, 0x0B}));
}

TEST_F(ItemReform, ARebuiltListFindsTheChosenItemAgainOrDropsTheChoice)
{
    // Knives at 4, 5 and 6 with the materials; the player chose the one at 6 (row 2) when
    // the server opens the window again over the inventory of the case.
    const struct
    {
        const char* name;
        std::vector<ITEM_RECORD> items;
        int row; // the chosen row afterwards, -1 for none
        bool enabled;
        const char* notice;
    } cases[] = {
        {"still there, on another row", {Knife(9, 5, 1), Knife(6, 5, 1)}, 1, true, ""},
        {"still there, its materials gone", {Knife(6, 5, 1)}, 0, false, "m3848"},
        {"gone, another knife on its row", {Knife(4, 5, 1), Knife(5, 5, 1), Knife(9, 5, 1)}, -1, false, ""},
        {"another item at its index", {Knife(4, 5, 1), HeldItemRecord(6, kRing, 5, 1)}, -1, false, ""},
        {"refined past what the reform takes", {Knife(6, 10, 1), Knife(7, 5, 1)}, -1, false, ""},
        {"no candidate left", {}, -1, false, "m3856"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_sessionMgr.ClearInventoryAndEquipment();
        for (int i = 0; i < 3; ++i)
            Put(Knife(4 + i, 5, 1));
        Put(HeldItemRecord(20, kOre, 3, 2));
        Put(HeldItemRecord(21, kDust, 3, 1));
        auto* w = Open();
        ASSERT_NE(w, nullptr);
        ClickRow(w, 2);
        ASSERT_TRUE(w->ReformEnabled());

        g_sessionMgr.ClearInventoryAndEquipment();
        for (const ITEM_RECORD& item : c.items)
            Put(item);
        if (c.enabled)
        {
            Put(HeldItemRecord(20, kOre, 3, 2));
            Put(HeldItemRecord(21, kDust, 3, 1));
        }
        w->SendMsg(nullptr, UIItemReformWnd::kToolMsg, kTool);
        EXPECT_EQ(w->List()->SelectedRow(), c.row);
        EXPECT_EQ(w->ReformEnabled(), c.enabled);
        EXPECT_EQ(w->Notice(), c.notice);
        packets.clear();
        w->SendMsg(nullptr, 6, UIItemReformWnd::kReformId);
        if (c.row < 0)
        {
            EXPECT_EQ(w->Selected(), nullptr);
            EXPECT_EQ(w->Result().GetItemId(), 0);
            EXPECT_TRUE(packets.empty());
        }
        else
        {
            ASSERT_NE(w->Selected(), nullptr);
            EXPECT_EQ(w->Selected()->index, 6);
            EXPECT_EQ(w->Result().GetItemId(), kIronKnife);
            ASSERT_EQ(packets.size(), c.enabled ? 1u : 0u);
            if (c.enabled)
            {
                EXPECT_EQ(packets[0][6], 6);
            }
        }
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
}

TEST_F(ItemReform, ADroppedChoiceTakesTheDetailsAway)
{
    Put(HeldItemRecord(2, kRing, 5, 1));
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    ClickRow(w, 0);
    ASSERT_TRUE(TestAccess<UIItemReformWnd>::DetailShown(w));
    w->DetailButton()->OnMouseEnter();
    ASSERT_NE(w->DetailPopup(), nullptr);
    g_sessionMgr.ClearInventoryAndEquipment();
    Put(HeldItemRecord(3, kRing, 5, 1));
    w->SendMsg(nullptr, UIItemReformWnd::kToolMsg, kTool);
    EXPECT_EQ(w->Selected(), nullptr);
    EXPECT_FALSE(TestAccess<UIItemReformWnd>::DetailShown(w));
    EXPECT_EQ(w->DetailPopup(), nullptr);
    EXPECT_EQ(w->Information(), "");

}

TEST_F(ItemReform, TheServersRefusalLeavesTheWindowAsItWas)
{
    auto* w = OpenWithKnifeReady(2);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->ReformEnabled());
    ASSERT_EQ(w->Notice(), "");

    // A refused reform arrives as message 29 with the missing-materials text; the window
    // does not take it up: no notice, the button and the choice stay.
    const std::string text = "Not enough.";
    w->SendMsg(nullptr, 29, reinterpret_cast<intptr_t>(text.c_str()));
    EXPECT_EQ(w->Notice(), "");
    EXPECT_TRUE(w->ReformEnabled());
    ASSERT_NE(w->Selected(), nullptr);
    EXPECT_EQ(w->Selected()->index, 2);
}

TEST_F(ItemReform, ALongListScrollsARowAWheelStepAndTheChosenRowIgnoresAClick)
{
    for (int i = 0; i < 8; ++i)
        Put(Knife(30 + i, 5, 1));
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    UIItemReformList* list = w->List();
    EXPECT_EQ(list->VisibleRows(), 6);
    EXPECT_EQ(list->ScrollBar()->m_show, 1);
    list->OnWheel(-120);
    EXPECT_EQ(list->ScrollOffset(), 1);
    list->OnWheel(-120);
    list->OnWheel(-120);
    EXPECT_EQ(list->ScrollOffset(), 2);
    EXPECT_EQ(list->SendMsg(nullptr, UIScrollBar::kScrollVMsg, -5), -2);
    EXPECT_EQ(list->ScrollOffset(), 0);

    ClickRow(w, 1);
    EXPECT_EQ(list->SelectedRow(), 1);
    Put(HeldItemRecord(20, kOre, 3, 2));
    Put(HeldItemRecord(21, kDust, 3, 1));
    // The same row again changes nothing, so the button keeps the state of the first click.
    ClickRow(w, 1);
    EXPECT_FALSE(w->ReformEnabled());
    // A point below the last row picks the last row.
    EXPECT_EQ(list->RowAt(1000), 7);
}

TEST_F(ItemReform, TheDetailsFollowTheMouseWhileItIsOverTheLinkAndGoWithTheWindow)
{
    Put(HeldItemRecord(2, kRing, 5, 1));
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    ClickRow(w, 0);
    ASSERT_TRUE(TestAccess<UIItemReformWnd>::DetailShown(w));
    // Only the link opens and closes the popup.
    w->SendMsg(nullptr, UIItemReformDetailBtn::kEnterMsg);
    EXPECT_EQ(w->DetailPopup(), nullptr);
    w->DetailButton()->OnMouseEnter();
    const UIItemReformDetailMsg* popup = w->DetailPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(g_windowMgr.IsListed(popup));
    EXPECT_EQ(popup->Lines(), (std::vector<std::string>{"Read me.", "Twice."}));
    EXPECT_EQ(popup->m_width, UIItemReformDetailMsg::kWidth);
    EXPECT_EQ(popup->m_height, UIItemReformDetailMsg::kMinHeight);
    g_windowMgr.m_lastMouseX = 300;
    g_windowMgr.m_lastMouseY = 200;
    w->OnProcess();
    EXPECT_EQ(popup->m_x, 305);
    EXPECT_EQ(popup->m_y, 205);
    w->DetailButton()->OnMouseEnter();
    EXPECT_EQ(w->DetailPopup(), popup);
    w->DetailButton()->OnMouseLeave();
    EXPECT_EQ(w->DetailPopup(), nullptr);

    // Open when the window goes: the popup goes with it.
    w->DetailButton()->OnMouseEnter();
    g_windowMgr.DeleteWindow(WID_ITEM_REFORM);
    g_windowMgr.ProcessInput();
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_REFORM), nullptr);
    for (const UIWindow* listed : g_windowMgr.m_windowList)
        EXPECT_EQ(dynamic_cast<const UIItemReformDetailMsg*>(listed), nullptr);
}
