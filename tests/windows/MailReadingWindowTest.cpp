// The reading window over the open letter of the mail store: what it shows (texts without
// the no-reply tag, the buttons a letter earns, five slots), the slot under the mouse, and
// taking attachments, deleting, replying and returning, with the server's answers.
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "contents/CRodexMailStore.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UIItemTagButton.h"
#include "controls/common/UIControlHooks.h"
#include "controls/text/ItemLinkCode.h"
#include "controls/text/UIRodexEditCtrl3.h"
#include "foundation/data/ItemRecordHooks.h"
#include "foundation/math/NSystemTime.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/ContentPackets.h"
#include "session/CSessionMgr.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "tests/windows/MailModeStub.h"
#include "tests/windows/UIWindowPacketsAccess.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowId.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/mail/MailWindows.h"
#include "windows/mail/UIRodexContentsWnd.h"
#include "windows/mail/UIRodexInboxWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

// One 60-byte item record of a read answer.
void PutItem(PacketWriter& p, uint32_t item, uint16_t amount, uint8_t grade)
{
    p.U16(amount).U32(item).U8(1).U8(0).Zero(16).U32(0).U8(3).U16(0).U16(0).Zero(25).U8(0).U8(grade);
}

class MailReading : public UIManagerFixture
{
protected:
    MailReading()
    {
        g_rodexMailStore->Clear();
        g_sessionMgr.ClearMailAttachItems();
        MailWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
        TestAccess<UIWindowPackets>::SetSink([this](const Bytes& p) { packets.push_back(p); });
    }
    ~MailReading() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<UIWindowPackets>::SetSink(nullptr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        UnregisterWindowClasses(MailWindows::RegisterWindowClasses);
        g_rodexMailStore->Clear();
        g_sessionMgr.ClearMailAttachItems();
    }

    static CRodexMailStore::MailEntry& Letter(int box, int64_t id, uint8_t flags, int known,
                                              const std::string& title = "Field report")
    {
        CRodexMailStore::MailEntry& e = (*g_rodexMailStore->GetBox(box))[id];
        e.mailId = id;
        e.title = title;
        e.sender = "Orwen";
        e.typeFlags = flags;
        e.knownSender = known;
        e.expiry = NSystemTime::NowSeconds() + 86400;
        return e;
    }

    // The read answer for a letter of the store, with items and vodo.
    static Bytes ReadAnswer(int box, int64_t id, const std::string& body, int64_t vodo, int items,
                            int countByte = -1)
    {
        PacketWriter p(0x0B63);
        p.LengthField().U8(static_cast<uint32_t>(box)).U64(static_cast<uint64_t>(id));
        p.U16(static_cast<uint32_t>(body.size())).U64(static_cast<uint64_t>(vodo));
        p.U8(static_cast<uint32_t>(countByte < 0 ? items : countByte)).Text(body, body.size());
        for (int i = 0; i < items; ++i)
            PutItem(p, static_cast<uint32_t>(501 + i), static_cast<uint16_t>(i + 1), i == 4 ? 2 : 0);
        return p.Done();
    }

    UIRodexContentsWnd* Read(int box, int64_t id, const std::string& body = "Hello.", int64_t vodo = 0,
                             int items = 0)
    {
        mail_packets::RecvMailContents(PacketReader(ReadAnswer(box, id, body, vodo, items)));
        auto* w = dynamic_cast<UIRodexContentsWnd*>(g_windowMgr.GetWindow(WID_RODEX_CONTENTS));
        if (w)
            w->OnDraw();
        return w;
    }

    std::vector<MailModeStub::Sent> ModeMsgs(int msg) const
    {
        std::vector<MailModeStub::Sent> out;
        for (const MailModeStub::Sent& s : mode.sent)
            if (s.msg == msg)
                out.push_back(s);
        return out;
    }

    static Bytes TakeRequest(uint16_t id, int64_t mailId, int box)
    {
        return PacketWriter(id).U64(static_cast<uint64_t>(mailId)).U8(static_cast<uint32_t>(box)).Done();
    }

    ScopedDataFolder data;
    NumberedMsgStrings texts{data};
    MailModeStub mode;
    std::vector<Bytes> packets;
};

} // namespace

TEST_F(MailReading, ReadAnswerOpensTheWindowWithTheLetterItsItemsAndVodo)
{
    Letter(0, 1002, CRodexMailStore::kVodoAttached | CRodexMailStore::kItemsAttached, 1, "A gift");
    UIRodexContentsWnd* w = Read(0, 1002, "Spend it well!", 1234, 5);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, UIRodexContentsWnd::kWidth);
    EXPECT_EQ(w->m_height, UIRodexContentsWnd::kHeight);
    EXPECT_EQ(w->Sender(), "Orwen");
    EXPECT_EQ(w->Title(), "A gift");
    EXPECT_EQ(w->Body()->GetText(), "Spend it well!");
    EXPECT_EQ(w->Vodo(), 1234);
    ASSERT_EQ(w->Attachments().size(), 5u);
    EXPECT_EQ(w->Attachments()[4].GetItemId(), 505);
    EXPECT_EQ(w->Attachments()[4].count, 5);
    EXPECT_EQ(w->Attachments()[4].grade, 2);
    ASSERT_NE(w->ReceiveItemsButton(), nullptr);
    ASSERT_NE(w->ReceiveVodoButton(), nullptr);
    EXPECT_EQ(g_rodexMailStore->m_currentMailId, 1002);

    // A second read answer while the window is open closes it rather than opening another.
    mail_packets::RecvMailContents(PacketReader(ReadAnswer(0, 1002, "x", 0, 0)));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_RODEX_CONTENTS), nullptr);
}

TEST_F(MailReading, EachLetterEarnsOnlyItsButtons)
{
    constexpr uint8_t kSystem = CRodexMailStore::kKnownSender;
    const struct
    {
        const char* name;
        int box;
        uint8_t flags;
        int known;
        int64_t vodo;
        int items;
        bool receiveItems, receiveVodo, reply, replyEnabled, returnButton;
    } cases[] = {
        {"stranger in the general box", 0, 0, 0, 0, 0, false, false, true, true, true},
        {"friend in the general box", 0, 0, 1, 0, 0, false, false, true, true, false},
        {"system letter", 0, kSystem, 1, 0, 0, false, false, false, false, false},
        {"notice", 1, 0, 1, 0, 0, false, false, false, false, false},
        {"returned", 2, 0, 1, 0, 0, false, false, false, false, false},
        {"vodo only", 0, 0, 1, 5, 0, false, true, true, true, false},
        {"items only", 0, 0, 1, 0, 2, true, false, true, true, false},
        {"negative vodo", 0, 0, 1, -5, 0, false, false, true, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_rodexMailStore->Clear();
        Letter(c.box, 77, c.flags, c.known);
        UIRodexContentsWnd* w = Read(c.box, 77, "Body", c.vodo, c.items);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->ReceiveItemsButton() != nullptr, c.receiveItems);
        EXPECT_EQ(w->ReceiveVodoButton() != nullptr, c.receiveVodo);
        EXPECT_EQ(w->ReplyButton() != nullptr, c.reply);
        if (w->ReplyButton())
        {
            EXPECT_EQ(!w->ReplyButton()->m_disabled, c.replyEnabled);
        }
        EXPECT_EQ(w->ReturnButton() != nullptr, c.returnButton);
        EXPECT_NE(w->DeleteButton(), nullptr);
        // Five empty slots and no vodo text do not depend on the letter.
        EXPECT_EQ(w->Vodo(), c.vodo > 0 ? c.vodo : 0);
        g_windowMgr.DeleteWindow(WID_RODEX_CONTENTS);
    }
}

TEST_F(MailReading, NoReplyTagIsHiddenAndKeepsTheReplyButtonOff)
{
    Letter(0, 5, 0, 1, "<NR>Field report");
    UIRodexContentsWnd* w = Read(0, 5);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Title(), "Field report");
    EXPECT_TRUE(w->NoReply());
    ASSERT_NE(w->ReplyButton(), nullptr);
    EXPECT_TRUE(w->ReplyButton()->m_disabled);
    w->SendMsg(nullptr, 6, UIRodexContentsWnd::kReplyId);
    EXPECT_TRUE(ModeMsgs(268).empty());
}

TEST_F(MailReading, ReplyAsksToWriteToTheSender)
{
    Letter(0, 5, 0, 1);
    UIRodexContentsWnd* w = Read(0, 5);
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, UIRodexContentsWnd::kReplyId);
    ASSERT_EQ(ModeMsgs(268).size(), 1u);
    EXPECT_EQ(ModeMsgs(268)[0].text, "Orwen");
}

TEST_F(MailReading, AnItemsBalloonTakesTheColourOfItsEnchantments)
{
    // Item 1202 has no card slots of its own: a card in it is an enchantment.
    ScopedRestore<ItemRecordHooks> itemHooks{g_itemRecordHooks};
    g_itemRecordHooks.slotCount = [](int) { return 0; };
    g_itemRecordHooks.cardTexts = [](int id, const char** prefix, const char**) {
        *prefix = "Swift";
        return id == 4001;
    };
    std::vector<uint32_t> colours;
    ScopedRestore<decltype(g_shellHooks.windows.showBalloon)> show{
        g_shellHooks.windows.showBalloon, [&colours](int, const std::string&, uint32_t rgb, uint8_t, int& w, int& h) {
            colours.push_back(rgb);
            w = h = 20;
            return true;
        }};
    const struct
    {
        uint32_t card;
        uint8_t identified;
        int16_t kind;
        uint32_t rgb;
    } cases[] = {
        {4001, 1, 0, 0x2FFFAD}, // one enchantment: green-yellow
        {4001, 1, 2, 0x2FFFAD}, // the enchantment before the yellow of kind 2
        {0, 1, 2, 0x00FFFF},    // yellow (the balloon's colour bytes are turned round)
        {0, 1, 0, 0xFFFFFF},
        {4001, 0, 0, 0xAAAAAA}, // unidentified: grey whatever it holds
    };
    for (const auto& c : cases)
    {
        Letter(0, 77, CRodexMailStore::kItemsAttached, 1);
        PacketWriter p(0x0B63);
        p.LengthField().U8(0).U64(77).U16(1).U64(0).U8(1).Text("b", 1);
        p.U16(1).U32(1202).U8(c.identified).U8(0).U32(c.card).Zero(12).U32(2).U8(4).U16(0);
        p.U16(static_cast<uint16_t>(c.kind)).Zero(25).U8(0).U8(0);
        mail_packets::RecvMailContents(PacketReader(p.Done()));
        auto* w = dynamic_cast<UIRodexContentsWnd*>(g_windowMgr.GetWindow(WID_RODEX_CONTENTS));
        ASSERT_NE(w, nullptr);
        colours.clear();
        w->OnMouseHover(31, 320);
        ASSERT_EQ(colours.size(), 1u);
        EXPECT_EQ(colours[0], c.rgb) << c.card << " " << int{c.identified} << " " << c.kind;
        g_windowMgr.DeleteWindow(WID_RODEX_CONTENTS);
    }
}

TEST_F(MailReading, SlotUnderThePointIsFoundOnlyInsideASlot)
{
    Letter(0, 5, CRodexMailStore::kItemsAttached, 1);
    UIRodexContentsWnd* w = Read(0, 5, "b", 0, 2);
    ASSERT_NE(w, nullptr);
    const struct
    {
        int x, y;
        int item; // 0: nothing
        int slot; // the slot kept, -1 for a point between or outside the slots
    } cases[] = {
        {31, 320, 501, 0}, {53, 309, 501, 0}, {65, 333, 502, 1}, {30, 320, 0, -1},
        {54, 320, 0, -1},  {56, 320, 0, -1},  {31, 308, 0, -1},  {31, 334, 0, -1},
        {99, 320, 0, 2},   {189, 320, 0, 4},  {191, 320, 0, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const int before = w->HoveredSlot();
        EXPECT_EQ(w->HitTestItemSlot(c.x, c.y).GetItemId(), c.item);
        EXPECT_EQ(w->HoveredSlot(), c.slot >= 0 ? c.slot : before);
    }
}

TEST_F(MailReading, ReceiveButtonsSendOnceAndWaitForTheAnswer)
{
    Letter(0, 0x100000002LL, CRodexMailStore::kVodoAttached | CRodexMailStore::kItemsAttached, 1);
    UIRodexContentsWnd* w = Read(0, 0x100000002LL, "b", 1234, 3);
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, UIRodexContentsWnd::kReceiveItemsId);
    w->SendMsg(nullptr, 6, UIRodexContentsWnd::kReceiveItemsId);
    w->SendMsg(nullptr, 6, UIRodexContentsWnd::kReceiveVodoId);
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0], TakeRequest(0x09F3, 0x100000002LL, 0));
    EXPECT_EQ(packets[0].size(), 11u);
    EXPECT_EQ(packets[1], TakeRequest(0x09F1, 0x100000002LL, 0));
    EXPECT_TRUE(w->ReceiveItemsButton()->m_disabled);
    EXPECT_TRUE(w->ReceiveVodoButton()->m_disabled);

    // A refused take turns the button back on; a good one hides it and the letter loses
    // its flag.
    PacketWriter refused(0x09F4);
    mail_packets::RecvMailTakeResult(PacketReader(refused.U64(0x100000002ULL).U8(0).U8(2).Done()), true);
    EXPECT_FALSE(w->ReceiveItemsButton()->m_disabled);
    EXPECT_TRUE(w->ReceiveItemsButton()->m_show);
    PacketWriter taken(0x09F4);
    mail_packets::RecvMailTakeResult(PacketReader(taken.U64(0x100000002ULL).U8(0).U8(0).Done()), true);
    EXPECT_FALSE(w->ReceiveItemsButton()->m_show);
    EXPECT_TRUE(w->Attachments().empty());
    PacketWriter vodo(0x09F2);
    mail_packets::RecvMailTakeResult(PacketReader(vodo.U64(0x100000002ULL).U8(0).U8(0).Done()), false);
    EXPECT_FALSE(w->ReceiveVodoButton()->m_show);
    EXPECT_EQ(w->Vodo(), 0);
    EXPECT_EQ(g_rodexMailStore->Find(0, 0x100000002LL)->typeFlags, 0);
}

TEST_F(MailReading, DeleteRefusesLettersWithAttachmentsAndAsksFirst)
{
    Letter(0, 8, CRodexMailStore::kVodoAttached, 1);
    UIRodexContentsWnd* w = Read(0, 8, "b", 10);
    ASSERT_NE(w, nullptr);
    NumberedMsgStrings::TakeLines();
    w->SendMsg(nullptr, 6, UIRodexContentsWnd::kDeleteId);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (std::vector<std::string>{MsgStr(2612)}));
    EXPECT_TRUE(ModeMsgs(196).empty());
    EXPECT_TRUE(mode.boxes.empty());

    // Without attachments: "no" keeps it, "yes" asks the server and closes the window.
    g_rodexMailStore->Find(0, 8)->typeFlags = 0;
    mode.answer = 183;
    w->SendMsg(nullptr, 6, UIRodexContentsWnd::kDeleteId);
    EXPECT_EQ(mode.boxes.size(), 1u);
    EXPECT_TRUE(ModeMsgs(196).empty());
    EXPECT_NE(g_windowMgr.GetWindow(WID_RODEX_CONTENTS), nullptr);
    mode.answer = 182;
    w->SendMsg(nullptr, 6, UIRodexContentsWnd::kDeleteId);
    ASSERT_EQ(ModeMsgs(196).size(), 1u);
    EXPECT_EQ(ModeMsgs(196)[0].a, 8);
    EXPECT_EQ(ModeMsgs(196)[0].b, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_RODEX_CONTENTS), nullptr);
}

TEST_F(MailReading, ReturnSendsTheLowHalfAndTheAnswerMatchesTheWholeId)
{
    constexpr int64_t kId = 0x700000005LL;
    Letter(0, kId, 0, 0);
    Letter(0, 5, 0, 0); // the same low half
    UIRodexContentsWnd* w = Read(0, kId);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->ReturnButton(), nullptr);
    w->SendMsg(nullptr, 6, UIRodexContentsWnd::kReturnId);
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0], PacketWriter(0x0B98).U32(5).Done());
    EXPECT_EQ(packets[0].size(), 6u);
    mail_packets::RecvMailDeleteResult(PacketReader(PacketWriter(0x0B99).U32(5).U32(0).Done()));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_RODEX_CONTENTS), nullptr);
    EXPECT_EQ(g_rodexMailStore->Find(0, kId), nullptr);
    EXPECT_NE(g_rodexMailStore->Find(0, 5), nullptr);
}

TEST_F(MailReading, CloseForgetsTheOpenLetterAndFreesTheInbox)
{
    Letter(0, 5, 0, 1);
    auto* inbox = dynamic_cast<UIRodexInboxWnd*>(g_windowMgr.MakeWindow(WID_RODEX_INBOX));
    ASSERT_NE(inbox, nullptr);
    g_rodexMailStore->m_listComplete = 1;
    UIRodexContentsWnd* w = Read(0, 5);
    ASSERT_NE(w, nullptr);
    packets.clear();
    // The inbox hears nothing while the letter is open.
    inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kRefreshId);
    EXPECT_TRUE(packets.empty());
    w->SendMsg(nullptr, 6, UIRodexContentsWnd::kCloseId);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_RODEX_CONTENTS), nullptr);
    EXPECT_EQ(g_rodexMailStore->m_currentMailId, 0);
    inbox->SendMsg(nullptr, 6, UIRodexInboxWnd::kRefreshId);
    EXPECT_EQ(packets.size(), 1u);
}

// The body keeps a blank line under the letter, so a letter one line longer than the body
// shows still scrolls: the wheel brings its last line into view.
TEST_F(MailReading, AnItemLinkInALetterShowsInTheReadingColour)
{
    ScopedRestore name(g_uiControlHooks.itemName);
    g_uiControlHooks.itemName = [](int id) { return id == 1201 ? std::string("Lantern") : std::string(); };
    ITEM_RECORD lantern;
    lantern.SetItemId(1201);
    Letter(0, 8, 0, 1);
    UIRodexContentsWnd* w = Read(0, 8, "take <ITEML>" + ItemLinkCode::Encode(lantern, 0) + "</ITEML> along");
    ASSERT_NE(w, nullptr);
    std::vector<UIItemTagButton*> links;
    for (UIWindow* child : w->Body()->m_children)
        if (auto* link = dynamic_cast<UIItemTagButton*>(child))
            links.push_back(link);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->m_caption, "<Lantern>");
    EXPECT_EQ(links[0]->m_normalColor, 0xD630A9u);
    EXPECT_EQ(links[0]->m_hoverColor, 0xD630A9u);
    EXPECT_EQ(links[0]->m_curColor, 0xD630A9u) << "the colour the caption is drawn in";
}

TEST_F(MailReading, TheWheelBringsTheLastLineOfALetterOneLineTooLongIntoView)
{
    Letter(0, 6, 0, 1);
    std::string body;
    const int lines = 192 / 14 + 1;
    for (int i = 1; i <= lines; ++i)
        body += (i > 1 ? "\r\nline " : "line ") + std::to_string(i);
    UIRodexContentsWnd* w = Read(0, 6, body);
    ASSERT_NE(w, nullptr);
    const std::string last = "line " + std::to_string(lines);
    const auto shows = [&](const std::string& line) {
        text.draws.clear();
        w->Body()->OnDraw();
        const std::vector<std::string> drawn = text.Texts();
        return std::find(drawn.begin(), drawn.end(), line) != drawn.end();
    };
    EXPECT_FALSE(shows(last));
    w->Body()->OnWheel(-120);
    EXPECT_TRUE(shows(last));
    EXPECT_FALSE(shows("line 1"));
}
