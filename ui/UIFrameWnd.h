#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <vector>

class CActRes;
class CBitmapRes;
class CSprRes;

// The movable frame window, base of most windows: a left press drags it (faded to half
// alpha, holding the mouse capture) with the screen clamp and the snap group applied,
// the release puts it down. The frame skin and the windows' own controls belong to the
// windows built on it.
class UIFrameWnd : public UIWindow
{
public:
    static constexpr uint32_t kDragAlpha = 128;

    explicit UIFrameWnd(int frameFlag = 0);

    bool CanActivate() override { return true; }
    int GetType() override { return 1; }
    void OnLBtnDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void StoreOrigin() override;
    void MoveFromOrigin(int dx, int dy) override;
    void ClampToScreen() override;

    // Draws the frame: a body, a border and a title band over (x, y, w, h); 0 width or
    // height stand for the window's own.
    void DrawFrameSkin(int x, int y, int w, int h);
    // A pixel of the skin's colour chips as a COLORREF.
    static uint32_t SkinColorChip(int x, int y);
    // One frame of the first action of a sprite, fitted into the box; true when drawn.
    bool DrawSpriteInBox(const CSprRes* sprite, const CActRes* action, int x, int y, int w, int h, int period,
                         bool scaleDown, const CBitmapRes* background);

    // Replay records of dialog windows.
    void RecordUIEvent(int a, int b, int c, int d);
    int RecordStateBlock(int16_t kind, const std::vector<uint8_t>& data);

    bool IsDragging() const { return m_dragging; }

protected:
    int m_frameFlag = 0;

private:
    bool m_dragging = false;
    int m_dragMouseX = 0;
    int m_dragMouseY = 0;
    int m_dragStartX = 0;
    int m_dragStartY = 0;
    int m_originX = 0;
    int m_originY = 0;
};
