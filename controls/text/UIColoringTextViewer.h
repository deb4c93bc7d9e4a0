#pragma once

#include "controls/lists/UIListBox.h"

#include <cstdint>

// A list of text lines whose colour codes colour the text after them up to the next code,
// across lines and from one drawing to the next. Message 29 (a = text, b = carriage
// returns end lines) wraps a text at 35 bytes and appends its lines. The owner may cap the
// number of lines drawn.
class UIColoringTextViewer : public UIListBox
{
public:
    static constexpr int kAddTextMsg = 29;
    static constexpr int kWrapBytes = 35;

    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The colour the next line starts in (a COLORREF); drawing leaves the colour of the
    // last code in it.
    uint32_t m_currentColour = 0;
    // Lines drawn at most; 0 = as many as fit.
    int32_t m_forcedLines = 0;
};
