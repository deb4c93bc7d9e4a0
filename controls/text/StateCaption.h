#pragma once

#include <cstdint>
#include <string>

class UIWindow;

// The two-pass captions the bitmap and basic buttons draw by look: 0 normal, 1 mouse
// over, 2 pressed, 3 disabled. Other looks draw nothing.

// A caption style of one look: where, in what size and colour (COLORREF), bold, and
// whether the light pass under it is drawn.
struct CaptionStyle
{
    int32_t state = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t fontHeight = 12;
    bool bold = false;
    uint32_t colour = 0;
    bool shadow = false;
};

// Centred at height 12: the light pass then the dark one (the pressed look sinks the
// dark pass by a pixel, the disabled look is grey on grey).
void DrawCentredStateCaption(UIWindow& window, const std::string& text, int look);
// At the style's place: the light pass (only with the style's shadow) and the caption in
// the style's colour; the disabled look's light pass is never bold.
void DrawStyledStateCaption(UIWindow& window, const std::string& text, int look, const CaptionStyle& style);
// The centre of the window for a text: (size - text size) * 0.5, the fraction dropped.
int CentreX(UIWindow& window, const std::string& text, int fontHeight, bool bold);
int CentreY(UIWindow& window, const std::string& text, int fontHeight, bool bold);
