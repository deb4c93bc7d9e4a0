// The player menu's moderation entries: each asks for an amount only for the accounts of
// its own list, and nothing happens for an entry the menu does not hold.
#include "app/CClientConfig.h"
#include "game/mode/CGameMode.h"
#include "game/mode/WindowPacketHooks.h"
#include "session/CSessionMgr.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

TEST(PlayerMenuMessages, ModerationEntriesAskForAnAmountOnlyForTheirListedAccounts)
{
    ScopedRestore<std::vector<int>> admins{g_clientConfig.adminAids};
    ScopedRestore<std::vector<int>> yellow{g_clientConfig.yellowAids};
    ScopedRestore<int> self{g_sessionMgr.m_accountId, 2000001};
    ScopedRestore<WindowPacketHooks> hooks{g_windowPacketHooks};
    std::vector<std::pair<int, int>> opened;
    g_windowPacketHooks.openAmountInput = [&opened](int msg, int label) { opened.emplace_back(msg, label); };

    CGameMode mode;
    mode.m_menuCommands = {5, 23, 24};
    const struct
    {
        std::vector<int> admins, yellow;
        int entry;
        std::vector<std::pair<int, int>> expected;
    } cases[] = {
        {{}, {2000001}, 1, {{151, 389}}},
        {{2000001}, {}, 2, {{152, 390}}},
        {{2000001}, {}, 1, {}}, // each entry asks its own list
        {{}, {2000001}, 2, {}},
        {{2000001}, {2000001}, 3, {}},
        {{2000001}, {2000001}, -1, {}},
        {{}, {}, 1, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.entry);
        g_clientConfig.adminAids = c.admins;
        g_clientConfig.yellowAids = c.yellow;
        opened.clear();
        mode.SendMsg(24, c.entry);
        EXPECT_EQ(opened, c.expected);
    }
}

} // namespace
