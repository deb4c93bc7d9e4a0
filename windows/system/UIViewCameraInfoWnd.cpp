#include "windows/system/UIViewCameraInfoWnd.h"

#include "app/CModeMgr.h"
#include "game/mode/CGameMode.h"
#include "world/CView.h"
#include "world/CWorld.h"

#include <cstdio>

namespace
{

constexpr int kFontHeight = 12;
constexpr int kLineX = 10;
constexpr int kFirstLineY = 10;
constexpr int kLineStep = 15;

std::string Line(const char* format, float value)
{
    char text[64] = {};
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return text;
}

} // namespace

std::vector<std::string> UIViewCameraInfoWnd::Lines()
{
    const auto* mode = dynamic_cast<const CGameMode*>(g_modeMgr.GetGameMode());
    if (!mode || !mode->GetWorld() || !mode->GetWorld()->GetPlayer() || !mode->GetView())
        return {};
    const CView& view = *mode->GetView();
    return {Line("range : %4.3f", view.GetDistance()), Line("rotation : %4.3f", view.GetLongitude()),
            Line("latitude : %4.3f", view.GetLatitude())};
}

void UIViewCameraInfoWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    int y = kFirstLineY;
    for (const std::string& line : Lines())
    {
        TextOutA(kLineX, y, line.c_str(), static_cast<int>(line.size()), 0, kFontHeight, TextColour(kTextColour), true,
                 false);
        y += kLineStep;
    }
}
