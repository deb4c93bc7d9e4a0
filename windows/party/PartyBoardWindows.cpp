#include "windows/party/PartyBoardWindows.h"

#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowIdTable.h"
#include "windows/party/UIAdvenPartyBoardWnd.h"
#include "windows/party/UIApplyForPartyWnd.h"
#include "windows/party/UIRegisterPartyWnd.h"

void PartyBoardWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_REGISTER_PARTY,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIRegisterPartyWnd; });
    UIWindowFactory::Register(WID_ADVEN_PARTY_BOARD,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIAdvenPartyBoardWnd; });
    UIWindowFactory::Register(WID_APPLY_FOR_PARTY,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIApplyForPartyWnd; });
}
