// The item description window: the toggle of a second right click, the refresh that
// never closes, the option texts a data script gives (filled only when they are plain
// integer formats), the sizing rule, the card row, the book buttons and the pet egg line,
// and the window opened from the inventory and the equipment window by a right click.
#include "windows/items/UIItemCollectionWnd.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UISpriteButton.h"
#include "controls/common/UIItemMoveInfo.h"
#include "controls/text/UITextViewer.h"
#include "data/item/ItemTables.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/text/CodePage.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/EquipSideWindowFixture.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowFactory.h"
#include "windows/equipment/EquipWindows.h"
#include "windows/equipment/UIEquipWnd.h"
#include "windows/items/UIItemWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class ItemDescription : public ItemWindowFixture
{
protected:
    ItemDescription() { EquipWindows::RegisterWindowClasses(); }
    ~ItemDescription() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(EquipWindows::RegisterWindowClasses);
    }
    static ITEM_RECORD Item(int itemId, int type = 3, bool identified = true)
    {
        ITEM_RECORD item;
        item.index = 7;
        item.SetItemId(itemId);
        item.typeCode = type;
        item.count = 1;
        item.identified = identified;
        return item;
    }
    UIItemCollectionWnd* Show(const ITEM_RECORD& item, int refresh = 0) { return ShowItemDescription(item, refresh); }
};

TEST(ItemOptionText, OnlyPlainIntegerFormatsAreFilledAndEverythingElseShowsAsText)
{
    struct Case
    {
        const char* format;
        std::string shown;
    } cases[] = {
        {"Attack +%d", "Attack +12"},
        {"%d%% more damage to size %d", "12% more damage to size 3"},
        {"Level %3d", "Level  12"},
        {"%+d hit", "+12 hit"},
        {"Plain words", "Plain words"},
        {"Name %s here", "Name %s here"},          // a text conversion would read a pointer
        {"%d %d %d", "%d %d %d"},                  // a third conversion has no value
        {"Count %n", "Count %n"},                  // writes through a pointer
        {"%ld wide", "%ld wide"},                  // a long reads past the int
        {"ends with %", "ends with %"},
        {"%hd short", "12 short"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIItemCollectionWnd::FormatOptionText(c.format, 12, 3), c.shown) << c.format;
    EXPECT_EQ(UIItemCollectionWnd::FormatOptionText(nullptr, 1, 2), "");
}

TEST_F(ItemDescription, AnExpiryShowsItsDateAndARentalInHoursItsDaysAndHours)
{
    {
        ScopedDataFolder data;
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
            texts += (id == 1255 ? std::string("until %s") : id == 1260 ? std::string("%Y")
                      : id == 3974 ? std::string("%d days %d hours") : "m" + std::to_string(id)) + "#";
        data.Write("data\\msgStringTable.txt", texts);
        ScopedRestore<int> service{g_serviceType, 1};
        LoadMsgStringTable();
        ITEM_RECORD dated = Item(501);
        dated.rentalTime = 1000000000; // 2001
        ITEM_RECORD rented = Item(502);
        rented.rental = 1;
        rented.rentalTime = 50;
        EXPECT_EQ(UIItemCollectionWnd::ExpiryLine(dated), "until 2001");
        EXPECT_EQ(UIItemCollectionWnd::ExpiryLine(rented), "2 days 2 hours");
        EXPECT_EQ(UIItemCollectionWnd::ExpiryLine(Item(503)), "");
        UIItemCollectionWnd* w = Show(rented);
        ASSERT_NE(w, nullptr);
        ASSERT_FALSE(w->Viewer()->m_lines.empty());
        EXPECT_NE(w->Viewer()->m_lines[0].find("2 days 2 hours"), std::string::npos);
        // 27 hours: one day and three hours, the days first (50 reads alike either way).
        ITEM_RECORD day = Item(505);
        day.rental = 1;
        day.rentalTime = 27;
        UIItemCollectionWnd* shown = Show(day);
        ASSERT_NE(shown, nullptr);
        ASSERT_FALSE(shown->Viewer()->m_lines.empty());
        EXPECT_NE(shown->Viewer()->m_lines[0].find("1 days 3 hours"), std::string::npos) << shown->Viewer()->m_lines[0];
    }
    LoadMsgStringTable();
}

TEST_F(ItemDescription, InMultiLanguageModeTheDescriptionLinesCarryTheCharsetTag)
{
    ItemDescEntry(504).identifiedDescription = {"Sweet and round."};
    CLanguage language;
    ScopedRestore<CLanguage*> current{g_language, &language};
    for (bool multi : {false, true})
    {
        ScopedRestore<bool> mode{g_multiLanguage, multi};
        const std::string tag = language.GetCharsetTag(true);
        EXPECT_EQ(tag.empty(), !multi);
        g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION);
        g_windowMgr.ProcessInput();
        UIItemCollectionWnd* w = Show(Item(504));
        ASSERT_NE(w, nullptr);
        ASSERT_FALSE(w->Viewer()->m_lines.empty());
        EXPECT_EQ(w->Viewer()->m_lines[0], tag + "Sweet and round.") << multi;
    }
    ClearItemTables();
}

TEST_F(ItemDescription, ASecondRightClickOnTheSameItemClosesAndARefreshOrAChangedItemKeepsItOpen)
{
    const ITEM_RECORD plain = Item(501);
    ASSERT_NE(Show(plain), nullptr);
    EXPECT_EQ(Show(plain), nullptr);
    ASSERT_NE(Show(plain), nullptr);
    EXPECT_NE(Show(plain, 1), nullptr);
    ITEM_RECORD refined = plain;
    refined.refineLevel = 4;
    EXPECT_NE(Show(refined), nullptr);
    ITEM_RECORD carded = refined;
    carded.cards[1] = 4001;
    UIItemCollectionWnd* w = Show(carded);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Item().cards[1], 4001);
}

TEST_F(ItemDescription, EquipmentGetsTheCardRowAndTheHeightStaysWithinItsLimits)
{
    UIItemCollectionWnd* w = Show(Item(1201, 4));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->HasCardRow());
    EXPECT_GE(w->m_height, 175);
    w->FitHeight(2000);
    EXPECT_EQ(w->m_height, UIItemCollectionWnd::kMaxHeight);
    w->FitHeight(10);
    EXPECT_EQ(w->m_height, 175);
    // The viewer and the grip follow the height.
    EXPECT_EQ(w->Viewer()->m_height, 175 - 69);
    // The text area is painted in the window's own colour, not the viewer's default.
    EXPECT_EQ(w->Viewer()->m_bgColor, 0xFF000000u | UIFrameWnd::SkinColorChip(2, 2));

    UIItemCollectionWnd* plain = Show(Item(501));
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->HasCardRow());
    EXPECT_EQ(plain->m_height, UIItemCollectionWnd::kHeight);
    // Unidentified equipment and the reserved ids have no card row.
    EXPECT_FALSE(Show(Item(1202, 4, false))->HasCardRow());
    EXPECT_FALSE(Show(Item(9100, 4))->HasCardRow());
}

TEST_F(ItemDescription, TheRestrictionLinkShowsBelowTheTextOnlyForARestrictedItem)
{
    ScopedDataFolder data;
    data.Write("data\\ItemMoveInfoV5.txt", "7001 1 1 0 0 0 1 0 0\r\n");
    LoadItemTables();
    // A short description: the window grows by the link's height and the link stands in it.
    UIItemCollectionWnd* w = Show(Item(7001));
    ASSERT_NE(w, nullptr);
    UIItemMoveInfo* link = w->MoveButton();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(w->m_height, 123 + link->m_height);
    EXPECT_EQ(link->m_itemId, 7001);
    EXPECT_GE(link->m_y, 0);
    EXPECT_LE(link->m_y + link->m_height, w->m_height);
    // The next item shown has no restriction: the link goes away.
    w = Show(Item(501));
    ASSERT_NE(w, nullptr);
    EXPECT_LT(w->MoveButton()->m_y, 0);
    ClearItemTables();
}

TEST_F(ItemDescription, BookButtonsShowOnlyForAHeldItemAndAPetEggNamesItsIntimacy)
{
    UIItemCollectionWnd* w = Show(Item(7001));
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 2; ++i)
        EXPECT_LT(w->BookButton(i)->m_y, 0);
    Hold(12, 7002, 3);
    w = Show(Item(7002));
    ASSERT_NE(w, nullptr);
    // Held, but not in the book table: still out of sight.
    EXPECT_EQ(w->BookButton(0)->m_y, -94);

    struct Case
    {
        int third;
        int word;
    } cases[] = {{0, 2866}, {1, 672}, {3, 669}, {5, 675}, {9, 2866}};
    for (const Case& c : cases)
        EXPECT_STREQ(UIItemCollectionWnd::IntimacyWord(c.third), MsgStr(c.word)) << c.third;
}

TEST_F(ItemDescription, TheReadButtonsOpenTheBookWhereTheBookWindowReadsIt)
{
    ScopedDataFolder data;
    data.Write("data\\BookItemNameTable.txt", "7003 First page#\r\n");
    LoadItemTables();
    Hold(12, 7003, 3);
    CLanguage language;
    ScopedRestore<CLanguage*> current{g_language, &language};
    ScopedRestore<int> perLanguage{g_serviceType, 10};
    UIItemCollectionWnd* w = Show(Item(7003));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->BookButton(0)->m_y, 6);
    // A book outside the language's folder is not the one the book window would read.
    data.Write("data\\book\\7003.txt", "Chapter one");
    UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new RecordingChatWnd; });
    RecordingChatWnd::s_lines.clear();
    w->SendMsg(w->BookButton(0), 6, UIItemCollectionWnd::kReadId);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_BOOK), nullptr);
    EXPECT_EQ(RecordingChatWnd::s_lines,
              (std::vector<std::pair<std::string, uint32_t>>{{"There is no such book.", 0x0000FFu}}));
    g_windowMgr.DeleteWindow(WID_NEW_CHAT);
    TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
    data.Write("data\\" + language.GetLanguageFolder() + "book\\7003.txt", "Chapter one");
    for (int button : {UIItemCollectionWnd::kReadId, UIItemCollectionWnd::kAutoReadId})
    {
        g_windowMgr.DeleteWindow(WID_BOOK);
        w->SendMsg(w->BookButton(button == UIItemCollectionWnd::kReadId ? 0 : 1), 6, button);
        EXPECT_NE(g_windowMgr.GetWindow(WID_BOOK), nullptr) << button;
    }
    ClearItemTables();
}

TEST_F(ItemDescription, ThePetInformationOfAnEggShowsThePetsStateAboveTheDescription)
{
    UIItemCollectionWnd* w = Show(Item(9001));
    ASSERT_NE(w, nullptr);
    struct Case
    {
        int renamed, hunger, intimacy, accessory;
        std::vector<std::string> lines;
    } cases[] = {
        {1, 50, 800, 1, {"Mochi", "이름 변경됨", "레벨 : 3", "만복도 : 보통", "친밀도 : 친함", "악세사리 : 장착됨"}},
        {0, 5, 100, 0,
         {"Mochi", "이름 변경되지않음", "레벨 : 3", "만복도 : 배고픔", "친밀도 : 서먹서먹함", "악세사리 : 장착안됨"}},
    };
    for (const Case& c : cases)
    {
        // A level of 10000 and more describes the pet an egg holds, here of level 3.
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(
            mode, PacketReader(PacketWriter(0x01A2)
                                   .Text("Mochi", 24)
                                   .U8(static_cast<uint32_t>(c.renamed))
                                   .U16(10003)
                                   .U16(static_cast<uint32_t>(c.hunger))
                                   .U16(static_cast<uint32_t>(c.intimacy))
                                   .U16(static_cast<uint32_t>(c.accessory))
                                   .U16(1002)
                                   .Done())));
        std::vector<std::string> expected;
        for (const std::string& line : c.lines)
            expected.push_back(platform::AcpLiteral(line.c_str()));
        const std::vector<std::string>& shown = w->Viewer()->m_lines;
        ASSERT_GE(shown.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + static_cast<long>(expected.size())),
                  expected);
    }
}

TEST_F(ItemDescription, ARightClickInTheInventoryOrOnAWornItemDescribesIt)
{
    Hold(21, 501, 0);
    UIItemWnd* inventory = dynamic_cast<UIItemWnd*>(g_windowMgr.MakeWindow(WID_ITEM));
    ASSERT_NE(inventory, nullptr);
    inventory->OnRBtnDown(UIItemBaseWnd::kGridX + 4, UIItemBaseWnd::kGridY + 4);
    auto* w = dynamic_cast<UIItemCollectionWnd*>(g_windowMgr.GetWindow(WID_ITEM_COLLECTION));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Item().GetItemId(), 501);
    inventory->OnRBtnDown(UIItemBaseWnd::kGridX + 4, UIItemBaseWnd::kGridY + 4);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_COLLECTION), nullptr);
    g_windowMgr.ProcessInput();

    ITEM_RECORD worn = Item(2301, 4);
    worn.locationBits = worn.wearState = 0x10;
    worn.index = 22;
    g_sessionMgr.EquipItem(worn);
    auto* equipment = dynamic_cast<UIEquipWnd*>(g_windowMgr.MakeWindow(WID_EQUIP));
    ASSERT_NE(equipment, nullptr);
    equipment->OnRBtnDown(200, UIEquipWnd::kContentTop + 47);
    w = dynamic_cast<UIItemCollectionWnd*>(g_windowMgr.GetWindow(WID_ITEM_COLLECTION));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Item().GetItemId(), 2301);
}

TEST_F(ItemDescription, ABadRecordPutsTheWindowAtTheDefaultPlaceScaledByTheScreenWidth)
{
    UIRectInfo& record = g_windowMgr.Layout(LAYOUT_ITEM_COLLECTION);
    record.width = 10;
    UIWindow* w = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION);
    ASSERT_NE(w, nullptr);
    // 800 x 600: x (800 - 640) / 2 + 280, y 126 x 800 / 640.
    EXPECT_EQ(w->m_x, 360);
    EXPECT_EQ(w->m_y, 157);
    EXPECT_EQ(record.width, 280);
    // A wide screen: the y follows its width, 126 x 1280 / 640.
    g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION);
    g_windowMgr.ProcessInput();
    g_windowMgr.SetScreenSize(1280, 720);
    record.width = 10;
    w = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_x, 600);
    EXPECT_EQ(w->m_y, 252);
    g_windowMgr.SetScreenSize(800, 600);
}

} // namespace
