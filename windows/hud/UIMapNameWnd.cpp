#include "windows/hud/UIMapNameWnd.h"

#include "3dlib/ScreenQuad.h"
#include "app/CModeMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

namespace
{

constexpr int kMapNameFontHeight = 12;
// The name keeps this much of the width free for the box's rounded ends.
constexpr int kNameMargin = 14;

} // namespace

void UIMapNameWnd::RefreshName()
{
    m_balloonText.clear();
    if (!g_modeMgr.GetGameMode())
        return;
    const std::string rsw = g_sessionMgr.m_currentMapName + ".rsw";
    const char* display = g_sessionMgr.GetMapDisplayName(rsw.c_str());
    m_balloonText = display ? display : "";
    GetEllipsisTextW(m_shownName, m_balloonText.c_str(), m_width - kNameMargin);
    if (m_shownName == m_balloonText)
        m_balloonText.clear();
    Invalidate();
}

void UIMapNameWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    // The background follows the selected skin.
    DrawBitmap(0, 0, GetUIBitmap(UIPath("UIRenewal\\mapname\\bg_fieldname.bmp")), 0);
    if (m_shownName.empty())
        return;
    const auto length = static_cast<int>(m_shownName.size());
    const int x = (m_width - GetTextWidth(m_shownName.c_str(), length, 0, kMapNameFontHeight, false, false)) / 2;
    TextOutA(x + 1, 8, m_shownName.c_str(), length, 0, kMapNameFontHeight, TextColour(kShadowColour), false, false);
    TextOutA(x, 7, m_shownName.c_str(), length, 0, kMapNameFontHeight, TextColour(kNameColour), false, false);
}

void UIMapNameWnd::OnMouseHover(int /*x*/, int /*y*/)
{
    if (!m_balloonText.empty())
        ShowModeBalloonAt(*this, -6, -4, m_balloonText, 0xFFFFFFFFu);
}

int64_t UIMapNameWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kMsgRefreshName)
        RefreshName();
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}

bool UIMapNameWnd::HasBackdrop(RECT& rect)
{
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    rect.left = ax;
    rect.top = ay;
    rect.right = ax + m_width;
    rect.bottom = ay + m_height;
    return true;
}

void UIMapNameWnd::DrawBackdrop()
{
    // A box with its corner pixels left out.
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    const int w = m_width, h = m_height;
    DrawColorRect(ax + 1, ay + 1, w - 2, h - 2, kBackdropColour);
    DrawColorRect(ax + 2, ay, w - 4, 1, kBackdropColour);
    DrawColorRect(ax + 2, ay + h - 1, w - 4, 1, kBackdropColour);
    DrawColorRect(ax, ay + 2, 1, h - 4, kBackdropColour);
    DrawColorRect(ax + w - 1, ay + 2, 1, h - 4, kBackdropColour);
}
