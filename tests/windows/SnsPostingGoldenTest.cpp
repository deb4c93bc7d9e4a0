// The social-posting window (282) as the running client draws it on a virtual X display
// at 1024 x 768 before any capture: the empty picture area, the comment box with its
// hashtag line and the count of the characters left, the notice, the capture and send
// buttons and the connect box, compared with a golden picture. Skipped where no virtual X
// server can be started.
#include "platform/text/CodePage.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/FrameBarArt.h"
#include "tests/support/GoldenMessageTable.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/events/EventWindows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr const char* kSnsReady = "sns_posting_golden_ready";

class SnsGoldenMode : public GoldenScreenMode
{
public:
    SnsGoldenMode() : GoldenScreenMode(kSnsReady) {}

protected:
    void Place() override
    {
        EventWindows::RegisterWindowClasses();
        if (UIWindow* w = g_windowMgr.MakeWindow(WID_CONNECT_TWITTER))
            w->SetShow(1);
    }
};

// Made-up texts of the title, the empty picture, the notice and the game's name.
std::map<int, std::string> SnsTexts()
{
    return {{2845, "Twitter"},
            {2961, "No picture"},
            {3038, "Velkaris"},
            {3039, "What you post can be seen by everyone. Leave out names and places you would keep to yourself."},
            {2954, "Whole screen"},
            {2955, "Part of the screen"},
            {2956, "Send"}};
}

DPakFixture SnsArt()
{
    DPakFixture pak;
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    uint32_t shade = 0;
    for (const char* button : {"btn_capture", "btn_capturePart", "btn_send"})
    {
        for (const char* state : {"_normal", "_over", "_press"})
            pak.Add(ui + "sns\\" + button + state + ".bmp", fixtures::FramedBmp(28, 22, 0xFFB8C8E0u - shade), 0);
        shade += 0x181000u;
    }
    pak.Add(ui + "sns\\ico_caution.bmp", fixtures::FramedBmp(14, 14, 0xFFF0C040u), 0);
    pak.Add(ui + "sns\\img_ruroze1.bmp", fixtures::FramedBmp(30, 40, 0xFFE8A0B0u), 0);
    pak.Add(ui + "sns\\img_ruroze2.bmp", fixtures::FramedBmp(24, 30, 0xFFA0C8E8u), 0);
    std::vector<uint32_t> chips(32 * 16, 0xFFD8DCE8u);
    pak.Add(ui + "colorchip.bmp", fixtures::Bmp24(32, 16, chips), 0);
    fixtures::AddFrameBarArt(pak);
    for (const char* state : {"", "_a", "_b"})
        pak.Add(ui + "basic_interface\\btn_close" + state + ".bmp", fixtures::FramedBmp(14, 14, 0xFFB0C0D0u), 0);
    pak.Add(ui + "checkbox_1.bmp", fixtures::FramedBmp(12, 12, 0xFF4070C0u), 0);
    pak.Add(ui + "checkbox_0.bmp", fixtures::FramedBmp(12, 12, 0xFFFFFFFFu), 0);
    pak.Add(fixtures::kMessageTableName, fixtures::MessageTableText(SnsTexts()), 0);
    return pak;
}

std::string SnsGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(SnsPostingGolden, ThePostingWindowBeforeACaptureMatchesTheGoldenPicture)
{
    DPakFixture pak = SnsArt();
    ExpectClientScreensMatchGoldens(1024, 768, pak, []() -> CMode* { return new SnsGoldenMode; }, kSnsReady,
                                    {SnsGolden("sns_posting.png")});
}
