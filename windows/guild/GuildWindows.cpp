#include "windows/guild/GuildWindows.h"

#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowIdTable.h"
#include "windows/guild/UIClanInfoManageWnd.h"
#include "windows/guild/UICreateGuildWnd.h"
#include "windows/guild/UIGuildBanReasonDescWnd.h"
#include "windows/guild/UIGuildBanishedMemberWnd.h"
#include "windows/guild/UIGuildHelperWnd.h"
#include "windows/guild/UIGuildInfoManageWnd.h"
#include "windows/guild/UIGuildLeaveReasonDescWnd.h"
#include "windows/guild/UIGuildMemberManageWnd.h"
#include "windows/guild/UIGuildNoticeWnd.h"
#include "windows/guild/UIGuildPositionManageWnd.h"
#include "windows/guild/UIGuildSkillWnd.h"
#include "windows/guild/UIGuildTipWnd.h"
#include "windows/guild/UIGuildTotalInfoWnd.h"

namespace
{

template <class T> void GuildRegister(int id)
{
    UIWindowFactory::Register(id, [](const UIWindowIdRow&) -> UIWindow* { return new T; });
}

} // namespace

void GuildWindows::RegisterWindowClasses()
{
    GuildRegister<UIGuildInfoManageWnd>(WID_GUILD_INFO_MANAGE);
    GuildRegister<UIGuildMemberManageWnd>(WID_GUILD_MEMBER_MANAGE);
    GuildRegister<UIGuildPositionManageWnd>(WID_GUILD_POSITION_MANAGE);
    GuildRegister<UIGuildSkillWnd>(WID_GUILD_SKILL);
    GuildRegister<UIGuildBanishedMemberWnd>(WID_GUILD_BANISHED_MEMBER);
    GuildRegister<UIGuildNoticeWnd>(WID_GUILD_NOTICE);
    GuildRegister<UIGuildTotalInfoWnd>(WID_GUILD_TOTAL_INFO);
    GuildRegister<UIGuildLeaveReasonDescWnd>(WID_GUILD_LEAVE_REASON_DESC);
    GuildRegister<UIGuildBanReasonDescWnd>(WID_GUILD_BAN_REASON_DESC);
    GuildRegister<UIGuildHelperWnd>(WID_GUILD_HELPER);
    GuildRegister<UIGuildTipWnd>(WID_GUILD_TIP);
    // One class for the create (mode 0) and disband (mode 1) dialogs.
    for (int id : {WID_CREATE_GUILD, WID_CREATE_GUILD2})
        UIWindowFactory::Register(id, [](const UIWindowIdRow& row) -> UIWindow* {
            return new UICreateGuildWnd(row.constructorArg == 1 ? 1 : 0);
        });
    GuildRegister<UIClanInfoManageWnd>(WID_CLAN_INFO_MANAGE);
}
