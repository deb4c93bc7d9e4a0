// The NPC conversation windows and two prompts as the running client draws them on a
// virtual X display at 800 x 600 with the sample data's pictures and texts, each compared
// with a golden picture: the guide's talk window with its line and the next button; the
// talk after next with the guide's menu under it, a line chosen; the trade request with
// the requester's identity line; and the quit menu.
// Skipped where no virtual X server can be started.
#include "tools/localserver/LocalServers.h"
#include "tests/tools/SampleArchive.h"
#include "tools/sampledata/SampleData.h"

#include "controls/lists/UIListBox.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/npc/UIChooseWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace
{

constexpr const char* kNpcTalkReady = "npc_talk_golden_ready";

// Sends a window of the list a message with a text, as the packet handlers do.
void SendText(int id, int msg, const char* text, intptr_t b = 0)
{
    if (UIWindow* w = g_windowMgr.GetWindow(id))
        w->SendMsg(nullptr, msg, reinterpret_cast<intptr_t>(text), b);
}

class NpcTalkGoldenMode : public GoldenScreenMode
{
public:
    NpcTalkGoldenMode() : GoldenScreenMode(kNpcTalkReady, 4) {}

protected:
    // The guide's first line and its next button (0x00B4, then 0x00B5).
    void Place() override
    {
        g_windowMgr.MakeWindow(WID_SAY_DIALOG);
        SendText(WID_SAY_DIALOG, 26, LocalServers::kGuideText, LocalServers::kGuideId);
        if (UIWindow* say = g_windowMgr.GetWindow(WID_SAY_DIALOG))
            say->SendMsg(nullptr, 25);
        ShowOnly({WID_SAY_DIALOG});
    }

    void PlaceScene(int scene) override
    {
        if (scene == 1)
        {
            // After next: a second line, then the menu (0x00B7) with its third entry
            // chosen; the talk window's button goes while the menu is up.
            g_windowMgr.MakeWindow(WID_SAY_DIALOG);
            SendText(WID_SAY_DIALOG, 26, LocalServers::kGuideText, LocalServers::kGuideId);
            SendText(WID_SAY_DIALOG, 26, LocalServers::kGuideAsks[2], LocalServers::kGuideId);
            g_windowMgr.MakeWindow(WID_CHOOSE);
            std::string menu = LocalServers::kGuideMenu;
            for (char* piece = std::strtok(menu.data(), ":"); piece; piece = std::strtok(nullptr, ":"))
                SendText(WID_CHOOSE, 27, piece);
            if (auto* choose = dynamic_cast<UIChooseWnd*>(g_windowMgr.GetWindow(WID_CHOOSE)))
            {
                choose->SendMsg(nullptr, 28, LocalServers::kGuideId);
                if (choose->m_list)
                    choose->m_list->m_selected = 2;
            }
            ShowOnly({WID_SAY_DIALOG, WID_CHOOSE});
            return;
        }
        if (scene == 2)
        {
            // A trade request from a partner of id 150042 at level 47 (0x01F4).
            g_windowMgr.MakeWindow(WID_EXCHANGE_ACCEPT);
            if (UIWindow* prompt = g_windowMgr.GetWindow(WID_EXCHANGE_ACCEPT))
                prompt->SendMsg(nullptr, 50, reinterpret_cast<intptr_t>("Wren"), 150042, 47);
            ShowOnly({WID_EXCHANGE_ACCEPT});
            return;
        }
        g_windowMgr.MakeWindow(WID_QUIT);
        ShowOnly({WID_QUIT});
    }

private:
    // Every window the start made other than these is hidden.
    static void ShowOnly(std::initializer_list<int> ids)
    {
        for (UIWindow* w : g_windowMgr.m_windowList)
            w->SetShow(std::find(ids.begin(), ids.end(), w->m_id) != ids.end() ? 1 : 0);
    }
};

std::string NpcTalkGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(NpcTalkGolden, TalkMenuTradePromptAndQuitMenuMatchTheGoldenPictures)
{
    DPakFixture pak;
    for (const SampleData::File& file : SampleArchive::Files())
        pak.Add(file.name, file.bytes, 0);
    ExpectClientScreensMatchGoldens(800, 600, pak, []() -> CMode* { return new NpcTalkGoldenMode; }, kNpcTalkReady,
                                    {NpcTalkGolden("npc_talk.png"), NpcTalkGolden("npc_menu.png"),
                                     NpcTalkGolden("trade_prompt.png"), NpcTalkGolden("quit_menu.png")});
}
