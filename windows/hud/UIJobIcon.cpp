#include "windows/hud/UIJobIcon.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"

#include <string>

std::string UIJobIcon::PictureName() const
{
    if (!m_isDead || !m_job)
        return {};
    if (m_isDead())
        return UIPath("UIRenewal\\JobIcon\\big\\icon_job_death.bmp");
    return UIPath(("UIRenewal\\JobIcon\\big\\icon_job_" + std::to_string(m_job()) + ".bmp").c_str());
}

void UIJobIcon::OnDraw()
{
    ClearDC(kTransparentKey);
    const std::string name = PictureName();
    if (!name.empty())
        DrawBitmap(0, 0, GetBitmapByName(name), 1);
}

void UIJobIcon::OnLBtnDown(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnDown(x + m_x, y + m_y);
}

void UIJobIcon::OnMouseMove(int x, int y)
{
    if (m_parent)
        m_parent->OnMouseMove(x + m_x, y + m_y);
}

void UIJobIcon::OnLBtnUp(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnUp(x + m_x, y + m_y);
}

void UIJobIcon::OnMouseHover(int x, int y)
{
    const char* name = g_sessionMgr.GetJobName(g_sessionMgr.GetMountedJob(), -1);
    if (name && *name)
        ShowModeBalloonAt(*this, x - 10, y - 16, name, 0xFFFFFFFF);
}
