// The styling shop (281) over a small catalogue: its tabs and the look carried from tab
// to tab, the preview's steps through the catalogue, the hair colours and the dye refused
// to a style that cannot take it, the headgear grid, the costume boxes, the purchase list
// with its running vodo sum and the purchase request, the favourite slots kept in the
// saved-style file for two characters, and the close request sent once.
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/StylingShopFixture.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "controls/text/UIStaticText.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/text/ClientText.h"
#include "game/handlers/ContentPackets.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/support/ScopedRestore.h"
#include "tests/ui/FakeText.h"
#include "tests/windows/UIStylingShopWndAccess.h"
#include "windows/equipment/EquipWindows.h"
#include "windows/items/UIItemCollectionWnd.h"
#include "windows/styling/SavedStyleFile.h"
#include "windows/styling/StylingCatalogue.h"
#include "windows/styling/UI2ndCostumeCheckBox.h"
#include "windows/styling/UI2ndCostumeWnd.h"
#include "windows/styling/UIAccBitmapButton.h"
#include "windows/styling/UIAccessoryCusWnd.h"
#include "windows/styling/UIAccessoryShowCase.h"
#include "windows/styling/UIBasicStylingWnd.h"
#include "windows/styling/UIDisplayCharacter.h"
#include "windows/styling/UIMyStyleWnd.h"
#include "windows/styling/UIShowInfoWnd.h"
#include "windows/styling/UISlotOfMyStyleWnd.h"
#include "windows/styling/UIStylingShopButton.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{

using Look = UIDisplayCharacter::Look;
using Bytes = std::vector<uint8_t>;

class StylingShop : public StylingShopFixture
{
protected:
    UIDisplayCharacter* PreviewOf(UIStylingShopWnd* shop, int tab)
    {
        return shop->GetPage(tab) ? shop->GetPage(tab)->GetPreview() : nullptr;
    }
    UIShowInfoWnd* ListOf(UIStylingShopWnd* shop, int tab) { return shop->GetPage(tab)->GetInfo(); }
    // A click on a button of the window, as a release after a press on it.
    static void Click(UIBitmapButton* button)
    {
        button->OnLBtnDown(1, 1);
        button->OnLBtnUp(1, 1);
    }
    std::string SavedText() const
    {
        const std::vector<uint8_t> bytes = folder.Read("savedata/LikeListInfoFile.lua");
        return std::string(bytes.begin(), bytes.end());
    }
};

} // namespace

TEST_F(StylingShop, OpensCentredOnTheHairTabWithFourTabsAndTheVodoLine)
{
    g_playerParams.money = 1234567;
    UIStylingShopWnd* shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ((std::vector<int>{shop->m_x, shop->m_y, shop->m_width, shop->m_height}),
              (std::vector<int>{200, 175, 400, 250}));
    EXPECT_EQ(shop, Open()) << "a second opening finds the same window";
    EXPECT_EQ(TestAccess<UIStylingShopWnd>::GetShownTab(shop), UIStylingShopWnd::kHairTab);
    for (int tab : {195, 492, 493, 491})
    {
        ASSERT_NE(shop->GetPage(tab), nullptr) << tab;
        EXPECT_EQ((std::vector<int>{shop->GetPage(tab)->m_x, shop->GetPage(tab)->m_y,
                                    shop->GetPage(tab)->m_width, shop->GetPage(tab)->m_height}),
                  (std::vector<int>{40, 17, 362, 204}));
    }
    EXPECT_EQ(TestAccess<UIStylingShopWnd>::GetTabButton(shop, 195)->m_state, 2);
    EXPECT_EQ(TestAccess<UIStylingShopWnd>::GetTabButton(shop, 195)->m_toolTip, "m2837");
    EXPECT_EQ(TestAccess<UIStylingShopWnd>::GetTabButton(shop, 491)->m_toolTip, "m2833");
    EXPECT_EQ(shop->GetHolder()->m_show, 0);
    EXPECT_EQ(UIStylingShopWnd::MoneyText(1234567), "m2773 1,234,567\tz");
    // The line shows the vodo the shop opened with, and keeps it while the window is open.
    const UIStaticText& money = *shop->GetMoneyLine();
    EXPECT_EQ(money.m_fullText, "m2773 1,234,567\tz");
    EXPECT_EQ((std::vector<int>{money.m_x, money.m_y, money.m_width, money.m_height, money.m_fontHeight}),
              (std::vector<int>{9, 230, 200, 12, 11}));
    EXPECT_EQ((std::vector<int>{money.m_red, money.m_green, money.m_blue}), (std::vector<int>{132, 90, 90}));
    g_playerParams.money = 5;
    shop->OnProcess();
    EXPECT_EQ(money.m_fullText, "m2773 1,234,567\tz");
    // The hair page lists its four colours and the dye remover.
    auto* hair = dynamic_cast<UIBasicStylingWnd*>(shop->GetPage(195));
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(hair->GetColourButtons().size(), 4u);
    EXPECT_EQ(hair->GetColourButtons()[3]->m_value, 4);
    EXPECT_NE(hair->GetRemoveDyeButton(), nullptr);
}

TEST_F(StylingShop, StepsThroughTheCatalogueAndWrapsAtBothEnds)
{
    struct Case
    {
        int job;
        int button;
        int start;
        int expected;
        const char* what;
    };
    const Case cases[] = {
        {kNovice, UIDisplayCharacter::kNextHairStyle, 3, 6, "next hair style"},
        {kNovice, UIDisplayCharacter::kNextHairStyle, 9, 3, "past the last entry to the first"},
        {kNovice, UIDisplayCharacter::kPrevHairStyle, 3, 9, "before the first entry to the last"},
        {kNovice, UIDisplayCharacter::kNextHairStyle, 77, 3, "a style off the table steps to entry 1"},
        {kNovice, UIDisplayCharacter::kPrevHairStyle, 77, 9, "and back to the last entry"},
        {kNovice, UIDisplayCharacter::kNextClothColour, 5, 2, "a plain job wraps after three cloth colours"},
        {kNovice, UIDisplayCharacter::kPrevClothColour, 2, 5, "back from the first to the third"},
        {kDragonKnight, UIDisplayCharacter::kNextClothColour, 5, 7, "a dragon knight reaches the fourth"},
        {kDoram, UIDisplayCharacter::kNextHairStyle, 1, 2, "a Doram reads its own hair styles"},
        {kDoram, UIDisplayCharacter::kNextClothColour, 4, 8, "and its own cloth colours"},
    };
    for (const Case& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_sessionMgr.m_jobId = c.job;
        UIStylingShopWnd* shop = Open();
        ASSERT_NE(shop, nullptr);
        UIDisplayCharacter* preview = PreviewOf(shop, 195);
        const bool hair =
            c.button == UIDisplayCharacter::kNextHairStyle || c.button == UIDisplayCharacter::kPrevHairStyle;
        (hair ? preview->m_look.hairStyle : preview->m_look.clothColour) = c.start;
        preview->SendMsg(nullptr, 6, c.button);
        EXPECT_EQ(hair ? preview->m_look.hairStyle : preview->m_look.clothColour, c.expected) << c.what;
    }
    // The hair colour table never takes the Doram prefix; styles, cloth colours and the
    // body style do.
    EXPECT_EQ(StylingCatalogue::GetStyleCategoryName(1), "HeadPalette");
    EXPECT_EQ(StylingCatalogue::GetStyleCategoryName(2), "DoramHeadStyle");
    EXPECT_EQ(StylingCatalogue::GetStyleCategoryName(3), "DoramBodyPalette");
    EXPECT_EQ(StylingCatalogue::GetStyleCategoryName(4), "TopAccessory");
    EXPECT_EQ(StylingCatalogue::GetStyleCategoryName(7), "DoramBodyStyle");
    g_sessionMgr.m_jobId = kNovice;
    EXPECT_EQ(StylingCatalogue::GetStyleCategoryName(7), "BodyStyle");
}

TEST_F(StylingShop, TurnsEightTimesRoundAndTheRefreshKeepsDirectionAndHeadgearItems)
{
    UIStylingShopWnd* shop = Open();
    UIDisplayCharacter* preview = PreviewOf(shop, 195);
    std::vector<int> directions;
    for (int i = 0; i < 8; ++i)
    {
        preview->SendMsg(nullptr, 6, UIDisplayCharacter::kTurnLeft);
        directions.push_back(preview->m_direction);
    }
    EXPECT_EQ(directions, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0}));
    preview->SendMsg(nullptr, 6, UIDisplayCharacter::kTurnRight);
    EXPECT_EQ(preview->m_direction, 7);
    preview->m_look.hairStyle = 9;
    preview->m_look.headgear[UIDisplayCharacter::TOP] = 41;
    preview->m_accessoryItems[UIDisplayCharacter::TOP] = 2201;
    preview->SendMsg(nullptr, 6, UIDisplayCharacter::kRefresh);
    EXPECT_EQ(preview->m_look, UIDisplayCharacter::CurrentLook());
    EXPECT_EQ(preview->m_direction, 7);
    EXPECT_EQ(preview->m_accessoryItems[UIDisplayCharacter::TOP], 2201);
}

TEST_F(StylingShop, CarriesTheLookFromTabToTab)
{
    g_sessionMgr.m_jobId = kRuneKnight;
    UIStylingShopWnd* shop = Open();
    ASSERT_NE(shop, nullptr);
    // Hair page: the next hair style and colour 4.
    PreviewOf(shop, 195)->SendMsg(nullptr, 6, UIDisplayCharacter::kNextHairStyle);
    auto* hair = dynamic_cast<UIBasicStylingWnd*>(shop->GetPage(195));
    hair->SendMsg(hair->GetColourButtons()[3], 6, UIBasicStylingWnd::kColourId, 4);
    // Accessory page: the hair change arrives, and a top headgear goes on.
    shop->SendMsg(nullptr, 6, UIStylingShopWnd::kAccessoryTab);
    EXPECT_EQ(TestAccess<UIStylingShopWnd>::GetShownTab(shop), UIStylingShopWnd::kAccessoryTab);
    EXPECT_EQ(TestAccess<UIStylingShopWnd>::GetTabButton(shop, 195)->m_state, 0);
    UIDisplayCharacter* accessory = PreviewOf(shop, 492);
    EXPECT_EQ(accessory->m_look.hairStyle, 6);
    EXPECT_EQ(accessory->m_look.hairColour, 4);
    auto* grid = dynamic_cast<UIAccessoryCusWnd*>(shop->GetPage(492))->GetShowCase();
    grid->SendMsg(grid->GetButtons()[0], 6, UIAccessoryShowCase::kButtonId, 1);
    // Second costume: both changes arrive, the basic box is checked; the costume switch.
    shop->SendMsg(nullptr, 6, UIStylingShopWnd::kCostumeTab);
    UIDisplayCharacter* costume = PreviewOf(shop, 493);
    EXPECT_EQ(costume->m_look.hairStyle, 6);
    EXPECT_EQ(costume->m_look.headgear[UIDisplayCharacter::TOP], 41);
    EXPECT_EQ(costume->m_accessoryItems[UIDisplayCharacter::TOP], 2201);
    auto* costumePage = dynamic_cast<UI2ndCostumeWnd*>(shop->GetPage(493));
    EXPECT_EQ(costumePage->GetBasicBox()->GetCheck(), 1);
    EXPECT_EQ(costumePage->GetSecondBox()->GetCheck(), 0);
    costumePage->GetSecondBox()->OnLBtnDown(1, 1);
    EXPECT_EQ(costume->m_look.bodyStyle, 1);
    EXPECT_EQ(costumePage->GetBasicBox()->GetCheck(), 0);
    costumePage->GetSecondBox()->OnLBtnDown(1, 1);
    EXPECT_EQ(costumePage->GetSecondBox()->GetCheck(), 1) << "a click never unchecks a costume box";
    EXPECT_EQ(costume->m_look.bodyStyle, 1);
    // My style copies nothing into the holder; back on the hair page every change is there.
    shop->SendMsg(nullptr, 6, UIStylingShopWnd::kMyStyleTab);
    EXPECT_EQ(shop->GetHolder()->m_look.bodyStyle, 1);
    costume->m_look.bodyStyle = 0; // not shown any more: not carried
    shop->SendMsg(nullptr, 6, UIStylingShopWnd::kHairTab);
    const Look& back = PreviewOf(shop, 195)->m_look;
    EXPECT_EQ((std::vector<int>{back.hairStyle, back.hairColour, back.headgear[0], back.bodyStyle}),
              (std::vector<int>{6, 4, 41, 1}));
    // Back on the costume page its boxes follow the carried body style.
    shop->SendMsg(nullptr, 6, UIStylingShopWnd::kCostumeTab);
    EXPECT_EQ(costumePage->GetSecondBox()->GetCheck(), 1);
}

TEST_F(StylingShop, AClickedTabStaysPressedAndShowsItsPage)
{
    UIStylingShopWnd* shop = Open();
    UIStylingShopButton* tab = TestAccess<UIStylingShopWnd>::GetTabButton(shop, UIStylingShopWnd::kMyStyleTab);
    Click(tab);
    EXPECT_EQ(TestAccess<UIStylingShopWnd>::GetShownTab(shop), UIStylingShopWnd::kMyStyleTab);
    EXPECT_EQ(tab->m_state, 2);
    EXPECT_EQ(TestAccess<UIStylingShopWnd>::GetTabButton(shop, UIStylingShopWnd::kHairTab)->m_state, 0);
    tab->OnMouseTrack(-50, -50);
    EXPECT_EQ(tab->m_state, 2) << "the chosen tab keeps its look when the mouse leaves";
    // The buy button sits at its place with its id.
    EXPECT_EQ(
        (std::vector<int>{shop->GetBuyButton()->m_x, shop->GetBuyButton()->m_y, shop->GetBuyButton()->m_id}),
        (std::vector<int>{316, 226, UIStylingShopWnd::kBuyId}));
}

// The dye remover, which has no mouse-over picture, names itself in a balloon; a tab shows
// its tooltip as a plain button does.
TEST_F(StylingShop, TheDyeRemoverNamesItselfAndATabShowsItsTooltip)
{
    std::vector<std::string> shown;
    ScopedRestore<decltype(g_shellHooks.windows.showBalloon)> show{
        g_shellHooks.windows.showBalloon,
        [&shown](int, const std::string& text, uint32_t, uint8_t, int& w, int& h)
        {
            shown.push_back(text);
            w = h = 20;
            return true;
        }};
    UIStylingShopWnd* shop = Open();
    ASSERT_NE(shop, nullptr);
    auto* hair = dynamic_cast<UIBasicStylingWnd*>(shop->GetPage(195));
    ASSERT_NE(hair, nullptr);
    hair->GetRemoveDyeButton()->OnMouseHover(2, 2);
    TestAccess<UIStylingShopWnd>::GetTabButton(shop, UIStylingShopWnd::kAccessoryTab)->OnMouseHover(2, 2);
    hair->GetColourButtons()[0]->OnMouseHover(2, 2);
    EXPECT_EQ(shown, (std::vector<std::string>{ClientText::Get(ClientText::RemoveDye), "m2831"}));
}

TEST_F(StylingShop, RefusesTheSecondCostumeTabToOtherJobs)
{
    UIStylingShopWnd* shop = Open();
    shop->SendMsg(nullptr, 6, UIStylingShopWnd::kCostumeTab);
    EXPECT_EQ(TestAccess<UIStylingShopWnd>::GetShownTab(shop), UIStylingShopWnd::kHairTab);
}

TEST_F(StylingShop, RefusesTheDyeToAStyleThatCannotTakeItButAlwaysRemovesIt)
{
    struct Case
    {
        int job;
        int hairStyle;
        int expectedColour;
        bool refused;
    };
    for (const Case& c : {Case{kDoram, 2, 2, true}, Case{kDoram, 1, 3, false}, Case{kNovice, 2, 3, false}})
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        mode.boxes.clear();
        g_sessionMgr.m_jobId = c.job;
        UIStylingShopWnd* shop = Open();
        auto* hair = dynamic_cast<UIBasicStylingWnd*>(shop->GetPage(195));
        UIDisplayCharacter* preview = hair->GetPreview();
        preview->m_look.hairStyle = c.hairStyle;
        hair->SendMsg(hair->GetColourButtons()[2], 6, UIBasicStylingWnd::kColourId, 3);
        EXPECT_EQ(preview->m_look.hairColour, c.expectedColour) << c.job << "/" << c.hairStyle;
        EXPECT_EQ(mode.boxes, c.refused ? std::vector<std::string>{"m2834"} : std::vector<std::string>{});
        hair->GetRemoveDyeButton()->m_state = 2;
        hair->SendMsg(hair->GetRemoveDyeButton(), 6, UIBasicStylingWnd::kColourId, 0);
        EXPECT_EQ(preview->m_look.hairColour, 0) << "the dye remover always works";
        EXPECT_EQ(hair->GetColourButtons()[2]->m_state, 0);
    }
}

TEST_F(StylingShop, TheHeadgearGridTogglesAndHidesWhatADoramMayNotWear)
{
    UIStylingShopWnd* shop = Open();
    auto* grid = dynamic_cast<UIAccessoryCusWnd*>(shop->GetPage(492))->GetShowCase();
    std::vector<int> items;
    for (UIAccBitmapButton* b : grid->GetButtons())
        items.push_back(b->m_itemId * 10 + b->m_position);
    EXPECT_EQ(items, (std::vector<int>{22010, 22020, 23011, 24012}));
    EXPECT_EQ(grid->GetButtons()[1]->m_toolTip, "Moss Band");
    UIDisplayCharacter* preview = PreviewOf(shop, 492);
    // On, replaced by the other top headgear, then off by a click on the one worn.
    grid->SendMsg(grid->GetButtons()[0], 6, UIAccessoryShowCase::kButtonId, 1);
    EXPECT_EQ(preview->m_look.headgear[UIDisplayCharacter::TOP], 41);
    grid->SendMsg(grid->GetButtons()[1], 6, UIAccessoryShowCase::kButtonId, 2);
    EXPECT_EQ(preview->m_look.headgear[UIDisplayCharacter::TOP], 42);
    EXPECT_EQ(preview->m_accessoryItems[UIDisplayCharacter::TOP], 2202);
    EXPECT_EQ(grid->GetShadows()[1]->m_bitmapName.find("shadow_item_on.bmp") != std::string::npos, true);
    grid->SendMsg(grid->GetButtons()[1], 6, UIAccessoryShowCase::kButtonId, 2);
    EXPECT_EQ(preview->m_look.headgear[UIDisplayCharacter::TOP], 0);
    EXPECT_EQ(preview->m_accessoryItems[UIDisplayCharacter::TOP], 0);

    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    g_sessionMgr.m_jobId = kDoram;
    shop = Open();
    grid = dynamic_cast<UIAccessoryCusWnd*>(shop->GetPage(492))->GetShowCase();
    std::vector<int> values;
    for (UIAccBitmapButton* b : grid->GetButtons())
        values.push_back(b->m_itemId * 10 + b->m_value);
    EXPECT_EQ(values, (std::vector<int>{22011, 23012, 24013})) << "no gap where the hidden headgear was";
}

TEST_F(StylingShop, ARightClickDescribesTheHeadgearBesideTheOneWornThere)
{
    EquipWindows::RegisterWindowClasses();
    ScopedRestore<CSessionMgr::TenItems> equipment(g_sessionMgr.m_equipment);
    ScopedRestore<uint8_t> option(g_sessionMgr.m_itemCompare, 1);
    ItemDescEntry(2201).equipLocation = 256;
    UIStylingShopWnd* shop = Open();
    auto* grid = dynamic_cast<UIAccessoryCusWnd*>(shop->GetPage(492))->GetShowCase();
    struct Case
    {
        const char* what;
        int wornCount;
        bool compared;
    };
    for (const Case& c : {Case{"nothing worn on top", 0, false}, Case{"a top headgear worn", 1, true}})
    {
        g_sessionMgr.m_equipment[8].count = c.wornCount; // the top headgear's place (256)
        grid->GetButtons()[0]->OnRBtnUp(1, 1);
        auto* description = dynamic_cast<UIItemCollectionWnd*>(g_windowMgr.GetWindow(WID_ITEM_COLLECTION));
        ASSERT_NE(description, nullptr) << c.what;
        EXPECT_EQ(description->Item().GetItemId(), 2201) << c.what;
        EXPECT_TRUE(description->Item().identified);
        EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_COLLECTION_COMPARISON) != nullptr, c.compared) << c.what;
        g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION);
        g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION_COMPARISON);
        NextInput();
    }
    UnregisterWindowClasses(EquipWindows::RegisterWindowClasses);
}

TEST_F(StylingShop, EachPageLaysOutItsListAndPreview)
{
    UIStylingShopWnd* shop = Open();
    UIMyStyleWnd* mine = shop->GetMyStylePage();
    PreviewOf(shop, 195)->SendMsg(nullptr, 6, UIDisplayCharacter::kFavourite);
    struct Case
    {
        const char* what;
        UIShowInfoWnd* list;
        std::vector<int> place;   // x, y, width, height of the list
        std::vector<int> boxes;   // x of the boxes, y of the first and the third
        std::vector<int> preview; // x, y, width, height of its preview
    };
    const Case cases[] = {
        {"hair", ListOf(shop, 195), {142, 13, 194, 182}, {2, 6, 58}, {0, 0, 119, 122}},
        {"accessories", ListOf(shop, 492), {0, 122, 126, 81}, {7, 1, 23}, {0, 0, 119, 122}},
        {"second costume", ListOf(shop, 493), {142, 13, 194, 182}, {2, 6, 58}, {0, 0, 119, 122}},
        // A slot of 112 x 204: its list under a preview of 122 rows moved 5 down.
        {"saved style", mine->GetSlot(0)->GetInfo(), {0, 127, 112, 81}, {7, 1, 23}, {0, 5, 112, 122}},
    };
    for (const Case& c : cases)
    {
        UIShowInfoWnd* l = c.list;
        EXPECT_EQ((std::vector<int>{l->m_x, l->m_y, l->m_width, l->m_height}), c.place) << c.what;
        EXPECT_EQ((std::vector<int>{l->GetBox(0)->m_x, l->GetBox(0)->m_y, l->GetBox(2)->m_y}), c.boxes)
            << c.what;
        const UIDisplayCharacter* p = l->GetPreview();
        EXPECT_EQ((std::vector<int>{p->m_x, p->m_y, p->m_width, p->m_height}), c.preview) << c.what;
    }
    EXPECT_EQ((std::vector<int>{mine->GetSlot(0)->m_x, mine->GetSlot(0)->m_width}),
              (std::vector<int>{4, 112}));
}

// The shop and everything on its pages start their draw on opaque white: where no picture
// lands, the player sees white, not what lies behind the shop.
TEST_F(StylingShop, TheShopAndItsPagesDrawOnWhite)
{
    UIStylingShopWnd* shop = Open();
    auto* accessories = dynamic_cast<UIAccessoryCusWnd*>(shop->GetPage(492));
    ASSERT_NE(accessories, nullptr);
    std::vector<std::pair<const char*, UIWindow*>> windows = {
        {"shop", shop},
        {"accessory show case", accessories->GetShowCase()},
        {"my style", shop->GetMyStylePage()},
    };
    for (int tab : {195, 492, 493})
    {
        windows.emplace_back("page", shop->GetPage(tab));
        windows.emplace_back("preview", PreviewOf(shop, tab));
        windows.emplace_back("purchase list", ListOf(shop, tab));
    }
    for (auto& [what, window] : windows)
    {
        ASSERT_NE(window, nullptr) << what;
        window->OnDraw();
        EXPECT_EQ(SurfacePixel(*window, window->m_width - 1, window->m_height - 1), 0xFFFFFFu) << what;
    }
}

TEST_F(StylingShop, ListsTheChangesInTheOrderFoundAndRecollectsAfterARevert)
{
    UIStylingShopWnd* shop = Open();
    UIDisplayCharacter* preview = PreviewOf(shop, 195);
    UIShowInfoWnd* list = ListOf(shop, 195);
    preview->m_look.clothColour = 3;
    list->CollectChangedRows();
    preview->m_look.hairStyle = 6;
    preview->m_look.hairColour = 0;
    list->CollectChangedRows();
    EXPECT_EQ(list->GetListed(), (std::vector<int>{3, 1, 2})) << "later changes go behind the earlier ones";
    // The hair style back to the one worn: the list starts again in category order.
    preview->m_look.hairStyle = 3;
    list->CollectChangedRows();
    EXPECT_EQ(list->GetListed(), (std::vector<int>{1, 3}));
    // A headgear taken off lists nothing; one not sold by the shop neither.
    preview->m_look.headgear[UIDisplayCharacter::MID] = 51;
    preview->m_accessoryItems[UIDisplayCharacter::MID] = 9999;
    list->CollectChangedRows();
    EXPECT_EQ(list->GetListed(), (std::vector<int>{1, 3}));
    preview->m_accessoryItems[UIDisplayCharacter::MID] = 2301;
    list->CollectChangedRows();
    EXPECT_EQ(list->GetListed(), (std::vector<int>{1, 3, 5}));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(list->GetBox(row)->GetCheck(), 1) << row;
    EXPECT_EQ(list->GetBox(3)->GetCheck(), 0);
}

TEST_F(StylingShop, CountsEachRowAgainstTheVodoOfTheRowsAbove)
{
    struct Case
    {
        int money;
        int64_t bank;
        std::vector<bool> affordable;
        int canBuy;
        std::string secondTip;
    };
    // Hair style and cloth colour cost 600 each.
    const Case cases[] = {
        {1000, 0, {true, false}, 0, "m2780"},
        {1000, 200, {true, false}, 0, "m2820"},
        {1200, 0, {true, true}, 1, ""},
        {500, 5000, {false, false}, 0, "m2820"},
    };
    for (const Case& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_playerParams.money = c.money;
        g_itemSession.bankBalance = c.bank;
        UIStylingShopWnd* shop = Open();
        UIDisplayCharacter* preview = PreviewOf(shop, 195);
        UIShowInfoWnd* list = ListOf(shop, 195);
        preview->m_look.hairStyle = 6;
        preview->m_look.clothColour = 3;
        std::vector<bool> affordable;
        for (const UIShowInfoWnd::Row& row : list->EvaluateRows())
            affordable.push_back(row.affordable);
        EXPECT_EQ(affordable, c.affordable) << c.money;
        EXPECT_EQ(list->GetCanBuy(), c.canBuy) << c.money;
        EXPECT_EQ(list->GetBox(1)->m_toolTip, c.secondTip) << c.money;
        EXPECT_EQ(list->GetBox(1)->GetCheck(), c.affordable[1] ? 1 : 0);
    }
}

TEST_F(StylingShop, PricesByCouponAndKeepsTheBuyButtonOffWithoutIt)
{
    UIStylingShopWnd* shop = Open();
    shop->SendMsg(nullptr, 6, UIStylingShopWnd::kAccessoryTab);
    auto* grid = dynamic_cast<UIAccessoryCusWnd*>(shop->GetPage(492))->GetShowCase();
    grid->SendMsg(grid->GetButtons()[0], 6, UIAccessoryShowCase::kButtonId, 1);
    UIShowInfoWnd* list = ListOf(shop, 492);
    // The coupon box alone does not pay; the coupon does.
    Hold(7002);
    std::vector<UIShowInfoWnd::Row> rows = list->EvaluateRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ((std::vector<int>{rows[0].category, rows[0].pay.item, rows[0].pay.alternative}),
              (std::vector<int>{4, 7001, 7002}));
    EXPECT_FALSE(rows[0].affordable);
    EXPECT_EQ(list->GetCanBuy(), 0);
    Hold(7001);
    EXPECT_TRUE(list->EvaluateRows()[0].affordable);
    EXPECT_EQ(list->GetCanBuy(), 1);
    // Nothing listed: nothing to buy.
    EXPECT_TRUE(ListOf(shop, 195)->EvaluateRows().empty());
    EXPECT_EQ(ListOf(shop, 195)->GetCanBuy(), 0);
}

TEST_F(StylingShop, TheListDrawsEachRowsPriceOrPayingItemAndTheHintWhenEmpty)
{
    FakeText text;
    // Each text drawn: "x,y text colour/height".
    const auto drawn = [&text](UIShowInfoWnd* list) {
        text.draws.clear();
        list->OnDraw();
        std::vector<std::string> out;
        for (const TextDraw& d : text.draws)
        {
            char colour[16];
            std::snprintf(colour, sizeof colour, "%x", d.colour);
            out.push_back(std::to_string(d.x) + "," + std::to_string(d.y) + " " + d.text + " " + colour + "/" +
                          std::to_string(d.height));
        }
        return out;
    };
    g_playerParams.money = 1000;
    UIStylingShopWnd* shop = Open();
    UIDisplayCharacter* preview = PreviewOf(shop, 195);
    UIShowInfoWnd* list = ListOf(shop, 195);
    // Nothing differs: the hint, and nothing to buy.
    EXPECT_EQ(drawn(list), (std::vector<std::string>{"20,8 m2835 0/11"}));
    EXPECT_EQ(shop->GetBuyButton()->m_value, 1);

    // Rows 26 pixels apart: the second 600 would make 1,200 of the 1,000 held.
    preview->m_look.hairStyle = 6;
    preview->m_look.clothColour = 3;
    EXPECT_EQ(drawn(list), (std::vector<std::string>{"62,8 600\tVodo 5a5a84/12", "62,34 600\tVodo bfbfbf/12"}));
    EXPECT_EQ(list->GetBox(1)->m_toolTip, "m2780");
    EXPECT_EQ(shop->GetBuyButton()->m_value, 1);

    // The dye removed alone: free, and the buy button comes on.
    preview->ResetToCurrentLook();
    preview->m_look.hairColour = 0;
    EXPECT_EQ(drawn(list), (std::vector<std::string>{"62,8 m3912 5a5a84/12"}));
    EXPECT_EQ(shop->GetBuyButton()->m_value, 0);

    // The top headgear is paid with a coupon; its box holds one.
    preview->ResetToCurrentLook();
    shop->SendMsg(nullptr, 6, UIStylingShopWnd::kAccessoryTab);
    auto* grid = dynamic_cast<UIAccessoryCusWnd*>(shop->GetPage(492))->GetShowCase();
    grid->SendMsg(grid->GetButtons()[0], 6, UIAccessoryShowCase::kButtonId, 1);
    UIShowInfoWnd* accessories = ListOf(shop, 492);
    struct Case
    {
        int held;
        const char* line;
        const char* toolTip;
        int buyValue;
    };
    for (const Case& c : {Case{0, "24,0 Crown Coupon bfbfbf/11", "m2814", 1},
                          Case{7002, "24,0 Coupon Box bfbfbf/11", "m2815", 1},
                          Case{7001, "24,0 Crown Coupon 5a5a84/11", "m2815", 0}})
    {
        if (c.held)
            Hold(c.held);
        EXPECT_EQ(drawn(accessories), (std::vector<std::string>{c.line})) << c.held;
        EXPECT_EQ(accessories->GetBox(0)->m_toolTip, c.toolTip) << c.held;
        EXPECT_EQ(shop->GetBuyButton()->m_value, c.buyValue) << c.held;
    }
}

TEST_F(StylingShop, TheRequestCarriesEntryNumbersAsSixteenBitFields)
{
    UIStylingShopWnd* shop = Open();
    UIDisplayCharacter* preview = PreviewOf(shop, 195);
    UIShowInfoWnd* list = ListOf(shop, 195);
    EXPECT_TRUE(list->PurchasePacket().empty()) << "nothing listed, nothing sent";
    EXPECT_FALSE(list->SendPurchase());
    preview->m_look.hairColour = 0;  // remove the dye: -1
    preview->m_look.hairStyle = 9;   // entry 3
    preview->m_look.clothColour = 7; // entry 4
    preview->m_look.bodyStyle = 1;   // entry 1
    preview->m_look.headgear = {41, 51, 61};
    preview->m_accessoryItems = {2201, 2301, 2401};
    list->CollectChangedRows();
    EXPECT_EQ(list->GetListed(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    list->GetBox(5)->SetCheckNoNotify(0); // the lower headgear is not bought
    EXPECT_EQ(list->PurchasePacket(), (Bytes{0xFC, 0x0A, 0xFF, 0xFF, 3, 0, 4, 0, 1, 0, 1, 0, 0, 0, 1, 0}));
    EXPECT_TRUE(list->SendPurchase());
    EXPECT_EQ(Sent(0x0AFC).size(), 1u);
    EXPECT_EQ(Sent(0x0AFC).front().size(), 16u);
}

TEST_F(StylingShop, BuysOnYesOnlyWhileTheButtonIsEnabled)
{
    UIStylingShopWnd* shop = Open();
    UIDisplayCharacter* preview = PreviewOf(shop, 195);
    preview->m_look.hairStyle = 6;
    UIShowInfoWnd* list = ListOf(shop, 195);
    list->EvaluateRows();
    shop->UpdateBuyButton(list->GetCanBuy() != 0);
    EXPECT_EQ(shop->GetBuyButton()->m_value, 0);
    mode.boxAnswer = 183;
    shop->SendMsg(nullptr, 6, UIStylingShopWnd::kBuyId);
    EXPECT_EQ(mode.boxes, (std::vector<std::string>{"m2818"}));
    EXPECT_TRUE(Sent(0x0AFC).empty()) << "No sends nothing";
    mode.boxAnswer = 179;
    shop->SendMsg(nullptr, 6, UIStylingShopWnd::kBuyId);
    EXPECT_EQ(Sent(0x0AFC), (std::vector<Bytes>{{0xFC, 0x0A, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
    shop->UpdateBuyButton(false);
    EXPECT_EQ(shop->GetBuyButton()->m_value, 1);
    shop->SendMsg(nullptr, 6, UIStylingShopWnd::kBuyId);
    EXPECT_EQ(Sent(0x0AFC).size(), 1u) << "a disabled button asks nothing and sends nothing";
    EXPECT_EQ(mode.boxes.size(), 2u);
}

TEST_F(StylingShop, ClosingSendsTheCloseRequestOnceAlsoAfterAPurchase)
{
    Open();
    Close();
    EXPECT_EQ(Sent(0x0A48), (std::vector<Bytes>{{0x48, 0x0A}}));
    sent.clear();
    // The server's word that the purchase went through closes the shop: one request.
    Open();
    cashshop_packets::RecvStylingShopResult(0);
    NextInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_STYLING_SHOP), nullptr);
    EXPECT_EQ(Sent(0x0A48), (std::vector<Bytes>{{0x48, 0x0A}}));
    EXPECT_EQ(mode.boxes.back(), "m2836");
    // A failed purchase keeps the window.
    sent.clear();
    Open();
    cashshop_packets::RecvStylingShopResult(2);
    EXPECT_NE(g_windowMgr.GetWindow(WID_STYLING_SHOP), nullptr);
    EXPECT_EQ(mode.boxes.back(), "m1575");
    EXPECT_TRUE(Sent(0x0A48).empty());
}

TEST_F(StylingShop, SavesFavouritesIntoFreeSlotsAndOpensOneOnTheHairPage)
{
    UIStylingShopWnd* shop = Open();
    UIDisplayCharacter* preview = PreviewOf(shop, 195);
    UIMyStyleWnd* mine = shop->GetMyStylePage();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->GetDeleteButton(0)->m_show, 0) << "an empty slot's buttons are off";
    for (int style : {6, 9, 3, 6})
    {
        preview->m_look.hairStyle = style;
        preview->m_look.clothColour = style == 3 ? 5 : 2;
        shop->RefreshFavoriteButton();
        preview->SendMsg(nullptr, 6, UIDisplayCharacter::kFavourite);
    }
    // The fourth is the first again: already saved, so nothing happens.
    EXPECT_EQ(mode.boxes, (std::vector<std::string>{"m2819", "m2819", "m2819"}));
    EXPECT_EQ(preview->GetFavouriteButton()->m_value, 1);
    preview->m_look.hairStyle = 9;
    preview->m_look.clothColour = 5;
    shop->RefreshFavoriteButton();
    EXPECT_EQ(preview->GetFavouriteButton()->m_value, 0);
    preview->SendMsg(nullptr, 6, UIDisplayCharacter::kFavourite);
    EXPECT_EQ(preview->GetFavouriteButton()->m_toolTip, "m2817") << "all three slots taken";
    EXPECT_EQ(mine->GetSlot(1)->GetPreview()->m_look.hairStyle, 9);
    EXPECT_EQ(mine->GetDeleteButton(1)->m_show, 1);

    // Selecting the third slot (x in its third) and opening it puts it on the hair page.
    shop->SendMsg(nullptr, 6, UIStylingShopWnd::kMyStyleTab);
    mine->SendMsg(nullptr, 6, 199, mine->m_width - 5, 20);
    EXPECT_EQ(mine->GetSelected(), 2);
    EXPECT_EQ(mine->GetSlot(2)->GetPreview()->GetShadowName(), "shadow_chr_on.bmp");
    EXPECT_EQ(mine->GetSlot(0)->GetPreview()->GetShadowName(), "shadow_chr_off.bmp");
    mine->SendMsg(nullptr, 121);
    EXPECT_EQ(TestAccess<UIStylingShopWnd>::GetShownTab(shop), UIStylingShopWnd::kHairTab);
    EXPECT_EQ(preview->m_look.hairStyle, 3);
    EXPECT_EQ(preview->m_look.clothColour, 5);

    // Deleting asks first; No keeps the slot.
    mode.boxAnswer = 183;
    mine->SendMsg(mine->GetDeleteButton(0), 6, UIMyStyleWnd::kDeleteId);
    EXPECT_NE(mine->GetSlot(0), nullptr);
    mode.boxAnswer = 179;
    mine->SendMsg(mine->GetDeleteButton(0), 6, UIMyStyleWnd::kDeleteId);
    EXPECT_EQ(mine->GetSlot(0), nullptr);
    EXPECT_EQ(mine->GetTurnLeftButton(0)->m_show, 0);
}

TEST_F(StylingShop, BuyingASavedLookEmptiesItsSlot)
{
    UIStylingShopWnd* shop = Open();
    UIDisplayCharacter* preview = PreviewOf(shop, 195);
    preview->m_look.hairStyle = 6;
    preview->SendMsg(nullptr, 6, UIDisplayCharacter::kFavourite);
    UIMyStyleWnd* mine = shop->GetMyStylePage();
    shop->SendMsg(nullptr, 6, UIStylingShopWnd::kMyStyleTab);
    UIShowInfoWnd* slotList = mine->GetSlot(0)->GetInfo();
    slotList->EvaluateRows();
    EXPECT_EQ(shop->ShownCanBuy(nullptr), 1);
    shop->SendMsg(nullptr, 6, UIStylingShopWnd::kBuyId);
    EXPECT_EQ(Sent(0x0AFC), (std::vector<Bytes>{{0xFC, 0x0A, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(mine->GetSlot(0), nullptr);
    EXPECT_EQ(mine->GetDeleteButton(0)->m_show, 0);
    EXPECT_EQ(shop->ShownCanBuy(nullptr), 0) << "no look in the selected slot";
}

TEST_F(StylingShop, KeepsEachCharactersSavedLooksInOneFile)
{
    // Tamsin saves two looks, one with a sold top headgear.
    UIStylingShopWnd* shop = Open();
    UIDisplayCharacter* preview = PreviewOf(shop, 195);
    preview->m_look.hairStyle = 6;
    preview->SendMsg(nullptr, 6, UIDisplayCharacter::kFavourite);
    preview->m_look.hairStyle = 9;
    preview->m_look.headgear[UIDisplayCharacter::TOP] = 41;
    preview->m_look.robe = 7;
    preview->SendMsg(nullptr, 6, UIDisplayCharacter::kFavourite);
    Close();
    const std::string tamsin = SavedText();
    EXPECT_EQ(tamsin.substr(0, tamsin.find("*") + 3),
              "characterName:Tamsin\r\nslotNum:0\r\nheadPaletteNum:2\r\nheadStyle:6\r\nbodyStyle:0\r\n"
              "bodyPaletteNum:2\r\ntopAccNum:0\r\nmidAccNum:0\r\nbottomAccNum:0\r\nRobe:0\r\n*\r\n");

    // Orrin saves one; Tamsin's stay.
    g_sessionMgr.SetCharName("Orrin");
    shop = Open();
    EXPECT_EQ(shop->GetMyStylePage()->GetSlot(0), nullptr) << "Tamsin's looks are not Orrin's";
    preview = PreviewOf(shop, 195);
    preview->m_look.clothColour = 7;
    preview->SendMsg(nullptr, 6, UIDisplayCharacter::kFavourite);
    Close();
    EXPECT_EQ(SavedStyleFile::Parse(SavedText()).size(), 3u);

    // Tamsin's come back in their slots, the headgear item found again from its view id.
    g_sessionMgr.SetCharName("Tamsin");
    shop = Open();
    UIMyStyleWnd* mine = shop->GetMyStylePage();
    ASSERT_NE(mine->GetSlot(0), nullptr);
    ASSERT_NE(mine->GetSlot(1), nullptr);
    EXPECT_EQ(mine->GetSlot(2), nullptr);
    EXPECT_EQ(mine->GetSlot(1)->GetPreview()->m_look.hairStyle, 9);
    EXPECT_EQ(mine->GetSlot(1)->GetPreview()->m_look.robe, 7);
    EXPECT_EQ(mine->GetSlot(1)->GetPreview()->m_accessoryItems[UIDisplayCharacter::TOP], 2201);
    EXPECT_EQ(mine->GetDeleteButton(2)->m_show, 0);
    // Deleting one and closing drops it from the file; Orrin's stays.
    mine->SendMsg(mine->GetDeleteButton(0), 6, UIMyStyleWnd::kDeleteId);
    Close();
    std::vector<std::string> kept;
    for (const SavedStyleFile::Record& r : SavedStyleFile::Parse(SavedText()))
        kept.push_back(r.characterName + "/" + std::to_string(r.slotNum) + "/" + std::to_string(r.headStyle));
    EXPECT_EQ(kept, (std::vector<std::string>{"Orrin/0/3", "Tamsin/1/9"}));
}

TEST_F(StylingShop, ReadsOnlySlotsZeroToTwoAndTheLastRecordOfASlot)
{
    ASSERT_TRUE(folder.Write("savedata/LikeListInfoFile.lua",
                             std::string("characterName:Tamsin\nslotNum:3\nheadStyle:9\n*\n"
                                         "slotNum:-1\nheadStyle:9\n*\n"
                                         "headStyle:9\n*\n"
                                         "slotNum:1\nheadStyle:6\n*\n"
                                         "slotNum:1\nheadStyle:9\nRobe:4\n*\n")));
    UIStylingShopWnd* shop = Open();
    UIMyStyleWnd* mine = shop->GetMyStylePage();
    EXPECT_EQ(mine->GetSlot(0), nullptr);
    EXPECT_EQ(mine->GetSlot(2), nullptr);
    ASSERT_NE(mine->GetSlot(1), nullptr);
    EXPECT_EQ(mine->GetSlot(1)->GetPreview()->m_look.hairStyle, 9);
    EXPECT_EQ(mine->GetSlot(1)->GetPreview()->m_look.robe, 4);
    EXPECT_EQ(mine->GetDeleteButton(0)->m_show, 0);
    EXPECT_EQ(mine->GetDeleteButton(1)->m_show, 1);
}
