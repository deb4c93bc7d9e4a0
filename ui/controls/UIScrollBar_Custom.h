#pragma once

#include "ui/controls/UIScrollBar.h"

class CBitmapRes;

// A vertical bar drawn from eight bitmaps its owner chooses (none until set).
class UIScrollBar_Custom : public UIScrollBar
{
public:
    const CBitmapRes* m_trackTop = nullptr;
    const CBitmapRes* m_trackMid = nullptr;
    const CBitmapRes* m_trackBottom = nullptr;
    const CBitmapRes* m_upArrow = nullptr;
    const CBitmapRes* m_downArrow = nullptr;
    const CBitmapRes* m_thumbTop = nullptr;
    const CBitmapRes* m_thumbMid = nullptr;
    const CBitmapRes* m_thumbBottom = nullptr;
};
