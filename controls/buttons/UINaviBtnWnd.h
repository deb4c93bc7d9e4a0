#pragma once

#include "controls/pictures/UINpcSprWnd.h"

#include <string>

// The NPC picture of the quest pane's pages: it takes the size of the NPC's standing
// picture, starts the walk to the quest's target when clicked and passes the wheel to the
// page it sits on, so the page scrolls wherever the pointer is.
class UINaviBtnWnd : public UINpcSprWnd
{
public:
    void OnWheel(int delta) override;
    // Loads the NPC's picture and fits the button to it; false (nothing shown) when the
    // NPC has no action file or no layer with an image.
    bool DrawNpcSprite(const std::string& name);
};
