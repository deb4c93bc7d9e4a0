// The replay states (message 123) of the NPC conversation's windows and the yes-or-no
// prompts: the same bytes restored into a fresh talk window, menu, warp list, deal
// question, every prompt and the renewal dialog.
#include "fuzz/FuzzTargets.h"
#include "windows/guild/UIAllyGuildAcceptWnd.h"
#include "windows/navigation/UIChooseWarpWnd.h"
#include "windows/npc/UIChooseWnd.h"
#include "windows/npc/UIQuilNew_DialogWnd.h"
#include "windows/npc/UISayDialogWnd.h"
#include "windows/trading/UIChooseSellBuyWnd.h"
#include "windows/trading/UIExchangeAcceptWnd.h"

#include <cstddef>
#include <cstdint>

namespace npc_dialog_state_fuzz
{
namespace
{

void Restore(UIWindow& window, int width, int height, const uint8_t* data, size_t size)
{
    window.Create(width, height);
    window.SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(data), static_cast<intptr_t>(size));
}

} // namespace

VELKARIS_FUZZ_TARGET(npc_dialog_state)
{
    UISayDialogWnd say;
    Restore(say, 280, 180, data, size);
    UIChooseWnd choose;
    Restore(choose, 280, 120, data, size);
    UIChooseWarpWnd warp;
    Restore(warp, 280, 120, data, size);
    UIChooseSellBuyWnd deal;
    Restore(deal, 280, 120, data, size);
    for (int id : UIExchangeAcceptWnd::WindowIds())
    {
        UIExchangeAcceptWnd prompt(id);
        Restore(prompt, 280, 120, data, size);
    }
    UIAllyGuildAcceptWnd alliance;
    Restore(alliance, 280, 120, data, size);
    UIQuilNew_DialogWnd renewal;
    Restore(renewal, 1024, UIQuilNew_DialogWnd::kBarHeight, data, size);
    return 0;
}

} // namespace npc_dialog_state_fuzz
