#pragma once

#include "ui/UIFrameWnd.h"

#include <string>

// The picture window (325) beside the login window: a picture from the interface folder
// drawn through the graphics card at (0, 0) as many times over itself as it has layers,
// so that a translucent picture grows more opaque with each and the screen behind shows
// through what stays translucent. It shows behind the login window.
class UIRPImageWnd2 : public UIFrameWnd
{
public:
    UIRPImageWnd2();
    void SetImage(const std::string& path, int layers);
    void OnDraw() override;

    const std::string& Image() const { return m_image; }
    int Layers() const { return m_layers; }

private:
    std::string m_image;
    int m_layers = 0;
    bool m_imageSet = false;
};
