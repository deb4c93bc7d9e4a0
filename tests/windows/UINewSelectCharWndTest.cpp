#include "windows/login/UINewSelectCharWnd.h"

#include "app/login/CHARACTER_INFO2.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "contents/SAsyncWorkResult.h"
#include "contents/accountlinkeduserdata/CAccountLinkedUserDataMgr.h"
#include "contents/accountlinkeduserdata/IAccountLinkedSettings.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/registry/RegKey.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MapClientConnection.h"
#include "tests/windows/LoginWindowsFixture.h"
#include "controls/text/UIBitmapEditCtrl.h"
#include "foundation/text/MsgFormat.h"
#include "controls/text/UIEditCtrl.h"
#include "windows/login/UIChangeNameWnd.h"
#include "windows/login/UIEmailAddressWnd.h"
#include "maps/CMapInfoMgr.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/buttons/UISlotBmpButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/pictures/UIStaticBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

namespace
{

class UINewSelectCharWndTest : public LoginWindowsFixture
{
protected:
    UINewSelectCharWndTest()
    {
        savedSession = g_loginSession;
        UINewSelectCharWnd::s_findRecord = [this](int slot) -> const CHARACTER_INFO2* {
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
        g_windowMgr.Reset();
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
    EXPECT_EQ(w->PageLabel(), "1 / 1");
    EXPECT_EQ(w->NameLabel(0), "Brisa");
    EXPECT_EQ(w->NameLabel(4), "Tomlin");
    EXPECT_EQ(w->NameLabel(1), "");
    EXPECT_EQ(w->InfoLabel(1), "42");
    EXPECT_EQ(w->InfoLabel(3), "1234");
    EXPECT_EQ(w->InfoLabel(11), "Ardenfell") << "the display name of the map";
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
        g_windowMgr.Reset();
        platform::Registry::Instance().Reset();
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
        EXPECT_EQ(w->PageLabel(), std::to_string(c.page + 1) + " / " + std::to_string(c.pages));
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
    EXPECT_EQ(w->NameLabel(5), "") << "names follow the page";
    w->SendMsg(nullptr, 6, UINewSelectCharWnd::kPageRight);
    EXPECT_EQ(w->NameLabel(5), "Mid");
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
    EXPECT_FALSE(w->Button(UINewSelectCharWnd::kStart)->m_disabled);
    w->SendMsg(nullptr, 0); // Enter
    EXPECT_EQ(mode.Messages(), (std::vector<int>{0}));
    EXPECT_EQ(mode.sent[0].a, 10002);

    g_windowMgr.Reset();
    mode.sent.clear();
    w = Open();
    w->SendMsg(w->SlotButton(1), 6, UINewSelectCharWnd::kSlot, 0);
    EXPECT_EQ(w->SelectedSlot(), 1);
    EXPECT_TRUE(w->Button(UINewSelectCharWnd::kReserve)->m_disabled);
    EXPECT_TRUE(w->Button(UINewSelectCharWnd::kCancelReserve)->m_show);
    EXPECT_FALSE(w->Button(UINewSelectCharWnd::kDelete)->m_show) << "the deletion time is still ahead";
    w->SendMsg(nullptr, 0);
    EXPECT_TRUE(mode.sent.empty()) << "a character waiting for deletion does not start";

    // A click on an empty slot that may hold a character opens the creation window.
    w->SendMsg(w->SlotButton(5), 6, UINewSelectCharWnd::kSlot, 0);
    EXPECT_NE(g_windowMgr.GetWindow(WID_NEW_MAKE_CHAR), nullptr);
    EXPECT_TRUE(Closed(WID_NEW_SELECT_CHAR));
    EXPECT_EQ(g_workCharInfo.slot, 5);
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
    void ApplyUserHotkeys(const std::vector<UserHotkey>&) override {}
    bool HasUserHotkeys() const override { return false; }
    std::vector<UserHotkey> ReloadUserHotkeys() override { return {}; }
    void ClearUserHotkeys() override {}
};

// The exit button saves the account's settings before it asks whether to leave, and
// saves them whatever the answer.
TEST_F(UINewSelectCharWndTest, TheExitButtonSavesTheAccountSettingsBeforeAsking)
{
    CAsyncWorkRecycleObjectPoolMgr::ClearRegistrations();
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
    EXPECT_EQ(g_asyncWorkMgr->GetRequestQueue()->GetQueuedCount(), 2u);
    EXPECT_TRUE(mode.sent.empty()) << "the player stayed";

    CAccountLinkedUserDataMgr::DestroyInstance();
    CAsyncWorkMgr::DestroyInstance();
    NMessageMgr::DestroyInstance();
    CAsyncWorkRecycleObjectPoolMgr::ClearRegistrations();
}

TEST_F(UINewSelectCharWndTest, TheSlotMenuOffersMovesAndRenamesAndAConfirmedMoveIsSent)
{
    LoopbackServer server;
    server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    ASSERT_TRUE(mapclient::Connect(server));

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
    EXPECT_EQ(w->NameLabel(2), "Corvina");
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
    g_windowMgr.Reset();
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
    EXPECT_EQ(w->NameLabel(1), "Ansel");
    EXPECT_EQ(w->NameLabel(3), "Corin");
}
