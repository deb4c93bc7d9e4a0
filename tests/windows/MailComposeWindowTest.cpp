// The compose window: opening with a receiver, the receiver check (its request and its
// refusals), the checked receiver's labels, the send checks in their order, the letter the
// game mode gets, and the focus the controls ask about.
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "contents/CRodexMailStore.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/buttons/UIItemTagButton.h"
#include "controls/common/UIControlHooks.h"
#include "controls/text/UIEditCtrl_Custom.h"
#include "controls/text/UIItemTagOnMail.h"
#include "controls/text/UIRodexEditCtrl3.h"
#include "controls/text/UIStaticText.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/data/ItemRecordHooks.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/ContentPackets.h"
#include "game/messages/SocialMessages.h"
#include "session/CSessionMgr.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "tests/windows/UIWindowPacketsAccess.h"
#include "ui/UIWindowId.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/mail/MailWindows.h"
#include "windows/mail/UIRodexComposeWnd.h"
#include "windows/mail/UIRodexInboxWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

// A game mode that keeps the letters handed to it.
class ComposeModeStub : public CMode
{
public:
    int SendMsg(int msg, intptr_t a = 0, intptr_t = 0, intptr_t = 0, intptr_t = 0) override
    {
        if (msg == 192 && a)
            letters.push_back(*reinterpret_cast<const SMailRecord*>(a));
        return 0;
    }
    std::vector<SMailRecord> letters;
};

class MailCompose : public UIManagerFixture
{
protected:
    MailCompose()
    {
        g_rodexMailStore->Clear();
        g_rodexMailStore->m_receiverName.clear();
        MailWindows::RegisterWindowClasses();
        MailWindows::InstallHooks();
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
        TestAccess<UIWindowPackets>::SetSink([this](const Bytes& p) { packets.push_back(p); });
    }
    ~MailCompose() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<UIWindowPackets>::SetSink(nullptr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        UnregisterWindowClasses(MailWindows::RegisterWindowClasses);
        g_uiControlHooks.mailFocusOutsideBody = nullptr;
        g_rodexMailStore->Clear();
        g_rodexMailStore->m_receiverName.clear();
    }

    // The compose answer of the server (0x0A12) with a name and the result.
    UIRodexComposeWnd* Open(const std::string& name = "", int result = 1)
    {
        mail_packets::RecvMailComposeResult(
            PacketReader(PacketWriter(0x0A12).Text(name, 24).U8(static_cast<uint32_t>(result)).Done()));
        return dynamic_cast<UIRodexComposeWnd*>(g_windowMgr.GetWindow(WID_RODEX_COMPOSE));
    }
    // The window with its receiver checked.
    UIRodexComposeWnd* OpenChecked(const std::string& name = "Orwen")
    {
        UIRodexComposeWnd* w = Open(name);
        if (w)
            mail_packets::RecvMailReceiver(150001, 7, 42, name);
        return w;
    }
    static std::vector<std::pair<std::string, uint32_t>> TakeColouredLines()
    {
        auto lines = RecordingChatWnd::s_lines;
        RecordingChatWnd::s_lines.clear();
        return lines;
    }

    ScopedDataFolder data;
    NumberedMsgStrings texts{data};
    ComposeModeStub mode;
    std::vector<Bytes> packets;
};

} // namespace

TEST_F(MailCompose, ComposeAnswerOpensTheWindowWithTheNameAndFocusInTheBody)
{
    UIRodexComposeWnd* w = Open("Orwen");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, UIRodexComposeWnd::kWidth);
    EXPECT_EQ(w->m_height, UIRodexComposeWnd::kHeight);
    EXPECT_EQ(w->RecipientEdit()->GetText(), "Orwen");
    EXPECT_EQ(w->TitleEdit()->GetText(), "TITLE");
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), w->BodyEdit());
    EXPECT_FALSE(w->ConfirmedName()->m_show);
    EXPECT_FALSE(w->CodeLabel()->m_show);

    // Refused: a chat line and no window.
    g_windowMgr.DeleteWindow(WID_RODEX_COMPOSE);
    NumberedMsgStrings::TakeLines();
    EXPECT_EQ(Open("Orwen", 0), nullptr);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (std::vector<std::string>{MsgStr(2604)}));
}

TEST_F(MailCompose, NameCheckSendsOnlyNamesOfOneToTwentyThreeBytesWithoutLinkTags)
{
    const std::string n23(23, 'a');
    const std::string n24(24, 'a');
    const struct
    {
        std::string name;
        bool sent;
        std::vector<int> lines;
    } cases[] = {
        {"Orwen", true, {}},
        {n23, true, {}},
        {"", false, {2595}},
        {n24, false, {2599, 2595}},
        {"Or<ITEML>wen", false, {2812}},
        {"</NAVIL>" + n23, false, {2599, 2812}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        UIRodexComposeWnd* w = Open();
        ASSERT_NE(w, nullptr);
        w->RecipientEdit()->SetText(c.name.c_str());
        packets.clear();
        NumberedMsgStrings::TakeLines();
        w->SendMsg(w->CheckNameButton(), 6, UIRodexComposeWnd::kCheckNameId);
        std::vector<std::string> expected;
        for (int id : c.lines)
            expected.emplace_back(MsgStr(id));
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), expected);
        ASSERT_EQ(packets.size(), c.sent ? 1u : 0u);
        if (c.sent)
        {
            EXPECT_EQ(packets[0].size(), 27u);
            EXPECT_EQ(packets[0], UIRodexComposeWnd::MakeCheckRequest(c.name, false));
            EXPECT_EQ(PacketReader(packets[0]).Text(2, 24), c.name);
            EXPECT_EQ(packets[0][26], 0);
        }
        g_windowMgr.DeleteWindow(WID_RODEX_COMPOSE);
    }
}

TEST_F(MailCompose, CheckedReceiverLocksTheNameAndShowsItsLabels)
{
    UIRodexComposeWnd* w = Open("Tessaly");
    ASSERT_NE(w, nullptr);
    // No such character: a chat line, the name stays open.
    NumberedMsgStrings::TakeLines();
    mail_packets::RecvMailReceiver(0, 0, 0, "Tessaly");
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (std::vector<std::string>{MsgStr(2615)}));
    EXPECT_TRUE(w->RecipientEdit()->m_show);

    mail_packets::RecvMailReceiver(150002, 4046, 88, "Tessaly");
    EXPECT_EQ(w->RecipientId(), 150002);
    EXPECT_FALSE(w->RecipientEdit()->m_show);
    EXPECT_FALSE(w->CheckNameButton()->m_show);
    EXPECT_TRUE(w->ConfirmedName()->m_show);
    EXPECT_EQ(w->ConfirmedName()->GetText(), "Tessaly");
    EXPECT_EQ(w->LevelLabel()->m_fullText, "Lv88");
    EXPECT_EQ(w->JobLabel()->m_fullText, MsgStr(3388));
    std::string code;
    CSessionMgr::MakeDisplayCode(&code, 150002);
    EXPECT_EQ(w->CodeLabel()->m_fullText, code);
    for (UIStaticText* label : {w->LevelLabel(), w->JobLabel(), w->CodeLabel()})
        EXPECT_TRUE(label->m_show);
}

TEST_F(MailCompose, SendChecksRunInTheirOrder)
{
    const std::string body1000(1000, 'b');
    const struct
    {
        const char* name;
        const char* recipient;
        bool checked;
        std::string title;
        std::string body;
        int refusal; // 0: the letter goes
    } cases[] = {
        {"no receiver at all", "", false, "", "", 2595},
        {"title too short comes before the check", "Orwen", false, "abc", "hi", 2596},
        {"empty title", "Orwen", true, "", "hi", 2596},
        {"longest title", "Orwen", true, std::string(50, 't'), "hi", 0},
        {"not checked", "Orwen", false, "Greetings", "hi", 2611},
        {"hand-typed link", "Orwen", true, "Greetings", "see <NAVIL>x</NAVIL>", 3042},
        {"shortest title, longest body", "Orwen", true, "Four", body1000, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        UIRodexComposeWnd* w = c.checked ? OpenChecked(c.recipient) : Open(c.recipient);
        ASSERT_NE(w, nullptr);
        w->TitleEdit()->SetText(c.title.c_str());
        w->BodyEdit()->SetText(c.body.c_str());
        EXPECT_EQ(w->SendRefusal(), c.refusal);
        mode.letters.clear();
        TakeColouredLines();
        w->SendMsg(nullptr, 6, UIRodexComposeWnd::kSendId);
        const auto lines = TakeColouredLines();
        if (c.refusal == 0)
        {
            EXPECT_TRUE(lines.empty());
            ASSERT_EQ(mode.letters.size(), 1u);
            EXPECT_EQ(mode.letters[0].receiverCharId, 150001u);
            EXPECT_EQ(mode.letters[0].receiverName, c.recipient);
            EXPECT_EQ(mode.letters[0].title, c.title);
            EXPECT_EQ(mode.letters[0].body, c.body);
            EXPECT_EQ(mode.letters[0].money, 0);
        }
        else
        {
            EXPECT_TRUE(mode.letters.empty());
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].first, MsgStr(c.refusal));
        }
        g_windowMgr.DeleteWindow(WID_RODEX_COMPOSE);
    }
}

TEST_F(MailCompose, HandTypedLinkTagKeepsTheBody)
{
    UIRodexComposeWnd* w = OpenChecked();
    ASSERT_NE(w, nullptr);
    w->TitleEdit()->SetText("Greetings");
    w->BodyEdit()->SetText("look <ITEML>000001</ITEML> here");
    TakeColouredLines();
    w->SendMsg(nullptr, 6, UIRodexComposeWnd::kSendId);
    const auto lines = TakeColouredLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, MsgStr(3042));
    EXPECT_EQ(w->BodyEdit()->GetText(), "look <ITEML>000001</ITEML> here");
    EXPECT_TRUE(mode.letters.empty());
}

TEST_F(MailCompose, ControlsLearnWhetherTheBodyHoldsTheFocus)
{
    ASSERT_TRUE(g_uiControlHooks.mailFocusOutsideBody);
    EXPECT_FALSE(g_uiControlHooks.mailFocusOutsideBody());
    UIRodexComposeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(g_uiControlHooks.mailFocusOutsideBody());
    g_windowMgr.SetFocusEdit(w->TitleEdit());
    EXPECT_TRUE(g_uiControlHooks.mailFocusOutsideBody());
    g_windowMgr.SetFocusEdit(w->BodyEdit());
    EXPECT_FALSE(g_uiControlHooks.mailFocusOutsideBody());
}

TEST_F(MailCompose, InboxHearsNothingWhileComposing)
{
    auto* inbox = dynamic_cast<UIRodexInboxWnd*>(g_windowMgr.MakeWindow(WID_RODEX_INBOX));
    ASSERT_NE(inbox, nullptr);
    g_rodexMailStore->m_listComplete = 1;
    ASSERT_NE(Open(), nullptr);
    packets.clear();
    inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kRefreshId);
    EXPECT_TRUE(packets.empty());
    g_windowMgr.DeleteWindow(WID_RODEX_COMPOSE);
    packets.clear();
    inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kRefreshId);
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(PacketReader(packets[0]).U16(0), UIRodexInboxWnd::kRefreshPacket);
}

// A link's button lies over its caption in the body while the caption's line shows, and
// stands aside at (1000, 1000) while the line is scrolled above or below the body.
TEST_F(MailCompose, LinkButtonsFollowTheirCaptionsLineAndStandAsideWhileItIsScrolledOut)
{
    ScopedRestore hooks(g_itemRecordHooks);
    g_itemRecordHooks.itemName = [](int id, bool) { return id == 1201 ? "Sword" : "Gem"; };
    UIRodexComposeWnd* w = Open("Orwen");
    ASSERT_NE(w, nullptr);
    UIRodexEditCtrl3* body = w->BodyEdit();
    const auto link = [&](int id)
    {
        ITEM_RECORD item;
        item.SetItemId(id);
        item.identified = 1;
        w->InsertItemLink(&item);
    };
    // "<Sword>" on line 0, twenty lines, "<Gem>" on line 21; 13 lines of 14 pixels show.
    link(1201);
    std::string lines;
    for (int i = 10; i < 30; ++i)
        lines += "line " + std::to_string(i) + "\r\n";
    body->SetText((body->GetText() + "\r\n" + lines).c_str());
    link(512);
    ASSERT_NE(w->LinkControl(), nullptr);
    ASSERT_EQ(w->LinkControl()->m_tagEntries.size(), 2u);
    UIItemTagButton* sword = w->LinkControl()->m_tagEntries.front().button;
    UIItemTagButton* gem = w->LinkControl()->m_tagEntries.back().button;
    const auto place = [&]
    {
        body->OnDraw();
        w->OnDraw();
        return std::vector<std::pair<int, int>>{{sword->m_x, sword->m_y}, {gem->m_x, gem->m_y}};
    };
    EXPECT_EQ(place(), (std::vector<std::pair<int, int>>{{15 + 2, 81}, {1000, 1000}})) << "the top lines show";
    EXPECT_EQ(body->SendMsg(nullptr, 7, 9), 9);
    EXPECT_EQ(place(), (std::vector<std::pair<int, int>>{{1000, 1000}, {15 + 2, 81 + 12 * 14}}))
        << "the last lines show";
}

// A place shared from the navigation window into the body goes out as its link, which the
// reading window turns back into a link button.
TEST_F(MailCompose, APlaceLinkedIntoTheBodyGoesOutAsItsLink)
{
    const bool ownTags = g_tagMgr == nullptr;
    if (ownTags)
        CTagMgr::CreateInstance();
    UIRodexComposeWnd* w = OpenChecked();
    ASSERT_NE(w, nullptr);
    w->TitleEdit()->SetText("Meet me");
    w->BodyEdit()->SetText("at ");
    const std::string link = "<NAVIL>harbour0C0Y</NAVIL>";
    w->BodyEdit()->SendMsg(nullptr, UIEditCtrl::kInsertNaviLinkMsg, reinterpret_cast<intptr_t>(link.c_str()));
    ASSERT_EQ(w->BodyEdit()->m_naviLinks.size(), 1u);
    EXPECT_EQ(w->BodyEdit()->GetText().find("<NAVIL>"), std::string::npos) << "the body shows the place";
    w->OnDraw();
    mode.letters.clear();
    TakeColouredLines();
    w->SendMsg(nullptr, 6, UIRodexComposeWnd::kSendId);
    EXPECT_TRUE(TakeColouredLines().empty()) << "a shared place is no hand-typed tag";
    ASSERT_EQ(mode.letters.size(), 1u);
    EXPECT_EQ(mode.letters[0].body, "at " + link);
    g_windowMgr.DeleteWindow(WID_RODEX_COMPOSE);
    if (ownTags)
        CTagMgr::DestroyInstance();
}
