#pragma once

#include "game/messages/GameMsgTable.h"
#include "game/mode/CStubCallLog.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class CGameMode;

// The work behind each handled game-mode message. Areas install their messages by
// number; a handled number without work yet answers 0 and notes the call, so a run shows
// which requests reached the game mode with nothing behind them.
class CGameMsgHandlers
{
public:
    static constexpr size_t kStubLogSize = 256;

    using Handler = std::function<int(CGameMode& mode, intptr_t a, intptr_t b, intptr_t c, intptr_t d)>;

    struct StubCall
    {
        int msg;
        GameMsgTable::Kind kind;
        intptr_t a, b, c, d;
    };

    static CGameMsgHandlers& Instance();

    // False for a number the game mode does not handle itself.
    bool SetHandler(int msg, Handler handler);
    // The work installed for a number; empty when none.
    Handler GetHandler(int msg) const;
    // The message's answer; a number without work answers 0 and is noted.
    int Handle(CGameMode& mode, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

    std::vector<StubCall> StubCalls() const { return m_stubs.Calls(); }
    void ClearStubCalls() { m_stubs.Clear(); }

private:
    std::array<Handler, GameMsgTable::kLast + 1> m_handlers;
    CStubCallLog<StubCall, kStubLogSize> m_stubs;
};
