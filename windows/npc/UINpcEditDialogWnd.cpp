#include "windows/npc/UINpcEditDialogWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/language/LanguageGlobals.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"
#include "windows/npc/NpcDialogWindows.h"

#include <cstdlib>

namespace
{

constexpr int kNumberMaxLength = 12;
constexpr int kNumberWindowId = 56;
constexpr int kNumberAnswerMsg = 99;

} // namespace

void UINpcEditDialogWnd::CreateParts(int maxLength, const char* text, int editId)
{
    m_edit = new UIEditCtrl;
    m_edit->Create(m_width - 77, 16);
    m_edit->Move(15, 22);
    m_edit->m_maxLength = maxLength;
    m_edit->SetBackColor(232, 232, 232);
    m_edit->SetText(text);
    if (editId != WID_NONE)
        m_edit->m_id = editId;
    AddChild(m_edit);
    g_windowMgr.SetFocusEdit(m_edit);
    m_edit->SelectAll();
    UIDialogParts::AddButton(this, kOkId, m_width - 55, m_height - 32, "btn_ok", "OK");
    m_npcId = -1;
    m_defaultButtonId = kOkId;
}

bool UINpcEditDialogWnd::TakeNpcId(int msg, intptr_t a)
{
    if (msg != 28)
        return false;
    m_npcId = static_cast<int32_t>(a);
    return true;
}

void UINpcEditDialogWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    CreateParts(kNumberMaxLength, "0", WID_NONE);
}

void UINpcEditDialogWnd::OnDraw()
{
    DrawFrameSkin(0, 0, 0, 0);
    const char* caption = g_serviceType == 12 ? "Insira o Numero" : "Input number ";
    TextOutA(15, 6, caption, 0, 0, 12, 0x000000, false, false);
}

int64_t UINpcEditDialogWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (NpcDialogWindows::BlockedByMail())
        return 0;
    if (TakeNpcId(msg, a))
        return 0;
    if (msg == 6)
    {
        Answer(static_cast<int>(a), b, c, d);
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}

void UINpcEditDialogWnd::Answer(int id, intptr_t b, intptr_t c, intptr_t d)
{
    if (id != kOkId)
        return;
    RecordUIEvent(id, static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
    if (!m_edit || m_edit->GetTextLength() == 0)
        return;
    const int value = std::atoi(m_edit->GetText().c_str());
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(kNumberAnswerMsg, m_npcId, value);
    g_windowMgr.DeleteWindow(kNumberWindowId);
}
