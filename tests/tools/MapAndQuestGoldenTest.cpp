// The renewal NPC dialog's bar with the guide's first line and its next button, the quest
// tracker with the sample quest half hunted, and the large minimap of the sample map, as
// the running client draws them on a virtual X display at 1024 x 768 with the sample
// data's pictures and texts, each compared with a golden picture.
// Skipped where no virtual X server can be started.
#include "tools/localserver/LocalServers.h"
#include "tools/localserver/SampleRenewalTalk.h"
#include "tests/tools/SampleArchive.h"
#include "tools/sampledata/SampleData.h"

#include "data/quest/CRenewQuestMgr.h"
#include "session/CSessionMgr.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace
{

constexpr const char* kMapAndQuestReady = "map_and_quest_golden_ready";

class MapAndQuestGoldenMode : public GoldenScreenMode
{
public:
    MapAndQuestGoldenMode() : GoldenScreenMode(kMapAndQuestReady, 3) {}

protected:
    // The guide's first line in the bar along the bottom (0x0BA6), then next (0x00B5).
    void Place() override
    {
        UIWindow* dialog = g_windowMgr.MakeWindow(WID_QUIL_NEW_DIALOG);
        if (!dialog)
            return;
        dialog->SendMsg(nullptr, 170, 0);
        dialog->SendMsg(nullptr, 26, reinterpret_cast<intptr_t>(SampleRenewalTalk::kBarLine), LocalServers::kGuideId);
        dialog->SendMsg(nullptr, 25);
        ShowOnly({WID_QUIL_NEW_DIALOG});
    }

    void PlaceScene(int scene) override
    {
        if (scene == 1)
        {
            // The map entry's quest: three of five pufflings hunted.
            ONGOING_QUEST_INFO quest;
            quest.title = "Puffling Census";
            quest.summary = "Count the pufflings hopping below the guide.";
            quest.descriptions = {"The guide wants to know how many pufflings live on the meadow."};
            quest.questFlag = 1;
            quest.objectiveCount = 1;
            quest.objectives[0].targetId = LocalServers::kPufflingJob;
            quest.objectives[0].targetName = LocalServers::kSampleQuestTarget;
            quest.objectives[0].minLevel = quest.objectives[0].maxLevel = 0;
            quest.objectives[0].currentCount = static_cast<int16_t>(LocalServers::kSampleQuestDone);
            quest.objectives[0].requiredCount = static_cast<int16_t>(LocalServers::kSampleQuestGoal);
            g_renewQuestMgr.SetOngoingQuestInfo(static_cast<int>(LocalServers::kSampleQuest), quest);
            g_windowMgr.MakeWindow(WID_QUEST_DISPLAY);
            ShowOnly({});
            // The factory hands the tracker to no caller: it is found by its id.
            if (UIWindow* tracker = g_windowMgr.GetWindow(WID_QUEST_DISPLAY))
            {
                tracker->SetShow(1);
                tracker->Invalidate();
            }
            return;
        }
        g_sessionMgr.m_currentMapName = "sampleton.gat";
        g_windowMgr.MakeWindow(WID_MINI_MAP);
        ShowOnly({WID_MINI_MAP});
    }

private:
    // Every window the start made other than these is hidden.
    static void ShowOnly(std::initializer_list<int> ids)
    {
        for (UIWindow* w : g_windowMgr.m_windowList)
            w->SetShow(std::find(ids.begin(), ids.end(), w->m_id) != ids.end() ? 1 : 0);
    }
};

std::string MapAndQuestGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(MapAndQuestGolden, DialogBarTrackerAndMinimapMatchTheGoldenPictures)
{
    DPakFixture pak;
    for (const SampleData::File& file : SampleArchive::Files())
        pak.Add(file.name, file.bytes, 0);
    ExpectClientScreensMatchGoldens(1024, 768, pak, []() -> CMode* { return new MapAndQuestGoldenMode; },
                                    kMapAndQuestReady,
                                    {MapAndQuestGolden("npc_dialog_bar.png"), MapAndQuestGolden("quest_tracker.png"),
                                     MapAndQuestGolden("minimap.png")});
}
