#include "windows/quests/QuilQuest_NewsCWnd.h"

#include "controls/buttons/UINaviBtnWnd.h"
#include "controls/common/ControlBitmaps.h"
#include "data/quest/CRenewQuestMgr.h"
#include "ui/UITagTextViewer.h"

#include <algorithm>

namespace
{

struct NewsView
{
    int width, minHeight;
    uint32_t colour; // red, green, blue
    bool boldOutlined;
};
constexpr NewsView kNewsViews[QuilQuest_NewsCWnd::kViews] = {
    {261, 136, 0x000000, false}, {196, 88, 0x000000, true}, {196, 88, 0xFF0000, false}};

void FillNews(UITagTextViewer& view, const std::vector<std::string>& lines)
{
    view.Clear();
    for (const std::string& line : lines)
        view.SendMsg(nullptr, 29, reinterpret_cast<intptr_t>(line.c_str()));
}

} // namespace

void QuilQuest_NewsCWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    int y = 5;
    for (int i = 0; i < kViews; ++i)
    {
        const NewsView& v = kNewsViews[i];
        auto* view = new UITagTextViewer;
        view->Create(v.width, v.minHeight);
        view->Move(5, y);
        view->m_fontSize = 12;
        view->m_bgColor = UIWindow::TextColour(0xFF00FF);
        view->m_textColor = UIWindow::TextColour(v.colour);
        view->m_style = v.boldOutlined ? 1 : 0;
        view->m_outline = v.boldOutlined ? 1 : 0;
        view->m_outlineColor = 0xFFFFFF;
        AddChild(view);
        m_views[i] = view;
        y += v.minHeight + 5;
    }
    m_npcButton = new UINaviBtnWnd;
    m_npcButton->Create(75, 145);
    m_npcButton->SetShow(0);
    AddChild(m_npcButton);
}

void QuilQuest_NewsCWnd::SetQuest(int questId)
{
    const RECOMMENDED_QUEST_INFO& e = g_renewQuestMgr.GetRecommendedQuestInfo(questId);
    m_background.clear();
    if (!e.extraText.empty())
        m_background = UIPath("UIRenewal\\questui\\news_quest\\") + e.extraText;
    for (int i = 0; i < kViews; ++i)
    {
        UITagTextViewer& view = *m_views[i];
        const int minHeight = kNewsViews[i].minHeight;
        const std::vector<std::string>& lines = e.infoLists[static_cast<size_t>(i)];
        view.Clear();
        if (view.m_height != minHeight)
            view.Resize(view.m_width, minHeight);
        if (!lines.empty())
        {
            FillNews(view, lines);
            if (view.FitHeight(minHeight))
            {
                FillNews(view, lines);
                Invalidate();
            }
        }
        if (i > 0)
        {
            const UITagTextViewer& above = *m_views[i - 1];
            const int y = above.m_y + above.m_height + 5;
            if (view.m_y != y)
            {
                view.Move(5, y);
                Invalidate();
            }
        }
    }
    const UITagTextViewer& last = *m_views[kViews - 1];
    const int height = std::max(kMinHeight, last.m_y + last.m_height + 5);
    if (m_height != height)
        Resize(m_width, height);

    m_npcButton->SetShow(0);
    if (!e.npcSpriteName.empty() && m_npcButton->DrawNpcSprite(e.npcSpriteName))
    {
        m_npcButton->SetShow(1);
        m_npcButton->Move(m_width - m_npcButton->m_width - 20, m_height - m_npcButton->m_height - 10);
        m_npcButton->Invalidate();
        if (!e.naviTargetName.empty())
            m_npcButton->SetTarget(e.naviTargetName, e.naviX, e.naviY);
    }
    Invalidate();
}

void QuilQuest_NewsCWnd::OnDraw()
{
    ClearDC(kTransparentKey);
}

void QuilQuest_NewsCWnd::OnWheel(int delta)
{
    if (m_parent)
        m_parent->OnWheel(delta);
}
