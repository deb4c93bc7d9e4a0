#include "windows/achievements/UIAchTracingWnd.h"

#include "controls/buttons/UITextButton.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/achievements/UIAchievementWnd.h"

#include <string>
#include <vector>

namespace
{

constexpr uint32_t kAchTracingWhite = 0xFFFFFF;
constexpr int kAchTracingLineStep = 15;

UITextButton* MakeAchTracingButton(UIWindow* parent, const char* text, int id)
{
    auto* button = new UITextButton;
    button->SetText(text, 0, 0, 12, true, false);
    button->SetId(id);
    parent->AddChild(button);
    return button;
}

} // namespace

void UIAchTracingWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    for (size_t j = 0; j < m_titleButtons.size(); ++j)
    {
        m_titleButtons[j] = MakeAchTracingButton(this, "", kTitleId);
        m_openButtons[j] = MakeAchTracingButton(this, platform::AcpLiteral("▶").c_str(), kOpenId);
    }
}

namespace
{

// Changes a button only where it differs, so that the overlay's drawing does not make its
// buttons draw (and ask the overlay to draw) again every frame.
void SetAchTracingButton(UITextButton* button, bool active, const std::string* caption, int x, int y, int id)
{
    if (button->m_show != (active ? 1 : 0) || button->m_disabled == active)
        button->SetActive(active);
    if (!active)
        return;
    if (caption && button->m_caption != *caption)
    {
        button->SetText(caption->c_str(), 0, 0, 12, true, false);
        button->FitToText();
    }
    if (button->m_x != x || button->m_y != y)
        button->Move(x, y);
    button->m_lineNumber = id;
}

} // namespace

void UIAchTracingWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    const std::vector<CSessionMgr::ACHIEVE_TRACING_INFO>& list = g_sessionMgr.TracingAchievements();
    std::array<bool, 3> drawn{};
    int y = 10;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t j = 0; j < list.size() && j < m_titleButtons.size(); ++j)
        {
            const CSessionMgr::ACHIEVE_TRACING_INFO& entry = list[j];
            if ((entry.completed == 1) != (pass == 1))
                continue;
            drawn[j] = true;
            UITextButton* title = m_titleButtons[j];
            const std::string caption = platform::AcpLiteral("● [") + entry.name + "]";
            SetAchTracingButton(title, true, &caption, 10, y, entry.id);
            SetAchTracingButton(m_openButtons[j], true, nullptr, m_width - 20, y, entry.id);
            if (entry.expanded == 0)
            {
                const std::string count = "(+" + std::to_string(entry.lines.size()) + ")";
                TextOutA(title->m_width + 16, y + 1, count.c_str(), 0, 0, 12, kAchTracingWhite, true, false);
                TextOutA(title->m_width + 15, y, count.c_str(), 0, 0, 12, 0, true, false);
            }
            y += kAchTracingLineStep;
            if (entry.expanded == 1)
                for (const CSessionMgr::ACHIEVE_TRACING_LINE& line : entry.lines)
                {
                    TextOutA(21, y + 1, line.text.c_str(), 0, 0, 12, 0, false, false);
                    TextOutA(20, y, line.text.c_str(), 0, 0, 12, line.done ? kDoneColour : kAchTracingWhite, false,
                             false);
                    y += kAchTracingLineStep;
                }
            y += 5;
        }
    for (size_t j = 0; j < m_titleButtons.size(); ++j)
        if (!drawn[j])
        {
            SetAchTracingButton(m_titleButtons[j], false, nullptr, 0, 0, 0);
            SetAchTracingButton(m_openButtons[j], false, nullptr, 0, 0, 0);
        }
}

void UIAchTracingWnd::SaveInfo()
{
    if (!m_positionRecord)
        return;
    m_positionRecord->x = m_x;
    m_positionRecord->y = m_y;
}

int64_t UIAchTracingWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kLayoutMsg)
    {
        m_positionRecord = g_windowMgr.LayoutAt(a);
        if (m_positionRecord)
        {
            if (!m_positionRecord->IsValid())
                m_positionRecord->SetDefault();
            Move(m_positionRecord->x, m_positionRecord->y);
        }
        Invalidate();
        return 0;
    }
    if (msg == UITextButton::kClickLinkMsg && (a == kTitleId || a == kOpenId))
    {
        if (a == kTitleId)
            g_sessionMgr.ToggleTracingExpanded(static_cast<int>(b));
        else if (auto* book = dynamic_cast<UIAchievementWnd*>(g_windowMgr.MakeWindow(WID_ACHIEVEMENT)))
            book->ShowAchievement(static_cast<int>(b));
        Invalidate();
        return 0;
    }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
