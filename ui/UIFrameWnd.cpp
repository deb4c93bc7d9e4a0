#include "ui/UIFrameWnd.h"

#include "app/CSkinMgr.h"

#include "3dlib/CDCBitmap.h"
#include "app/CMouse.h"
#include "platform/time/Clock.h"
#include "resource/CActRes.h"
#include "resource/CBitmapRes.h"
#include "resource/CMotion.h"
#include "resource/CSprRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIReplayRecord.h"
#include "ui/UISnapHooks.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cstdlib>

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
    m_dragging = true;
    m_dragMouseX = g_mouse.GetX();
    m_dragMouseY = g_mouse.GetY();
    StoreOrigin();
    FadeTo(kDragAlpha);
    if (g_uiSnapHooks.beginDrag)
        g_uiSnapHooks.beginDrag(this);
}

void UIFrameWnd::OnMouseMove(int x, int y)
{
    if (!m_dragging || g_windowMgr.GetCapture() != this || g_mouse.GetLBtn() == CMouse::BUTTON_NONE)
        return;
    if (x <= -g_windowMgr.m_screenWidth || y <= -g_windowMgr.m_screenHeight)
        return;
    const int dx = g_mouse.GetX() - m_dragMouseX;
    const int dy = g_mouse.GetY() - m_dragMouseY;
    if (!SnapRegistered(this))
    {
        Move(m_originX + dx, m_originY + dy);
        return;
    }
    MoveFromOrigin(dx, dy);
    int ox = 0, oy = 0;
    g_windowMgr.GetClampOffset(this, &ox, &oy, 0);
    // The pull the group's members need (nothing unless this is the group's head); per
    // axis the larger pull wins, the group's on a tie.
    int gx = 0, gy = 0;
    if (g_uiSnapHooks.clampGroupMove && g_uiSnapHooks.isLeader && g_uiSnapHooks.isLeader(this))
    {
        gx = dx;
        gy = dy;
        g_uiSnapHooks.clampGroupMove(this, gx, gy);
    }
    const int sx = std::abs(gx) < std::abs(ox) ? ox : gx;
    const int sy = std::abs(gy) < std::abs(oy) ? oy : gy;
    MoveFromOrigin(dx + sx, dy + sy);
    g_windowMgr.StoreWindowRect(this);
    if (g_uiSnapHooks.moveAttached)
        g_uiSnapHooks.moveAttached(this, dx + sx, dy + sy);
}

void UIFrameWnd::OnLBtnUp(int /*x*/, int /*y*/)
{
    if (g_windowMgr.GetCapture() != this)
        return;
    m_dragging = false;
    g_windowMgr.m_lastRecentId = -1;
    FadeTo(255);
    g_windowMgr.ReleaseCapture();
    if (g_uiSnapHooks.relink)
        g_uiSnapHooks.relink(this);
}

void UIFrameWnd::Move(int x, int y)
{
    UIWindow::Move(x, y);
    ClampToScreen();
}

void UIFrameWnd::StoreOrigin()
{
    m_originX = m_x;
    m_originY = m_y;
}

void UIFrameWnd::MoveFromOrigin(int dx, int dy)
{
    UIWindow::Move(m_originX + dx, m_originY + dy);
}

void UIFrameWnd::ClampToScreen()
{
    if (m_noSnap)
        return;
    int ox = 0, oy = 0;
    g_windowMgr.GetClampOffset(this, &ox, &oy, 0);
    UIWindow::Move(m_x + ox, m_y + oy);
    g_windowMgr.StoreWindowRect(this);
}

int64_t UIFrameWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 0:
    case 1:
    {
        const int id = msg == 0 ? m_defaultButtonId : m_cancelButtonId;
        if (id != 0)
            SendMsg(this, 6, id);
        return 0;
    }
    case 98:
        if (c != 0)
            ShowItemInformation(reinterpret_cast<ITEM_RECORD*>(c), d != 0);
        return 0;
    default:
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIFrameWnd::ShowItemInformation(ITEM_RECORD* item, bool noComparison)
{
    UIWindow* info = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION);
    if (!info)
        return;
    // The description compares on its own unless the caller asks for no comparison.
    info->SendMsg(nullptr, 24, reinterpret_cast<intptr_t>(item), 0, 0, noComparison ? 1 : 0);
    if (!g_sessionMgr.m_itemCompare || noComparison)
        return;
    CSessionMgr::SlotDescriptor where;
    where.index = item->index;
    where.location = item->locationBits;
    ITEM_RECORD* equipped = g_sessionMgr.FindEquipItemByLocation(where);
    if (!equipped)
        return;
    if (UIWindow* comparison = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION_COMPARISON))
        comparison->SendMsg(nullptr, 24, reinterpret_cast<intptr_t>(equipped), 1);
    else
        g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION_COMPARISON);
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
