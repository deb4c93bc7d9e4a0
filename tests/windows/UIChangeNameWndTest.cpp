// The rename window (128) of the character selection.
#include "windows/login/UIChangeNameWnd.h"

#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "controls/text/UIBitmapEditCtrl.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MapClientConnection.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/LoginWindowsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{

class UIChangeNameWndTest : public LoginWindowsFixture
{
protected:
    UIChangeNameWndTest()
    {
        savedSession = g_loginSession;
        if (!g_tagMgr)
        {
            CTagMgr::CreateInstance();
            ownTagMgr = true;
        }
        g_textFilter.AddWord("vilewordx");
        character.charId = 150007;
        character.slot = 7;
        std::strcpy(character.name, "Brisa");
        server.SetIdMode(LoopbackServer::IdMode::Raw);
        server.Start();
    }
    ~UIChangeNameWndTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        mapclient::Close();
        g_textFilter.Clear();
        if (ownTagMgr)
            CTagMgr::DestroyInstance();
        g_serviceType = 0;
        g_loginSession = savedSession;
    }
    UIChangeNameWnd* Open()
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        auto* w = dynamic_cast<UIChangeNameWnd*>(g_windowMgr.MakeWindow(WID_CHANGE_NAME));
        if (w)
            w->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(&character));
        return w;
    }
    // Types the name, presses Enter and answers every box: 179 for a notice, the given
    // answer for the confirmation. The texts shown, in order.
    std::vector<std::string> Try(UIChangeNameWnd* w, const std::string& name, int confirmAnswer = 183)
    {
        w->NameField()->SetText(name.c_str());
        std::vector<std::string> shown;
        mode.step = [&](int) {
            shown.push_back(Box()->ShownText());
            const std::vector<int>& buttons = Box()->Buttons();
            const bool question = std::find(buttons.begin(), buttons.end(), 183) != buttons.end();
            Box()->SendMsg(nullptr, 6, question ? confirmAnswer : 179);
        };
        w->SendMsg(nullptr, 0); // Enter
        mode.step = nullptr;
        return shown;
    }

    LoopbackServer server;
    CHARACTER_INFO2 character;
    CLoginSession savedSession;
    bool ownTagMgr = false;
};

} // namespace

TEST_F(UIChangeNameWndTest, NamesAreCheckedInOrderAndSomeRefusalsEmptyTheField)
{
    struct Case
    {
        std::string name;
        int serviceType;
        std::vector<int> boxes; // message ids; 0 stands for the confirmation
        bool emptied;
    };
    const std::string korean = platform::AcpLiteral("가나다라");
    const Case cases[] = {
        {"abc", 0, {21}, false},
        {" abcd", 0, {199}, false},
        {"abcd ", 0, {199}, false},
        {"ab<ITEML>cd", 0, {2812}, true},
        {"my vilewordx", 0, {20}, false},
        {"vilewordx ", 0, {20, 199}, false},
        {korean, 1, {2018}, true},
        {korean, 0, {0}, false},
        {std::string(24, 'a'), 0, {531}, true},
        {"[GM]boss", 0, {}, false}, // refused without a word
        {"x[gMhelper", 0, {}, false},
        {"xy[gmhelp", 0, {}, false},
        {"xyz[gm", 0, {0}, false}, // from the fourth byte on it is a name like any other
        {"MyOrbaNetty", 0, {}, false},
        {"Corvina", 0, {0}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_serviceType = c.serviceType;
        UIChangeNameWnd* w = Open();
        ASSERT_NE(w, nullptr);
        std::vector<std::string> expected;
        for (int id : c.boxes)
            expected.push_back(id ? MsgStr(id) : FormatMsgText(MsgStr(1213), {c.name}));
        EXPECT_EQ(Try(w, c.name), expected);
        EXPECT_EQ(w->NameField()->GetText(), c.emptied ? "" : c.name);
        EXPECT_FALSE(Closed(WID_CHANGE_NAME)) << "a refusal keeps the window";
    }
    EXPECT_EQ(g_loginSession.renameCharId, savedSession.renameCharId) << "nothing was asked for";
}

TEST_F(UIChangeNameWndTest, AConfirmedNameIsSentAndKeptAsThePendingRename)
{
    ASSERT_TRUE(mapclient::Connect(server));
    UIChangeNameWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->NameField()->GetText(), "Brisa");
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), w->NameField());

    // Message 1 (the frame's cancel) is not this window's; OK on the question is.
    w->SendMsg(nullptr, 1);
    EXPECT_FALSE(Closed(WID_CHANGE_NAME));
    ASSERT_EQ(Try(w, "Corvina", 182).size(), 1u);
    EXPECT_TRUE(Closed(WID_CHANGE_NAME));
    EXPECT_EQ(g_loginSession.renameCharId, 150007u);
    EXPECT_EQ(g_loginSession.renameNewName, "Corvina");
    LoopbackServer::Packet packet;
    ASSERT_TRUE(mapclient::PumpUntil([&] { return server.WaitForPacket(0x08FC, 1, &packet); }));
    std::vector<uint8_t> expected = {0xFC, 0x08, 0xF7, 0x49, 0x02, 0x00, 'C', 'o', 'r', 'v', 'i', 'n', 'a'};
    expected.resize(30, 0);
    EXPECT_EQ(packet.bytes, expected);

    // Cancel on the question and the Cancel button send nothing more.
    w = Open();
    Try(w, "Corvina", 183);
    EXPECT_FALSE(Closed(WID_CHANGE_NAME));
    w->SendMsg(nullptr, 6, UIChangeNameWnd::kCancel);
    EXPECT_TRUE(Closed(WID_CHANGE_NAME));
    mapclient::PumpUntil([] { return false; }, 50);
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(UIChangeNameWndTest, WidthCountsDoubleBytesTwice)
{
    const std::string two = platform::AcpLiteral("가");
    ASSERT_EQ(two.size(), 2u);
    struct Case
    {
        std::string name;
        bool valid;
    } cases[] = {
        {std::string(23, 'a'), true},
        {std::string(24, 'a'), false},
        {[&] {
             std::string s;
             for (int i = 0; i < 11; ++i)
                 s += two;
             return s + "a";
         }(),
         true},
        {[&] {
             std::string s;
             for (int i = 0; i < 12; ++i)
                 s += two;
             return s;
         }(),
         false},
        // A lone lead byte at the end takes no column: 23 letters and it still pass.
        {std::string(23, 'a') + "\xB0", true},
        {std::string(22, 'a') + two, false},
        // A lead byte whose next byte is no trail byte: neither takes a column.
        {std::string(23, 'a') + "\xB0" + "1", true},
        {std::string(23, 'a') + "\xB0" + two, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIChangeNameWnd::IsNameWidthBelow(c.name, 24), c.valid) << c.name.size();
}
