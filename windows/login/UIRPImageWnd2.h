#pragma once

#include "ui/UIFrameWnd.h"

#include <string>

// The picture window (325) beside the login window: a picture from the interface folder
// drawn at (0, 0) as many times over itself as it has layers, so that a translucent
// picture grows more opaque with each. It shows behind the login window.
class UIRPImageWnd2 : public UIFrameWnd
{
public:
    void SetImage(const std::string& path, int layers);
    void OnDraw() override;

    const std::string& Image() const { return m_image; }
    int Layers() const { return m_layers; }

private:
    std::string m_image;
    int m_layers = 0;
};
