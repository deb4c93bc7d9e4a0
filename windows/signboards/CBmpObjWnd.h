#pragma once

#include "ui/UIWindow.h"

#include <string>

// The picture of a picture board: the board's bitmap drawn whole, the window as large as
// the bitmap. Its world object moves it over the board's place on the screen.
class CBmpObjWnd : public UIWindow
{
public:
    static constexpr int kWidth = 170;
    static constexpr int kHeight = 170;

    void OnCreate(int /*cx*/, int /*cy*/) override {}
    void OnDraw() override;

    // The bitmap (a full resource path) and the window resized to it when it loads.
    void SetBitmap(const std::string& path);
    const std::string& BitmapPath() const { return m_bitmapPath; }

private:
    std::string m_bitmapPath;
};
