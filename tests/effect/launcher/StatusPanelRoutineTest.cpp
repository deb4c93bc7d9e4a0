#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "foundation/lua/CLuaBridge.h"
#include "tests/effect/launcher/RoutineTest.h"
#include "tests/support/ScopedInterfaceStyle.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

class StatusPanelRoutineTest : public RoutineTest
{
protected:
    void SetUp() override
    {
        RoutineTest::SetUp();
        g_sessionMgr.m_playerStatusList.clear();
    }
    void TearDown() override
    {
        g_sessionMgr.m_playerStatusList.clear();
        g_sessionMgr.m_shownStatusIcons.fill(-1);
        RoutineTest::TearDown();
    }
    static void SetStatuses(const std::vector<int>& ids)
    {
        g_sessionMgr.m_playerStatusList.clear();
        for (int id : ids)
        {
            CSessionMgr::PlayerStatus status;
            status.statusId = id;
            status.endTime = 999999;
            g_sessionMgr.m_playerStatusList.push_back(status);
        }
    }
    std::vector<int> ShownIds() const
    {
        std::vector<int> ids;
        for (int id : g_sessionMgr.m_shownStatusIcons)
            if (id != -1)
                ids.push_back(id);
        return ids;
    }
    ScopedInterfaceStyle style;
};

// Sixteen statuses that the built-in table gives an icon in the second pass.
const std::vector<int> kSixteen = {8, 13, 401, 32, 33, 34, 35, 36, 50, 51, 52, 53, 90, 241, 271, 491};

TEST_F(StatusPanelRoutineTest, IconsStandInColumnsOrRowsWhereTheTooltipsLookForThem)
{
    struct Case
    {
        int layout;
        int width, height;
        std::vector<Vec3f> firstPlaces; // icons 1, 2, 15 and 16
        float half;
    };
    const std::vector<Case> cases = {
        {0, 1024, 768, {{992, 184, 0}, {992, 219, 0}, {957, 184, 0}, {957, 219, 0}}, 16.0f},
        {1, 1024, 768, {{860, 30, 0}, {831, 30, 0}, {454, 30, 0}, {425, 30, 0}}, 14.0f},
        {1, 1600, 900, {{1434, 32, 0}, {1400, 32, 0}, {958, 32, 0}, {924, 32, 0}}, 16.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << " width " << c.width);
        Reset();
        style.Set(c.layout);
        SetStatuses(kSixteen);
        CVelEffect* effect = Start(105, 100); // an id whose case does nothing
        effect->BuildStatusPanel(c.width, c.height);
        const std::vector<CEffectPrim*> icons = Prims(effect);
        ASSERT_EQ(icons.size(), 16u);
        const size_t checked[] = {0, 1, 14, 15};
        for (size_t k = 0; k < 4; ++k)
        {
            const CEffectPrim* icon = icons[checked[k]];
            EXPECT_FLOAT_EQ(icon->relPos.x, c.firstPlaces[k].x) << checked[k];
            EXPECT_FLOAT_EQ(icon->relPos.y, c.firstPlaces[k].y) << checked[k];
        }
        for (size_t k = 0; k < icons.size(); ++k)
        {
            const CEffectPrim* icon = icons[k];
            EXPECT_EQ(icon->primId, 0);
            EXPECT_EQ(icon->flags, 0x4u);
            EXPECT_EQ(icon->renderFlags, 0x201);
            EXPECT_EQ(icon->useRenderFlags, 1);
            EXPECT_EQ(icon->duration, 99999999);
            EXPECT_FLOAT_EQ(icon->width, c.half);
            EXPECT_FLOAT_EQ(icon->size, c.half);
            EXPECT_EQ(icon->segments[0].state, CEffectPrim::kRunStatusIcon);
            EXPECT_EQ(icon->segments[0].angleStep, kSixteen[k]);
            EXPECT_EQ(icon->textureCount, 2);
            // The tooltip's hit test finds this icon at its centre.
            int x = 0, y = 0;
            EXPECT_EQ(CGameMode::HitTestStatusIconOn(c.width, c.height, static_cast<int>(icon->relPos.x),
                                                     static_cast<int>(icon->relPos.y), 16, &x, &y),
                      static_cast<int>(k));
        }
        EXPECT_EQ(ShownIds(), kSixteen);
    }
}

// The panel takes the interface style the player has: the loaded option (the new style
// unless the options say otherwise) until the graphic settings choose another.
TEST_F(StatusPanelRoutineTest, IconsFollowTheInterfaceStyleOption)
{
    CLuaBridge lua;
    struct RestoreOptions
    {
        std::unique_ptr<CSessionOptions> saved;
        ~RestoreOptions() { g_sessionMgr.m_options = std::move(saved); }
    } restore{std::move(g_sessionMgr.m_options)};
    g_sessionMgr.m_options = std::make_unique<CSessionOptions>(lua);
    CSessionOptions* options = g_sessionMgr.Options();
    EXPECT_EQ(options->newUiQuil, 1) << "the new style unless the options say otherwise";
    const auto firstIcon = [this] {
        Reset();
        SetStatuses({8});
        CVelEffect* effect = Start(105, 100);
        effect->BuildStatusPanel(1024, 768);
        const std::vector<CEffectPrim*> icons = Prims(effect);
        return icons.empty() ? Vec3f{} : icons.front()->relPos;
    };
    style.Set(-1);
    for (const int option : {1, 0})
    {
        options->newUiQuil = option;
        const Vec3f at = firstIcon();
        EXPECT_FLOAT_EQ(at.x, option == 1 ? 860.0f : 992.0f) << option;
        EXPECT_FLOAT_EQ(at.y, option == 1 ? 30.0f : 184.0f) << option;
    }
    style.Set(1);
    EXPECT_FLOAT_EQ(firstIcon().y, 30.0f) << "the style the graphic settings chose";
}

TEST_F(StatusPanelRoutineTest, IconsGoByPassAndEachStatusShowsOnce)
{
    Reset();
    style.Set(0);
    // 42 shows as 12, so the later 12 is already shown; 9999 has no icon; 762 comes first
    // because its pass is the first.
    SetStatuses({42, 12, 8, 9999, 762});
    CVelEffect* effect = Start(105, 100);
    effect->BuildStatusPanel(1024, 768);
    EXPECT_EQ(ShownIds(), (std::vector<int>{762, 8, 12}));
    const std::vector<CEffectPrim*> icons = Prims(effect);
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[2]->segments[0].angleStep, 12);
}

TEST_F(StatusPanelRoutineTest, ARebuildRequestEndsTheOldIconsAndBuildsFromTheCurrentList)
{
    Reset();
    style.Set(0);
    SetStatuses({8, 13});
    CVelEffect* effect = Start(164, 999999);
    ASSERT_TRUE(Run(effect));
    std::vector<CEffectPrim*> before = Prims(effect);
    ASSERT_EQ(before.size(), 2u);
    ASSERT_TRUE(Run(effect, 3));
    EXPECT_EQ(effect->m_prims.size(), 2u); // nothing more between rebuilds

    SetStatuses({32});
    effect->HandleMsg(nullptr, CVelEffect::MSG_LEVEL, 1, 0, 0);
    ASSERT_TRUE(Run(effect));
    const std::vector<CEffectPrim*> after = Prims(effect);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0]->segments[0].angleStep, 32);
    EXPECT_EQ(effect->m_level, 0);
    // The old icons let go of the effect and end at their next step.
    for (CEffectPrim* old : before)
        EXPECT_EQ(old->masterEffect, nullptr);
    EXPECT_EQ(ShownIds(), std::vector<int>{32});
}

} // namespace
