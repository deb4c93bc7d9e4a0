// The player's status icon panel rebuilds when the player's statuses change, except while
// every window is hidden.
#include "actor/CGameActor.h"
#include "actor/CPlayer.h"
#include "game/handlers/StatusPanelRefresh.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/actor/StubVelEffect.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

TEST(StatusPanelRefresh, ThePlayersPanelGetsTheRebuildRequestUnlessAllWindowsAreHidden)
{
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer, [] { return new CPlayer; }};
    GameModeOnMap map{std::vector<std::string>(4, "....")};
    CWorld* world = map.mode.GetWorld();
    ASSERT_NE(world, nullptr);
    CGameActor* player = world->GetPlayer() ? world->GetPlayer()->AsActor() : nullptr;
    ASSERT_NE(player, nullptr);

    // Without a panel, or without a world, nothing happens.
    RefreshPlayerStatusPanel(world);
    RefreshPlayerStatusPanel(nullptr);

    StubVelEffect panel;
    ScopedRestore<IVelEffect*> kept{player->effect164, &panel};
    RefreshPlayerStatusPanel(world);
    ASSERT_EQ(panel.messages.size(), 1u);
    EXPECT_EQ(panel.messages[0], (std::array<int64_t, 4>{44, 1, 0, 0}));

    ScopedRestore<int> hidden{g_windowMgr.m_hideState, 2};
    RefreshPlayerStatusPanel(world);
    EXPECT_EQ(panel.messages.size(), 1u);
    g_windowMgr.m_hideState = 1;
    RefreshPlayerStatusPanel(world);
    EXPECT_EQ(panel.messages.size(), 2u);
}
