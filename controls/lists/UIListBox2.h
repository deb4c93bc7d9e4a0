#pragma once

#include "controls/lists/UIListBox.h"

#include <cstdint>

// A list box drawn in a font of its own.
class UIListBox2 : public UIListBox
{
public:
    void SetFont(int face, int height, bool bold, bool italic)
    {
        m_fontFace = face;
        m_fontHeight = height;
        m_bold = bold;
        m_italic = italic;
        Invalidate();
    }

    int32_t m_fontFace = 0;
    int32_t m_fontHeight = 12;
    uint8_t m_bold = 0;
    uint8_t m_italic = 0;

protected:
    void DrawLine(int x, int y, const std::string& line, uint32_t* colour) override
    {
        TextOutWithColorCodesEx(x, y, line.c_str(), 0, colour, m_fontFace, m_fontHeight, m_bold, m_italic,
                                false);
    }
};
