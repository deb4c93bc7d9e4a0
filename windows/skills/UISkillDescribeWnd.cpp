#include "windows/skills/UISkillDescribeWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/UITextViewer.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <string>

void UISkillDescribeWnd::OnCreate(int cx, int cy)
{
    m_skill = -1;
    m_viewer = new UITextViewer;
    m_viewer->Create(3, 3, cx - 6, cy - 6, 0);
    m_viewer->m_bgColor = 0xFF000000u | SkinColorChip(2, 2);
    AddChild(m_viewer);
    m_close = AddCloseButton("ESC", 0);
}

void UISkillDescribeWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawRoundRect(0, 0, m_width, m_height, 0xC3C3C3);
    DrawRoundRect(2, 2, m_width - 4, m_height - 4, 0xFFFFFF);
}

bool UISkillDescribeWnd::HasBackdrop(RECT& rect)
{
    rect = RECT{m_x, m_y, m_x + m_width, m_y + m_height};
    return true;
}

int UISkillDescribeWnd::ShowSkill(int skill, int upgradable, int level, int hover)
{
    if (m_close)
    {
        if (hover != 0)
            m_close->Move(-100, -100);
        else
            m_close->Move(m_width - 14, 3);
    }
    if (skill == m_skill)
        return -1;
    m_skill = skill;
    m_viewer->ClearItems();
    const char* text = nullptr;
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    const int unlearnedHover = upgradable == 0 && level == 0 && hover == 1 ? 1 : 0;
    if (lua && lua->IsOpen() &&
        lua->CallFunc("GetSkillDescript", "ddd>s", g_sessionMgr.m_jobId, skill, unlearnedHover, &text) && text)
    {
        const char* tag = g_language ? g_language->GetCharsetTag(true) : "";
        std::string shown = std::string(tag ? tag : "") + text;
        m_viewer->SendMsg(this, UITextViewer::kAddTextMsg, reinterpret_cast<intptr_t>(shown.data()), 0, 0, 1);
    }
    else
    {
        std::string unknown = "Unknown Skill";
        m_viewer->SendMsg(this, UITextViewer::kAddTextMsg, reinterpret_cast<intptr_t>(unknown.data()), 33, 0, 0);
    }
    const int lines = m_viewer->LineCount();
    m_viewer->Resize(m_viewer->m_width, kLineHeight * lines + 4);
    Resize(m_width, kLineHeight * lines + 10);
    Invalidate();
    g_windowMgr.BringToTop(this);
    return 0;
}

int64_t UISkillDescribeWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kShowMsg:
        return ShowSkill(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
    case 6:
        if (a == kClose)
            g_windowMgr.DeleteWindow(WID_SKILL_DESCRIBE);
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
