#include "game/messages/CGameMsgHandlers.h"

#include "game/chatcmd/ChatCommandMessages.h"
#include "game/messages/ChatMessages.h"
#include "game/messages/CompanionMessages.h"
#include "game/messages/GameDialogMessages.h"
#include "game/messages/GameModeControlMessages.h"
#include "game/messages/ItemMessages.h"
#include "game/messages/ModeViewMessages.h"
#include "game/messages/MoveRequestMessage.h"
#include "game/messages/ShopMessages.h"
#include "game/messages/ShortcutMessages.h"
#include "game/messages/SkillMessages.h"
#include "game/messages/SocialMessages.h"
#include "game/replay/ReplayMessages.h"

CGameMsgHandlers& CGameMsgHandlers::Instance()
{
    static CGameMsgHandlers* handlers = [] {
        static CGameMsgHandlers built;
        InstallGameModeControlMessages(built);
        InstallChatCommandMessages(built);
        InstallMoveRequestMessage(built);
        InstallChatMessages(built);
        InstallItemMessages(built);
        InstallSkillMessages(built);
        InstallShopMessages(built);
        InstallReplayMessages(built);
        InstallShortcutMessages(built);
        InstallGameDialogMessages(built);
        InstallCompanionMessages(built);
        InstallSocialMessages(built);
        InstallModeViewMessages(built);
        return &built;
    }();
    return *handlers;
}

bool CGameMsgHandlers::SetHandler(int msg, Handler handler)
{
    if (!GameMsgTable::IsHandled(msg))
        return false;
    m_handlers[static_cast<size_t>(msg)] = std::move(handler);
    return true;
}

CGameMsgHandlers::Handler CGameMsgHandlers::GetHandler(int msg) const
{
    return GameMsgTable::IsHandled(msg) ? m_handlers[static_cast<size_t>(msg)] : Handler();
}

int CGameMsgHandlers::Handle(CGameMode& mode, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (!GameMsgTable::IsHandled(msg))
        return 0;
    if (const Handler& handler = m_handlers[static_cast<size_t>(msg)])
        return handler(mode, a, b, c, d);
    m_stubs.Note(StubCall{msg, GameMsgTable::Of(msg), a, b, c, d});
    return 0;
}
