#pragma once

#include "game/messages/CGameMsgHandlers.h"
#include "game/messages/GameMsgTable.h"

#include <initializer_list>
#include <utility>
#include <vector>

// While it lives, the messages of the areas given have no work: they reach the stub log
// of the message handlers, where the tests of their callers read which were sent.
class StubbedGameMessages
{
public:
    explicit StubbedGameMessages(std::initializer_list<GameMsgTable::Kind> kinds)
    {
        CGameMsgHandlers& handlers = CGameMsgHandlers::Instance();
        for (int msg = GameMsgTable::kFirst; msg <= GameMsgTable::kLast; ++msg)
            for (GameMsgTable::Kind kind : kinds)
                if (GameMsgTable::Of(msg) == kind)
                {
                    m_saved.emplace_back(msg, handlers.GetHandler(msg));
                    handlers.SetHandler(msg, {});
                }
    }
    ~StubbedGameMessages()
    {
        for (auto& [msg, handler] : m_saved)
            CGameMsgHandlers::Instance().SetHandler(msg, std::move(handler));
    }
    StubbedGameMessages(const StubbedGameMessages&) = delete;
    StubbedGameMessages& operator=(const StubbedGameMessages&) = delete;

private:
    std::vector<std::pair<int, CGameMsgHandlers::Handler>> m_saved;
};
