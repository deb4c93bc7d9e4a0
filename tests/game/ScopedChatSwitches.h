#pragma once

#include "game/chatcmd/CChatCommandExecutor.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"

#include <array>
#include <cstdint>
#include <string>

// Every chat-command switch value as it was, wherever its keeper holds it, with the
// player's own minimal-effect choice; all of them go back when it ends. Type() runs a
// line as the chat window hands it to the game mode: parsed by the session and run
// through MSG_RUN_CHAT_COMMAND.
class ScopedChatSwitches
{
public:
    ScopedChatSwitches()
    {
        CCmdSwitchTable& table = CCmdSwitchTable::Instance();
        for (int id = 0; id <= CCmdSwitchTable::kLastCommand; ++id)
            m_values[static_cast<size_t>(id)] = table.Get(id);
        m_minEffectChoice = g_sessionMgr.m_minEffectOption;
    }
    ~ScopedChatSwitches()
    {
        CCmdSwitchTable& table = CCmdSwitchTable::Instance();
        for (int id = 0; id <= CCmdSwitchTable::kLastCommand; ++id)
            table.Set(id, m_values[static_cast<size_t>(id)]);
        g_sessionMgr.m_minEffectOption = m_minEffectChoice;
    }
    ScopedChatSwitches(const ScopedChatSwitches&) = delete;
    ScopedChatSwitches& operator=(const ScopedChatSwitches&) = delete;

    static void Type(CGameMode& mode, const std::string& line)
    {
        int command = 0;
        std::array<std::string, 3> args;
        g_sessionMgr.m_chatCommands.ParseChatCommand(line.c_str(), &command, args.data());
        mode.SendMsg(CChatCommandExecutor::MSG_RUN_CHAT_COMMAND, command, reinterpret_cast<intptr_t>(&args[0]),
                     reinterpret_cast<intptr_t>(&args[1]), reinterpret_cast<intptr_t>(&args[2]));
    }

private:
    std::array<int, CCmdSwitchTable::kLastCommand + 1> m_values{};
    int m_minEffectChoice = 0;
};
