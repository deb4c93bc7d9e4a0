// The macro detector window (285): its tries, timer, answers and the hooks the packets use.
#include "windows/events/UIMacroDetectorWnd.h"

#include "contents/CCaptchaPicture.h"
#include "controls/pictures/UICaptchaImage.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/WindowPacketHooks.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/time/Clock.h"
#include "resource/CResMgr.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/support/CompressedBytes.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MapClientConnection.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/events/EventWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class UIMacroDetectorWndTest : public UIManagerFixture
{
protected:
    UIMacroDetectorWndTest() : UIManagerFixture(800, 600), clock(100000)
    {
        g_language = &language;
        EventWindows::RegisterWindowClasses();
        EventWindows::InstallHooks();
    }
    ~UIMacroDetectorWndTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(EventWindows::RegisterWindowClasses);
    }
    UIMacroDetectorWnd* Open() { return dynamic_cast<UIMacroDetectorWnd*>(g_windowMgr.MakeWindow(WID_MACRO_DETECTOR)); }

    testsupport::ManualClock clock;
    CLanguage language;
    ScopedRestore<CLanguage*> savedLanguage{g_language, nullptr};
    ScopedRestore<WindowPacketHooks> hooks{g_windowPacketHooks, WindowPacketHooks()};
};

} // namespace

TEST(MacroDetectorParts, TheAnswerTheClockAndTheTimerBar)
{
    std::vector<uint8_t> expected(18, 0);
    expected[0] = 0x5C;
    expected[1] = 0x0A;
    expected[2] = 'q';
    expected[3] = '7';
    EXPECT_EQ(UIMacroDetectorWnd::AnswerPacket("q7"), expected);
    // Sixteen bytes fill the field without a terminator; more are cut.
    const std::vector<uint8_t> full = UIMacroDetectorWnd::AnswerPacket(std::string(20, 'z'));
    ASSERT_EQ(full.size(), 18u);
    EXPECT_EQ(full[17], 'z');

    EXPECT_EQ(UIMacroDetectorWnd::ClockText(75000), " 1 : 15");
    EXPECT_EQ(UIMacroDetectorWnd::ClockText(-20), " 0 :  0");

    const struct
    {
        int64_t remaining;
        uint32_t first;
        int width;
    } bars[] = {{30000, 60000, 110}, {60000, 60000, 220}, {90000, 60000, 220}, {0, 60000, 0}, {500, 0, 0}};
    for (const auto& b : bars)
        EXPECT_EQ(UIMacroDetectorWnd::TimerBarWidth(b.remaining, b.first), b.width) << b.remaining;
}

TEST_F(UIMacroDetectorWndTest, TriesComeThroughTheHookAndALaterTryShowsTheNoticeForThreeSeconds)
{
    UIMacroDetectorWnd* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(g_windowPacketHooks.setMacroTryState);
    g_windowPacketHooks.setMacroTryState(w, 3, 60000);
    EXPECT_EQ(w->ChancesLeft(), 3);
    EXPECT_EQ(w->Notice(), "");

    clock.Advance(10000);
    g_windowPacketHooks.setMacroTryState(w, 2, 30000);
    EXPECT_EQ(w->ChancesLeft(), 2);
    EXPECT_EQ(w->Notice(), FormatMsgText(MsgStr(2875), {"2"}));
    clock.Advance(3000);
    w->OnProcess();
    EXPECT_EQ(w->Notice(), FormatMsgText(MsgStr(2875), {"2"}));
    clock.Advance(1);
    w->OnProcess();
    EXPECT_EQ(w->Notice(), "");

    // Another window is left alone by the hook.
    ProbeWindow other(0, 0, 10, 10);
    g_windowPacketHooks.setMacroTryState(&other, 1, 1000);
    EXPECT_EQ(w->ChancesLeft(), 2);
}

TEST_F(UIMacroDetectorWndTest, AnAnswerGoesOnceAndNeverEmpty)
{
    LoopbackServer server;
    server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    ASSERT_TRUE(mapclient::Connect(server));
    UIMacroDetectorWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const auto answers = [&server] {
        std::vector<std::string> out;
        for (const LoopbackServer::Packet& p : server.Received())
            if (p.id == 0x0A5C && p.bytes.size() == 18)
                out.emplace_back(reinterpret_cast<const char*>(p.bytes.data() + 2));
        return out;
    };
    w->SendMsg(nullptr, 6, UIMacroDetectorWnd::kSendId); // empty: nothing
    w->AnswerField()->SetText("k3vx");
    w->SendMsg(nullptr, 6, UIMacroDetectorWnd::kSendId);
    w->SendMsg(nullptr, 6, UIMacroDetectorWnd::kSendId); // the same again: nothing
    w->AnswerField()->SetText("k3vy");
    w->SendMsg(nullptr, 6, UIMacroDetectorWnd::kSendId);
    ASSERT_TRUE(mapclient::PumpUntil([&] { return answers().size() >= 2; }));
    mapclient::PumpUntil([] { return false; }, 50);
    EXPECT_EQ(answers(), (std::vector<std::string>{"k3vx", "k3vy"}));
    mapclient::Close();
}

TEST_F(UIMacroDetectorWndTest, TheDetectorCannotBeDraggedAndItsFieldRefusesPastedText)
{
    UIMacroDetectorWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const int x = w->m_x, y = w->m_y;
    w->OnLBtnDown(5, 5);
    w->OnMouseMove(60, 60);
    w->OnLBtnUp(60, 60);
    EXPECT_EQ(w->m_x, x);
    EXPECT_EQ(w->m_y, y);
    EXPECT_EQ(w->m_x, (800 - 340) / 2);

    ASSERT_TRUE(platform::Clipboard::SetText("copied"));
    g_windowMgr.SetFocusEdit(w->AnswerField());
    language.Paste();
    EXPECT_EQ(language.GetInputText(), "");
    // Another field takes it, and so does everything once the window is gone.
    g_windowMgr.SetFocusEdit(nullptr);
    language.Paste();
    EXPECT_EQ(language.GetInputText(), "copied");
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    const std::string before = language.GetInputText();
    language.Paste();
    EXPECT_EQ(language.GetInputText(), before + "copied");
}

// The detector wears the frame's title bar and its plain button bar; the timer bar is
// measured against the first try's limit, so a shorter later try starts part-way down.
TEST_F(UIMacroDetectorWndTest, TheFrameBarsAndTheTimerBarAsDrawn)
{
    constexpr uint32_t kTitleTile = 0x7090C0, kButtonTile = 0x40A060, kNumberedTile = 0x102030;
    ScopedDataFolder data;
    const std::pair<const char*, uint32_t> art[] = {
        {"titlebar_left", kTitleTile},  {"titlebar_mid", kTitleTile},    {"titlebar_right", kTitleTile},
        {"btnbar_left", kButtonTile},   {"btnbar_mid", kButtonTile},     {"btnbar_right", kButtonTile},
        {"btnbar_left2", kNumberedTile}, {"btnbar_mid2", kNumberedTile}, {"btnbar_right2", kNumberedTile},
    };
    for (const auto& [name, colour] : art)
        ASSERT_TRUE(data.WriteUIPicture(std::string("basic_interface\\") + name + ".bmp", 8,
                                        std::string(name).find("title") == 0 ? 17 : 21, 0xFF000000u | colour));
    struct Unload
    {
        Unload() { CResMgr::GetInstance()->UnloadAll(); }
        ~Unload() { CResMgr::GetInstance()->UnloadAll(); }
    } unload;

    UIMacroDetectorWnd* w = Open();
    ASSERT_NE(w, nullptr);
    g_windowPacketHooks.setMacroTryState(w, 3, 60000);
    clock.Advance(5000);
    g_windowPacketHooks.setMacroTryState(w, 2, 30000);
    w->OnDraw();
    EXPECT_EQ(SurfacePixel(*w, w->m_width / 2, 1), kTitleTile);
    EXPECT_EQ(SurfacePixel(*w, w->m_width / 2, w->m_height - 1), kButtonTile);
    // No system icon in the title bar.
    EXPECT_EQ(SurfacePixel(*w, 5, 5), kTitleTile);
    EXPECT_EQ(SurfaceRun(*w, 110, 60, 280, 0xFF0000), 110);
    EXPECT_EQ(SurfaceRun(*w, 110, 170, 280, 0xC6C6C6), 110);
}

// The picture the transfer gave shows in the detector; a later transfer that gives none
// leaves the window without it rather than with the earlier one.
TEST_F(UIMacroDetectorWndTest, ThePictureShownIsTheLastTransfersOrNone)
{
    struct ResetPicture
    {
        ~ResetPicture() { g_macroDetectorPicture.Reset(); }
    } reset;
    UIMacroDetectorWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const std::vector<uint8_t> stream = fixtures::Compressed(
        fixtures::Bmp8(220, 90, fixtures::Noise(220 * 90), std::vector<uint32_t>(256, 0xFF406080u), 256));
    const uint8_t key[4] = {1, 2, 3, 4};
    g_macroDetectorPicture.Begin(CCaptchaPicture::MakeKey(key), static_cast<int>(stream.size()));
    for (size_t at = 0; at < stream.size(); at += CCaptchaPicture::kChunkSize)
        g_macroDetectorPicture.Append(stream.data() + at, std::min(CCaptchaPicture::kChunkSize, stream.size() - at));
    ASSERT_TRUE(g_macroDetectorPicture.Expand());
    w->OnProcess();
    EXPECT_EQ(w->Image()->m_picture.GetWidth(), 220);

    // What a transfer that expands to no picture leaves behind.
    g_macroDetectorPicture.Reset();
    w->OnProcess();
    EXPECT_EQ(w->Image()->m_picture.GetWidth(), 0);
}
