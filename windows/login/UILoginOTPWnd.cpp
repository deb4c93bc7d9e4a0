#include "windows/login/UILoginOTPWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CSoundMgr.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "foundation/crypto/SecureWipe.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <cstdio>
#include <utility>

namespace
{

UIStaticText* OtpLabel(UIWindow* parent, const char* text, int x, int y, int w, int h)
{
    auto* label = new UIStaticText;
    label->Create(w, h);
    label->Move(x, y);
    label->SetText(text, 0);
    parent->AddChild(label);
    return label;
}

} // namespace

UILoginOTPWnd::UILoginOTPWnd() = default;

UILoginOTPWnd::~UILoginOTPWnd()
{
    WipeCode();
}

std::string UILoginOTPWnd::FormatRemaining(uint32_t elapsedMs)
{
    const double elapsed = static_cast<double>(elapsedMs) / 1000.0;
    int remaining = static_cast<int>(kSeconds - elapsed);
    if (remaining < 0)
        remaining = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d : %02d", remaining / 60, remaining % 60);
    return text;
}

void UILoginOTPWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_requestTime = platform::Clock::Milliseconds();
    m_code = new UIEditCtrl;
    m_code->Create(80, 16);
    m_code->Move(99, 95);
    m_code->m_maxLength = kCodeLength;
    m_code->m_maskChar = '*';
    m_code->SetBackColor(243, 243, 243);
    AddChild(m_code);
    m_code->SetText("");
    g_windowMgr.SetFocusEdit(m_code);

    UIStaticText* label = OtpLabel(this, MsgStr(3410), 0, 67, 80, 20);
    label->Move(141 - GetTextWidth(MsgStr(3410), 0, 0, 12, false, false), 67);
    m_countdown = OtpLabel(this, MsgStr(3410), 150, 66, 80, 20);
    m_countdown->SetFont(0, 14, true, false);
    m_countdown->SetTextColor(205, 19, 41);
    for (auto [id, y] : {std::pair{3385, 28}, std::pair{3386, 42}})
    {
        const int width = GetTextWidth(MsgStr(id), 0, 0, 12, false, false);
        OtpLabel(this, MsgStr(id), static_cast<int>(141 - width / 2.0), y, 200, 40);
    }
    UIStaticText* codeLabel = OtpLabel(this, MsgStr(3255), 0, 98, 80, 20);
    codeLabel->SetFont(0, 12, true, false);
    codeLabel->SetTextColor(64, 64, 64);
    codeLabel->Move(74 - GetTextWidth(MsgStr(3255), 0, 0, 12, true, false), 98);

    auto* ok = new UIBmpTextButton;
    const std::string base = platform::AcpLiteral("유저인터페이스\\login_interface\\bt_otp");
    bool loaded = ok->SetBitmapName((base + "_normal.bmp").c_str(), 0, false);
    ok->SetBitmapName((base + "_over.bmp").c_str(), 1, false);
    ok->SetBitmapName((base + "_press.bmp").c_str(), 2, false);
    ok->Create(loaded ? ok->m_bitmapWidth : 60, loaded ? ok->m_bitmapHeight : 22);
    ok->Move(186, 92);
    ok->m_id = kOk;
    ok->m_text = ok->m_caption = MsgStr(3384);
    for (int state = 0; state < 4; ++state)
        ok->SetStateTextStyle(state, 12, 0x313131, true, true, UIBmpTextButton::kCentred, UIBmpTextButton::kCentred);
    AddChild(ok);
    m_defaultButtonId = kOk;
    OnProcess();
}

void UILoginOTPWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (!DrawBitmap(0, 0, GetUIBitmap(platform::AcpLiteral("유저인터페이스\\login_interface\\bg_newotp1.bmp")), 0))
        DrawFrameSkin(0, 0, 0, 0);
    if (UIDialogParts::HasTitleBarPictures())
        DrawTitleBar(true, MsgStr(3254), 280);
    else
        TextOutA(6, 2, MsgStr(3254), 0, 0, 12, 0, true, false);
}

void UILoginOTPWnd::OnProcess()
{
    if (!g_modeMgr.GetCurMode() || !m_countdown)
        return;
    const std::string text = FormatRemaining(platform::Clock::Milliseconds() - m_requestTime);
    if (text != m_countdown->m_fullText)
        m_countdown->SetText(text.c_str(), 0);
    Invalidate();
}

void UILoginOTPWnd::WipeCode()
{
    if (!m_code)
        return;
    SecureWipe(m_code->m_text.data(), m_code->m_text.capacity());
    m_code->m_text.clear();
    if (g_windowMgr.GetFocusEdit() == m_code && g_language)
        g_language->WipeInput();
}

void UILoginOTPWnd::Confirm()
{
    if (g_soundMgr)
        g_soundMgr->PlayWave(platform::AcpLiteral("버튼소리.wav").c_str(), 0, 0, 0);
    std::string code = m_code->GetText();
    if (code.size() != kCodeLength)
    {
        SecureWipe(code.data(), code.size());
        g_windowMgr.ErrorMsg(MsgStr(3249), 0, 1, 0, 0, nullptr, 280, 120);
        return;
    }
    if (CMode* mode = g_modeMgr.GetCurMode())
    {
        mode->SendMsg(10024, reinterpret_cast<intptr_t>(code.c_str()));
        mode->SendMsg(39);
    }
    SecureWipe(code.data(), code.size());
    WipeCode();
    g_windowMgr.DeleteWindow(m_id);
}

int64_t UILoginOTPWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kOk)
            Confirm();
        return 0;
    case 60:
        if (m_code)
        {
            WipeCode();
            m_code->SetText("");
        }
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
