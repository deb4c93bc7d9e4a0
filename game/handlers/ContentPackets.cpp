#include "game/handlers/ContentPackets.h"

#include "game/handlers/ContentPacketHooks.h"

ContentPacketHooks g_contentPacketHooks;

void InstallContentPackets(CPacketDispatch& dispatch)
{
    InstallMailPackets(dispatch);
    InstallAchievementPackets(dispatch);
    InstallRoulettePackets(dispatch);
    InstallCaptchaPackets(dispatch);
    InstallCashShopPackets(dispatch);
    InstallQuestPackets(dispatch);
    InstallTestDumpPackets(dispatch);
}
