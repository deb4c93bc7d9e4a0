// The chat room window (28): caption, size steps, the send path with the room's command
// numbers, members and their menu, the saved chat and the replay state.
#include "windows/chat/UIChatRoomWnd.h"
#include "app/CSoundMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/lists/UIMemberListBox.h"
#include "controls/text/UIChatEditCtrl.h"
#include "controls/text/UIChatHisBox2.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/language/LanguageGlobals.h"
#include "game/mode/CGameMode.h"
#include "platform/sound/AudioDriver.h"
#include "platform/text/CodePage.h"
#include "tests/support/AudioDriverAccess.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/WaveFixture.h"
#include "tests/windows/ChatWindowsFixture.h"
#include "tests/windows/NaviLinkTyping.h"
#include "ui/UIWindowFactory.h"
#include "windows/chat/UIChatRoomChangeWnd.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{

class UIChatRoomWndTest : public ChatWindowsFixture
{
protected:
    UIChatRoomWnd* room = nullptr;

    void SetUp() override
    {
        room = dynamic_cast<UIChatRoomWnd*>(g_windowMgr.MakeWindow(WID_CHAT_ROOM));
        ASSERT_NE(room, nullptr);
        ChatRoomInfo info;
        info.title = "Hall\rrest";
        info.password = "hunter2";
        info.memberCount = 3;
        info.memberLimit = 20;
        info.roomId = 77;
        room->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(&info));
    }
    void Member(const char* name, int role)
    {
        room->SendMsg(nullptr, 44, reinterpret_cast<intptr_t>(name), role);
    }
    void Select(const std::string& name)
    {
        UIMemberListBox* list = room->MemberList();
        list->m_selected = -1;
        for (int i = 0; i < list->LineCount(); ++i)
            if (list->m_lines[static_cast<size_t>(i)] == name)
                list->m_selected = i;
    }
    void Type(const char* text)
    {
        room->InputLine()->SetText(text);
        room->SendMsg(nullptr, 6, UIChatRoomWnd::kSend);
    }
    std::vector<std::string> Menu() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : room->MenuEntries())
            texts.push_back(entry.first);
        return texts;
    }
};

TEST_F(UIChatRoomWndTest, CaptionShowsTheTitleUpToItsLineEndAndTheCounts)
{
    EXPECT_EQ(room->Room().title, "Hall");
    EXPECT_EQ(room->CaptionText(), "m89Hall (3/20)");
}

TEST_F(UIChatRoomWndTest, TheCloseButtonIsTheFramesOwnAndLightsUnderTheMouse)
{
    ASSERT_TRUE(data.WriteUIPicture("basic_interface\\sys_close_off.bmp", 12, 12, 0xFF808080u));
    ASSERT_TRUE(data.WriteUIPicture("basic_interface\\sys_close_on.bmp", 12, 12, 0xFFC0C0C0u));
    g_windowMgr.DeleteWindow(WID_CHAT_ROOM);
    room = dynamic_cast<UIChatRoomWnd*>(g_windowMgr.MakeWindow(WID_CHAT_ROOM));
    ASSERT_NE(room, nullptr);
    UIBitmapButton* close = nullptr;
    for (UIWindow* child : room->m_children)
        if (child->m_id == UIChatRoomWnd::kClose)
            close = dynamic_cast<UIBitmapButton*>(child);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->m_x, room->m_width - 14);
    EXPECT_EQ(close->m_toolTip, "/q");
    const std::string over = close->m_bitmapNames[UIBitmapButton::OVER];
    EXPECT_NE(over.find("sys_close_on.bmp"), std::string::npos) << over;
    EXPECT_EQ(close->m_width, 12);
}

TEST_F(UIChatRoomWndTest, TheGripSizesIn32PixelSteps)
{
    struct Case
    {
        int w, h, ew, eh;
    };
    for (const Case& c : {Case{300, 100, 280, 120}, Case{311, 400, 280, 376}, Case{312, 152, 312, 152},
                          Case{600, 375, 504, 344}})
    {
        room->SendMsg(nullptr, 14, 7, c.w, c.h);
        EXPECT_EQ(room->m_width, c.ew) << c.w;
        EXPECT_EQ(room->m_height, c.eh) << c.h;
    }
    // At 504 the member list takes 100 pixels.
    EXPECT_EQ(room->MemberList()->m_width, 100);
}

TEST_F(UIChatRoomWndTest, LinesGoToTheRoomOrAsAWhisperToTheSelectedMember)
{
    Member("Tamsin", 0);
    Member("Bob", 1);
    Type("hello");
    ASSERT_EQ(mode.sent.size(), 1u);
    EXPECT_EQ(mode.sent[0].msg, 42);
    EXPECT_EQ(mode.sent[0].a, 50); // room talk
    EXPECT_EQ(mode.sent[0].pending, "hello");
    EXPECT_EQ(room->InputLine()->GetText(), "");

    Select("Bob");
    Type("psst");
    ASSERT_EQ(mode.sent.size(), 2u);
    EXPECT_EQ(mode.sent[1].msg, 11);
    EXPECT_EQ(mode.sent[1].name, "Bob");
    // The player's own name selected: room talk again.
    Select("Tamsin");
    Type("all of you");
    EXPECT_EQ(mode.sent.back().msg, 42);
    // Typed link tags are refused.
    Type("<ITEML>1</ITEML>");
    EXPECT_EQ(mode.sent.size(), 3u);
    room->SendMsg(nullptr, 6, UIChatRoomWnd::kClose);
    EXPECT_EQ(mode.sent.back().msg, 48);
}

// A navigation link goes out to the room as its code; once it is edited away, the line
// goes out as typed.
TEST_F(UIChatRoomWndTest, ALinkGoesOutAsItsCodeAndAnEditedAwayLinkLeavesNothingBehind)
{
    NaviLinkTyping typing;
    NaviLinkTyping::TypeLink(room->InputLine());
    room->SendMsg(nullptr, 6, UIChatRoomWnd::kSend);
    ASSERT_EQ(mode.sent.size(), 1u);
    EXPECT_EQ(mode.sent[0].pending, std::string("go ") + NaviLinkTyping::kLink);
    NaviLinkTyping::EditLinkAway(room->InputLine(), "fresh words");
    room->SendMsg(nullptr, 6, UIChatRoomWnd::kSend);
    ASSERT_EQ(mode.sent.size(), 2u);
    EXPECT_EQ(mode.sent[1].pending, "fresh words");
}

TEST_F(UIChatRoomWndTest, ShownLinesKeepTheSpeakersName)
{
    UIChatHisBox2* history = room->History();
    room->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>("Tom : hello"), 0x222222);
    EXPECT_EQ(history->m_lineTags.back(), "Tom");
    const std::string longName(24, 'n');
    room->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>((longName + " : hi").c_str()), 0x222222);
    EXPECT_EQ(history->m_lineTags.back(), "");
    // Lines wrap at width x 80 / 640 bytes: 35 at the smallest width.
    const size_t before = history->m_lines.size();
    std::string words;
    for (int i = 0; i < 12; ++i)
        words += "word ";
    room->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>(words.c_str()), 0x222222);
    EXPECT_EQ(history->m_lines.size() - before, 2u);
}

// Under the Arabic interface the lines are kept in their written order and only drawn
// from the right, so the speaker is still the name before the separator.
TEST_F(UIChatRoomWndTest, TheArabicInterfaceKeepsTheSpeakerBeforeTheSeparator)
{
    ScopedRestore<int> service{g_serviceType, 19};
    ScopedRestore<bool> arabic{g_windowMgr.m_arabicInterface, true};
    UIChatHisBox2* history = room->History();
    room->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>("Tom : hello"), 0x222222);
    EXPECT_EQ(history->m_lineTags.back(), "Tom");
    const std::string joined = "(Ria" + platform::AcpLiteral(")님이 입장 하였습니다.");
    room->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>(joined.c_str()), 0x808000);
    EXPECT_EQ(history->m_lineTags.back(), "Ria");
}

TEST_F(UIChatRoomWndTest, MembersShowInArrivalOrderUntilAChange)
{
    Member("Bob", 1);
    Member("Al", 1);
    EXPECT_EQ(room->MemberList()->m_lines, (std::vector<std::string>{"Bob", "Al"}));
    room->SendMsg(nullptr, 46, reinterpret_cast<intptr_t>("Al"), 0);
    EXPECT_EQ(room->MemberList()->m_lines, (std::vector<std::string>{"Al", "Bob"}));
    room->SendMsg(nullptr, 45, reinterpret_cast<intptr_t>("Nobody"));
    EXPECT_EQ(room->Members().size(), 2u);
    room->SendMsg(nullptr, 45, reinterpret_cast<intptr_t>("Bob"));
    EXPECT_EQ(room->MemberList()->m_lines, std::vector<std::string>{"Al"});
}

TEST_F(UIChatRoomWndTest, MembersOtherThanTheOwnerComeInWithTheButtonSound)
{
    // The sound lasts long enough to be still playing when the test looks.
    const std::vector<uint8_t> wave = testsupport::MakeWave(22050, 1, 22050 * 30);
    ScopedRestore<CShellHooks> hooks{g_shellHooks, g_shellHooks};
    g_shellHooks.files.load = [&wave](const std::string& name, std::string& bytes) {
        if (name != "data\\wav\\" + platform::AcpLiteral("버튼소리.wav"))
            return false;
        bytes.assign(wave.begin(), wave.end());
        return true;
    };
    ScopedRestore<SoundSettings> settings{g_soundSettings, SoundSettings{}};
    ASSERT_TRUE(CSoundMgr::CreateInstance());
    struct Sound
    {
        ~Sound() { CSoundMgr::DestroyInstance(); }
    } sound;
    Member("Tamsin", 0);
    EXPECT_EQ(TestAccess<platform::AudioDriver>::ActiveSampleCount(*g_soundMgr->Driver()), 0);
    Member("Bob", 1);
    EXPECT_EQ(TestAccess<platform::AudioDriver>::ActiveSampleCount(*g_soundMgr->Driver()), 1);
}

TEST_F(UIChatRoomWndTest, TheMemberMenuDependsOnTheRole)
{
    Member("Tamsin", 0);
    Member("Bob", 1);
    Select("Bob");
    room->SendMsg(nullptr, 49);
    EXPECT_EQ(Menu(), (std::vector<std::string>{"m127", "m128", "m129", "m358", "m126"}));
    room->SendMsg(nullptr, 48, 0); // kick
    EXPECT_EQ(mode.sent.back().msg, 47);
    EXPECT_EQ(mode.sent.back().name, "Bob");
    Select("Tamsin");
    room->SendMsg(nullptr, 49);
    EXPECT_EQ(Menu(), (std::vector<std::string>{"m129", "m126"}));
    // An ordinary member with nobody selected may only save the chat.
    room->SendMsg(nullptr, 46, reinterpret_cast<intptr_t>("Tamsin"), 1);
    Select("");
    room->SendMsg(nullptr, 49);
    EXPECT_EQ(Menu(), std::vector<std::string>{"m312"});
}

TEST_F(UIChatRoomWndTest, TheRoomSettingsShowTheRoomTheGameKeeps)
{
    CGameMode game;
    game.m_chatRoomTitle = "Tea";
    game.m_chatRoomPassword = "leaf";
    game.m_chatRoomValues = {0, 1, 12, 77};
    g_modeMgr.SetCurMode(&game, CModeMgr::MODE_GAME);
    UIWindowFactory::Register(WID_CHAT_ROOM_CHANGE,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIChatRoomChangeWnd; });
    struct Restore
    {
        ChatGameModeStub* mode;
        ~Restore()
        {
            g_windowMgr.DeleteWindow(WID_CHAT_ROOM_CHANGE);
            TestAccess<UIWindowFactory>::Remove(WID_CHAT_ROOM_CHANGE);
            g_modeMgr.SetCurMode(mode, CModeMgr::MODE_GAME);
        }
    } restore{&mode};

    // The owner, with nobody selected, opens the room settings from the member menu.
    Member("Tamsin", 0);
    Select("");
    room->SendMsg(nullptr, 49);
    ASSERT_EQ(Menu(), (std::vector<std::string>{"m126", "m312"}));
    room->SendMsg(nullptr, 48, 0);
    auto* settings = dynamic_cast<UIChatRoomChangeWnd*>(g_windowMgr.GetWindow(WID_CHAT_ROOM_CHANGE));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->TitleEdit()->GetText(), "Tea");
    EXPECT_EQ(settings->PasswordEdit()->GetText(), "leaf");
    EXPECT_EQ(settings->Limit(), 12);
    EXPECT_EQ(settings->RadioIndex(), 1); // type 0: closed by its password

    // A replay's room becomes the game's room, which the settings then show.
    const std::vector<uint8_t> state = room->GetReplayState();
    game.m_chatRoomTitle = "Elsewhere";
    ASSERT_TRUE(room->RestoreReplayState(state.data(), state.size()));
    EXPECT_EQ(game.m_chatRoomTitle, "Hall");
    EXPECT_EQ(game.m_chatRoomValues, (std::array<int32_t, 4>{0, 3, 20, 77}));
}

TEST_F(UIChatRoomWndTest, SavedChatsAreNewFilesNamedAfterTheCleanedTitle)
{
    ChatRoomInfo info;
    info.title = "a/b";
    room->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(&info));
    room->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>("Tom : hello"), 0x222222);
    g_windowMgr.SendMsg(7);
    g_windowMgr.SendMsg(7);
    EXPECT_TRUE(folder.Exists("Chat/a_b.txt"));
    EXPECT_TRUE(folder.Exists("Chat/a_b001.txt"));
    g_windowMgr.SendMsg(18);
    EXPECT_TRUE(folder.Exists("Report/Tamsin.txt"));
}

TEST_F(UIChatRoomWndTest, ReplayStateRoundTripsWithoutThePassword)
{
    Member("Tamsin", 0);
    Member("Bob", 1);
    const std::vector<uint8_t> state = room->GetReplayState();
    const std::string bytes(state.begin(), state.end());
    EXPECT_EQ(bytes.find("hunter2"), std::string::npos);

    room->SendMsg(nullptr, 43);
    ChatRoomInfo other;
    other.title = "Elsewhere";
    room->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(&other));
    ASSERT_TRUE(room->RestoreReplayState(state.data(), state.size()));
    EXPECT_EQ(room->Room().title, "Hall");
    EXPECT_EQ(room->Room().roomId, 77);
    EXPECT_EQ(room->Room().memberLimit, 20);
    EXPECT_EQ(room->Room().password, "");
    EXPECT_EQ(room->Members().at("Tamsin"), 0);
    EXPECT_EQ(room->Members().at("Bob"), 1);

    // Broken blocks change nothing: a wrong first tag, a record running past the end,
    // every cut short of the whole.
    room->SendMsg(nullptr, 43);
    std::vector<uint8_t> wrongTag = state;
    wrongTag[0] ^= 1;
    EXPECT_FALSE(room->RestoreReplayState(wrongTag.data(), wrongTag.size()));
    std::vector<uint8_t> tooLong = state;
    tooLong[6 + 2] = 0xFF; // the rectangle record claims more bytes than there are
    EXPECT_FALSE(room->RestoreReplayState(tooLong.data(), tooLong.size()));
    for (size_t cut = 0; cut + 1 < state.size(); ++cut)
    {
        room->SendMsg(nullptr, 43);
        if (!room->RestoreReplayState(state.data(), cut))
        {
            EXPECT_TRUE(room->Members().empty()) << cut;
        }
    }
    EXPECT_FALSE(room->RestoreReplayState(nullptr, 10));
}

} // namespace
