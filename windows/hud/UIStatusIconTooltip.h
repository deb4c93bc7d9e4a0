#pragma once

#include "controls/balloons/UITransBalloonText.h"
#include "game/mode/IStatusTooltip.h"

// The balloon the game mode shows over a status icon: a translucent balloon of font size
// 11 on a grey box, made at 50 x 50 and added on top of the window list.
class UIStatusIconTooltip : public UITransBalloonText, public IStatusTooltip
{
public:
    // Made and listed with the window manager, which owns it.
    static UIStatusIconTooltip* Make();

    UIWindow& Window() override { return *this; }
    void SetText(const std::string& text, int maxBytes) override;
    void SetColorLine(const std::string& text, uint32_t colour) override;
    void AddColorLine(const std::string& text, uint32_t colour) override;
    std::string GetLine(int index) const override;
    void SetLine(const std::string& text, int index) override;
};
