#include "windows/login/UIEmailAddressWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/crypto/SecureWipe.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

int UIEmailAddressWnd::Run()
{
    if (g_windowMgr.m_modalWnd)
        return kCancel;
    auto* window = new UIEmailAddressWnd;
    window->Create(280, 48);
    window->Move(g_windowMgr.CentreX(185), (g_windowMgr.m_screenHeight - 480) / 2 + 180);
    // The edit control takes the keyboard when it is made: the loop leaves the focus be.
    return g_windowMgr.RunModal(window, false);
}

UIEmailAddressWnd::~UIEmailAddressWnd()
{
    Wipe();
}

void UIEmailAddressWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_edit = new UIEditCtrl;
    m_edit->Create(m_width - 77, 16);
    m_edit->Move(15, 22);
    m_edit->m_maxLength = kMaxBytes;
    m_edit->m_maskChar = '*';
    m_edit->SetBackColor(232, 232, 232);
    AddChild(m_edit);
    g_windowMgr.SetFocusEdit(m_edit);
    m_edit->SelectAll();
    UIDialogParts::AddButton(this, kOk, m_width - 55, m_height - 28, "btn_ok", "OK");
    m_defaultButtonId = kOk;
}

void UIEmailAddressWnd::OnDraw()
{
    DrawFrameSkin(0, 0, 0, 0);
    TextOutA(15, 6, MsgStr(g_serviceType == 0 ? 1815 : 299), 0, 0, 12, 0, false, false);
}

void UIEmailAddressWnd::Wipe()
{
    if (!m_edit)
        return;
    std::string& text = m_edit->m_text;
    SecureWipe(text.data(), text.capacity());
    text.clear();
    if (g_windowMgr.GetFocusEdit() == m_edit && g_language)
        g_language->WipeInput();
}

int64_t UIEmailAddressWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    if (a == kOk)
    {
        // The mode keeps its own copy; the typed text goes from the edit at once.
        std::string typed = m_edit->GetText();
        if (CMode* mode = g_modeMgr.GetCurMode())
            mode->SendMsg(10012, reinterpret_cast<intptr_t>(typed.c_str()));
        SecureWipe(typed.data(), typed.capacity());
        Wipe();
    }
    g_windowMgr.m_modalResult = static_cast<int>(a);
    return 0;
}
