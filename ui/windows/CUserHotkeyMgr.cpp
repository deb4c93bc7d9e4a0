#include "ui/windows/CUserHotkeyMgr.h"

namespace CUserHotkeyMgrState
{

int g_userHotkeySaves = 0;

} // namespace CUserHotkeyMgrState

int CUserHotkeyMgr::GetHotKeyTab(int page)
{
    switch (page)
    {
    case 1:
        return 3;
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return page;
    }
}

int CUserHotkeyMgr::SaveCount()
{
    return CUserHotkeyMgrState::g_userHotkeySaves;
}

void CUserHotkeyMgr::CountSave()
{
    ++CUserHotkeyMgrState::g_userHotkeySaves;
}
