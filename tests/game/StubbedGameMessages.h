#pragma once

#include "game/messages/CGameMsgHandlers.h"
#include "game/messages/GameMsgTable.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

// While it lives, the messages of the areas given have no work: they reach the stub log
// of the message handlers, where the tests of their callers read which were sent.
class StubbedGameMessages
{
public:
    // The messages of the kinds given, and the single numbers given.
    explicit StubbedGameMessages(std::initializer_list<GameMsgTable::Kind> kinds,
                                 std::initializer_list<int> numbers = {})
    {
        CGameMsgHandlers& handlers = CGameMsgHandlers::Instance();
        for (int msg = GameMsgTable::kFirst; msg <= GameMsgTable::kLast; ++msg)
        {
            bool stubbed = std::find(numbers.begin(), numbers.end(), msg) != numbers.end();
            for (GameMsgTable::Kind kind : kinds)
                stubbed = stubbed || GameMsgTable::Of(msg) == kind;
            if (!stubbed)
                continue;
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
