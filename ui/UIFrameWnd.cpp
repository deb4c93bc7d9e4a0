#include "ui/UIFrameWnd.h"

#include "app/CSkinMgr.h"

#include "3dlib/CDCBitmap.h"
#include "app/CMouse.h"
#include "platform/time/Clock.h"
#include "resource/CActRes.h"
#include "resource/CBitmapRes.h"
#include "resource/CMotion.h"
#include "resource/CSprRes.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIReplayRecord.h"
#include "ui/UISnapHooks.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

namespace
{

bool SnapRegistered(UIWindow* w)
{
    return g_uiSnapHooks.isRegistered && g_uiSnapHooks.isRegistered(w);
}

} // namespace

UIFrameWnd::UIFrameWnd(int frameFlag) : m_frameFlag(frameFlag) {}

void UIFrameWnd::OnLBtnDown(int /*x*/, int /*y*/)
{
    // A click on a frame window makes it the most recently used.
    if (m_id != g_windowMgr.m_lastRecentId)
    {
        g_windowMgr.PushRecentWindow(m_id);
        g_windowMgr.m_lastRecentId = m_id;
    }
    g_windowMgr.SetCapture(this);
    FadeTo(kDragAlpha);
    m_dragging = true;
    m_dragMouseX = g_mouse.GetX();
    m_dragMouseY = g_mouse.GetY();
    m_dragStartX = m_x;
    m_dragStartY = m_y;
    StoreOrigin();
    if (g_uiSnapHooks.beginDrag)
        g_uiSnapHooks.beginDrag(this);
}

void UIFrameWnd::OnMouseMove(int /*x*/, int /*y*/)
{
    if (!m_dragging || g_windowMgr.GetCapture() != this || g_mouse.GetLBtn() == CMouse::BUTTON_NONE)
        return;
    int dx = g_mouse.GetX() - m_dragMouseX;
    int dy = g_mouse.GetY() - m_dragMouseY;
    if (SnapRegistered(this))
        MoveFromOrigin(dx, dy);
    else
        Move(m_dragStartX + dx, m_dragStartY + dy);
    int cx = 0, cy = 0;
    g_windowMgr.GetClampOffset(this, &cx, &cy, 0);
    dx += cx;
    dy += cy;
    if (g_uiSnapHooks.clampGroupMove && g_uiSnapHooks.isLeader && g_uiSnapHooks.isLeader(this))
    {
        // The leader's group stays on the screen as a whole: the pull one of its windows
        // needs moves the leader and so every follower.
        int gx = dx, gy = dy;
        g_uiSnapHooks.clampGroupMove(this, gx, gy);
        dx += gx;
        dy += gy;
    }
    Move(m_dragStartX + dx, m_dragStartY + dy);
    g_windowMgr.StoreWindowRect(this);
    if (g_uiSnapHooks.moveAttached)
        g_uiSnapHooks.moveAttached(this, dx, dy);
}

void UIFrameWnd::OnLBtnUp(int /*x*/, int /*y*/)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    FadeTo(255);
    if (g_windowMgr.GetCapture() == this)
        g_windowMgr.ReleaseCapture();
    if (g_uiSnapHooks.relink)
        g_uiSnapHooks.relink(this);
}

void UIFrameWnd::StoreOrigin()
{
    m_originX = m_x;
    m_originY = m_y;
}

void UIFrameWnd::MoveFromOrigin(int dx, int dy)
{
    Move(m_originX + dx, m_originY + dy);
}

void UIFrameWnd::ClampToScreen()
{
    const int w = g_windowMgr.m_screenWidth, h = g_windowMgr.m_screenHeight;
    int cx = 0, cy = 0;
    g_windowMgr.GetClampOffset(this, &cx, &cy, 1);
    int x = std::min(m_x + cx, w - m_width);
    int y = std::min(m_y + cy, h - m_height);
    Move(std::max(x, 0), std::max(y, 0));
}

void UIFrameWnd::DrawFrameSkin(int x, int y, int w, int h)
{
    if (w == 0)
        w = m_width;
    if (h == 0)
        h = m_height;
    constexpr uint32_t kBody = 0xF4EFEA; // COLORREF
    constexpr uint32_t kBorder = 0x7A6A5A;
    constexpr uint32_t kTitle = 0xC8B4A0;
    FillRect(x, y, w, h, kBody);
    FillRect(x, y, w, std::min(h, 17), kTitle);
    DrawRectFrame(x, y, w, h, kBorder);
}

bool UIFrameWnd::DrawSpriteInBox(const CSprRes* sprite, const CActRes* action, int x, int y, int w, int h,
                                 int period, bool scaleDown, const CBitmapRes* background)
{
    if (!m_surface || !sprite || !action || w == 0 || h == 0)
        return false;
    const std::vector<CMotion>& motions = action->GetMotionList(0);
    if (motions.empty())
        return false;
    int offsetX = 0, offsetY = 0;
    float scale = 1.0f;
    if (!GetSpriteFit(&motions.front(), sprite, w, h, &offsetX, &offsetY, &scale))
        return false;
    if (background)
        DrawBitmap(x + offsetX - background->GetWidth() / 2, y + offsetY - background->GetHeight() / 2,
                   background, 0);
    int motion = 0;
    const int count = static_cast<int>(motions.size());
    if (period > 0)
    {
        const uint32_t now = platform::Clock::Milliseconds();
        motion = static_cast<int>(static_cast<double>(now % static_cast<uint32_t>(period)) *
                                  (static_cast<double>(count) / period));
        motion = std::clamp(motion, 0, count - 1);
    }
    m_surface->DrawMotion(x, y, w, h, sprite, &motions[static_cast<size_t>(motion)], offsetX, offsetY,
                          scaleDown ? scale : 1.0f, nullptr);
    return true;
}

void UIFrameWnd::RecordUIEvent(int a, int b, int c, int d)
{
    if (UIReplayRecording())
        UIReplayRecord(900).I32(m_id).I32(a).I32(b).I32(c).I32(d).Write(true);
}

int UIFrameWnd::RecordStateBlock(int16_t kind, const std::vector<uint8_t>& data)
{
    if (!UIReplayRecording() || data.empty())
        return 0;
    return UIReplayRecord(static_cast<uint16_t>(kind)).Raw(data.data(), data.size()).Write(false);
}

uint32_t UIFrameWnd::SkinColorChip(int x, int y)
{
    int r = 0, g = 0, b = 0;
    g_skinMgr.GetColorChip(x, y, r, g, b);
    return static_cast<uint32_t>(r & 0xFF) | static_cast<uint32_t>(g & 0xFF) << 8 |
           static_cast<uint32_t>(b & 0xFF) << 16;
}
