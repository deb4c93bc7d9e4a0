#pragma once

#include "controls/text/UIStaticText.h"

// A label drawn one pixel further in (a four-sided outline fits) that can size itself to
// its text.
class UIStaticText2 : public UIStaticText
{
public:
    void OnDraw() override { DrawInset(0); }
    // Sized to the text (+ 2 with the outline), or the text cut when the label is
    // narrower.
    virtual void SetTextAutoSize(const char* text, int outline);
};
