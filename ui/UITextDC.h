#pragma once

#include "3dlib/CTextDC.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <functional>
#include <memory>

class CDC;

// The text device the window routines measure and draw with, opened on a window's
// canvas for the length of one call: the render system's text device context, or what
// a test installs in its place (fixed metrics that log every draw).
class UITextDC
{
public:
    using Factory = std::function<std::unique_ptr<UITextDC>(CDC* canvas)>;

    virtual ~UITextDC() = default;
    virtual void SetFont(int face, int height, bool bold, bool italic) = 0;
    virtual void SetTextColor(uint32_t colorref) = 0;
    // 1 transparent, 2 opaque.
    virtual void SetBkMode(int mode) = 0;
    virtual void SetBkColor(uint32_t colorref) = 0;
    virtual SIZE GetTextExtent(const char* text, int length) = 0;
    virtual void TextOut(int x, int y, const char* text, int length) = 0;

    // The device of the canvas (transparent background, default font); null for a null
    // canvas.
    static std::unique_ptr<UITextDC> Open(CDC* canvas);

private:
    template <class> friend struct ::TestAccess;

    // What a test installed; empty for the render system's device.
    static Factory& InstalledFactory();
};
