#pragma once

#include "controls/balloons/UITransBalloonText.h"

#include <cstdint>

// The achievement banner: bold lines centred in the size it was created with.
class UIAchBalloonText : public UITransBalloonText
{
public:
    void OnDraw() override;
    // Nothing for an empty text; otherwise the lines become the text split at maxBytes.
    // The banner keeps its size.
    void SetText(const char* text, int maxBytes);

    int32_t m_fontType = 0;
};
