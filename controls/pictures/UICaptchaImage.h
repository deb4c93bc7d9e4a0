#pragma once

#include "resource/CBitmapRes.h"
#include "ui/UIWindow.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The captcha picture of a check window: an image the server sent, drawn at the window's
// corner, with an optional tooltip shown 20 pixels above it while the mouse rests on it.
class UICaptchaImage : public UIWindow
{
public:
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;

    // Decodes the picture from the bytes received; false (and no picture) when they are
    // not a picture.
    bool LoadImage(const uint8_t* data, size_t size);
    void SetTooltip(const std::string& text) { m_tooltip = text; }

    CBitmapRes m_picture;
    std::string m_tooltip;
};
