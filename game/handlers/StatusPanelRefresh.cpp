#include "game/handlers/StatusPanelRefresh.h"

#include "actor/CGameActor.h"
#include "actor/IVelEffect.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

namespace
{
// The panel's rebuild request: effect message 44 with a level above 0.
constexpr int kRebuildMsg = 44;
constexpr int kAllWindowsHidden = 2;
} // namespace

void RefreshPlayerStatusPanel(CWorld* world)
{
    if (!world || g_windowMgr.m_hideState == kAllWindowsHidden)
        return;
    CGameObject* player = world->GetPlayer();
    CGameActor* actor = player ? player->AsActor() : nullptr;
    if (actor && actor->effect164)
        actor->effect164->HandleMsg(nullptr, kRebuildMsg, 1, 0, 0);
}
