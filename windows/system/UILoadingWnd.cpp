#include "windows/system/UILoadingWnd.h"

#include "app/CClientConfig.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIBarGraph2.h"
#include "foundation/shell/CShellHooks.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/mode/WindowSessionValues.h"
#include "ui/UIWindowMgr.h"

#include <cstdlib>

namespace
{

// The chat command whose switch is 1 while the random loading picture is off.
constexpr int kRandomLoadingOffSwitch = 143;

// Which loading picture comes next when they go in turn; counts for the whole run.
int g_loadingTurn = 0;

std::string LoadingPicture(const char* name)
{
    return UIPath(name);
}

} // namespace

std::string UILoadingWnd::ChoosePicture(const std::vector<std::string>& pictures, bool airplane, bool random, int roll,
                                        int* turn)
{
    if (airplane)
        return LoadingPicture("loading_airplane.jpg");
    const int count = static_cast<int>(pictures.size());
    if (random)
    {
        if (count == 0)
            return LoadingPicture("loading00.jpg");
        return pictures[static_cast<size_t>((roll < 0 ? -roll : roll) % count)];
    }
    if (*turn >= count)
    {
        *turn = 0;
        return LoadingPicture("loading00.jpg");
    }
    return pictures[static_cast<size_t>((*turn)++)];
}

void UILoadingWnd::OnCreate(int cx, int cy)
{
    m_bar = new UIBarGraph2;
    m_bar->Create(cx, cy);
    m_bar->Move(0, 0);
    m_bar->SetPercent(0.0f);
    const uint32_t chip = SkinColorChip(22, 2);
    m_bar->m_fillRed = static_cast<int32_t>(chip & 0xFF);
    m_bar->m_fillGreen = static_cast<int32_t>((chip >> 8) & 0xFF);
    m_bar->m_fillBlue = static_cast<int32_t>((chip >> 16) & 0xFF);
    AddChild(m_bar);
    const bool random = CCmdSwitchTable::Instance().Get(kRandomLoadingOffSwitch) == 0;
    const std::string picture = ChoosePicture(g_clientConfig.loadingScreens, g_windowSession.specialMoveFlag != 0,
                                              random, std::rand(), &g_loadingTurn);
    // A picture the data does not hold leaves the screen plain rather than stopping the
    // map load with an error box.
    const auto& exists = g_shellHooks.resources.exists;
    if (exists && exists(picture))
        g_windowMgr.SetWallpaper(GetUIBitmap(picture));
}

int64_t UILoadingWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 17)
    {
        if (m_bar)
            m_bar->SetPercent(static_cast<float>(a));
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
