#include "windows/companions/UIPetEggListWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

int64_t UIPetEggListWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    // Message 75 empties the list, as the egg list packet expects: a list that comes again
    // while the window is open replaces the one shown rather than showing each egg twice.
    int64_t answer = 0;
    HandleListMsg(msg, a, b, c, d, answer);
    return answer;
}

void UIPetEggListWnd::OnOk(int selection)
{
    ITEM_RECORD egg;
    if (!GetItemAt(selection, egg))
        return;
    if (CMode* game = g_modeMgr.GetGameMode())
        game->SendMsg(kHatchMsg, egg.index);
}

void UIPetEggListWnd::OnCancel()
{
    g_windowMgr.DeleteWindow(WID_PET_EGG_LIST);
}

std::string UIPetEggListWnd::DrawnTitle() const
{
    return MsgStr(kTitleMsg);
}
