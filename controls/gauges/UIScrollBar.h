#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>

class CBitmapRes;

// The scroll bar of every list, viewer and window that scrolls: a child window beside its
// owner's content showing a position between 0 and a maximum the owner sets, with a
// thumb whose length shows the visible share. The owner sets the range and the position;
// the bar turns clicks and drags into the owner's scrolling messages (7 to 12) and never
// moves its own position. With nothing to scroll (maximum 0) it draws nothing and hands
// the mouse on to its owner.
class UIScrollBar : public UIWindow
{
public:
    enum Direction
    {
        HORIZONTAL = 0,
        VERTICAL = 1,
    };
    // The parts HitTestPart answers.
    enum Part
    {
        PART_NONE = -1,
        PART_FIRST_ARROW = 0,
        PART_TRACK_BEFORE = 1,
        PART_THUMB = 2,
        PART_TRACK_AFTER = 3,
        PART_SECOND_ARROW = 4,
    };
    // What the mouse is over (mouseState).
    enum MouseState
    {
        MOUSE_NONE = 0,
        MOUSE_FIRST_ARROW = 1,
        MOUSE_SECOND_ARROW = 2,
        MOUSE_THUMB = 3,
        MOUSE_DRAGGING = 6,
    };
    static constexpr int kMinThumb = 8;
    static constexpr int kScrollVMsg = 7;
    static constexpr int kScrollHMsg = 8;
    static constexpr int kPageUpMsg = 9;
    static constexpr int kPageDownMsg = 10;
    static constexpr int kPageLeftMsg = 11;
    static constexpr int kPageRightMsg = 12;

    // Forces the size across the bar to its thickness.
    void Resize(int cx, int cy) override;
    bool IsClickThrough() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    // The thumb length in pixels: the track's share of page / total (the whole track when
    // the total is 0), at least 8 while the minimum is on.
    virtual int GetThumbSize();

    // Places and sizes the bar: length along it, its thickness across.
    void Create(int x, int y, int direction, int length);
    // The same with the arrow length and the thickness given.
    void CreateEx(int x, int y, int length, int direction, int arrowSize, int thickness);
    // Maximum, page and total; the position is lowered to the maximum.
    void SetRange(int maxPos, int pageSize, int totalCount);
    void SetPos(int pos) { m_pos = pos; }
    // Draws a vertical bar from pictures: the arrows' and the thumb's base names and the
    // track's picture.
    void SetSkin(const std::string& up, const std::string& down, const std::string& thumb, const std::string& track);
    // The track length left beside the thumb, and the thumb's offset from the first arrow
    // (only while the maximum is not 0).
    int GetScrollSpace();
    int GetThumbPos();
    // The part under a bar-relative point (Part).
    int HitTestPart(int x, int y);
    // The bar's length along its direction.
    int Length() const { return m_direction == HORIZONTAL ? m_width : m_height; }

    int32_t m_skinned = 0;
    // Base names of the arrows' pictures ("%s_%d.tga" by mouse state) and of the thumb's,
    // and the full name of the track's picture.
    std::string m_upArrowSkin;
    std::string m_downArrowSkin;
    std::string m_thumbSkin;
    std::string m_trackSkin;
    int32_t m_mouseState = MOUSE_NONE;
    int32_t m_maxPos = 0;
    int32_t m_pos = 0;
    int32_t m_direction = VERTICAL;
    int32_t m_pressX = 0;
    int32_t m_pressY = 0;
    // Position units already reported during the current thumb drag.
    int32_t m_dragSent = 0;
    int32_t m_totalCount = 0;
    int32_t m_pageSize = 0;
    int32_t m_arrowSize = 13;
    int32_t m_thickness = 13;
    int32_t m_minThumb = 1;
    int32_t m_hStep = 1;
    int32_t m_vStep = 1;

protected:
    // Where the thumb starts along the bar.
    int ThumbStart() { return m_arrowSize + GetThumbPos(); }
    // Clears to the key colour; false when there is nothing to scroll (nothing more drawn).
    bool BeginDraw();
    // One picture of the bar by name, through the skin path unless plain; answers the
    // picture (null when it does not load).
    const CBitmapRes* DrawNamed(const std::string& name, int x, int y, int keyFlag, bool skinPath = true);
    // Every picture of the bar goes through here.
    virtual void DrawPiece(const std::string& name, const CBitmapRes* bitmap, int x, int y, int keyFlag);
    static const CBitmapRes* LoadPiece(const std::string& name, bool skinPath = true);
    // A thumb from its first piece, its middle piece every 4 pixels and its last piece,
    // down the bar or across it.
    void DrawThumbRun(const std::string& first, const std::string& mid, const std::string& last, int keyFlag,
                      bool vertical);

private:
    void DrawDefault();
    void DrawSkinned();
    // Forwards to the owner at the point moved into its space.
    void SendToOwner(int msg, int value);
};
