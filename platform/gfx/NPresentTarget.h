#pragma once

#include "platform/gfx/NRasterSurface.h"

#include <cstdint>

namespace platform
{

// Where presented frames go: the main window, or memory when there is no display.
// The render back-ends take one of these in place of a window handle.
class NPresentTarget
{
public:
    virtual ~NPresentTarget() = default;

    // The size of the drawable client area in pixels.
    virtual int32_t ClientWidth() const = 0;
    virtual int32_t ClientHeight() const = 0;

    // Shows the source rectangle of the frame over the whole client area.
    virtual bool Show(const NRasterSurface& frame, const NRect& source) = 0;

    // Nothing of the client area can be seen (the window is minimised): a frame shown
    // now would show nowhere.
    virtual bool IsOccluded() const { return false; }

    // Keeps the mouse cursor inside the window (a full-screen device), or lets it go.
    virtual void ConfineCursor(bool) {}
};

} // namespace platform
