#pragma once

#include "controls/gauges/UIScrollBar.h"

#include <string>

class CBitmapRes;

// A vertical bar drawn from eight bitmaps its owner chooses by their full names (none
// until set).
class UIScrollBar_Custom : public UIScrollBar
{
public:
    void OnDraw() override;

    void SetArrowBitmaps(const std::string& up, const std::string& down);
    void SetTrackBitmaps(const std::string& top, const std::string& mid, const std::string& bottom);
    void SetThumbBitmaps(const std::string& top, const std::string& mid, const std::string& bottom);

    const CBitmapRes* m_trackTop = nullptr;
    const CBitmapRes* m_trackMid = nullptr;
    const CBitmapRes* m_trackBottom = nullptr;
    const CBitmapRes* m_upArrow = nullptr;
    const CBitmapRes* m_downArrow = nullptr;
    const CBitmapRes* m_thumbTop = nullptr;
    const CBitmapRes* m_thumbMid = nullptr;
    const CBitmapRes* m_thumbBottom = nullptr;
};
