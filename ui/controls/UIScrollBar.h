#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>

// The scroll bar of every list, viewer and window that scrolls: a child window beside its
// owner's content showing a position between 0 and a maximum the owner sets, with a
// thumb whose length shows the visible share. The owner sets the range and the position;
// the bar turns clicks and drags into the owner's scrolling messages (7 to 12).
class UIScrollBar : public UIWindow
{
public:
    enum Direction
    {
        HORIZONTAL = 0,
        VERTICAL = 1,
    };
    static constexpr int kMinThumb = 8;

    // Forces the size across the bar to its thickness.
    void Resize(int cx, int cy) override;
    // The thumb length in pixels: the track's share of page / total (the whole track when
    // the total is 0), at least 8 while the minimum is on.
    virtual int GetThumbSize();

    // Places and sizes the bar: length along it, its thickness across.
    void Create(int x, int y, int direction, int length);
    // Maximum, page and total; the position is lowered to the maximum.
    void SetRange(int maxPos, int pageSize, int totalCount);
    void SetPos(int pos) { m_pos = pos; }
    // The track length left beside the thumb, and the thumb's offset from the first arrow
    // (only while the maximum is not 0).
    int GetScrollSpace();
    int GetThumbPos();
    // The bar's length along its direction.
    int Length() const { return m_direction == HORIZONTAL ? m_width : m_height; }

    int32_t m_namedSkin = 0;
    std::string m_trackSkinName;
    std::string m_capSkinName;
    std::string m_thumbSkinName;
    std::string m_backgroundName;
    int32_t m_partState = 0;
    int32_t m_maxPos = 0;
    int32_t m_pos = 0;
    int32_t m_direction = VERTICAL;
    int32_t m_dragStartX = 0;
    int32_t m_dragStartY = 0;
    int32_t m_dragSent = 0;
    int32_t m_totalCount = 0;
    int32_t m_pageSize = 0;
    int32_t m_arrowLength = 13;
    int32_t m_thickness = 13;
    int32_t m_minThumb = 1;
    int32_t m_hStep = 1;
    int32_t m_vStep = 1;
};
