// The item-offer windows against a local map server, over the client's connection: the
// server's packet opens the real window through the game mode's dispatch, a press on the
// window's button sends the request bytes, and the server's answer changes the window.
// The account-limited sale tool goes through search, registration, deletion and closing;
// the merge window through its list, OK and the merged amount; the repair list through
// its list and OK; the package box through its use, the set chosen after the question and
// the box given up; the para market through its list, a drag past the most of one item,
// Buy and the result list; the manufacture list through the manufacture window's OK and
// the result told; the weapon refine list through OK and the refined weapon told.
#include "app/CModeMgr.h"
#include "app/net/PacketWriter.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/lists/UIListBox.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "controls/text/UITextViewer.h"
#include "foundation/data/CSelectPackageItemMgr.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/math/NSystemTime.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/SDragState.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/NSystemTimeAccess.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/AnsweringMode.h"
#include "ui/UIWindowId.h"
#include "windows/boxes/CChoicePackageItemBoxWnd.h"
#include "windows/boxes/CMergeItemWnd.h"
#include "windows/crafting/ItemOfferListParts.h"
#include "windows/crafting/ItemOfferWindows.h"
#include "windows/crafting/UIMakeTargetListWnd.h"
#include "windows/crafting/UIMakeTargetProcessWnd.h"
#include "windows/crafting/UIWeaponRefineWnd.h"
#include "windows/items/UIItemBaseWnd.h"
#include "windows/trading/NpcDealParts.h"
#include "windows/trading/UIAccountLimitedToolWnd.h"
#include "windows/trading/UIParaItemPurchaseWnd.h"
#include "windows/trading/UIParaResultWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using OfferBytes = std::vector<std::vector<uint8_t>>;

// The client on a small map, its game mode the running one, the offer windows registered
// and a local map server that keeps what the client sends.
class ItemOfferTraffic : public ::testing::Test
{
protected:
    ItemOfferTraffic()
    {
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        ItemOfferWindows::RegisterWindowClasses();
        ItemOfferWindows::InstallHooks();
    }
    ~ItemOfferTraffic() override
    {
        g_windowMgr.RemoveAllWindows();
        UnregisterWindowClasses(ItemOfferWindows::RegisterWindowClasses);
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_sessionMgr.ClearInventoryAndEquipment();
    }
    // The server sends the packet; the game mode reads it from the connection.
    void Arrive(const std::vector<uint8_t>& bytes)
    {
        capture.server.Push(bytes);
        ASSERT_TRUE(mapclient::PumpUntilQueued(static_cast<int>(bytes.size())));
        map.mode.PollNetwork();
    }
    // A press and release on the button, as the mouse gives them.
    static void Press(UIWindow* button)
    {
        ASSERT_NE(button, nullptr);
        button->OnLBtnDown(2, 2);
        button->OnLBtnUp(2, 2);
    }
    OfferBytes Sent() { return capture.Sent(map.mode); }

    GameModeOnMap map{{"....", "...."}};
    NumberedMsgStrings texts{map.data, {{2519, " %s"}}};
    RequestCapture capture;
};

// One held stack of the bag, as the item lists give it.
void OfferHold(int index, int itemId, int count, int type = 0)
{
    ITEM_RECORD held;
    held.index = index;
    held.hasIndex = 1;
    held.SetItemId(itemId);
    held.count = count;
    held.typeCode = type;
    held.identified = true;
    g_sessionMgr.AddInventoryItem(held, false);
}

UIBitmapButton* OfferChildButton(UIWindow* window, int id)
{
    // The list of a list window carries its OK id too: only a button counts.
    for (UIWindow* child : window->m_children)
        if (auto* button = dynamic_cast<UIBitmapButton*>(child); button && child->m_id == id)
            return button;
    return nullptr;
}

} // namespace

TEST_F(ItemOfferTraffic, TheAccountToolSearchesRegistersDeletesAndClosesThroughTheServer)
{
    ASSERT_TRUE(capture.connected);
    ScopedTimeZone zone("UTC");
    // 2026-03-10 12:00 UTC.
    TestAccess<NSystemTime>::SetSource([] { return int64_t{1773144000} * 1000000; });
    using Tool = UIAccountLimitedToolWnd;

    Arrive(PacketWriter(0x0B50).Done());
    auto* tool = dynamic_cast<Tool*>(g_windowMgr.GetWindow(WID_ACCOUNT_LIMITED_TOOL));
    ASSERT_NE(tool, nullptr);

    tool->EditAt(0)->SetText("Tin_Knife");
    Press(OfferChildButton(tool, Tool::kSearchId));
    OfferBytes sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 52u);
    EXPECT_EQ(std::string(sent[0].begin() + 2, sent[0].begin() + 11), "Tin_Knife");
    EXPECT_EQ(sent[0][11], 0);

    Arrive(PacketWriter(0x0B54).U16(0).U32(1201).Done());
    EXPECT_FALSE(tool->AddButton()->m_disabled);
    const char* form[] = {"3", "4", "1", "9", "0", "4", "2", "18", "30", "0", "1", "0"};
    for (int i = 0; i < 12; ++i)
        tool->EditAt(i + 1)->SetText(form[i]);
    Press(tool->AddButton());
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], PacketWriter(0x0BAC)
                           .U32(1201)
                           .U32(3)
                           .U32(1775034000)  // 04/01 09:00
                           .U32(1775154600)  // 04/02 18:30
                           .U32(1773536400)  // the 15th, 01:00
                           .Done());

    Arrive(PacketWriter(0x0B49).U16(0).Done());
    ASSERT_FALSE(tool->Log()->m_lines.empty());
    EXPECT_EQ(tool->Log()->m_lines.back(), "m2515");

    Press(tool->DeleteButton());
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], PacketWriter(0x0B4A).U32(1201).Done());
    Arrive(PacketWriter(0x0B4B).U16(0).Done());
    EXPECT_EQ(tool->Log()->m_lines.back(), "m2519 Tin_Knife");
    EXPECT_TRUE(tool->DeleteButton()->m_disabled);

    // Close only asks; the server's answer takes the window down. (Without its pictures the
    // close button has no size to press, so its click comes as the button sends it.)
    ASSERT_NE(OfferChildButton(tool, Tool::kCloseId), nullptr);
    tool->SendMsg(OfferChildButton(tool, Tool::kCloseId), 6, Tool::kCloseId);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], PacketWriter(0x0B51).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ACCOUNT_LIMITED_TOOL), tool);
    Arrive(PacketWriter(0x0B52).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ACCOUNT_LIMITED_TOOL), nullptr);

    TestAccess<NSystemTime>::SetSource(nullptr);
}

TEST_F(ItemOfferTraffic, TheMergeListIsSentBackCheckedAndTheMergedAmountIsKept)
{
    ASSERT_TRUE(capture.connected);
    for (const auto& [index, count] : {std::pair{11, 3}, std::pair{12, 4}})
    {
        ITEM_RECORD held;
        held.index = index;
        held.hasIndex = 1;
        held.SetItemId(501);
        held.count = count;
        held.identified = true;
        g_sessionMgr.AddInventoryItem(held, false);
    }
    Arrive(PacketWriter(0x096D).LengthField().U16(11).U16(12).Done());
    auto* merge = dynamic_cast<CMergeItemWnd*>(g_windowMgr.GetWindow(WID_MERGE_ITEM));
    ASSERT_NE(merge, nullptr);
    ASSERT_EQ(merge->Boxes().size(), 2u);
    for (UICheckBox* box : merge->Boxes())
        box->SetCheck(1);
    Press(OfferChildButton(merge, CMergeItemWnd::kOkId));
    const OfferBytes sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], PacketWriter(0x096E).LengthField().U16(11).U16(12).Done());

    Arrive(PacketWriter(0x00AF).U16(12).U16(4).Done());
    Arrive(PacketWriter(0x096F).U16(11).U16(7).U8(0).Done());
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(11).count, 7);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(12).index, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MERGE_ITEM), nullptr);
}

TEST_F(ItemOfferTraffic, TheRepairListSendsTheChosenEntryWholeAndTheAnswerIsTold)
{
    ASSERT_TRUE(capture.connected);
    // Two 23-byte records: index, item id, then 17 bytes; the last record's byte past it
    // is not the packet's.
    Arrive(PacketWriter(0x01FC).LengthField().U16(5).U32(1201).Zero(17).U16(6).U32(2201).Bytes(
                                       std::vector<uint8_t>(17, 0x33).data(), 17).Done());
    UIWindow* list = g_windowMgr.GetWindow(WID_ITEM_REPAIR);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(std::vector<int>({list->m_width, list->m_height}), std::vector<int>({280, 150}));
    list->SendMsg(nullptr, 19); // the Down key: the second entry
    Press(OfferChildButton(list, ItemOfferListParts::kOkId));
    const OfferBytes sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    std::vector<uint8_t> entry(17, 0x33);
    entry.push_back(0);
    EXPECT_EQ(sent[0], PacketWriter(0x0B66).U16(6).U32(2201).Bytes(entry.data(), entry.size()).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_REPAIR), nullptr);

    RecordingChatWnd::s_lines.clear();
    Arrive(PacketWriter(0x01FE).U16(6).U8(0).Done());
    ASSERT_FALSE(RecordingChatWnd::s_lines.empty());
    EXPECT_EQ(RecordingChatWnd::s_lines.back().first, "m813");
}

TEST_F(ItemOfferTraffic, APackageBoxUsedAsksForTheSetSendsItsChoiceAndIsGivenUp)
{
    ASSERT_TRUE(capture.connected);
    constexpr int kBox = 12500, kBoxIndex = 9;
    CSelectPackageItemMgr::DestroyInstance();
    CSelectPackageItemMgr::CreateInstance();
    CSelectPackageItemMgr::lcPackage* package = g_selectPackageItemMgr->GetOrCreatePackage(kBox);
    for (const int set : {31, 32})
    {
        package->GetOrCreateBox(set, "Set " + std::to_string(set));
        package->AddItem(set, 501, set - 30, 0, 0, 0);
    }
    OfferHold(kBoxIndex, kBox, 2, 2);

    map.mode.SendMsg(27, kBoxIndex);
    auto* choice = dynamic_cast<CChoicePackageItemBoxWnd*>(g_windowMgr.GetWindow(WID_CHOICE_PACKAGE_ITEM_BOX));
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(Sent().empty()) << "using a package box only opens the choice";
    choice->OnLBtnDown(50, CChoicePackageItemBoxWnd::kTop + 5 + CChoicePackageItemBoxWnd::kRowHeight);
    ASSERT_EQ(choice->SelectedSet(), 1);

    // The question is asked; the choice goes out once it is answered yes.
    AnsweringMode answering(map.mode);
    g_modeMgr.SetCurMode(&answering, CModeMgr::MODE_GAME);
    choice->SendMsg(nullptr, 6, CChoicePackageItemBoxWnd::kSelectId);
    g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
    EXPECT_EQ(answering.asked, std::vector<std::string>{"m3975"});
    const OfferBytes sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], PacketWriter(0x0BAF)
                           .U16(kBoxIndex)
                           .U32(static_cast<uint32_t>(g_sessionMgr.m_accountId))
                           .U32(kBox)
                           .U32(32)
                           .Done());
    EXPECT_EQ(g_windowMgr.GetWindow(WID_CHOICE_PACKAGE_ITEM_BOX), nullptr);
    EXPECT_EQ(map.mode.m_items.itemUsePending, 1);

    // The use is answered and one box goes; the bag is free for the next use.
    Arrive(PacketWriter(0x01C8)
               .U16(kBoxIndex)
               .U32(kBox)
               .U32(static_cast<uint32_t>(g_sessionMgr.m_accountId))
               .U16(1)
               .U8(1)
               .Done());
    EXPECT_EQ(map.mode.m_items.itemUsePending, 0);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(kBoxIndex).count, 1);
    CSelectPackageItemMgr::DestroyInstance();
}

TEST_F(ItemOfferTraffic, TheParaMarketCutsADragToTheMostOfOneItemBuysItAndListsWhatWasBought)
{
    ASSERT_TRUE(capture.connected);
    ScopedRestore<int> money{g_playerParams.money, 2000000};
    ScopedRestore<int> weight{g_sessionMgr.m_weight, 0};
    ScopedRestore<int> maxWeight{g_sessionMgr.m_maxWeight, 100000};
    // Two goods: item, type, price, stock, weight in tenths, a value.
    Arrive(PacketWriter(0x0B7A)
               .LengthField()
               .U32(501).U8(0).U32(41).U32(50000).U16(10).U32(0)
               .U32(7001).U8(3).U32(330).U32(40).U16(20).U32(0)
               .Done());
    auto* cart = dynamic_cast<UIParaItemPurchaseWnd*>(g_windowMgr.GetWindow(WID_PARA_ITEM_PURCHASE));
    ASSERT_NE(g_windowMgr.GetWindow(WID_PARA_ITEM_SHOP), nullptr);
    ASSERT_NE(cart, nullptr);

    RecordingChatWnd::s_lines.clear();
    SDragState& drag = map.mode.m_drag;
    drag = SDragState();
    drag.sourceKind = UIItemBaseWnd::SOURCE_SHOP_LIST;
    drag.itemNumber = -1;
    drag.idText = "501";
    drag.count = 40000;
    cart->SendMsg(nullptr, UIItemBaseWnd::kMsgCompleteMove, drag.count);
    EXPECT_EQ(g_sessionMgr.GetBuyListAmount("501"), 30000);
    ASSERT_EQ(RecordingChatWnd::s_lines.size(), 1u);
    EXPECT_EQ(RecordingChatWnd::s_lines[0], (std::pair<std::string, uint32_t>{"m1704", 0x0000FF}));

    cart->SendMsg(nullptr, 6, NpcDealParts::kConfirmId);
    const OfferBytes sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], PacketWriter(0x09D6).LengthField().U32(501).U32(30000).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(WID_PARA_ITEM_SHOP), nullptr);

    Arrive(PacketWriter(0x0B4E).LengthField().U16(0).U32(501).U16(14).U32(41).U32(7001).U16(2).U32(330).Done());
    auto* result = dynamic_cast<UIParaResultWnd*>(g_windowMgr.GetWindow(WID_PARA_RESULT));
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->m_itemList.size(), 2u);
    EXPECT_TRUE(result->m_itemList[0].identified) << "bought goods are listed by their known names";
    ASSERT_NE(result->TotalLabel(), nullptr);
    EXPECT_EQ(result->TotalLabel()->m_fullText, "Total : 1,234 Vodo");
}

TEST_F(ItemOfferTraffic, TheManufactureListSendsTheProductFromItsWindowAndTheResultIsTold)
{
    ASSERT_TRUE(capture.connected);
    ScopedRestore<int> job{g_sessionMgr.m_jobId, 10};
    Arrive(PacketWriter(0x018D).LengthField().U32(1201).Zero(12).U32(501).Zero(12).Done());
    auto* list = dynamic_cast<UIMakeTargetListWnd*>(g_windowMgr.GetWindow(WID_MAKE_TARGET_LIST));
    ASSERT_NE(list, nullptr);
    list->List()->m_selected = 1;
    list->SendMsg(nullptr, 6, ItemOfferListParts::kOkId);
    auto* make = dynamic_cast<UIMakeTargetProcessWnd*>(g_windowMgr.GetWindow(WID_MAKE_TARGET_PROCESS));
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(make->Product(), 501);
    EXPECT_TRUE(Sent().empty()) << "the list only opens the manufacture window";

    make->SendMsg(nullptr, 6, ItemOfferListParts::kOkId);
    const OfferBytes sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], PacketWriter(0x018E).U32(501).U32(0).U32(0).U32(0).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MAKE_TARGET_PROCESS), nullptr);

    RecordingChatWnd::s_lines.clear();
    Arrive(PacketWriter(0x018F).U16(0).U32(501).Done());
    Arrive(PacketWriter(0x018F).U16(1).U32(501).Done());
    Arrive(PacketWriter(0x018F).U16(9).U32(501).Done());
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (std::vector<std::string>{"m431", "m430"}))
        << "made, not made, and nothing for a result past the known ones";
}

TEST_F(ItemOfferTraffic, TheWeaponRefineListSendsTheChosenIndexAndTheRefinedWeaponIsTold)
{
    ASSERT_TRUE(capture.connected);
    Arrive(PacketWriter(0x0221).LengthField().U16(5).U32(1201).Zero(17).U16(8).U32(1202).Zero(17).Done());
    auto* refine = dynamic_cast<UIWeaponRefineWnd*>(g_windowMgr.GetWindow(WID_WEAPON_REFINE));
    ASSERT_NE(refine, nullptr);
    refine->List()->m_selected = 1;
    refine->SendMsg(nullptr, 6, ItemOfferListParts::kOkId);
    const OfferBytes sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], PacketWriter(0x0222).U32(8).Done());

    RecordingChatWnd::s_lines.clear();
    Arrive(PacketWriter(0x0223).U32(0).U32(1202).Done());
    ASSERT_EQ(RecordingChatWnd::s_lines.size(), 1u);
    EXPECT_EQ(RecordingChatWnd::s_lines[0], (std::pair<std::string, uint32_t>{"m911", 0xFFFF00}));
}
