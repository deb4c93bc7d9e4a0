// The guild's emblem changed by its master on the sample world: the client on the sample
// data against the local servers and web service, on the sample map, opens the guild
// window; a click on its emblem button lists the 24 x 24 picture of the client's emblem
// folder, a click on the listed name uploads it to the web service, the map server is
// told the new version and tells it back, the client downloads that version and the
// guild window shows the new picture where the old one was.
//
// Run by its own test entry (sample_emblem), not by tools_tests.
#include "tests/tools/SampleClientRun.h"
#include "tools/localserver/SampleEmblem.h"
#include "tools/localserver/SampleGuild.h"
#include "tools/sampledata/SampleGuildArt.h"

#include "controls/buttons/UIBitmapButton.h"
#include "data/social/CGuildInfo.h"
#include "data/social/CGuildMgr.h"
#include "platform/gfx/NMemoryPresentTarget.h"
#include "platform/gfx/NPngFile.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowMessages.h"
#include "resource/CResMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIComboBoxWnd.h"
#include "windows/guild/UIGuildInfoManageWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace
{

// Frames on the map before the guild window is opened, so that the guild's state is in.
constexpr int kEmblemSettleFrames = 30;
// Frames a step may wait for what it waits for: generous, counted in frames, never in time.
constexpr int kEmblemStepFrames = 3000;
// Where the guild information tab draws the emblem, from its corner.
constexpr int kEmblemAtX = 300, kEmblemAtY = 65;
// The lantern's yellow and the sample guild's first emblem's gold, and how close a
// pixel of the frame must be to count as one of them.
constexpr uint32_t kEmblemLanternYellow = 0xF0C020, kEmblemOldGold = 0xC0A040;
constexpr int kEmblemColourSlack = 24;

bool EmblemNear(uint32_t pixel, uint32_t rgb)
{
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(rgb >> shift & 0xFF)) > kEmblemColourSlack)
            return false;
    return true;
}

// Pixels of the last frame in a rectangle near a colour.
int EmblemFramePixels(int x, int y, int w, int h, uint32_t rgb)
{
    const platform::NMemoryPresentTarget* screen = HeadlessFrame();
    if (!screen)
        return 0;
    const int fw = screen->FrameWidth(), fh = screen->FrameHeight();
    int count = 0;
    for (int py = std::max(y, 0); py < std::min(y + h, fh); ++py)
        for (int px = std::max(x, 0); px < std::min(x + w, fw); ++px)
            count += EmblemNear(screen->Frame()[static_cast<size_t>(py * fw + px)], rgb) ? 1 : 0;
    return count;
}

// A click as the platform layer posts a hand's: the move, the press, and the release a
// frame later.
void EmblemPressAt(int x, int y)
{
    auto& queue = platform::MessageQueue::Instance();
    queue.Post(platform::WindowMsg{platform::WM_MOUSEMOVE, 0, 0, x, y});
    queue.Post(platform::WindowMsg{platform::WM_LBUTTONDOWN, 1, 0, x, y});
}

void EmblemReleaseAt(int x, int y)
{
    platform::MessageQueue::Instance().Post(platform::WindowMsg{platform::WM_LBUTTONUP, 0, 0, x, y});
}

// The steps of the child, one a few frames; each writes what it saw into emblem.txt.
class EmblemWalk
{
public:
    explicit EmblemWalk(std::string folder) : m_folder(std::move(folder)) {}

    // True once the walk ends (done or given up).
    bool Frame()
    {
        ++m_frames;
        if (g_windowMgr.IsModalLoopRunning())
        {
            Note("a message box came up");
            SampleRunPress(platform::VK_RETURN);
            return false;
        }
        if (m_frames < kEmblemSettleFrames)
            return false;
        if (m_frames - m_stepStart > kEmblemStepFrames)
        {
            Note("step " + std::to_string(m_step) + " not reached");
            return true;
        }
        switch (m_step)
        {
        case 0:
            // The guild the player leads is known: its window is opened.
            if (g_guildInfo.guildId != static_cast<int>(SampleGuild::kGuildId) || !g_guildInfo.playerIsMaster)
                return false;
            Note("old version " + std::to_string(g_guildMgr.GetEmblemVersion(g_guildInfo.guildId)));
            g_windowMgr.MakeWindow(WID_GUILD);
            return Next();
        case 1:
        {
            // The information tab with the master's emblem button and the old emblem
            // drawn: its button pressed.
            auto* info = dynamic_cast<UIGuildInfoManageWnd*>(g_windowMgr.GetWindow(WID_GUILD_INFO_MANAGE));
            if (!info || !info->EmblemButton() || info->EmblemButton()->m_x < 0 || !EmblemShown(kEmblemOldGold))
                return false;
            Shot("before");
            int bx = 0, by = 0;
            info->EmblemButton()->GetAbsolutePos(&bx, &by);
            m_x = bx + info->EmblemButton()->m_width / 2;
            m_y = by + info->EmblemButton()->m_height / 2;
            EmblemPressAt(m_x, m_y);
            return Next();
        }
        case 2:
            EmblemReleaseAt(m_x, m_y);
            return Next();
        case 3:
        {
            // The list of the emblem folder's pictures: its first line chosen.
            auto* combo = dynamic_cast<UIComboBoxWnd*>(g_windowMgr.GetWindow(WID_COMBO_BOX));
            if (!combo || !combo->m_list || combo->m_list->m_lines.empty())
                return false;
            for (const std::string& line : combo->m_list->m_lines)
                Note("listed " + line);
            Shot("list");
            int cx = 0, cy = 0;
            combo->GetAbsolutePos(&cx, &cy);
            m_x = cx + 20;
            m_y = cy + 8;
            EmblemPressAt(m_x, m_y);
            return Next();
        }
        case 4:
            EmblemReleaseAt(m_x, m_y);
            return Next();
        case 5:
        {
            // The new version is the guild's, downloaded and drawn in the window.
            const int version = g_guildMgr.GetEmblemVersion(static_cast<int>(SampleGuild::kGuildId));
            if (version <= SampleEmblem::kVersion || !EmblemShown(kEmblemLanternYellow))
                return false;
            Note("new version " + std::to_string(version));
            Note("old gold pixels " + std::to_string(EmblemPixels(kEmblemOldGold)));
            Shot("after");
            Note("done");
            return true;
        }
        default:
            return true;
        }
    }

private:
    bool Next()
    {
        ++m_step;
        m_stepStart = m_frames;
        return false;
    }

    void Note(const std::string& line) const { std::ofstream(m_folder + "/emblem.txt", std::ios::app) << line << "\n"; }

    // Pixels of the colour where the information tab draws the emblem.
    static int EmblemPixels(uint32_t rgb)
    {
        const UIWindow* info = g_windowMgr.GetWindow(WID_GUILD_INFO_MANAGE);
        if (!info)
            return 0;
        int x = 0, y = 0;
        info->GetAbsolutePos(&x, &y);
        return EmblemFramePixels(x + kEmblemAtX, y + kEmblemAtY, UIGuildInfoManageWnd::kEmblemSide,
                           UIGuildInfoManageWnd::kEmblemSide, rgb);
    }

    // Shown: a good part of the picture's 24 x 24 in its colour.
    static bool EmblemShown(uint32_t rgb) { return EmblemPixels(rgb) >= 40; }

    void Shot(const std::string& name) const
    {
        const platform::NMemoryPresentTarget* screen = HeadlessFrame();
        const char* shots = std::getenv("VELKARIS_SAMPLE_EMBLEM_SHOTS");
        if (screen && shots)
            platform::NPngFile::Save(std::string(shots) + "/" + name + ".png", screen->Frame(),
                                     screen->FrameWidth(), screen->FrameHeight());
    }

    std::string m_folder;
    int m_frames = 0;
    int m_step = 0;
    int m_stepStart = 0;
    int m_x = 0, m_y = 0;
};

TEST(SampleEmblemChild, RunsTheClientWhenTheEmblemTestStartsIt)
{
    if (!SampleClientRun::ChildFolder())
        GTEST_SKIP() << "started by the emblem test only";
    static EmblemWalk* walk = new EmblemWalk(SampleClientRun::ChildFolder());
    SampleClientRun::ChildMain([](CGameMode&) { return walk->Frame(); });
}

TEST(SampleEmblem, TheMasterUploadsThePictureOfTheEmblemFolderAndTheGuildWindowShowsIt)
{
    SampleClientRun run;
    ASSERT_EQ(run.Error(), "");
    // The pictures stay beside the test program for the log.
    const std::filesystem::path shots = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "sample_emblem";
    std::error_code ec;
    std::filesystem::remove_all(shots, ec);
    std::filesystem::create_directories(shots);
    setenv("VELKARIS_SAMPLE_EMBLEM_SHOTS", shots.c_str(), 1);
    ASSERT_TRUE(run.Start("SampleEmblemChild.*"));
    int status = 0;
    const bool ended = run.Wait(600, status);
    const std::string steps = run.Read("emblem.txt");
    const std::string requests = run.Requests();
    ASSERT_TRUE(ended) << "the client did not end; its steps:\n" << steps;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the client ended with status " << status;
    const std::string file = std::filesystem::path(SampleGuildArt::kEmblemToUpload).filename().string();
    EXPECT_NE(steps.find("old version " + std::to_string(SampleEmblem::kVersion) + "\n"), std::string::npos)
        << steps;
    EXPECT_NE(steps.find("listed " + file + "\n"), std::string::npos) << steps;
    const std::string version = std::to_string(SampleEmblem::kVersion + 1);
    EXPECT_NE(steps.find("new version " + version + "\n"), std::string::npos) << steps;
    EXPECT_NE(steps.find("old gold pixels 0\n"), std::string::npos) << steps;
    EXPECT_NE(steps.find("done\n"), std::string::npos) << steps << "pictures in " << shots.string();
    EXPECT_EQ(steps.find("message box"), std::string::npos) << steps << run.Read("boxes.txt");
    // The picture went to the web service and its version to the map server, and the
    // new version was downloaded from the service.
    EXPECT_NE(requests.find("web: /emblem/upload"), std::string::npos) << requests;
    EXPECT_NE(requests.find("map: emblem of guild " + std::to_string(SampleGuild::kGuildId) + " version " + version),
              std::string::npos)
        << requests;
    EXPECT_NE(requests.find("web: /emblem/download"), std::string::npos) << requests;
    const std::string store = run.Read("webservice.json");
    const std::vector<uint8_t> lantern = SampleGuildArt::EmblemToUpload();
    static const char* const kHex = "0123456789abcdef";
    std::string hex;
    for (const uint8_t b : lantern)
        hex += std::string{kHex[b >> 4], kHex[b & 15]};
    EXPECT_NE(store.find(hex), std::string::npos) << "the web service does not hold the uploaded picture";
}

} // namespace
