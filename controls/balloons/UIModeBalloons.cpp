#include "controls/balloons/UIModeBalloons.h"

#include "controls/balloons/UIIMGBalloon.h"
#include "controls/balloons/UITransBalloonText.h"
#include "controls/common/ControlBitmaps.h"
#include "resource/CBitmapRes.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

namespace
{

constexpr int kTooltipBytes = 35;
constexpr uint32_t kTooltipBox = 0x88000000;

// The balloons by the serial of their window: a pointer could outlive its window.
int g_serials[2] = {0, 0};

UIWindow* Find(int kind)
{
    if (kind < 0 || kind > 1 || g_serials[kind] == 0)
        return nullptr;
    UIWindow* w = g_windowMgr.FindWindowBySerial(g_serials[kind]);
    if (!w || !g_windowMgr.IsListed(w))
    {
        g_serials[kind] = 0;
        return nullptr;
    }
    return w;
}

void ToTop(UIWindow* w)
{
    auto& list = g_windowMgr.m_windowList;
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
    list.push_back(w);
}

uint32_t BalloonColorref(uint32_t rgb)
{
    return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
}

} // namespace

bool UIModeBalloons::Show(int kind, const std::string& text, uint32_t rgb, uint8_t colourCodes, int& width,
                          int& height)
{
    if (kind == 0)
    {
        if (text.empty())
            return false;
        auto* balloon = dynamic_cast<UITransBalloonText*>(Find(0));
        if (!balloon)
        {
            balloon = new UITransBalloonText;
            balloon->Create(8, 8);
            g_windowMgr.AddWindowToList(balloon);
            g_serials[0] = balloon->m_serial;
        }
        else
            ToTop(balloon);
        balloon->m_colorCodes = colourCodes != 0;
        balloon->SetText(text.c_str(), kTooltipBytes);
        balloon->m_textColor = BalloonColorref(rgb);
        balloon->m_shadowColor = 0;
        balloon->SetBoxColor(kTooltipBox);
        balloon->Invalidate();
        width = balloon->m_width;
        height = balloon->m_height;
        return true;
    }
    if (kind == 1)
    {
        const CBitmapRes* picture = GetUIBitmap(text);
        if (!picture)
            return false;
        auto* balloon = dynamic_cast<UIIMGBalloon*>(Find(1));
        if (!balloon)
        {
            balloon = new UIIMGBalloon;
            balloon->Create(picture->GetWidth(), picture->GetHeight());
            g_windowMgr.AddWindowToList(balloon);
            g_serials[1] = balloon->m_serial;
        }
        else
        {
            ToTop(balloon);
            if (balloon->m_width != picture->GetWidth() || balloon->m_height != picture->GetHeight())
                balloon->Resize(picture->GetWidth(), picture->GetHeight());
        }
        balloon->m_pictureName = text;
        balloon->Invalidate();
        width = balloon->m_width;
        height = balloon->m_height;
        return true;
    }
    return false;
}

int UIModeBalloons::Move(int kind, int x, int y)
{
    UIWindow* balloon = Find(kind);
    if (!balloon)
        return 0;
    balloon->Move(x, y);
    return 1;
}

void UIModeBalloons::Remove(int kind)
{
    if (UIWindow* balloon = Find(kind))
        g_windowMgr.RemoveWindow(balloon);
    if (kind >= 0 && kind <= 1)
        g_serials[kind] = 0;
}
