#include "windows/login/UINewSelectCharWnd.h"

#include "app/CMouse.h"
#include "app/login/CHARACTER_INFO2.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "contents/SAsyncWorkResult.h"
#include "contents/accountlinkeduserdata/CAccountLinkedUserDataMgr.h"
#include "contents/accountlinkeduserdata/IAccountLinkedSettings.h"
#include "controls/text/UIBitmapEditCtrl.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "maps/CMapInfoMgr.h"
#include "platform/registry/RegKey.h"
#include "tests/support/CAsyncWorkRecycleObjectPoolMgrAccess.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MapClientConnection.h"
#include "tests/support/NAsyncWorkRequestQueueAccess.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/windows/LoginWindowsFixture.h"
#include "controls/text/UIBitmapEditCtrl.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/text/MsgFormat.h"
#include "tests/windows/UINewSelectCharWndAccess.h"
#include "windows/login/UIChangeNameWnd.h"
#include "windows/login/UIEmailAddressWnd.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/buttons/UISlotBmpButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "controls/text/UIBitmapEditCtrl.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "maps/CMapInfoMgr.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/WindowMessages.h"
#include "resource/CUIResourceMgr.h"
#include "session/CSessionMgr.h"
#include "session/CSessionSpriteNameTables.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MapClientConnection.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/LoginWindowsFixture.h"
#include "ui/UIWindowFactory.h"
#include "windows/login/UIChangeNameWnd.h"
#include "windows/login/UIEmailAddressWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <ctime>
#include <map>

namespace
{

class UINewSelectCharWndTest : public LoginWindowsFixture
{
protected:
    UINewSelectCharWndTest()
    {
        savedSession = g_loginSession;
        UINewSelectCharWnd::s_findRecord = [this](int slot) -> CHARACTER_INFO2* {
            auto it = records.find(slot);
            return it == records.end() ? nullptr : &it->second;
        };
        savedSlotFind = UISlotBmpButton::s_findCharacter;
        UISlotBmpButton::s_findCharacter = UINewSelectCharWnd::s_findRecord;
        UINewSelectCharWnd::s_highestSlot = [this] { return records.empty() ? -1 : records.rbegin()->first; };
        UINewSelectCharWnd::s_drawFigure = [this](UIWindow*, const UICharFigure& figure) { figures.push_back(figure); };
        UINewSelectCharWnd::s_addMenuEntry = [this](int entry, bool keep) {
            menu.push_back({entry, keep});
            return true;
        };
    }
    ~UINewSelectCharWndTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UINewSelectCharWnd::s_findRecord = {};
        UISlotBmpButton::s_findCharacter = savedSlotFind;
        UINewSelectCharWnd::s_highestSlot = {};
        UINewSelectCharWnd::s_drawFigure = {};
        UINewSelectCharWnd::s_addMenuEntry = {};
        g_loginSession = savedSession;
        mapclient::Close();
    }
    void Slots(int normal, int premium, int billing, int creatable, int usable)
    {
        g_loginSession.slotNormal = static_cast<uint8_t>(normal);
        g_loginSession.slotPremium = static_cast<uint8_t>(premium);
        g_loginSession.slotExtra = static_cast<uint8_t>(billing);
        g_loginSession.slotCreatable = static_cast<uint8_t>(creatable);
        g_loginSession.slotUsable = static_cast<uint8_t>(usable);
    }
    CHARACTER_INFO2& Character(int slot, const char* name)
    {
        CHARACTER_INFO2& c = records[slot];
        c.charId = 150000u + static_cast<uint32_t>(slot);
        c.slot = static_cast<uint8_t>(slot);
        std::strncpy(c.name, name, sizeof c.name - 1);
        c.job = 4;
        c.baseLevel = 42;
        c.hp = 1234;
        std::strncpy(c.mapName, "ardenfell.gat", sizeof c.mapName - 1);
        return c;
    }
    // The character server the window's own requests go to.
    static void Serve(LoopbackServer& server)
    {
        server.SetIdMode(LoopbackServer::IdMode::Raw);
        server.Start();
        ASSERT_TRUE(mapclient::Connect(server));
    }
    UINewSelectCharWnd* Open()
    {
        return dynamic_cast<UINewSelectCharWnd*>(g_windowMgr.MakeWindow(WID_NEW_SELECT_CHAR));
    }
    static void RememberSlot(uint32_t value)
    {
        platform::RegKey key;
        ASSERT_EQ(key.Create(platform::kHiveLocalMachine, kClientKey), platform::kRegSuccess);
        key.SetDword("CURSLOT", value);
    }

    std::map<int, CHARACTER_INFO2> records;
    std::vector<UICharFigure> figures;
    std::vector<std::pair<int, bool>> menu; // (entry, keep) as the window adds them
    CLoginSession savedSession;
    std::function<const CHARACTER_INFO2*(int)> savedSlotFind;
};

} // namespace

TEST_F(UINewSelectCharWndTest, SlotsNamesPanelAndFiguresOfThePage)
{
    const bool ownMapInfo = CMapInfoMgr::GetInstance() == nullptr;
    CMapInfoMgr::CreateInstance()->SetDisplayName("ardenfell.rsw", "Ardenfell", false);
    struct DropMapInfo
    {
        bool own;
        ~DropMapInfo()
        {
            if (own)
                CMapInfoMgr::DestroyInstance();
        }
    } dropMapInfo{ownMapInfo};
    Slots(9, 3, 0, 9, 12);
    Character(0, "Brisa").sex = 99;
    Character(4, "Tomlin").deleteTime = 1;
    g_loginSession.accountSex = 1;
    UINewSelectCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Pages(), 1);
    EXPECT_EQ(TestAccess<UINewSelectCharWnd>::PageLabel(w), "1 / 1");
    EXPECT_EQ(TestAccess<UINewSelectCharWnd>::NameLabel(w, 0), "Brisa");
    EXPECT_EQ(TestAccess<UINewSelectCharWnd>::NameLabel(w, 4), "Tomlin");
    EXPECT_EQ(TestAccess<UINewSelectCharWnd>::NameLabel(w, 1), "");
    EXPECT_EQ(TestAccess<UINewSelectCharWnd>::InfoLabel(w, 1), "42");
    EXPECT_EQ(TestAccess<UINewSelectCharWnd>::InfoLabel(w, 3), "1234");
    EXPECT_EQ(TestAccess<UINewSelectCharWnd>::InfoLabel(w, 11), "Ardenfell") << "the display name of the map";
    EXPECT_EQ(w->SlotButton(7)->m_x, 10 + 157 * 2);
    EXPECT_EQ(w->SlotButton(7)->m_y, 21 + 195);
    w->DoDraw(1);
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].x, 90);
    EXPECT_EQ(figures[0].y, 158);
    EXPECT_EQ(figures[0].sex, 1) << "99 stands for the account's sex";
    EXPECT_EQ(figures[0].action, 0);
    EXPECT_EQ(figures[1].x, 90 + 157 * 4);
    EXPECT_EQ(figures[1].action, 16) << "waiting for deletion";
    // Premium slots 9 to 11 say so; beyond the creatable slots the buttons are locked.
    const std::vector<std::string> drawn = text.Texts();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Premium "), 3);
    EXPECT_FALSE(w->SlotButton(8)->m_disabled);
    EXPECT_TRUE(w->SlotButton(9)->m_disabled);
    EXPECT_TRUE(w->SlotButton(14)->m_disabled);
    EXPECT_TRUE(w->IsCreatable(8));
    EXPECT_FALSE(w->IsCreatable(9));
}

TEST_F(UINewSelectCharWndTest, PagesComeFromTheTotalOrTheHighestSlotAndCurSlotIsRestored)
{
    struct Case
    {
        int total;
        int highest; // -1 no character
        int curslot; // -1 none stored
        int pages;
        int page, index;
    } cases[] = {
        {12, 20, -1, 2, 0, 0}, {12, -1, 17, 1, 0, 2}, {30, -1, 17, 2, 1, 2}, {0, -1, -1, 0, 0, 0}, {15, -1, 15, 1, 0, 0},
    };
    for (const Case& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
        records.clear();
        Slots(c.total, 0, 0, c.total, c.total);
        if (c.highest >= 0)
            Character(c.highest, "Far");
        if (c.curslot >= 0)
            RememberSlot(static_cast<uint32_t>(c.curslot));
        UINewSelectCharWnd* w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Pages(), c.pages) << c.total << "/" << c.highest;
        EXPECT_EQ(w->SlotEntries(), c.pages * 15);
        EXPECT_EQ(w->Page(), c.page) << "CURSLOT " << c.curslot;
        EXPECT_EQ(w->Index(), c.index) << "CURSLOT " << c.curslot;
        EXPECT_EQ(g_workCharInfo.slot, c.page * 15 + c.index);
        EXPECT_EQ(TestAccess<UINewSelectCharWnd>::PageLabel(w), std::to_string(c.page + 1) + " / " + std::to_string(c.pages));
    }
}

TEST_F(UINewSelectCharWndTest, ArrowKeysWalkTheSlotsAndThePages)
{
    Slots(40, 0, 0, 40, 40);
    Character(20, "Mid");
    RememberSlot(12);
    UINewSelectCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Pages(), 3);
    struct Step
    {
        int key; // 18 up, 19 down, 20 left, 21 right
        int page, index;
    } steps[] = {
        {19, 1, 2},  // down from 12: the first row of the next page
        {18, 0, 12}, // up from 2: the last row of the previous page
        {19, 1, 2},  {19, 1, 7}, {19, 1, 12}, {19, 2, 2},
        {19, 2, 7},  // 37
        {19, 2, 7},  // 42 is beyond the 40 slots: nothing
        {21, 2, 8},  {21, 2, 9},  {21, 2, 9}, // 40 is beyond: nothing
        {20, 2, 8},
    };
    for (const Step& s : steps)
    {
        w->SendMsg(nullptr, s.key);
        EXPECT_EQ(w->Page(), s.page) << "key " << s.key;
        EXPECT_EQ(w->Index(), s.index) << "key " << s.key;
        EXPECT_EQ(w->SelectedSlot(), s.page * 15 + s.index);
        EXPECT_EQ(g_workCharInfo.slot, s.page * 15 + s.index);
    }
    // Left from index 0 of a later page goes to index 14 of the page before.
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kPageLeft);
    EXPECT_EQ(w->Page(), 1);
    for (int i = 0; i < 8; ++i)
        w->SendMsg(nullptr, 20);
    EXPECT_EQ(w->Index(), 0);
    w->SendMsg(nullptr, 20);
    EXPECT_EQ(w->Page(), 0);
    EXPECT_EQ(w->Index(), 14);
    EXPECT_EQ(TestAccess<UINewSelectCharWnd>::NameLabel(w, 5), "") << "names follow the page";
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kPageRight);
    EXPECT_EQ(TestAccess<UINewSelectCharWnd>::NameLabel(w, 5), "Mid");
    platform::RegKey key;
    uint32_t saved = 0;
    ASSERT_EQ(key.Open(platform::kHiveLocalMachine, kClientKey), platform::kRegSuccess);
    ASSERT_TRUE(key.QueryDword("CURSLOT", saved));
    EXPECT_EQ(saved, 14u) << "written by the last key, not by the page button";
}

// Each slot shows the job mark of its character and an empty slot none, on the first page
// and on the page turned to.
TEST_F(UINewSelectCharWndTest, TheJobMarksStandOnTheSlotsOfCharactersOnly)
{
    Slots(30, 0, 0, 30, 30);
    Character(0, "First").job = 1;
    Character(17, "Later").job = 7;
    UINewSelectCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const auto shownMarks = [w] {
        std::map<int, std::string> shown;
        for (int i = 0; i < 15; ++i)
            if (const UIStaticBitmap* mark = w->SlotButton(i)->m_jobIcon; mark && mark->m_show)
                shown[i] = mark->m_bitmapName;
        return shown;
    };
    const std::string mini = UIPath("UIRenewal\\JobIcon\\mini\\");
    EXPECT_EQ(shownMarks(), (std::map<int, std::string>{{0, mini + "icon_job_1.bmp"}}));
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kPageRight);
    EXPECT_EQ(shownMarks(), (std::map<int, std::string>{{2, mini + "icon_job_7.bmp"}}));
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kPageLeft);
    EXPECT_EQ(shownMarks(), (std::map<int, std::string>{{0, mini + "icon_job_1.bmp"}}));
}

TEST_F(UINewSelectCharWndTest, SlotsBeyondTheSelectionByteAreRefused)
{
    Slots(255, 0, 0, 255, 255);
    Character(269, "Beyond");
    RememberSlot(254);
    UINewSelectCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Pages(), 18);
    EXPECT_EQ(w->SelectedSlot(), 254);
    w->SendMsg(nullptr, 21);
    EXPECT_EQ(w->SelectedSlot(), 254) << "slot 255 is beyond the 255 slots";
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kPageRight);
    EXPECT_EQ(w->SelectedSlot(), 254) << "page 17 would select slot 269, which one byte cannot hold";
    EXPECT_EQ(g_workCharInfo.slot, 254);
}

TEST_F(UINewSelectCharWndTest, StartGoesToTheModeAndAnEmptyCreatableSlotOpensCreation)
{
    Slots(9, 0, 0, 9, 9);
    Character(0, "Brisa");
    Character(1, "Gone").deleteTime = 0x7FFFFFFF;
    UINewSelectCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(TestAccess<UINewSelectCharWnd>::Button(w, UINewSelectCharWnd::kStart)->m_disabled);
    w->SendMsg(nullptr, 0); // Enter
    EXPECT_EQ(mode.Messages(), (std::vector<int>{0}));
    EXPECT_EQ(mode.sent[0].a, 10002);

    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    mode.sent.clear();
    w = Open();
    w->SendMsg(w->SlotButton(1), 6, UINewSelectCharWnd::kSlot, 0);
    EXPECT_EQ(w->SelectedSlot(), 1);
    EXPECT_TRUE(TestAccess<UINewSelectCharWnd>::Button(w, UINewSelectCharWnd::kReserve)->m_disabled);
    EXPECT_TRUE(TestAccess<UINewSelectCharWnd>::Button(w, UINewSelectCharWnd::kCancelReserve)->m_show);
    EXPECT_FALSE(TestAccess<UINewSelectCharWnd>::Button(w, UINewSelectCharWnd::kDelete)->m_show) << "the deletion time is still ahead";
    w->SendMsg(nullptr, 0);
    EXPECT_TRUE(mode.sent.empty()) << "a character waiting for deletion does not start";

    // A click on an empty slot that may hold a character opens the creation window.
    w->SendMsg(w->SlotButton(5), 6, UINewSelectCharWnd::kSlot, 0);
    EXPECT_NE(g_windowMgr.GetWindow(WID_NEW_MAKE_CHAR), nullptr);
    EXPECT_TRUE(Closed(WID_NEW_SELECT_CHAR));
    EXPECT_EQ(g_workCharInfo.slot, 5);
    // Once the character is made the selection comes back on its slot, so that Enter
    // starts the new character and not the one chosen before.
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    Character(5, "Newcomer");
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SelectedSlot(), 5);
    EXPECT_EQ(TestAccess<UINewSelectCharWnd>::InfoLabel(w, 1), "42");
    mode.sent.clear();
    w->SendMsg(nullptr, 0);
    EXPECT_EQ(mode.Messages(), (std::vector<int>{0}));
    EXPECT_EQ(g_workCharInfo.slot, 5);
}

// A slot past those a character may be made in shows the lock and takes no new
// character, whether it is clicked or chosen with the keys and started with Enter.
TEST_F(UINewSelectCharWndTest, ALockedEmptySlotOpensNoCreationWindow)
{
    Slots(9, 3, 0, 9, 12);
    struct Case
    {
        uint32_t slot;
        bool opens;
    } cases[] = {{8, true}, {9, false}, {11, false}};
    for (const Case& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        RememberSlot(c.slot);
        UINewSelectCharWnd* w = Open();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->SelectedSlot(), static_cast<int>(c.slot));
        w->SendMsg(nullptr, 0); // Enter
        EXPECT_EQ(g_windowMgr.GetWindow(WID_NEW_MAKE_CHAR) != nullptr, c.opens) << "slot " << c.slot;
        EXPECT_EQ(Closed(WID_NEW_SELECT_CHAR), c.opens) << "slot " << c.slot;
        if (c.opens)
            continue;
        w->SendMsg(w->SlotButton(static_cast<int>(c.slot) % 15), 6, UINewSelectCharWnd::kSlot, 0);
        EXPECT_EQ(g_windowMgr.GetWindow(WID_NEW_MAKE_CHAR), nullptr) << "slot " << c.slot;
    }
}

// Each slot button shows the job icon, the marks and the deletion date of the character
// in it, page after page.
TEST_F(UINewSelectCharWndTest, SlotButtonsShowTheCharactersOfTheirPage)
{
    auto savedFind = UISlotBmpButton::s_findCharacter;
    UISlotBmpButton::s_findCharacter = [this](int slot) -> const CHARACTER_INFO2* {
        auto it = records.find(slot);
        return it == records.end() ? nullptr : &it->second;
    };
    Slots(20, 0, 0, 20, 20);
    Character(0, "Brisa");
    CHARACTER_INFO2& leaving = Character(16, "Tomlin");
    leaving.job = 7;
    leaving.deleteTime = static_cast<uint32_t>(std::time(nullptr)) + 86400;
    UINewSelectCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const std::string icons = UIPath("UIRenewal\\JobIcon\\mini\\");
    EXPECT_EQ(w->SlotButton(0)->m_jobIcon->m_show, 1);
    EXPECT_EQ(w->SlotButton(0)->m_jobIcon->m_bitmapName, icons + "icon_job_4.bmp");
    EXPECT_EQ(w->SlotButton(1)->m_jobIcon->m_show, 0) << "an empty slot";

    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kPageRight);
    EXPECT_EQ(w->SlotButton(0)->m_jobIcon->m_show, 0) << "slot 15 is empty";
    EXPECT_EQ(w->SlotButton(1)->m_jobIcon->m_show, 1);
    EXPECT_EQ(w->SlotButton(1)->m_jobIcon->m_bitmapName, icons + "icon_job_7.bmp");
    text.draws.clear();
    w->SlotButton(1)->OnDraw();
    ASSERT_EQ(text.draws.size(), 2u) << "the deletion date and time";
    EXPECT_EQ(text.draws[0].colour, 0x0000FFu) << "blue while the deletion lies ahead";
    UISlotBmpButton::s_findCharacter = savedFind;
}

// The panel's picture, the page caption and the captions of the buttons in each state.
TEST_F(UINewSelectCharWndTest, ThePanelAndTheButtonCaptionsAreDrawnInTheirStyles)
{
    Slots(9, 0, 0, 9, 9);
    Character(0, "Brisa");
    UINewSelectCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const UIStaticBitmap* panel = nullptr;
    const UIStaticText* caption = nullptr;
    for (UIWindow* child : w->m_children)
    {
        if (auto* picture = dynamic_cast<UIStaticBitmap*>(child))
            panel = picture;
        if (auto* label = dynamic_cast<UIStaticText*>(child); label && label->m_fullText == MsgStr(3343))
            caption = label;
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_bitmapName, UIPath("select_character_ver3\\img_info.bmp"));
    EXPECT_EQ(panel->m_x, 809);
    EXPECT_EQ(panel->m_y, 26);
    ASSERT_NE(caption, nullptr) << "the page caption";
    EXPECT_EQ(caption->m_x, 896 - FakeText::Width(MsgStr(3343), 12, true) / 2);
    EXPECT_EQ(caption->m_y, 538);

    // The start button's caption: white at y 57 while it can start, violet once disabled.
    auto startCaption = [&] {
        text.draws.clear();
        UIBmpTextButton* start = TestAccess<UINewSelectCharWnd>::Button(w, UINewSelectCharWnd::kStart);
        start->OnDraw();
        TextDraw last; // the caption over its shadow
        for (const TextDraw& d : text.draws)
            if (d.text == MsgStr(3341))
                last = d;
        return last;
    };
    TextDraw drawn = startCaption();
    EXPECT_EQ(drawn.colour, 0xFFFFFFu);
    EXPECT_EQ(drawn.height, 18);
    EXPECT_EQ(drawn.y, 57);
    w->SendMsg(w->SlotButton(3), 6, UINewSelectCharWnd::kSlot, 221);
    ASSERT_TRUE(TestAccess<UINewSelectCharWnd>::Button(w, UINewSelectCharWnd::kStart)->m_disabled);
    drawn = startCaption();
    EXPECT_EQ(drawn.colour, 0x7F74DCu);
    // The reservation button's caption greys out on an empty slot.
    text.draws.clear();
    TestAccess<UINewSelectCharWnd>::Button(w, UINewSelectCharWnd::kReserve)->OnDraw();
    ASSERT_FALSE(text.draws.empty());
    EXPECT_EQ(text.draws.back().colour, 0x909090u);
    EXPECT_EQ(text.draws.back().height, 12);
}

// The page label is as wide as its text, centred on the arrows' middle, so that many
// pages still show whole.
TEST_F(UINewSelectCharWndTest, ThePageLabelIsSizedToItsText)
{
    for (const int normal : {9, 160})
    {
        Slots(normal, 0, 0, 9, normal);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UINewSelectCharWnd* w = Open();
        ASSERT_NE(w, nullptr);
        const UIStaticText* label = nullptr;
        for (UIWindow* child : w->m_children)
            if (auto* shown = dynamic_cast<UIStaticText*>(child); shown && shown->m_fullText == TestAccess<UINewSelectCharWnd>::PageLabel(w))
                label = shown;
        ASSERT_NE(label, nullptr);
        const int width = FakeText::Width(TestAccess<UINewSelectCharWnd>::PageLabel(w), 18, true);
        EXPECT_EQ(label->m_width, width) << TestAccess<UINewSelectCharWnd>::PageLabel(w);
        EXPECT_EQ(label->m_x, 896 - width / 2);
        if (normal == 160)
        {
            EXPECT_EQ(TestAccess<UINewSelectCharWnd>::PageLabel(w), "1 / 11");
            w->SendMsg(nullptr, 6, UINewSelectCharWnd::kPageRight);
            EXPECT_EQ(TestAccess<UINewSelectCharWnd>::PageLabel(w), "2 / 11");
            EXPECT_EQ(label->m_width, FakeText::Width("2 / 11", 18, true));
        }
    }
}

// Opening the selection marks the coming map entry, on which the game tells the shop
// signs' state; a sex of 99 becomes the account's in the record, and with it in the
// session when the character starts.
TEST_F(UINewSelectCharWndTest, OpeningMarksTheMapEntryAndTheStartNamesTheCharacter)
{
    g_sessionMgr.SetStateFlag({6, 0, 0});
    Slots(9, 0, 0, 9, 9);
    CHARACTER_INFO2& brisa = Character(0, "Brisa");
    brisa.sex = 99;
    brisa.hairStyle = 77;
    g_loginSession.accountSex = 0;
    const std::string oldName = g_sessionMgr.GetCharName();
    // The sprite-path builder that knows the job's hair styles.
    const CSessionSpriteNameTables tables(g_sessionMgr);
    const bool ownBuilder = CUIResourceMgr::CreateInstance();
    CUIResourceMgr::GetInstance()->SetTables(&tables);
    UINewSelectCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(g_sessionMgr.GetStateFlag(6), 1);
    EXPECT_EQ(records[0].sex, 0) << "the account's sex";
    EXPECT_EQ(records[0].hairStyle, 13) << "a style outside the job's styles";
    g_sessionMgr.SetSex(1);
    w->SendMsg(nullptr, 0);
    EXPECT_EQ(mode.Messages(), (std::vector<int>{0}));
    EXPECT_STREQ(g_sessionMgr.GetCharName(), "Brisa");
    EXPECT_EQ(g_sessionMgr.GetSex(), 0);
    g_sessionMgr.SetCharName(oldName.c_str());
    g_sessionMgr.SetStateFlag({6, 0, 0});
    CUIResourceMgr::GetInstance()->SetTables(nullptr);
    if (ownBuilder)
        CUIResourceMgr::DestroyInstance();
}

// A reservation whose time passes while the window is open shows the delete button at
// the next draw, without another click.
TEST_F(UINewSelectCharWndTest, TheDeleteButtonShowsOnceTheReservationTimePasses)
{
    Slots(9, 0, 0, 9, 9);
    CHARACTER_INFO2& leaving = Character(0, "Brisa");
    leaving.deleteTime = static_cast<uint32_t>(std::time(nullptr)) + 3600;
    UINewSelectCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->DoDraw(1);
    EXPECT_FALSE(TestAccess<UINewSelectCharWnd>::Button(w, UINewSelectCharWnd::kDelete)->m_show);
    EXPECT_TRUE(TestAccess<UINewSelectCharWnd>::Button(w, UINewSelectCharWnd::kCancelReserve)->m_show);
    leaving.deleteTime = static_cast<uint32_t>(std::time(nullptr)) - 10;
    w->Invalidate();
    w->DoDraw(1);
    EXPECT_TRUE(TestAccess<UINewSelectCharWnd>::Button(w, UINewSelectCharWnd::kDelete)->m_show);
    EXPECT_FALSE(TestAccess<UINewSelectCharWnd>::Button(w, UINewSelectCharWnd::kDelete)->m_disabled);
}

// The slot menu goes when the player lets the left button go anywhere.
TEST_F(UINewSelectCharWndTest, ALeftClickClosesTheSlotMenu)
{
    UIWindowFactory::Register(WID_MENU, [](const UIWindowIdRow&) -> UIWindow* { return new UIWindow; });
    // The mouse starts with no button pressed or let go, whatever ran before.
    g_mouse.ClearButtons();
    g_mouse.Update();
    Slots(9, 0, 0, 9, 9);
    UINewSelectCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(g_windowMgr.MakeWindow(WID_MENU), nullptr);
    w->OnProcess();
    EXPECT_FALSE(Closed(WID_MENU)) << "no button let go";
    g_mouse.OnMessage(platform::WM_LBUTTONDOWN, 1, 5, 5);
    g_mouse.Update();
    w->OnProcess();
    EXPECT_FALSE(Closed(WID_MENU)) << "pressed, not yet let go";
    g_mouse.OnMessage(platform::WM_LBUTTONUP, 0, 5, 5);
    g_mouse.Update();
    w->OnProcess();
    EXPECT_TRUE(Closed(WID_MENU));
    g_mouse.ClearButtons();
    g_mouse.Update();
    TestAccess<UIWindowFactory>::Remove(WID_MENU);
}

// Settings with one changed emotion text, so that every save finds something to send.
class ChangedAccountSettings : public IAccountLinkedSettings
{
public:
    void ResetWhisperBlocks() override {}
    void AddWhisperBlock(const std::string&) override {}
    void SetWhisperTracking(bool) override {}
    uint64_t WhisperChangeCount() const override { return 0; }
    std::vector<std::string> WhisperBlocks() const override { return {}; }
    std::vector<std::string> EmotionTexts() const override { return {"Hail"}; }
    void SetEmotionText(int, const std::string&) override {}
    bool HaveEmotionTextsChanged(const std::vector<std::string>&) const override { return true; }
    void ResetUserHotkeys() override {}
    void ApplyUserHotkeys(bool, const std::vector<UserHotkey>&) override {}
    bool HasUserHotkeys() const override { return false; }
    std::vector<UserHotkey> ReloadUserHotkeys() override { return {}; }
    void ClearUserHotkeys() override {}
};

// The exit button saves the account's settings before it asks whether to leave, and
// saves them whatever the answer.
TEST_F(UINewSelectCharWndTest, TheExitButtonSavesTheAccountSettingsBeforeAsking)
{
    TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
    CAccountLinkedUserDataMgr::RegisterWorkClasses();
    ASSERT_TRUE(NMessageMgr::CreateInstance());
    ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
    ASSERT_TRUE(CAccountLinkedUserDataMgr::CreateInstance());
    ChangedAccountSettings settings;
    CAccountLinkedUserDataMgr& account = *CAccountLinkedUserDataMgr::GetInstance();
    account.SetSettings(&settings);
    account.Reset("http://127.0.0.1:9");
    account.OnLoadComplete(SAsyncWorkResult::Good(), 2000001, "Orvanne", R"({"Type": 2})");
    ASSERT_TRUE(account.IsLoaded());

    Slots(9, 0, 0, 9, 9);
    Character(0, "Brisa");
    UINewSelectCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    std::vector<int> pendingWhenAsked;
    mode.step = [&](int) {
        if (UIMessageBox* box = Box())
        {
            pendingWhenAsked.push_back(account.GetPendingSaves());
            box->SendMsg(nullptr, 6, 183); // no
        }
    };
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kClose);
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kClose);
    EXPECT_EQ(pendingWhenAsked, (std::vector<int>{1, 2}));
    EXPECT_EQ(TestAccess<NAsyncWorkRequestQueue>::GetQueuedCount(*g_asyncWorkMgr->GetRequestQueue()), 2u);
    EXPECT_TRUE(mode.sent.empty()) << "the player stayed";

    CAccountLinkedUserDataMgr::DestroyInstance();
    CAsyncWorkMgr::DestroyInstance();
    NMessageMgr::DestroyInstance();
    TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
}

TEST_F(UINewSelectCharWndTest, TheSlotMenuOffersMovesAndRenamesAndAConfirmedMoveIsSent)
{
    LoopbackServer server;
    Serve(server);

    Slots(9, 0, 0, 9, 9);
    CHARACTER_INFO2& moved = Character(3, "Brisa");
    moved.slotChangeCount = 2;
    moved.renameCount = 1;
    Character(4, "Tomlin"); // no moves or renames left
    UINewSelectCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    auto rightClick = [&](int i) {
        menu.clear();
        w->SendMsg(w->SlotButton(i), 6, UINewSelectCharWnd::kSlot, 221);
        return menu;
    };
    using Menu = std::vector<std::pair<int, bool>>;
    EXPECT_EQ(rightClick(3), (Menu{{45, false}, {47, true}}));
    EXPECT_EQ(rightClick(4), Menu{});
    EXPECT_EQ(w->SelectedSlot(), 4);

    // The login mode answers the marking entry with 427; on slot 5 only the move is offered.
    rightClick(3);
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kMarkMoveSource);
    EXPECT_EQ(w->MoveSource(), 3);
    EXPECT_EQ(rightClick(3), (Menu{{47, false}})) << "the move source itself";
    EXPECT_EQ(rightClick(5), (Menu{{46, false}}));
    EXPECT_EQ(rightClick(12), Menu{}) << "beyond the slots and empty";

    // Refused: nothing goes out and the source is forgotten.
    rightClick(5);
    int answer = 183;
    mode.step = [&](int) {
        asked.push_back(Box()->ShownText());
        Box()->SendMsg(nullptr, 6, answer);
    };
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kMoveHere);
    EXPECT_EQ(asked, std::vector<std::string>{MsgStr(2016)});
    EXPECT_EQ(w->MoveSource(), -1);

    rightClick(3);
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kMarkMoveSource);
    rightClick(5);
    answer = 182;
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kMoveHere);
    EXPECT_EQ(w->MoveSource(), -1);
    LoopbackServer::Packet packet;
    ASSERT_TRUE(mapclient::PumpUntil([&] { return server.WaitForPacket(0x08D4, 1, &packet); }));
    EXPECT_EQ(packet.bytes, (std::vector<uint8_t>{0xD4, 0x08, 3, 0, 5, 0, 2, 0}));
    EXPECT_EQ(server.Received().size(), 1u) << "the refused move sent nothing";
}

// The reservation buttons ask the character server directly, each with the id of the
// character in the selected slot; an empty slot asks nothing.
TEST_F(UINewSelectCharWndTest, ReservingAndCancellingADeletionSendTheSelectedCharacter)
{
    LoopbackServer server;
    Serve(server);

    Slots(9, 0, 0, 9, 9);
    Character(2, "Brisa");
    Character(6, "Tomlin").deleteTime = static_cast<uint32_t>(std::time(nullptr) + 3600);
    UINewSelectCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    auto select = [&](int i) { w->SendMsg(w->SlotButton(i), 6, UINewSelectCharWnd::kSlot, 221); };

    select(5);
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kReserve);
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kCancelReserve);
    select(2);
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kReserve);
    select(6);
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kCancelReserve);

    LoopbackServer::Packet reserve, cancel;
    ASSERT_TRUE(mapclient::PumpUntil([&] { return server.WaitForPacket(0x082B, 1, &cancel); }));
    ASSERT_TRUE(server.WaitForPacket(0x0827, 1, &reserve));
    EXPECT_EQ(reserve.bytes, (std::vector<uint8_t>{0x27, 0x08, 0xF2, 0x49, 0x02, 0x00})) << "Brisa, 150002";
    EXPECT_EQ(cancel.bytes, (std::vector<uint8_t>{0x2B, 0x08, 0xF6, 0x49, 0x02, 0x00})) << "Tomlin, 150006";
    EXPECT_EQ(server.Received().size(), 2u) << "the empty slot asked nothing";
}

TEST_F(UINewSelectCharWndTest, RenameOpensTheNameWindowForTheSelectedCharacterAndShowsTheNewName)
{
    Slots(9, 0, 0, 9, 9);
    Character(2, "Brisa").renameCount = 1;
    UINewSelectCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(w->SlotButton(2), 6, UINewSelectCharWnd::kSlot, 0);
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kRename);
    auto* rename = dynamic_cast<UIChangeNameWnd*>(g_windowMgr.GetWindow(WID_CHANGE_NAME));
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->NameField()->GetText(), "Brisa");
    EXPECT_EQ(rename->Character().charId, records[2].charId);
    EXPECT_EQ(rename->m_width, 184);
    EXPECT_EQ(rename->m_x, 260 + (800 - 640) / 2);

    // The login mode took the accepted name into the record; 347 shows it.
    g_loginSession.renameCharId = records[2].charId;
    std::strcpy(records[2].name, "Corvina");
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kRenamed);
    EXPECT_EQ(TestAccess<UINewSelectCharWnd>::NameLabel(w, 2), "Corvina");
}

// Deletion asks twice: the question, then the confirmation code in a masked modal window
// whose text goes to the mode and leaves the edit. Either refusal leaves everything.
TEST_F(UINewSelectCharWndTest, DeletionAsksAndHandsTheConfirmationToTheMode)
{
    Slots(9, 0, 0, 9, 9);
    Character(2, "Brisa");
    UINewSelectCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(w->SlotButton(2), 6, UINewSelectCharWnd::kSlot, 0);

    int question = 183;
    bool confirm = true;
    bool masked = false;
    std::string leftInEdit = "?";
    mode.step = [&](int) {
        if (UIMessageBox* box = Box())
        {
            asked.push_back(box->ShownText());
            box->SendMsg(nullptr, 6, question);
        }
        else if (auto* mail = dynamic_cast<UIEmailAddressWnd*>(g_windowMgr.m_modalWnd))
        {
            masked = mail->AddressField()->m_maskChar == '*';
            if (!confirm)
            {
                g_windowMgr.OnKeyDown(27, 0, true); // Escape
                return;
            }
            mail->AddressField()->SetText("801122");
            mail->SendMsg(nullptr, 0); // Enter
            leftInEdit = mail->AddressField()->m_text;
        }
    };
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kDelete);
    EXPECT_EQ(asked, std::vector<std::string>{MsgStr(19)});
    EXPECT_TRUE(mode.sent.empty()) << "the question was refused";

    question = 182;
    confirm = false;
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kDelete);
    EXPECT_TRUE(masked);
    EXPECT_TRUE(mode.sent.empty()) << "the confirmation was refused";
    EXPECT_FALSE(Closed(WID_NEW_SELECT_CHAR));

    confirm = true;
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kDelete);
    ASSERT_EQ(mode.Messages(), (std::vector<int>{10012, 0}));
    EXPECT_EQ(mode.sent[0].text, "801122");
    EXPECT_EQ(mode.sent[1].a, 10010);
    EXPECT_EQ(leftInEdit, "") << "the code leaves the edit once handed over";
    EXPECT_TRUE(Closed(WID_NEW_SELECT_CHAR));

    // Nothing to delete in an empty slot.
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    mode.sent.clear();
    asked.clear();
    w = Open();
    w->SendMsg(w->SlotButton(6), 6, UINewSelectCharWnd::kSlot, 221);
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kDelete);
    EXPECT_TRUE(asked.empty());
}

TEST_F(UINewSelectCharWndTest, TheConfirmationWindowIsRefusedWhileAnotherModalWindowRuns)
{
    int inner = 0;
    mode.step = [&](int) {
        if (UIMessageBox* box = Box())
        {
            inner = UIEmailAddressWnd::Run();
            box->SendMsg(nullptr, 6, 182);
        }
    };
    g_windowMgr.ErrorMsg("first", 0, 1);
    EXPECT_EQ(inner, 180);
}

// The server's blocked list keeps a character from being started or deleted, with its
// reason shown; the busy flag does not stay set.
TEST_F(UINewSelectCharWndTest, ABlockedCharacterIsNeitherStartedNorDeleted)
{
    Slots(9, 0, 0, 9, 9);
    Character(0, "Brisa");
    Character(1, "Tomlin");
    g_loginSession.blockList = {{150001u, "held for review"}};
    AnswerBoxes(182);
    UINewSelectCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(w->SlotButton(1), 6, UINewSelectCharWnd::kSlot, 0);
    const std::string reason = FormatMsgText(MsgStr(823), {"held for review"});
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kStart);
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kDelete);
    EXPECT_EQ(asked, (std::vector<std::string>{reason, reason}));
    EXPECT_TRUE(mode.sent.empty());

    w->SendMsg(nullptr, 20); // left: the window is not left busy
    EXPECT_EQ(w->SelectedSlot(), 0);
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kStart);
    EXPECT_EQ(mode.Messages(), (std::vector<int>{0}));
}

// A job the other sex holds stops the list: the reason names the slot and the program
// ends; the names of the page are still shown.
TEST_F(UINewSelectCharWndTest, AJobOfTheOtherSexEndsTheProgram)
{
    struct Case
    {
        int job, sex;
        bool other;
    };
    for (const Case& c : {Case{20, 1, true}, Case{4021, 1, true}, Case{19, 0, true}, Case{4263, 0, true},
                          Case{20, 0, false}, Case{19, 1, false}, Case{4, 0, false}})
        EXPECT_EQ(UINewSelectCharWnd::IsJobOfOtherSex(c.job, c.sex), c.other) << c.job << " " << c.sex;

    Slots(9, 0, 0, 9, 9);
    Character(1, "Ansel");
    CHARACTER_INFO2& odd = Character(3, "Corin");
    odd.job = 19;
    odd.sex = 99;
    g_loginSession.accountSex = 0; // the account's sex stands for 99
    AnswerBoxes(182);
    UINewSelectCharWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(asked, std::vector<std::string>{FormatMsgText(MsgStr(2420), {"3", "40001"})});
    EXPECT_EQ(mode.Messages(), (std::vector<int>{2}));
    EXPECT_EQ(TestAccess<UINewSelectCharWnd>::NameLabel(w, 1), "Ansel");
    EXPECT_EQ(TestAccess<UINewSelectCharWnd>::NameLabel(w, 3), "Corin");
}
