#include "windows/quests/QuestDetailParts.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/gauges/UIScrollWnd.h"
#include "controls/pictures/UINpcSprWnd.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "controls/text/UIStaticText.h"
#include "data/quest/QUEST_INFO_TEXTS.h"
#include "foundation/text/MsgStringTable.h"

#include <algorithm>

namespace QuestDetailParts
{

UIStaticBitmap* AddPicture(UIScrollWnd& page, int x, int y, const std::string& name)
{
    auto* picture = new UIStaticBitmap;
    picture->SetBitmap(name.c_str());
    picture->Create(std::max(picture->m_width, 1), std::max(picture->m_height, 1));
    picture->Move(x, y);
    page.AddScrollChild(picture);
    return picture;
}

UIStaticText* AddLabel(UIScrollWnd& page, int x, int y, const char* text, Rgb colour, bool bold)
{
    auto* label = new UIStaticText;
    label->Create(std::max(page.GetTextWidth(text, 0, 0, 12, bold, false) + 4, 1), 12);
    label->SetFont(0, 12, bold, false);
    label->SetTextColor(colour.red, colour.green, colour.blue);
    label->SetText(text, 0);
    label->Move(x, y);
    page.AddScrollChild(label);
    return label;
}

void AddSection(UIScrollWnd& page, int y, int msgId)
{
    AddPicture(page, 9, y, UIPath("renew_questui\\img_ruroze.bmp"));
    AddLabel(page, 24, y, MsgStr(msgId), kLabelColour, true);
}

int AddSeparator(UIScrollWnd& page, int y)
{
    return AddPicture(page, -1, y, UIPath("renew_questui\\img_line.bmp"))->m_height;
}

void AddGiver(UIScrollWnd& page, const QUEST_INFO_TEXTS& quest, int margin, int y)
{
    auto* giver = new UINpcSprWnd;
    giver->SetSprite(75, 145, quest.npcSpriteName);
    giver->Move(page.m_width - giver->m_width - margin, y >= 0 ? y : page.m_height - giver->m_height + y);
    if (!quest.naviTargetName.empty())
        giver->SetTarget(quest.naviTargetName, quest.naviX, quest.naviY);
    page.AddScrollChild(giver);
}

void AddBars(UIScrollWnd& page, UIScrollBar* vertical)
{
    auto* horizontal = new UIScrollBar;
    horizontal->Create(0, page.m_height - page.m_hBarHeight, UIScrollBar::HORIZONTAL,
                       page.m_width - page.m_vBarWidth);
    page.UIWindow::AddChild(horizontal);
    vertical->Create(page.m_width - page.m_vBarWidth, 0, UIScrollBar::VERTICAL, page.m_height - page.m_hBarHeight);
    page.UIWindow::AddChild(vertical);
    page.m_hBar = horizontal;
    page.m_vBar = vertical;
    page.UpdateScrollBars();
    page.Invalidate();
}

} // namespace QuestDetailParts
