// The map server's answer to an airship flight or a free-pass purchase, as the open airship
// window and the chat show it.
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/buttons/UIBmpTextButton2.h"
#include "game/packets/CPacketDispatch.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/navigation/UIPrivateAirplaneWnd.h"
#include "windows/navigation/WorldMapWindows.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using AirshipChatLines = std::vector<std::pair<std::string, uint32_t>>;

class AirshipAnswerPackets : public testing::Test
{
protected:
    AirshipAnswerPackets()
    {
        WorldMapWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        g_windowMgr.SetScreenSize(800, 600);
        RecordingChatWnd::s_lines.clear();
    }
    ~AirshipAnswerPackets() override
    {
        g_windowMgr.DeleteWindow(WID_PRIVATE_AIRPLANE);
        g_windowMgr.ProcessInput();
        UnregisterWorldMapWindows();
        TestAccess<CModeMgr>::Reset(g_modeMgr);
    }
    void SetUp() override { ASSERT_TRUE(texts.loaded); }

    void Answer(int result)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(PacketWriter(0x0A4A).U32(static_cast<uint32_t>(result)).Done())));
    }
    static AirshipChatLines TakeLines()
    {
        AirshipChatLines lines = RecordingChatWnd::s_lines;
        RecordingChatWnd::s_lines.clear();
        return lines;
    }
    static std::vector<bool> Disabled(const UIPrivateAirplaneWnd& airship)
    {
        std::vector<bool> disabled;
        for (const UIBmpTextButton2* button : airship.PayButtons())
            disabled.push_back(button->m_disabled);
        return disabled;
    }

    GameModeOnMap map{std::vector<std::string>(4, "....")};
    NumberedMsgStrings texts{map.data};
};

} // namespace

// Results 1 to 6 become the window's notice; 6 (the free pass bought) and 7 (the free pass
// in use) are also said in the chat in red, and 6 retitles the free-pass button. The
// buttons stay as they were.
TEST_F(AirshipAnswerPackets, TheAnswerBecomesTheNoticeOfTheOpenWindow)
{
    Answer(2);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_PRIVATE_AIRPLANE), nullptr) << "nothing opens the window";
    EXPECT_EQ(TakeLines(), AirshipChatLines{});

    auto* airship = dynamic_cast<UIPrivateAirplaneWnd*>(g_windowMgr.MakeWindow(WID_PRIVATE_AIRPLANE));
    ASSERT_NE(airship, nullptr);
    const std::vector<bool> buttons = Disabled(*airship);
    const struct
    {
        int result;
        const char* notice;
    } notices[] = {{1, "m2825"}, {2, "m3333"}, {3, "m3332"}, {4, "m3331"}, {5, "m3352"}};
    for (const auto& n : notices)
    {
        Answer(n.result);
        EXPECT_EQ(airship->Notice(), n.notice) << n.result;
    }
    EXPECT_EQ(TakeLines(), AirshipChatLines{});

    Answer(6);
    EXPECT_EQ(airship->Notice(), "m3606");
    EXPECT_EQ(TakeLines(), (AirshipChatLines{{"m3606", 0x0000FF}}));
    EXPECT_EQ(airship->PayButtons().back()->m_toolTip, "m3612");

    Answer(7);
    EXPECT_EQ(airship->Notice(), "m3606") << "the free pass in use is said in the chat only";
    EXPECT_EQ(TakeLines(), (AirshipChatLines{{"m3607", 0x0000FF}}));

    for (int other : {0, 8, -1})
        Answer(other);
    EXPECT_EQ(airship->Notice(), "m3606");
    EXPECT_EQ(TakeLines(), AirshipChatLines{});
    EXPECT_EQ(Disabled(*airship), buttons);
}
