// The quest window in its large layout at (104, 82) with the category combo on "<ALL>",
// nine rows of quests and the first quest in the detail pane, the same window in its small
// layout (312 x 459) with five rows, and the private airship window, as the running client
// draws them on a virtual X display at 1024 x 768 with the sample data's pictures, each
// compared with a golden picture. Skipped where no virtual X server can be started.
#include "tests/tools/SampleArchive.h"
#include "tools/sampledata/SampleData.h"

#include "data/quest/CRenewQuestMgr.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/quests/UIRenewQuestWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace
{

constexpr const char* kQuestWindowsReady = "quest_windows_golden_ready";

// Twelve quests of every category, three of them put aside, and two recommended ones.
void FillQuestJournal()
{
    const char* icons[] = {"ico_mq.bmp", "ico_ep.bmp", "ico_dq.bmp", "ico_lq.bmp",
                           "ico_jq.bmp", "ico_gq.bmp", "ico_ev.bmp", ""};
    const char* titles[] = {"Reed Harvest", "Lantern Oil",  "Salt Road",   "Moth Count",  "Bell Tower",  "Old Ferry",
                            "Night Watch",  "Willow Bark",  "Stone Count", "Pond Survey", "Ember Watch", "Loom Thread"};
    for (int i = 0; i < 12; ++i)
    {
        ONGOING_QUEST_INFO q;
        q.title = titles[i];
        q.summary = std::string("Errand number ") + std::to_string(i + 1) + " of the meadow.";
        q.iconName = icons[i % 8];
        q.questFlag = i % 4 == 3 ? 0 : 1;
        q.descriptions = {"The keeper of the meadow asks a favour.", "Come back when it is done."};
        q.detailText1 = "300";
        q.detailText2 = "120";
        q.simpleView = i % 2 == 0 ? 1 : 0;
        g_renewQuestMgr.SetOngoingQuestInfo(8000 + i, q);
    }
}

class QuestWindowsGoldenMode : public GoldenScreenMode
{
public:
    QuestWindowsGoldenMode() : GoldenScreenMode(kQuestWindowsReady, 3) {}

protected:
    void Place() override
    {
        FillQuestJournal();
        UIWindow* quests = g_windowMgr.MakeWindow(WID_RENEW_QUEST);
        if (!quests)
            return;
        quests->SendMsg(nullptr, UIRenewQuestWnd::kRebuildMsg, 0);
        quests->Move(104, 82);
        ShowOnly({WID_RENEW_QUEST});
    }

    void PlaceScene(int scene) override
    {
        if (scene == 1)
        {
            UIWindow* quests = g_windowMgr.MakeWindow(WID_RENEW_QUEST);
            if (!quests)
                return;
            quests->SendMsg(nullptr, 6, UIRenewQuestWnd::kMiniId);
            quests->Move(104, 82);
            ShowOnly({WID_RENEW_QUEST});
            return;
        }
        g_windowMgr.MakeWindow(WID_PRIVATE_AIRPLANE);
        ShowOnly({WID_PRIVATE_AIRPLANE});
    }

private:
    static void ShowOnly(std::initializer_list<int> ids)
    {
        for (UIWindow* w : g_windowMgr.m_windowList)
            w->SetShow(std::find(ids.begin(), ids.end(), w->m_id) != ids.end() ? 1 : 0);
    }
};

std::string QuestWindowsGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(QuestWindowsGolden, QuestWindowLayoutsAndAirshipMatchTheGoldenPictures)
{
    DPakFixture pak;
    for (const SampleData::File& file : SampleArchive::Files())
        pak.Add(file.name, file.bytes, 0);
    ExpectClientScreensMatchGoldens(1024, 768, pak, []() -> CMode* { return new QuestWindowsGoldenMode; },
                                    kQuestWindowsReady,
                                    {QuestWindowsGolden("quest_window.png"), QuestWindowsGolden("quest_window_small.png"),
                                     QuestWindowsGolden("private_airship.png")});
}
