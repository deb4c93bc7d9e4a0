// The mailbox window over the mail store: what it asks the server for, the loading notice
// until the list is in, the rows (order, colours, the no-reply tag, deleted and expired
// letters), paging, search, and the rules of deleting, taking attachments and returning.
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "contents/CRodexMailStore.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UIBmpRadioBtn.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/buttons/UIRadioBtn.h"
#include "controls/buttons/UITextButton.h"
#include "controls/common/UIControlHooks.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/math/NSystemTime.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/ContentPacketHooks.h"
#include "game/handlers/ContentPackets.h"
#include "session/CSessionMgr.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "tests/windows/MailModeStub.h"
#include "tests/windows/UIRodexInboxWndAccess.h"
#include "tests/windows/UIWindowPacketsAccess.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowId.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/mail/MailWindows.h"
#include "windows/mail/UIRodexInboxWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

class MailInbox : public UIManagerFixture
{
protected:
    MailInbox()
    {
        g_rodexMailStore->Clear();
        MailWindows::RegisterWindowClasses();
        MailWindows::InstallHooks();
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
        TestAccess<UIWindowPackets>::SetSink([this](const Bytes& p) { packets.push_back(p); });
    }
    ~MailInbox() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<UIWindowPackets>::SetSink(nullptr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        UnregisterWindowClasses(MailWindows::RegisterWindowClasses);
        g_rodexMailStore->Clear();
    }

    // A letter put straight into the store.
    static CRodexMailStore::MailEntry& Letter(int box, int64_t id, int read, int known,
                                              const std::string& title, uint8_t flags = 0,
                                              int64_t secondsLeft = 3 * 86400)
    {
        CRodexMailStore::MailEntry& e = (*g_rodexMailStore->GetBox(box))[id];
        e.mailId = id;
        e.read = static_cast<uint8_t>(read);
        e.knownSender = known;
        e.title = title;
        e.sender = "Orwen" + std::to_string(id);
        e.typeFlags = flags;
        e.expiry = NSystemTime::NowSeconds() + secondsLeft;
        return e;
    }
    // The window, made and given the whole list.
    UIRodexInboxWnd* OpenLoaded()
    {
        auto* inbox = dynamic_cast<UIRodexInboxWnd*>(g_windowMgr.MakeWindow(WID_RODEX_INBOX));
        g_rodexMailStore->m_listComplete = 1;
        if (inbox)
        {
            inbox->SendMsg(nullptr, 23);
            inbox->OnDraw();
        }
        packets.clear();
        return inbox;
    }
    static std::vector<std::string> Titles(UIRodexInboxWnd* inbox)
    {
        std::vector<std::string> out;
        for (int row = 0; row < UIRodexInboxWnd::kRows; ++row)
            if (inbox->RowTitle(row)->m_show)
                out.push_back(inbox->RowTitle(row)->m_caption);
        return out;
    }
    // The messages of one number the window sent the game mode, as (a, b).
    std::vector<std::pair<intptr_t, intptr_t>> ModeMsgs(int msg) const
    {
        std::vector<std::pair<intptr_t, intptr_t>> out;
        for (const MailModeStub::Sent& s : mode.sent)
            if (s.msg == msg)
                out.emplace_back(s.a, s.b);
        return out;
    }
    static void Check(UIRodexInboxWnd* inbox, int row) { inbox->RowCheck(row)->SetCheck(1); }

    ScopedRestore<ContentPacketHooks> contentHooks{g_contentPacketHooks};
    ScopedRestore<UIControlHooks> controlHooks{g_uiControlHooks};
    ScopedDataFolder data;
    NumberedMsgStrings texts{data, {{2852, " %d"}, {3590, " %s"}, {3594, " %s"}}};
    MailModeStub mode;
    std::vector<Bytes> packets;
};

Bytes Le64(uint16_t id, int64_t a, int64_t b, int64_t c)
{
    PacketWriter w(id);
    w.U64(static_cast<uint64_t>(a)).U64(static_cast<uint64_t>(b)).U64(static_cast<uint64_t>(c));
    return w.Done();
}

} // namespace

TEST_F(MailInbox, OpeningAsksForNewerLettersAndShowsNothingButLoadingUntilTheLastPart)
{
    Letter(0, 5, 1, 1, "old");
    Letter(0, 9, 1, 1, "older");
    Letter(1, 3, 1, 1, "notice");
    auto* inbox = dynamic_cast<UIRodexInboxWnd*>(g_windowMgr.MakeWindow(WID_RODEX_INBOX));
    ASSERT_NE(inbox, nullptr);
    // The largest id of the general, returned (empty: 0) and notice boxes.
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0], Le64(0x0AC0, 9, 0, 3));
    EXPECT_EQ(packets[0].size(), 26u);
    EXPECT_EQ(g_rodexMailStore->m_listComplete, 0);

    // While loading, the rows stay empty and only the close button is heard.
    inbox->OnDraw();
    EXPECT_TRUE(Titles(inbox).empty());
    inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kRefreshId);
    EXPECT_EQ(packets.size(), 1u);

    // A first part: still loading. The last part lists the rows.
    PacketWriter first(0x0AC2);
    first.LengthField().U8(0);
    first.U8(0).U64(12).U8(0).U8(0).Text("Tessaly", 24).U32(600).U16(3).Text("new", 3);
    mail_packets::RecvMailList(PacketReader(first.Done()));
    inbox->OnDraw();
    EXPECT_TRUE(Titles(inbox).empty());
    PacketWriter last(0x0AC2);
    last.LengthField().U8(1);
    mail_packets::RecvMailList(PacketReader(last.Done()));
    inbox->OnDraw();
    EXPECT_EQ(Titles(inbox), (std::vector<std::string>{"new", "older", "old"}));

    // Close is heard while loading too.
    g_rodexMailStore->m_listComplete = 0;
    inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kCloseId);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_RODEX_INBOX), nullptr);
}

TEST_F(MailInbox, LettersFromTheAccountsCharactersAndFromTheServiceAreTrusted)
{
    ScopedRestore<std::vector<std::string>> characters{g_sessionMgr.m_accountCharNames, {"Brindle", "Aster"}};
    auto* inbox = dynamic_cast<UIRodexInboxWnd*>(g_windowMgr.MakeWindow(WID_RODEX_INBOX));
    ASSERT_NE(inbox, nullptr);
    PacketWriter list(0x0AC2);
    list.LengthField().U8(1);
    const struct
    {
        uint64_t id;
        const char* sender;
        const char* title;
    } letters[] = {{21, "Stranger", "a"}, {22, "Brindle", "b"}, {23, "<MSG>2901</MSG>", "c"}, {24, "Brindl", "d"}};
    for (const auto& l : letters)
        list.U8(0).U64(l.id).U8(0).U8(0).Text(l.sender, 24).U32(600).U16(1).Text(l.title, 1);
    mail_packets::RecvMailList(PacketReader(list.Done()));
    inbox->OnDraw();
    ASSERT_EQ(Titles(inbox), (std::vector<std::string>{"d", "c", "b", "a"}));
    // A stranger's letter is shown in blue with its return button; a trusted one in black.
    const bool returnable[] = {true, false, false, true};
    for (int row = 0; row < 4; ++row)
    {
        EXPECT_EQ(inbox->RowReturn(row)->m_show != 0, returnable[row]) << row;
        EXPECT_EQ(inbox->RowTitle(row)->m_normalColor, returnable[row] ? 0x0000FFu : 0x000000u) << row;
    }
}

TEST_F(MailInbox, ABoxRefreshTrustsItsLettersAsTheListDid)
{
    // The refreshed general box: a letter from one of the account's characters, one from
    // the service (system flag) and one from a stranger, each with vodo to take.
    ScopedRestore<std::vector<std::string>> characters{g_sessionMgr.m_accountCharNames, {"Brindle"}};
    Letter(0, 5, 1, 1, "before");
    UIRodexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kRefreshId);
    packets.clear();
    const uint8_t vodo = CRodexMailStore::kVodoAttached;
    const struct
    {
        uint64_t id;
        uint8_t flags;
        const char* sender;
        const char* title;
    } letters[] = {{33, vodo, "Brindle", "c"}, {32, vodo | CRodexMailStore::kKnownSender, "Service", "b"},
                   {31, vodo, "Stranger", "a"}};
    PacketWriter w(0x0A7D);
    w.LengthField().U8(0).U8(3).U8(1);
    for (const auto& l : letters)
        w.U64(l.id).U8(1).U8(l.flags).Text(l.sender, 24).Zero(4).U32(86400).U16(1).Text(l.title, 1);
    mail_packets::RecvMailBoxList(PacketReader(w.Done()), true);
    inbox->OnDraw();
    ASSERT_EQ(Titles(inbox), (std::vector<std::string>{"c", "b", "a"}));

    // Only the stranger's letter is drawn as a stranger's, with its return button.
    const bool stranger[] = {false, false, true};
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(inbox->RowReturn(row)->m_show != 0, stranger[row]) << row;
        EXPECT_EQ(inbox->RowTitle(row)->m_normalColor, stranger[row] ? 0xC8C8E6u : 0xC8C8C8u) << row;
    }
    // "Receive all" takes the vodo of the two trusted letters and passes over the stranger's.
    inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kReceiveAllId);
    const auto take = [](uint8_t id) { return Bytes{0xF1, 0x09, id, 0, 0, 0, 0, 0, 0, 0, 0}; };
    EXPECT_EQ(packets, (std::vector<Bytes>{take(33), take(32)}));
    // Opening the trusted letters asks nothing; the stranger's warns first.
    mode.boxes.clear();
    for (int row = 0; row < 3; ++row)
        inbox->SendMsg(inbox->RowTitle(row), 98, UIRodexInboxWnd::kTitleId);
    EXPECT_EQ(mode.boxes, (std::vector<std::string>{MsgStr(3867)}));
    EXPECT_EQ(ModeMsgs(194), (std::vector<std::pair<intptr_t, intptr_t>>{{33, 0}, {32, 0}, {31, 0}}));
}

TEST_F(MailInbox, RowsPutUnreadFirstAndColourTitlesBySenderAndReadState)
{
    Letter(0, 10, 1, 1, "known read");
    Letter(0, 11, 0, 1, "known unread");
    Letter(0, 12, 0, 0, "stranger unread");
    Letter(0, 13, 1, 0, "<NR>stranger read");
    Letter(0, 14, 0, 1, "gone", 0, 0);
    Letter(0, 15, 1, 1, "deleted").confirmed = 1;
    UIRodexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    // The deleted letter went when the window opened; the expired one went as its row was
    // drawn, and the row stays empty until the lists are made again.
    EXPECT_EQ(g_rodexMailStore->Find(0, 15), nullptr);
    EXPECT_EQ(g_rodexMailStore->Find(0, 14), nullptr);
    EXPECT_FALSE(inbox->RowTitle(0)->m_show);
    EXPECT_FALSE(inbox->RowCheck(0)->m_show);
    inbox->SendMsg(nullptr, 23);
    inbox->OnDraw();
    EXPECT_EQ(Titles(inbox),
              (std::vector<std::string>{"stranger unread", "known unread", "stranger read", "known read"}));
    const struct
    {
        uint32_t colour;
        bool returnable;
    } rows[] = {{0x0000FF, true}, {0x000000, false}, {0xC8C8E6, true}, {0xC8C8C8, false}};
    for (int row = 0; row < 4; ++row)
    {
        EXPECT_EQ(inbox->RowTitle(row)->m_normalColor, rows[row].colour) << row;
        EXPECT_EQ(inbox->RowReturn(row)->m_show != 0, rows[row].returnable) << row;
        EXPECT_TRUE(inbox->RowCheck(row)->m_show) << row;
    }
    EXPECT_FALSE(inbox->RowCheck(4)->m_show);

    // The sender of a letter marked no-reply answers nothing; another sender opens compose
    // with the name.
    inbox->SendMsg(inbox->RowSender(2), 98, UIRodexInboxWnd::kSenderId);
    EXPECT_TRUE(ModeMsgs(268).empty());
    inbox->SendMsg(inbox->RowSender(0), 98, UIRodexInboxWnd::kSenderId);
    ASSERT_EQ(ModeMsgs(268).size(), 1u);
    EXPECT_STREQ(reinterpret_cast<const char*>(ModeMsgs(268)[0].first), "Orwen12");

    // A letter the server deleted shows the deleted text and cannot be checked.
    g_rodexMailStore->Find(0, 11)->confirmed = 1;
    inbox->OnDraw();
    EXPECT_EQ(inbox->RowTitle(1)->m_caption, MsgStr(2907));
    Check(inbox, 1);
    EXPECT_EQ(inbox->RowCheck(1)->GetCheck(), 0);

    // A stranger's title asks first; "no" opens nothing, "yes" asks for the letter.
    mode.answer = 183;
    inbox->SendMsg(inbox->RowTitle(0), 98, UIRodexInboxWnd::kTitleId);
    EXPECT_TRUE(ModeMsgs(194).empty());
    EXPECT_EQ(mode.boxes, (std::vector<std::string>{MsgStr(3867)}));
    mode.answer = 182;
    inbox->SendMsg(inbox->RowTitle(0), 98, UIRodexInboxWnd::kTitleId);
    inbox->SendMsg(inbox->RowTitle(3), 98, UIRodexInboxWnd::kTitleId);
    EXPECT_EQ(ModeMsgs(194), (std::vector<std::pair<intptr_t, intptr_t>>{{12, 0}, {10, 0}}));
}

TEST_F(MailInbox, PagesTurnOnlyWhileLettersAreLeft)
{
    const struct
    {
        int letters;
        int pageAfterNext;
    } cases[] = {{6, 0}, {7, 1}, {13, 1}};
    for (const auto& c : cases)
    {
        g_rodexMailStore->Clear();
        for (int i = 0; i < c.letters; ++i)
            Letter(0, 100 + i, 1, 1, "letter " + std::to_string(i));
        UIRodexInboxWnd* inbox = OpenLoaded();
        ASSERT_NE(inbox, nullptr);
        inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kNextId);
        EXPECT_EQ(inbox->Page(), c.pageAfterNext) << c.letters;
        inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kPrevId);
        inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kPrevId);
        EXPECT_EQ(inbox->Page(), 0) << c.letters;
        g_windowMgr.DeleteWindow(WID_RODEX_INBOX);
    }
}

TEST_F(MailInbox, SearchListsMatchesOfAllBoxesByTitleOrSender)
{
    Letter(0, 1, 1, 1, "Harvest fair");
    Letter(1, 2, 1, 1, "harvest notice");
    Letter(2, 3, 0, 1, "Returned harvest");
    UIRodexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    const struct
    {
        int criterion;
        const char* text;
        std::vector<std::string> titles;
    } cases[] = {
        {0, "", {"Returned harvest", "harvest notice", "Harvest fair"}},
        {0, "harvest", {"Returned harvest", "harvest notice"}},
        {0, "Harvest", {"Harvest fair"}},
        {1, "Orwen2", {"harvest notice"}},
    };
    for (const auto& c : cases)
    {
        inbox->SendMsg(inbox->Criterion(c.criterion), 6, UIRodexInboxWnd::kTabId, UIRodexInboxWnd::kSearchId);
        inbox->SearchEdit()->SetText(c.text);
        inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kSearchId);
        EXPECT_TRUE(inbox->SearchMode());
        inbox->OnDraw();
        EXPECT_EQ(Titles(inbox), c.titles) << c.text;
    }
    // A box tab leaves the search.
    inbox->SendMsg(inbox->Tab(1), 6, UIRodexInboxWnd::kTabId, 0);
    EXPECT_FALSE(inbox->SearchMode());
    EXPECT_EQ(g_rodexMailStore->m_currentBox, 1);
}

TEST_F(MailInbox, LettersWithAttachmentsAreNotDeletedAndTakingAsksForItemsThenVodo)
{
    const uint8_t both = CRodexMailStore::kItemsAttached | CRodexMailStore::kVodoAttached;
    Letter(0, 0x100000021LL, 0, 1, "both", both);
    Letter(0, 0x20, 0, 1, "plain");
    Letter(0, 0x1F, 0, 0, "vodo from a stranger", CRodexMailStore::kVodoAttached);
    UIRodexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    ASSERT_EQ(Titles(inbox), (std::vector<std::string>{"both", "plain", "vodo from a stranger"}));

    // Checking a row turns the bottom buttons to the checked rows.
    EXPECT_EQ(TestAccess<UIRodexInboxWnd>::BottomCaption(inbox, 0), MsgStr(3589));
    Check(inbox, 0);
    Check(inbox, 1);
    EXPECT_EQ(TestAccess<UIRodexInboxWnd>::BottomCaption(inbox, 0), MsgStr(3588));
    EXPECT_EQ(TestAccess<UIRodexInboxWnd>::BottomCaption(inbox, 1), MsgStr(3591));
    NumberedMsgStrings::TakeLines();
    inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kDeleteSelectedId);
    EXPECT_EQ(ModeMsgs(196), (std::vector<std::pair<intptr_t, intptr_t>>{{0x20, 0}}));
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (std::vector<std::string>{MsgStr(2612)}));
    EXPECT_EQ(TestAccess<UIRodexInboxWnd>::BottomCaption(inbox, 0), MsgStr(3589)) << "the rows were unchecked";

    // Taking from the checked letter: the items, then the vodo, each 11 bytes.
    Check(inbox, 0);
    inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kReceiveSelectedId);
    const Bytes items = {0xF3, 0x09, 0x21, 0, 0, 0, 1, 0, 0, 0, 0};
    const Bytes vodo = {0xF1, 0x09, 0x21, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(packets, (std::vector<Bytes>{items, vodo}));
    packets.clear();

    // Taking everything of the box passes over the stranger's letter.
    inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kReceiveAllId);
    EXPECT_EQ(packets, (std::vector<Bytes>{items, vodo}));
}

TEST_F(MailInbox, AReturnIsMatchedOnTheWholeIdOfTheLetter)
{
    // Two letters whose ids share the low half: the answer removes the one returned.
    Letter(0, 0x100000005LL, 0, 0, "far");
    Letter(0, 0x5, 0, 0, "near");
    UIRodexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    ASSERT_EQ(Titles(inbox), (std::vector<std::string>{"far", "near"}));
    inbox->SendMsg(inbox->RowReturn(0), 6, UIRodexInboxWnd::kReturnId);
    EXPECT_EQ(packets, (std::vector<Bytes>{{0x98, 0x0B, 5, 0, 0, 0}}));
    PacketWriter answer(0x0B99);
    answer.U32(5).U32(0);
    mail_packets::RecvMailDeleteResult(PacketReader(answer.Done()));
    EXPECT_EQ(g_rodexMailStore->Find(0, 0x100000005LL), nullptr);
    EXPECT_NE(g_rodexMailStore->Find(0, 0x5), nullptr);
    inbox->OnDraw();
    EXPECT_EQ(Titles(inbox), (std::vector<std::string>{"near"}));
}

TEST_F(MailInbox, AReturnedLetterLeavesTheListAndThePageStays)
{
    for (int i = 0; i < 13; ++i)
        Letter(0, 100 + i, 1, 1, "letter " + std::to_string(i));
    UIRodexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    std::vector<std::vector<std::string>> pages;
    for (int page = 0; page < 3; ++page)
    {
        inbox->OnDraw();
        pages.push_back(Titles(inbox));
        inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kNextId);
    }
    ASSERT_EQ(pages[2].size(), 1u);
    inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kPrevId);
    ASSERT_EQ(inbox->Page(), 1);

    // The first letter of the first page comes back returned: the second page closes up.
    const int returned = 100 + std::stoi(pages[0][0].substr(std::string("letter ").size()));
    PacketWriter answer(0x0B99);
    answer.U32(static_cast<uint32_t>(returned)).U32(0);
    mail_packets::RecvMailDeleteResult(PacketReader(answer.Done()));
    EXPECT_EQ(inbox->Page(), 1);
    inbox->OnDraw();
    std::vector<std::string> expected(pages[1].begin() + 1, pages[1].end());
    expected.push_back(pages[2][0]);
    EXPECT_EQ(Titles(inbox), expected);
}

TEST_F(MailInbox, RefreshIsBusyUntilTheBoxComesBackAndNothingIsHeardWhileALetterIsOpen)
{
    Letter(0, 7, 1, 1, "seven");
    Letter(2, 8, 1, 1, "eight");
    UIRodexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kRefreshId);
    EXPECT_EQ(packets, (std::vector<Bytes>{Le64(0x0AC1, 7, 8, 0)}));
    EXPECT_TRUE(inbox->IsBusy());
    inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kRefreshId);
    EXPECT_EQ(packets.size(), 1u) << "no second refresh while busy";
    inbox->SendMsg(nullptr, 23);
    EXPECT_FALSE(inbox->IsBusy());

    // With the reading window open the inbox takes no message at all.
    ProbeWindow* reading = Open(WID_RODEX_CONTENTS);
    ASSERT_NE(reading, nullptr);
    inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kWriteId);
    EXPECT_TRUE(ModeMsgs(268).empty());
    g_windowMgr.DeleteWindow(WID_RODEX_CONTENTS);
    // Nor is a letter written while a barter window is open.
    for (int barter : {WID_BARTERMARKET, WID_BARTER_ITEM_PURCHASE, WID_EXPANDED_BARTERMARKET,
                       WID_EXPANDED_BARTER_ITEM_PURCHASE})
    {
        ASSERT_NE(Open(barter), nullptr);
        inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kWriteId);
        EXPECT_TRUE(ModeMsgs(268).empty()) << barter;
        g_windowMgr.DeleteWindow(barter);
    }
    inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kWriteId);
    EXPECT_EQ(ModeMsgs(268), (std::vector<std::pair<intptr_t, intptr_t>>{{0, 0}}));
}

TEST_F(MailInbox, AFurtherPageOfABoxTurnsThePageAndARefreshStartsAtTheFirst)
{
    for (int i = 0; i < 7; ++i)
        Letter(0, 100 + i, 1, 1, "letter " + std::to_string(i));
    UIRodexInboxWnd* inbox = OpenLoaded();
    ASSERT_NE(inbox, nullptr);
    inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kRefreshId);
    ASSERT_TRUE(inbox->IsBusy());
    // A record of 0x09F0 / 0x0A7D: id, read, flags, sender, four bytes, seconds left, title.
    const auto boxPage = [](uint16_t id, uint64_t mailId, const std::string& title) {
        PacketWriter w(id);
        w.LengthField().U8(0).U8(1).U8(1);
        w.U64(mailId).U8(1).U8(0).Text("Orwen", 24).Zero(4).U32(86400).U16(static_cast<uint32_t>(title.size()));
        w.Text(title, title.size());
        return w.Done();
    };
    // A further page: the new letter is listed, the second page shows, the wait is over.
    mail_packets::RecvMailBoxList(PacketReader(boxPage(0x09F0, 90, "letter early")), false);
    EXPECT_EQ(inbox->Page(), 1);
    EXPECT_FALSE(inbox->IsBusy());
    inbox->OnDraw();
    EXPECT_EQ(Titles(inbox), (std::vector<std::string>{"letter 0", "letter early"}));
    // A refresh of the box shows its first page again.
    mail_packets::RecvMailBoxList(PacketReader(boxPage(0x0A7D, 95, "letter only")), true);
    EXPECT_EQ(inbox->Page(), 0);
    inbox->OnDraw();
    EXPECT_EQ(Titles(inbox), (std::vector<std::string>{"letter only"}));
}
