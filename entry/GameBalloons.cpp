#include "entry/GameBalloons.h"

#include "controls/balloons/UITransBalloonText.h"
#include "controls/text/TextSplit.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/text/ClientText.h"
#include "game/mode/SAnnouncement.h"
#include "ui/UIWindowMgr.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{

// The balloon given as a translucent text balloon, or a new one added to the window
// manager's list (which owns it).
UITransBalloonText* TransBalloon(UIWindow* balloon)
{
    auto* text = dynamic_cast<UITransBalloonText*>(balloon);
    if (!text)
    {
        text = new UITransBalloonText;
        text->Create(8, 8);
        g_windowMgr.AddWindowToList(text);
    }
    return text;
}

// The balloon's place near the top centre of the screen.
void PlaceAtTop(UITransBalloonText& text)
{
    const auto& r = g_shellHooks.render;
    const int width = r.screenWidth ? r.screenWidth() : 640;
    text.Move((width - 640) / 2 - text.m_width / 2 + 320, 51);
}

} // namespace

UIWindow* ShowPlayTimeNotice(UIWindow* balloon, int hours)
{
    UITransBalloonText* text = TransBalloon(balloon);
    char line[100] = {};
    std::snprintf(line, sizeof line, ClientText::Get(ClientText::PlayHours), hours);
    text->SetText(line, 72);
    text->AddLine(ClientText::Get(ClientText::PlayHoursWarning));
    PlaceAtTop(*text);
    text->m_textColor = 0x62B0FF;
    return text;
}

UIWindow* ShowAnnouncement(UIWindow* balloon, const SAnnouncement& announcement)
{
    UITransBalloonText* text = TransBalloon(balloon);
    const bool hasText = !announcement.text.empty();
    if (hasText && announcement.colourLines)
    {
        std::vector<std::string> lines;
        SplitTextByLength(announcement.text, &lines, 72);
        for (size_t i = 0; i < lines.size(); ++i)
        {
            if (i == 0)
                text->SetColorLine(lines[i].c_str(), announcement.colour);
            else
                text->AddColorLine(lines[i].c_str(), announcement.colour);
        }
    }
    else if (hasText)
        text->SetText(announcement.text.c_str(), 72);
    if (hasText || announcement.styledWithoutText)
    {
        if (!announcement.colourLines)
        {
            text->m_textColor = announcement.colour;
            text->m_shadowColor = 0;
        }
        if (announcement.fontSize)
            text->SetFontSize(announcement.fontSize);
    }
    if (const UIWindow* above = announcement.above)
    {
        text->Move(above->m_x, above->m_y + above->m_height + 17);
        return text;
    }
    PlaceAtTop(*text);
    return text;
}

UIWindow* ShowGameTextBalloon(UIWindow* balloon, const std::string& line, uint32_t colour)
{
    UITransBalloonText* text = TransBalloon(balloon);
    text->SetText(line.c_str(), 72);
    text->m_textColor = colour;
    return text;
}

UIWindow* ShowTopLines(UIWindow* balloon, const std::vector<std::string>& lines, uint32_t colour)
{
    UITransBalloonText* text = TransBalloon(balloon);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (i == 0)
            text->SetColorLine(lines[i].c_str(), colour);
        else
            text->AddColorLine(lines[i].c_str(), colour);
    }
    PlaceAtTop(*text);
    return text;
}
