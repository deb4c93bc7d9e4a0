// Small dialog and notice packets: the text input, books, the token dialog, request
// results, coloured lines over actors, the status window's names and the on/off notice.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/WindowSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NpcWindows.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingActor.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using NoticeLog = std::vector<std::string>;

class NpcNoticePacketsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texts.loaded);
        NumberedMsgStrings::TakeLines();
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }

    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    ScopedRestore<WindowSessionValues> session{g_windowSession, WindowSessionValues()};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data};
    NpcWindows windows{100, 106, 351, 11};
};

// The same packets with a map server that keeps the requests the client sends.
class NpcNoticeRequests : public NpcNoticePacketsTest
{
protected:
    RequestCapture requests;
};

} // namespace

TEST_F(NpcNoticePacketsTest, TheTextInputNeedsItsNpcInViewUnlessTheIdIsZero)
{
    Run(PacketWriter(0x01D4).U32(4001).Done());
    EXPECT_FALSE(g_windowMgr.GetWindow(100));
    Run(PacketWriter(0x01D4).U32(0).Done());
    EXPECT_EQ(windows.Of(100), (NoticeLog{"28(0,0)"}));
}

TEST_F(NpcNoticePacketsTest, ABookOpensOnlyWhenItsFileIsThere)
{
    // The missing book's line: the Korean service's own words, and English elsewhere.
    {
        ScopedRestore<int> korean{g_serviceType, 0};
        Run(PacketWriter(0x0294).U32(15).U32(3).Done());
    }
    {
        ScopedRestore<int> english{g_serviceType, 1};
        Run(PacketWriter(0x0294).U32(15).U32(3).Done());
    }
    EXPECT_FALSE(g_windowMgr.GetWindow(106));
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (NoticeLog{"\xC3\xA5\xC0\xCC \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9",
                                                       "There is no such book."}));
    ASSERT_TRUE(map.data.Write("data\\book\\15.txt", "Chapter one"));
    Run(PacketWriter(0x0294).U32(15).U32(3).Done());
    ASSERT_EQ(windows.Of(106).size(), 1u);
    EXPECT_EQ(windows.Of(106)[0].substr(0, 3), "94(");

    // The service that keeps its data per language finds its books in the language's folder.
    g_windowMgr.DeleteWindow(106);
    windows.Clear();
    CLanguage language;
    ScopedRestore<CLanguage*> current{g_language, &language};
    ScopedRestore<int> perLanguage{g_serviceType, 10};
    Run(PacketWriter(0x0294).U32(15).U32(3).Done());
    EXPECT_FALSE(g_windowMgr.GetWindow(106)) << "the book outside the language's folder";
    ASSERT_TRUE(map.data.Write("data\\" + language.GetLanguageFolder() + "book\\15.txt", "Chapter one"));
    Run(PacketWriter(0x0294).U32(15).U32(3).Done());
    EXPECT_EQ(windows.Of(106).size(), 1u);

    // A service with localized data finds the book in the language's folder as the book
    // window reads it there, so the book opens and no line says there is none.
    g_windowMgr.DeleteWindow(106);
    windows.Clear();
    NumberedMsgStrings::TakeLines();
    ScopedRestore<int> localized{g_serviceType, 1};
    ASSERT_TRUE(map.data.Write("data\\" + language.GetLanguageFolder() + "book\\16.txt", "Chapter two"));
    Run(PacketWriter(0x0294).U32(16).U32(1).Done());
    ASSERT_EQ(windows.Of(106).size(), 1u);
    EXPECT_EQ(windows.Of(106)[0].substr(0, 3), "94(");
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), NoticeLog{});
}

TEST_F(NpcNoticePacketsTest, TheTokenDialogSkipsEmptyTokensAndStaysInItsPacket)
{
    const std::string text = "Welcome:traveller::rest";
    std::vector<uint8_t> bytes = PacketWriter(0x0BA7).LengthField().U32(77).Text(text, text.size()).Done();
    bytes.push_back(':'); // past the packet's length: not read
    bytes.push_back('x');
    Run(bytes);
    EXPECT_EQ(map.mode.m_npcDialogActive, 1);
    EXPECT_EQ(map.mode.m_npcDialogId, 77u);
    EXPECT_EQ(windows.Of(351),
              (NoticeLog{"170(2,0)", "75(0,0)", "27(Welcome,0)", "27(traveller,0)", "27(rest,0)", "114(0,0)"}));
}

TEST_F(NpcNoticePacketsTest, ResultsStatesAndColouredLines)
{
    for (int result : {0, 3, 7, 8})
        Run(PacketWriter(0x00DA).U8(static_cast<uint32_t>(result)).Done());
    Run(PacketWriter(0x02C9).U8(1).Done());
    Run(PacketWriter(0x02C9).U8(0).Done());
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (NoticeLog{"m67", "m434", "m1325", "m1326"}));
    EXPECT_EQ(g_windowSession.onOffState, 0);

    auto* speaker = new RecordingActor(6100);
    ASSERT_TRUE(map.mode.GetWorld()->AddActor(speaker));
    const std::string said(300, 'z');
    Run(PacketWriter(0x02C1).LengthField().U32(6100).U32(0x00FF00).Text(said, said.size()).Done());
    ASSERT_EQ(speaker->messages.size(), 1u);
    ASSERT_TRUE(speaker->messages[0].text.has_value());
    EXPECT_EQ(speaker->messages[0].text->text, std::string(255, 'z'));
    EXPECT_EQ(speaker->messages[0].text->colour, 0x00FF00u);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (NoticeLog{std::string(255, 'z')}));

    g_windowMgr.MakeWindow(11);
    Run(PacketWriter(0x021F).U32(1).U32(2).Text("Tamsin", 24).Text(std::string(24, 'v'), 24).U32(0).U32(5).Done());
    EXPECT_EQ(g_windowSession.statusNames.names[0], "Tamsin");
    EXPECT_EQ(g_windowSession.statusNames.names[1], std::string(24, 'v'));
    EXPECT_FALSE(g_windowSession.statusNames.hasDate);
    EXPECT_EQ(windows.Of(11), (NoticeLog{"35(0,0)"}));
}

TEST_F(NpcNoticePacketsTest, NewerDialogPacketsShorterThanTheirHeadOpenNothingAndTextsStayInTheirPacket)
{
    // A stated length below 8 cuts the NPC id: whatever bytes follow, no dialog opens.
    for (const uint16_t id : {0x0BA6, 0x0BA9, 0x0BA7})
        for (const uint32_t stated : {4u, 6u, 7u})
        {
            std::vector<uint8_t> bytes = PacketWriter(id).U16(stated).U32(77).Text("Hello", 5).Done();
            Run(bytes);
            EXPECT_EQ(map.mode.m_npcDialogActive, 0) << id << " " << stated;
            EXPECT_FALSE(g_windowMgr.GetWindow(351)) << id << " " << stated;
        }
    // A head alone is an empty text; bytes past the stated length are not read.
    Run(PacketWriter(0x0BA6).LengthField().U32(77).Done());
    std::vector<uint8_t> bytes = PacketWriter(0x0BA9).LengthField().U32(78).Text("Hi", 2).Done();
    bytes.push_back('x');
    Run(bytes);
    EXPECT_EQ(map.mode.m_npcDialogId, 78u);
    EXPECT_EQ(windows.Of(351), (NoticeLog{"170(0,0)", "26(,77)", "170(1,0)", "26(Hi,78)"}));
}

TEST_F(NpcNoticeRequests, ARefusedChatRoomJoinLetsThePlayerAskAgainAtOnce)
{
    testsupport::ManualClock clock(500000);
    ASSERT_TRUE(requests.connected);
    requests.Sent(map.mode);
    const std::vector<uint8_t> join = PacketWriter(0x00D9).U32(31).Text("", 8).Done();
    map.mode.SendMsg(45, 31, 0);
    EXPECT_EQ(requests.Sent(map.mode), RequestCapture::Bytes{join});
    // While the first request waits for its answer, a second is held back.
    map.mode.SendMsg(45, 31, 0);
    EXPECT_EQ(requests.Sent(map.mode), RequestCapture::Bytes{});
    // The server refuses the join (a wrong password): the player may try again at once.
    Run(PacketWriter(0x00DA).U8(1).Done());
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (NoticeLog{"m7"}));
    map.mode.SendMsg(45, 31, 0);
    EXPECT_EQ(requests.Sent(map.mode), RequestCapture::Bytes{join});
}
