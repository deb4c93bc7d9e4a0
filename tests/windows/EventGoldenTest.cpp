// The event windows as the running client draws them on a virtual X display at 800 x 600,
// with generated art and a small message table, in three pictures of one client run: the
// roulette board at its place with its counters; the attendance window with the server's
// name, the day grid and the stamps of three days after today's check-in; the captcha
// register window listing the captcha pictures of the client folder with one picked, a
// captcha preview and the macro reporter with its list scrolled. Skipped where no virtual
// X server can be started.
#include "contents/CCaptchaPicture.h"
#include "contents/CRouletteData.h"
#include "contents/CRoulletteMgr.h"
#include "controls/lists/UIComboBoxDefWnd.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "data/attendance/CCheckAttendanceMgr.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "tests/support/CCheckAttendanceMgrAccess.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/FrameBarArt.h"
#include "tests/support/GoldenMessageTable.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/events/EventWindows.h"
#include "windows/events/UICaptchaRegisterWnd.h"
#include "windows/events/UICheckAttendanceWnd.h"
#include "windows/events/UIMacroReporterWnd.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace
{

constexpr const char* kEventReady = "event_golden_ready";
using Bytes = std::vector<uint8_t>;

// A picture painted in rectangles, for the boards and plates of the generated art.
struct EventCanvas
{
    EventCanvas(int w, int h, uint32_t fill) : width(w), height(h), argb(static_cast<size_t>(w * h), fill) {}
    void Rect(int x, int y, int w, int h, uint32_t colour)
    {
        for (int j = std::max(y, 0); j < std::min(y + h, height); ++j)
            for (int i = std::max(x, 0); i < std::min(x + w, width); ++i)
                argb[static_cast<size_t>(j * width + i)] = colour;
    }
    void Frame(int x, int y, int w, int h, uint32_t colour)
    {
        Rect(x, y, w, 1, colour);
        Rect(x, y + h - 1, w, 1, colour);
        Rect(x, y, 1, h, colour);
        Rect(x + w - 1, y, 1, h, colour);
    }
    Bytes Bmp() const { return fixtures::Bmp24(width, height, argb); }

    int width, height;
    std::vector<uint32_t> argb;
};

// A captcha picture of 8 bits a pixel: bars in the ink on a light ground.
Bytes CaptchaBmp(uint8_t phase)
{
    Bytes indexes(220 * 90, 0);
    for (int y = 20; y < 70; ++y)
        for (int x = 20; x < 200; ++x)
            if ((x / 12 + y / 25 + phase) % 3 == 0)
                indexes[static_cast<size_t>(y * 220 + x)] = 1;
    std::vector<uint32_t> palette(256, 0xFF000000u);
    palette[0] = 0xFFF0EEE4u;
    palette[1] = phase ? 0xFF7A2A2Au : 0xFF2A3A6Au;
    return fixtures::Bmp8(220, 90, indexes, palette, 256);
}

class EventGoldenMode : public GoldenScreenMode
{
public:
    EventGoldenMode() : GoldenScreenMode(kEventReady, 3) {}

protected:
    // The roulette at its own place, the counters the server gave.
    void Place() override
    {
        EventWindows::RegisterWindowClasses();
        g_rouletteData->m_counters = {7, 25, 3};
        g_roulletteMgr.SetStage(0);
        if (UIWindow* w = g_windowMgr.MakeWindow(WID_ROULLETTE))
            w->SetShow(1);
    }

    void PlaceScene(int scene) override
    {
        if (scene == 1)
            AttendanceScene();
        else
            CaptchaScene();
    }

private:
    // Three days attended, today's among them, in an event of a year gone by (so that no
    // days-left count depends on today). The client ends the manager with the session.
    static void AttendanceScene()
    {
        std::string script = "InsertCheckAttendanceConfig(20250301, 20250331)\n";
        for (int day = 1; day <= 20; ++day)
            script += "InsertCheckAttendanceReward(" + std::to_string(day) + ", '501', " +
                      std::to_string(day) + ")\n";
        script += "function main() return true, \"good\" end\n";
        CCheckAttendanceMgr::DestroyInstance();
        g_checkAttendanceMgr = new CCheckAttendanceMgr;
        TestAccess<CCheckAttendanceMgr>::LoadScript(*g_checkAttendanceMgr, script);
        g_sessionMgr.m_serverName = "Sampleton";
        if (UIWindow* w = g_windowMgr.MakeWindow(WID_CHECK_ATTENDANCE))
        {
            w->SendMsg(nullptr, UICheckAttendanceWnd::kStateMsg, 31);
            // The pointer rests in the middle of the screen: over the blank between the
            // status and days-left plates, where no reward's tooltip shows.
            w->Move(0, 60);
            w->SetShow(1);
        }
    }

    // The register window over two pictures of the client's captcha folder (the first
    // picked, the list dropped down), a preview beneath it and the reporter at its place
    // with twelve players listed and the list scrolled by two.
    static void CaptchaScene()
    {
        std::filesystem::create_directories("captcha");
        for (const auto& [name, phase] :
             {std::pair{"captcha/lantern.bmp", 0}, std::pair{"captcha/Meadow.BMP", 1}})
        {
            const Bytes picture = CaptchaBmp(static_cast<uint8_t>(phase));
            std::ofstream(name, std::ios::binary)
                .write(reinterpret_cast<const char*>(picture.data()),
                       static_cast<std::streamsize>(picture.size()));
        }
        std::ofstream("captcha/notes.txt") << "not a picture";
        if (auto* w = dynamic_cast<UICaptchaRegisterWnd*>(g_windowMgr.MakeWindow(WID_CAPTCHA_REGISTER)))
        {
            w->Move(20, 20);
            // The label names the client folder; a fixed one keeps the picture the same
            // wherever the test runs.
            w->FolderLabel()->SetTextEllipsis("C:\\Velkaris\\captcha\\");
            w->FileList()->SetCurSel(0);
            w->PickFile(w->FileList()->GetText());
            w->AnswerField()->SetText("Q7RX");
            w->FileList()->SendMsg(nullptr, 6, UIComboBoxDefWnd::kDropButtonId);
        }

        const Bytes picture = CaptchaBmp(1);
        uLongf size = compressBound(static_cast<uLong>(picture.size()));
        Bytes stream(size);
        compress(stream.data(), &size, picture.data(), static_cast<uLong>(picture.size()));
        stream.resize(size);
        const uint8_t key[4] = {1, 2, 3, 4};
        g_captchaPreviewPicture.Begin(CCaptchaPicture::MakeKey(key), static_cast<int>(stream.size()));
        for (size_t at = 0; at < stream.size(); at += CCaptchaPicture::kChunkSize)
            g_captchaPreviewPicture.Append(stream.data() + at,
                                           std::min(CCaptchaPicture::kChunkSize, stream.size() - at));
        g_captchaPreviewPicture.Expand();
        if (UIWindow* w = g_windowMgr.MakeWindow(WID_CAPTCHA_PREVIEW))
        {
            w->Move(55, 300);
            w->SetShow(1);
        }

        const char* names[] = {"Ostrel Vane", "Wenna_of_the_Long_Marsh_Road",
                               "Tamsk",       "Brannoch",
                               "Ilse Morrow", "Quillan",
                               "Dovetail",    "Sorrel Ashby",
                               "Petrus",      "Juniper Keel",
                               "Hollis",      "Marrow"};
        g_windowMgr.m_macroReportEntries.clear();
        for (int i = 0; i < 12; ++i)
            g_windowMgr.m_macroReportEntries.push_back({names[i], 110200 + i, static_cast<uint16_t>(i % 2)});
        if (UIWindow* w = g_windowMgr.MakeWindow(WID_MACRO_REPORTER))
            w->SendMsg(nullptr, 7, 2);
    }
};

// Made-up texts of the titles, counters, days and labels.
std::map<int, std::string> EventTexts()
{
    return {{2641, "Roulette"},
            {3045, "Close"},
            {3465, "Attendance on %s"},
            {3466, "%s.%s - %s.%s"},
            // The day label of each cell (the golden client draws Latin text only).
            {3467, "Day %d"},
            {3468, "Click today's day."},
            {3469, "Checked in for today."},
            {3470, "Days left"},
            {3471, "d"},
            {2887, "Player"},
            {2888, "Range"}};
}

// The roulette board under the title bar: the seven stages as stepped rows of cells (42
// in all), the prize plate on the left and the three counter boxes on the right.
Bytes RouletteBoard()
{
    constexpr int kTop = 17;
    EventCanvas c(640, 480, 0xFFF4ECDCu);
    for (int s = 0; s < 7; ++s)
    {
        c.Rect(150 + s * 36, 340 - s * 40 - kTop, (9 - s) * 36 + 4, 34, s % 2 ? 0xFFE8D6F0u : 0xFFDCE8F4u);
        for (int col = 0; col <= 8 - s; ++col)
            c.Frame((s + col) * 36 + 158, 344 - s * 40 - kTop, 28, 27, 0xFF9A8AB0u);
    }
    c.Rect(40, 120 - kTop, 200, 70, 0xFFE6DCF0u);
    for (int y : {120, 204, 288})
    {
        c.Rect(530, y - kTop, 90, 40, 0xFFE6DCF0u);
        c.Rect(572, y + 12 - kTop, 32, 16, 0xFFFFFFFFu);
    }
    c.Frame(0, 0, 640, 480, 0xFF4A3A5Au);
    return c.Bmp();
}

// The attendance background: title and period bands, the twenty day cells, the status
// and days-left plates.
Bytes AttendanceBackground()
{
    EventCanvas c(488, 413, 0xFFFFF8EEu);
    c.Rect(0, 0, 488, 30, 0xFF5A6AA4u);
    c.Rect(20, 34, 448, 48, 0xFFEFE6F6u);
    for (int slot = 0; slot < 20; ++slot)
    {
        const int x = 26 + 62 * (slot % 5);
        const int y = 95 + 64 * (slot / 5);
        c.Rect(x, y, 58, 60, 0xFFFFFFFFu);
        c.Frame(x, y, 58, 60, 0xFFC8B49Au);
    }
    c.Rect(343, 95, 112, 77, 0xFFF0E4FAu);
    c.Rect(345, 280, 109, 60, 0xFFB4B48Au);
    c.Frame(0, 0, 488, 413, 0xFF4A3A5Au);
    return c.Bmp();
}

// A stamp: a ring, filled for today's.
Bytes Stamp(uint32_t colour, bool filled)
{
    constexpr int kSize = 58;
    std::vector<uint32_t> argb(kSize * kSize, 0);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const int d = (x - kSize / 2) * (x - kSize / 2) + (y - kSize / 2) * (y - kSize / 2);
            if (d <= 26 * 26 && (d >= 21 * 21 || filled))
                argb[static_cast<size_t>(y * kSize + x)] =
                    d < 21 * 21 ? (colour & 0x00FFFFFFu) | 0x80000000u : colour;
        }
    return fixtures::Tga(kSize, kSize, 32, argb);
}

DPakFixture EventArt()
{
    DPakFixture pak;
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    std::vector<uint32_t> chips(32 * 16, 0xFFE8ECF0u);
    pak.Add(ui + "colorchip.bmp", fixtures::Bmp24(32, 16, chips), 0);
    fixtures::AddFrameBarArt(pak);
    const std::string basic = ui + "basic_interface\\";
    for (const char* part : {"btnbar_left1", "btnbar_right1"})
        pak.Add(basic + part + ".bmp", fixtures::FramedBmp(8, 21, 0xFFC0C8D0u, 0xFF8090A0u), 0);
    pak.Add(basic + "btnbar_mid1.bmp", fixtures::FramedBmp(16, 21, 0xFFC0C8D0u, 0xFFC0C8D0u), 0);
    for (const char* button : {"sys_base_off", "sys_base_on", "sys_close_off", "sys_close_on"})
        pak.Add(basic + button + ".bmp", fixtures::FramedBmp(11, 11, 0xFFE0C040u, 0xFF506880u), 0);
    for (const char* state : {"txtbox_btn_a", "txtbox_btn_b", "txtbox_btn_c"})
        pak.Add(basic + state + ".bmp", fixtures::FramedBmp(16, 18, 0xFFB8C8DCu), 0);
    pak.Add(basic + "que_close_on.bmp", fixtures::FramedBmp(11, 11, 0xFFE08A7Au), 0);
    pak.Add(basic + "que_close_off.bmp", fixtures::FramedBmp(11, 11, 0xFFC04A3Au), 0);
    for (const char* state : {"", "_a", "_b", "_c", "_dis"})
        pak.Add(ui + "btn_ok" + state + ".bmp",
                fixtures::FramedBmp(42, 20, *state ? 0xFFB8C8DCu : 0xFFD0DCE8u), 0);
    pak.Add(ui + "btn_q_active.bmp", fixtures::FramedBmp(42, 20, 0xFFD8DCE4u), 0);
    pak.Add(ui + "btn_q_active_a.bmp", fixtures::FramedBmp(42, 20, 0xFF8AB4E0u), 0);

    const std::string roulette = basic + "roullette\\";
    pak.Add(roulette + "roulletteBG.bmp", RouletteBoard(), 0);
    for (const char* name : {"StartRoullette_a", "StartRoullette_b"})
        pak.Add(roulette + name + ".bmp", fixtures::FramedBmp(99, 40, 0xFFE0A040u), 0);
    for (const char* name : {"GetWinPrize_a", "GetWinPrize_b"})
        pak.Add(roulette + name + ".bmp", fixtures::FramedBmp(99, 40, 0xFF60B070u), 0);
    pak.Add(roulette + "stageArrow.bmp", fixtures::FramedBmp(24, 26, 0xFFE04A3Au), 0);

    const std::string attendance = ui + "check_attendance\\";
    pak.Add(attendance + "attendance_bg.bmp", AttendanceBackground(), 0);
    pak.Add(attendance + "bt_ok_normal.bmp", fixtures::FramedBmp(148, 26, 0xFFD8C8E8u), 0);
    pak.Add(attendance + "bt_ok_press.bmp", fixtures::FramedBmp(148, 26, 0xFFB8A8C8u), 0);
    for (const char* name : {"bt_slot_a", "bt_slot_b", "bt_slot_press"})
        pak.Add(attendance + name + ".bmp", fixtures::FramedBmp(58, 60, 0xFFFFE08Au, 0xFFE04A3Au), 0);
    pak.Add(attendance + "bt_slot_off.tga", Stamp(0xFF3A6AC0u, false), 0);
    pak.Add(attendance + "bt_slot_complete.tga", Stamp(0xFFD03A3Au, true), 0);
    pak.Add(fixtures::kMessageTableName, fixtures::MessageTableText(EventTexts()), 0);
    return pak;
}

std::string EventGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(EventGolden, TheRouletteAttendanceCaptchaAndReporterWindowsMatchTheGoldenPictures)
{
    DPakFixture pak = EventArt();
    ExpectClientScreensMatchGoldens(800, 600, pak, []() -> CMode* { return new EventGoldenMode; },
                                    kEventReady,
                                    {EventGolden("event_roulette.png"), EventGolden("event_attendance.png"),
                                     EventGolden("event_captcha_reporter.png")});
}
