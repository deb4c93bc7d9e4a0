// Every game-mode message of an area the mode handles has its handler installed at start-up;
// the others are answered with 0 or passed on, as the table says.
#include "game/messages/CGameMsgHandlers.h"
#include "game/messages/GameMsgTable.h"

#include <gtest/gtest.h>

TEST(GameMsgTable, EveryHandledMessageHasItsHandlerInstalled)
{
    const CGameMsgHandlers& handlers = CGameMsgHandlers::Instance();
    for (int msg = GameMsgTable::kFirst; msg <= GameMsgTable::kLast; ++msg)
    {
        if (GameMsgTable::IsHandled(msg))
        {
            EXPECT_TRUE(handlers.GetHandler(msg)) << "message " << msg;
        }
    }
}
