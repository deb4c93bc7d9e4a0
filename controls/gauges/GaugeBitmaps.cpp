#include "controls/gauges/GaugeBitmaps.h"

#include "controls/common/ControlBitmaps.h"
#include "resource/CBitmapRes.h"
#include "ui/UIWindow.h"

#include <cinttypes>
#include <cstdio>
#include <string>

namespace GaugeBitmaps
{

void DrawTiledBackground(UIWindow& bar, int width)
{
    const CBitmapRes* left = GetUIBitmap(UIPath("basic_interface\\gze_bg_left.bmp"));
    const CBitmapRes* mid = GetUIBitmap(UIPath("basic_interface\\gze_bg_mid.bmp"));
    const CBitmapRes* right = GetUIBitmap(UIPath("basic_interface\\gze_bg_right.bmp"));
    if (!left || !mid || !right)
        return;
    bar.DrawBitmap(0, 0, left, 0);
    for (int i = 0; i < width - left->GetWidth() - right->GetWidth(); ++i)
        bar.DrawBitmap(left->GetWidth() + i, 0, mid, 0);
    bar.DrawBitmap(width - right->GetWidth(), 0, right, 0);
}

void DrawFilledRun(UIWindow& bar, const char* colour, int count)
{
    const std::string base = std::string("basic_interface\\gze") + colour;
    bar.DrawBitmap(0, 0, GetUIBitmap(UIPath((base + "_left.bmp").c_str())), 0);
    const CBitmapRes* mid = GetUIBitmap(UIPath((base + "_mid.bmp").c_str()));
    for (int i = 0; i < count; ++i)
        bar.DrawBitmap(4 + i, 0, mid, 0);
    bar.DrawBitmap(count + 4, 0, GetUIBitmap(UIPath((base + "_right.bmp").c_str())), 0);
}

void DrawValueRun(UIWindow& bar, int64_t current, int64_t maximum, bool drawAtZero)
{
    if (maximum == 0)
        return;
    const double ratio = static_cast<double>(current) / static_cast<double>(maximum);
    if (ratio == 0.0 && !drawAtZero)
        return;
    const auto count = static_cast<int>(static_cast<double>(bar.m_width - 8) * ratio);
    DrawFilledRun(bar, ratio < 0.25 ? "red" : "blue", count);
    char text[64];
    std::snprintf(text, sizeof(text), "%3" PRId64 "  /  %3" PRId64, current, maximum);
    bar.TextOutCentered(0, -2, text, bar.m_width, 1, 13, 0x000000, false);
}

} // namespace GaugeBitmaps
