#include "ui/windows/PartyBoardWindows.h"

#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowIdTable.h"
#include "ui/windows/UIAdvenPartyBoardWnd.h"
#include "ui/windows/UIApplyForPartyWnd.h"
#include "ui/windows/UIRegisterPartyWnd.h"

void PartyBoardWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_REGISTER_PARTY,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIRegisterPartyWnd; });
    UIWindowFactory::Register(WID_ADVEN_PARTY_BOARD,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIAdvenPartyBoardWnd; });
    UIWindowFactory::Register(WID_APPLY_FOR_PARTY,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIApplyForPartyWnd; });
}

void PartyBoardWindows::UnregisterWindowClasses()
{
    for (int id : {WID_REGISTER_PARTY, WID_ADVEN_PARTY_BOARD, WID_APPLY_FOR_PARTY})
        UIWindowFactory::Unregister(id);
}
