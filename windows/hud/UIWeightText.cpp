#include "windows/hud/UIWeightText.h"

#include "controls/common/ControlMode.h"
#include "session/CSessionMgr.h"

#include <string>

void UIWeightText::OnMouseHover(int /*x*/, int /*y*/)
{
    ShowModeBalloonAt(*this, 0, -18, "Weight " + std::to_string(g_sessionMgr.GetWeightPercent()) + "%",
                      0xFFFFFFFF);
}
