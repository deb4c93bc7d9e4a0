#include "windows/chat/UITalkboxTrapInputWnd.h"

#include "controls/text/UIEditCtrl.h"
#include "foundation/text/MsgStringTable.h"
#include "game/messages/SkillMessages.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/UIShortcutSlots.h"
#include "windows/replay/UIPlayBarParts.h"

#include <cstring>
#include <string>
#include <utility>

void UITalkboxTrapInputWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_text = new UIEditCtrl;
    m_text->Create(240, 16);
    m_text->Move(22, 50);
    m_text->m_maxLength = TextBytes();
    m_text->SetBackColor(242, 242, 242);
    AddChild(m_text);
    g_windowMgr.SetFocusEdit(m_text);
    UIPlayBarParts::AddBaseButton(this, 179, 189, 96, "btn_ok", "OK");
    UIPlayBarParts::AddBaseButton(this, 180, 234, 96, "btn_cancel", "Cancel");
    m_defaultButtonId = 179;
}

void UITalkboxTrapInputWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawBody(DrawTitleBar(false, "", 0), 0, nullptr);
    DrawButtonBar(2, 0, 1);
    for (const auto& [msgId, y] : {std::pair{435, 2}, std::pair{436, 22}})
    {
        const char* text = MsgStr(msgId);
        const int n = static_cast<int>(std::strlen(text));
        TextOutA(17, y + 1, text, n, 0, 12, 0xFFFFFF, false, false);
        TextOutA(16, y, text, n, 0, 12, 0x000000, false, false);
    }
}

int64_t UITalkboxTrapInputWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgPendingSkill:
        if (const auto* order = reinterpret_cast<const SGroundSkillOrder*>(a))
            m_pending = *order;
        return 0;
    case 6:
        if (a == 179)
        {
            const std::string text = m_text ? m_text->GetText() : std::string();
            SSkillTextUse skill{m_pending.skillId, m_pending.x, m_pending.y, m_pending.level, text.c_str()};
            UIShortcutSlots::ModeMsg(kMsgUseTextSkill, reinterpret_cast<intptr_t>(&skill));
            g_windowMgr.RemoveWindow(this);
        }
        else if (a == 180)
            g_windowMgr.RemoveWindow(this);
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
