#include "game/chatcmd/CChatCommandExecutor.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/mode/CGameMode.h"

void CGameMode::ExecuteChatCommand(int command, const ChatCommandArgs* args)
{
    CChatCommandExecutor(*this).Execute(command, args);
}

std::pair<int, int*> CGameMode::GetCmdOnOffValue(const std::string& text)
{
    return CCmdSwitchTable::Instance().GetCmdOnOffValue(text);
}

void CGameMode::SetCmdOnOff(const std::string& text, int value)
{
    CCmdSwitchTable::Instance().SetCmdOnOff(text, value);
}
