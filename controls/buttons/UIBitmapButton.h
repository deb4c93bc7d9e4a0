#pragma once

#include "controls/buttons/UIButton.h"

#include <array>
#include <string>

class CBitmapRes;

// A button drawn from up to four bitmaps: normal, mouse over, pressed and disabled. Its
// size comes from the largest bitmap set (owners pass it to Create).
class UIBitmapButton : public UIButton
{
public:
    enum Which
    {
        NORMAL = 0,
        OVER = 1,
        PRESSED = 2,
        DISABLED = 3,
    };

    void OnDraw() override;

    // False (and nothing changes) when the bitmap does not load; otherwise the size grows
    // to the bitmap's (or takes it exactly) and the name goes to the slot which (0 to 3;
    // other values store no name).
    bool SetBitmapName(const char* name, int which, bool exactSize);

    int32_t m_bitmapWidth = 0;
    int32_t m_bitmapHeight = 0;
    std::array<std::string, 4> m_bitmapNames;
    // Every draw ends by invalidating the parent.
    bool m_redrawParent = false;

protected:
    // The bitmap of the state (the disabled one while disabled and named); null for a
    // state outside 0 to 2.
    const CBitmapRes* StateBitmap() const;
    void InvalidateParentIfAsked();
};
