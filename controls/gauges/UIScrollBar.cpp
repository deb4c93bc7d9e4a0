#include "controls/gauges/UIScrollBar.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "resource/CBitmapRes.h"
#include "ui/UIWindowMgr.h"

#include <cstdio>
#include <utility>

void UIScrollBar::Resize(int cx, int cy)
{
    Invalidate();
    if (m_direction == HORIZONTAL)
        cy = m_thickness;
    else
        cx = m_thickness;
    UIWindow::Resize(cx, cy);
    AfterCreate(cx, cy);
}

void UIScrollBar::Create(int x, int y, int direction, int length)
{
    m_direction = direction;
    const int cx = direction == HORIZONTAL ? length : m_thickness;
    const int cy = direction == HORIZONTAL ? m_thickness : length;
    UIWindow::Resize(cx, cy);
    UIWindow::Move(x, y);
    OnCreate(cx, cy);
    AfterCreate(cx, cy);
}

void UIScrollBar::CreateEx(int x, int y, int length, int direction, int arrowSize, int thickness)
{
    m_arrowSize = arrowSize;
    m_thickness = thickness;
    Create(x, y, direction, length);
}

void UIScrollBar::SetRange(int maxPos, int pageSize, int totalCount)
{
    m_maxPos = maxPos;
    m_pageSize = pageSize;
    m_totalCount = totalCount;
    Invalidate();
    if (m_pos > m_maxPos)
        m_pos = m_maxPos;
}

int UIScrollBar::GetThumbSize()
{
    const int track = Length() - 2 * m_arrowSize;
    int size = track;
    if (m_totalCount != 0)
        size = static_cast<int>(static_cast<int64_t>(m_pageSize) * track / m_totalCount);
    if (m_minThumb && size < kMinThumb)
        size = kMinThumb;
    return size;
}

int UIScrollBar::GetScrollSpace()
{
    return Length() - 2 * m_arrowSize - GetThumbSize();
}

int UIScrollBar::GetThumbPos()
{
    if (m_maxPos == 0)
        return 0;
    return static_cast<int>(static_cast<int64_t>(GetScrollSpace()) * m_pos / m_maxPos);
}

int UIScrollBar::HitTestPart(int x, int y)
{
    if (m_maxPos == 0 || x < 0 || x >= m_width || y < 0 || y >= m_height ||
        (m_direction != HORIZONTAL && m_direction != VERTICAL))
        return PART_NONE;
    const int c = m_direction == VERTICAL ? y : x;
    const int thumbStart = ThumbStart();
    if (c < m_arrowSize)
        return PART_FIRST_ARROW;
    if (c < thumbStart)
        return PART_TRACK_BEFORE;
    if (c < thumbStart + GetThumbSize())
        return PART_THUMB;
    if (c < Length() - m_arrowSize)
        return PART_TRACK_AFTER;
    return PART_SECOND_ARROW;
}

bool UIScrollBar::IsClickThrough()
{
    if (m_maxPos != 0)
        return false;
    return m_parent ? m_parent->IsClickThrough() : false;
}

void UIScrollBar::SendToOwner(int msg, int value)
{
    if (m_parent)
        m_parent->SendMsg(this, msg, value, 0, 0, 0);
}

void UIScrollBar::OnLBtnDown(int x, int y)
{
    if (m_maxPos == 0)
    {
        if (m_parent)
            m_parent->OnLBtnDown(x + m_x, y + m_y);
        return;
    }
    const int before = m_mouseState;
    const int part = HitTestPart(x, y);
    m_pressX = x;
    m_pressY = y;
    m_dragSent = 0;
    const bool vertical = m_direction == VERTICAL;
    switch (part)
    {
    case PART_FIRST_ARROW:
        SendToOwner(vertical ? kScrollVMsg : kScrollHMsg, vertical ? -m_vStep : -m_hStep);
        break;
    case PART_TRACK_BEFORE: SendToOwner(vertical ? kPageUpMsg : kPageLeftMsg, 0); break;
    case PART_THUMB:
        g_windowMgr.SetCapture(this);
        m_mouseState = MOUSE_DRAGGING;
        break;
    case PART_TRACK_AFTER: SendToOwner(vertical ? kPageDownMsg : kPageRightMsg, 0); break;
    case PART_SECOND_ARROW:
        SendToOwner(vertical ? kScrollVMsg : kScrollHMsg, vertical ? m_vStep : m_hStep);
        break;
    default: break;
    }
    if (m_mouseState != before)
        Invalidate();
}

void UIScrollBar::OnLBtnDblClk(int x, int y)
{
    OnLBtnDown(x, y);
    if (m_maxPos == 0 && m_parent)
        m_parent->OnLBtnDblClk(x + m_x, y + m_y);
}

void UIScrollBar::OnMouseMove(int x, int y)
{
    if (m_maxPos == 0)
    {
        if (m_parent)
            m_parent->OnMouseMove(x + m_x, y + m_y);
        return;
    }
    const int space = GetScrollSpace();
    if (space == 0)
        return;
    int state = MOUSE_NONE;
    switch (HitTestPart(x, y))
    {
    case PART_FIRST_ARROW: state = MOUSE_FIRST_ARROW; break;
    case PART_THUMB: state = MOUSE_THUMB; break;
    case PART_SECOND_ARROW: state = MOUSE_SECOND_ARROW; break;
    default: break;
    }
    if (state != m_mouseState)
    {
        m_mouseState = state;
        Invalidate();
    }
    if (g_windowMgr.GetCapture() != this || !m_parent)
        return;
    const bool vertical = m_direction == VERTICAL;
    const int64_t distance = vertical ? y - m_pressY : x - m_pressX;
    const auto units = static_cast<int>(distance * (static_cast<int64_t>(m_maxPos) + 1) / space);
    const int delta = units - m_dragSent;
    if (delta != 0)
        m_dragSent += static_cast<int32_t>(m_parent->SendMsg(this, vertical ? kScrollVMsg : kScrollHMsg, delta, 0, 0, 0));
}

void UIScrollBar::OnMouseShape(int x, int y)
{
    if (m_maxPos == 0)
        UIWindow::OnMouseShape(x, y);
    else
        SetModeCursor(2);
}

void UIScrollBar::OnLBtnUp(int x, int y)
{
    if (m_maxPos == 0)
    {
        if (m_parent)
            m_parent->OnLBtnUp(x + m_x, y + m_y);
        return;
    }
    if (g_windowMgr.GetCapture() == this)
        g_windowMgr.ReleaseCapture();
}

void UIScrollBar::OnRBtnUp(int x, int y)
{
    if (m_maxPos == 0 && m_parent)
        m_parent->OnRBtnUp(x + m_x, y + m_y);
}

void UIScrollBar::OnWheel(int delta)
{
    if (m_parent)
        m_parent->OnWheel(delta);
}

const CBitmapRes* UIScrollBar::LoadPiece(const std::string& name, bool skinPath)
{
    return skinPath ? GetUIBitmap(name) : GetBitmapByName(name);
}

void UIScrollBar::DrawPiece(const std::string& /*name*/, const CBitmapRes* bitmap, int x, int y, int keyFlag)
{
    DrawBitmap(x, y, bitmap, keyFlag);
}

const CBitmapRes* UIScrollBar::DrawNamed(const std::string& name, int x, int y, int keyFlag, bool skinPath)
{
    const CBitmapRes* bitmap = LoadPiece(name, skinPath);
    DrawPiece(name, bitmap, x, y, keyFlag);
    return bitmap;
}

bool UIScrollBar::BeginDraw()
{
    ClearDC(kTransparentKey);
    return m_maxPos != 0;
}

void UIScrollBar::DrawThumbRun(const std::string& first, const std::string& mid, const std::string& last,
                               int keyFlag, bool vertical)
{
    const int start = ThumbStart();
    const int length = GetThumbSize();
    const auto at = [vertical](int along, int& x, int& y)
    {
        x = vertical ? 0 : along;
        y = vertical ? along : 0;
    };
    int x = 0, y = 0;
    at(start, x, y);
    DrawNamed(first, x, y, keyFlag);
    for (int c = start + 4; c < start + length - 4; c += 4)
    {
        at(c, x, y);
        DrawNamed(mid, x, y, keyFlag);
    }
    at(start + length - 4, x, y);
    DrawNamed(last, x, y, keyFlag);
}

void UIScrollBar::SetSkin(const std::string& up, const std::string& down, const std::string& thumb,
                          const std::string& track)
{
    m_skinned = 1;
    m_upArrowSkin = up;
    m_downArrowSkin = down;
    m_thumbSkin = thumb;
    m_trackSkin = track;
    Invalidate();
}

void UIScrollBar::OnDraw()
{
    if (!BeginDraw())
        return;
    if (m_skinned == 1 && m_direction == VERTICAL)
        DrawSkinned();
    else
        DrawDefault();
}

void UIScrollBar::DrawSkinned()
{
    DrawNamed(m_trackSkin, 0, 0, 0);
    char name[300];
    std::snprintf(name, sizeof(name), "%s_%d.tga", m_upArrowSkin.c_str(), m_mouseState);
    DrawNamed(name, 0, 1, 0);
    std::snprintf(name, sizeof(name), "%s_%d.tga", m_downArrowSkin.c_str(), m_mouseState);
    const CBitmapRes* down = LoadPiece(name);
    DrawPiece(name, down, 0, m_height - (down ? down->GetHeight() : 0), 0);
    // The thumb's top piece is its "_down" picture and its bottom piece its "_up" one.
    DrawThumbRun(m_thumbSkin + "_down.tga", m_thumbSkin + "_mid.tga", m_thumbSkin + "_up.tga", 0, true);
}

void UIScrollBar::DrawDefault()
{
    const bool vertical = m_direction == VERTICAL;
    const int length = vertical ? m_height : m_width;
    const auto at = [vertical](int along) { return vertical ? std::pair{0, along} : std::pair{along, 0}; };
    const auto draw = [&](const char* rest, int along, int keyFlag)
    {
        const auto [x, y] = at(along);
        DrawNamed(UIPath(rest), x, y, keyFlag);
    };
    draw(vertical ? "scroll0up.bmp" : "scroll1left.bmp", 1, 0);
    const char* tile = vertical ? "scroll0mid.bmp" : "scroll1mid.bmp";
    const int span = length - m_arrowSize - 14;
    const int n = span / 13 + (span % 13 != 0 ? 1 : 0);
    for (int i = 0; i < n; ++i)
        draw(tile, m_arrowSize + 13 * i, 0);
    draw(tile, length - m_arrowSize - 13, 0);
    if (vertical)
        FillRect(0, length - m_arrowSize, m_width, 13, kTransparentKey);
    else
        FillRect(length - m_arrowSize, 0, 13, m_height, kTransparentKey);
    draw(vertical ? "scroll0down.bmp" : "scroll1right.bmp", length - m_arrowSize - 1, 1);
    if (vertical)
        DrawThumbRun(UIPath("scroll0bar_up.bmp"), UIPath("scroll0bar_mid.bmp"), UIPath("scroll0bar_down.bmp"), 1,
                     true);
    else
        DrawThumbRun(UIPath("scroll1bar_left.bmp"), UIPath("scroll1bar_mid.bmp"), UIPath("scroll1bar_right.bmp"),
                     1, false);
}
