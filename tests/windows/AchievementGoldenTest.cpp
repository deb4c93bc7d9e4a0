// The achievement book (270) at (25, 66) on its overview, with the seven gauges and the
// two latest achievements, beside the tracing overlay (271) at the right with a folded
// and an unfolded pin; then the book on "Adventure", which unfolds three of its six sub
// categories with a scroll bar. Drawn by the running client on a virtual X display at
// 1280 x 768 from the made-up achievement book, each compared with a golden picture.
// Skipped where no virtual X server can be started.
#include "data/SAchievementSummary.h"
#include "data/achievement/CAchievementMgr.h"
#include "session/CSessionMgr.h"
#include "tests/support/AchievementFixture.h"
#include "tests/support/CAchievementMgrAccess.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenMessageTable.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindowMgr.h"
#include "windows/achievements/AchievementWindows.h"
#include "windows/achievements/UIAchievementWnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace
{

constexpr const char* kAchievementReady = "achievement_golden_ready";

class AchievementGoldenMode : public GoldenScreenMode
{
public:
    AchievementGoldenMode() : GoldenScreenMode(kAchievementReady, 2) {}

protected:
    void Place() override
    {
        AchievementWindows::RegisterWindowClasses();
        // The table is a loose file the client reads from the disk; the test hands its
        // script over directly.
        if (!g_achievementMgr)
        {
            auto* table = new CAchievementMgr;
            TestAccess<CAchievementMgr>::LoadScript(*table, fixtures::AchievementScript());
            g_achievementMgr = table;
        }
        for (const fixtures::AchievementState& s : fixtures::AchievementStates())
        {
            CSessionMgr::ACHIEVE_RECORD record;
            record.id = s.id;
            record.completed = s.completed;
            for (size_t k = 0; k < s.counters.size(); ++k)
                record.objectives[k] = s.counters[k];
            record.completedTime = s.completedTime;
            record.rewarded = s.rewarded;
            g_sessionMgr.SetAchievementState(record);
        }
        g_achievementSummary = {120, 3, 40, 100};
        Book(0, -1);
        // A counting pin left folded, and a completed one unfolded.
        g_sessionMgr.ToggleAchievementTracking(1002);
        g_sessionMgr.ToggleAchievementTracking(1001);
        g_sessionMgr.ToggleTracingExpanded(1001);
        g_windowMgr.MakeWindow(WID_ACH_TRACING);
    }
    void PlaceScene(int /*scene*/) override { Book(2, -1); }

private:
    static void Book(int group, int sub)
    {
        auto* book = dynamic_cast<UIAchievementWnd*>(g_windowMgr.MakeWindow(WID_ACHIEVEMENT));
        if (!book)
            return;
        book->Move(25, 66);
        book->SelectTab(group, sub);
    }
};

std::string AchievementGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(AchievementGolden, TheBookAndTheTracingOverlayMatchTheGoldenPictures)
{
    DPakFixture pak;
    std::map<int, std::string> texts = fixtures::GoldenMessageTexts();
    for (const auto& [id, text] : fixtures::AchievementTexts())
        texts[id] = text;
    pak.Add(fixtures::kMessageTableName, fixtures::MessageTableText(texts), 0);
    for (auto& [name, bytes] : fixtures::AchievementFiles())
        pak.Add(name, std::move(bytes), 0);
    for (auto& [name, bytes] : fixtures::AchievementFilterPictures())
        pak.Add(name, std::move(bytes), 0);
    ExpectClientScreensMatchGoldens(
        1280, 768, pak, []() -> CMode* { return new AchievementGoldenMode; }, kAchievementReady,
        {AchievementGolden("achievement_overview.png"), AchievementGolden("achievement_adventure.png")});
}
