#include "windows/chat/SocialDialogWindows.h"

#include "game/mode/WindowPacketHooks.h"
#include "ui/UITagTextHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/chat/UIChatRoomChangeWnd.h"
#include "windows/chat/UIChatRoomMakeWnd.h"
#include "windows/chat/UICommandListWnd.h"
#include "windows/chat/UIGraffiStrboxWnd.h"
#include "windows/chat/UIPasswordWnd.h"
#include "windows/chat/UIProhibitListWnd.h"
#include "windows/companions/UIPetTamingDeceiveWnd.h"
#include "windows/events/UITipOfTheDayWnd.h"
#include "windows/events/UITipboxWnd.h"
#include "windows/items/UISelectCartWnd.h"
#include "windows/navigation/UIMinimapZoomWnd.h"
#include "windows/party/UIPartyInvitationToWnd.h"
#include "windows/party/UIPartySettingWnd.h"
#include "windows/skills/UISkillDescribeWnd.h"
#include "windows/skills/UISkillNameChangeWnd.h"

namespace
{

template <class T> void SocialRegister(int id)
{
    UIWindowFactory::Register(id, [](const UIWindowIdRow&) -> UIWindow* { return new T; });
}

} // namespace

void SocialDialogWindows::RegisterWindowClasses()
{
    SocialRegister<UIChatRoomMakeWnd>(WID_CHAT_ROOM_MAKE);
    SocialRegister<UIChatRoomChangeWnd>(WID_CHAT_ROOM_CHANGE);
    SocialRegister<UIPasswordWnd>(WID_PASSWORD);
    SocialRegister<UIPartySettingWnd>(WID_PARTY_SETTING);
    SocialRegister<UIPartySettingWnd>(WID_PARTY_SETTING2);
    SocialRegister<UIPartyInvitationToWnd>(WID_PARTY_INVITATION_TO);
    SocialRegister<UITipOfTheDayWnd>(WID_TIP_OF_THE_DAY);
    SocialRegister<UITipboxWnd>(WID_TIPBOX);
    SocialRegister<UICommandListWnd>(WID_COMMAND_LIST);
    SocialRegister<UIGraffiStrboxWnd>(WID_GRAFFI_STRBOX);
    SocialRegister<UISelectCartWnd>(WID_SELECT_CART);
    SocialRegister<UISkillDescribeWnd>(WID_SKILL_DESCRIBE);
    SocialRegister<UISkillNameChangeWnd>(WID_SKILL_NAME_CHANGE);
    SocialRegister<UIProhibitListWnd>(WID_PROHIBIT_LIST);
    SocialRegister<UIPetTamingDeceiveWnd>(WID_PET_TAMING_DECEIVE);
    SocialRegister<UIMinimapZoomWnd>(WID_MINIMAP_ZOOM);
}

void SocialDialogWindows::InstallHooks()
{
    const auto showTip = [](UIWindow* window, int tipId)
    {
        if (auto* tips = dynamic_cast<UITipboxWnd*>(window))
            tips->ShowTip(tipId);
    };
    g_windowPacketHooks.showTip = showTip;
    g_uiTagTextHooks.showTip = showTip;
}
