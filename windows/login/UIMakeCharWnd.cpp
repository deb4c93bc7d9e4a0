#include "windows/login/UIMakeCharWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/text/UIBitmapEditCtrl.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cstring>

namespace
{

UIBitmapButton* ClassicTurnButton(UIWindow* parent, int id, int x, int y, const char* picture, int tooltip)
{
    auto* button = new UIBitmapButton;
    const std::string name = platform::AcpLiteral("유저인터페이스\\") + picture;
    UIDialogParts::PlaceButton(parent, button, id, x, y, {name, name, name}, 20, 20);
    button->SetToolTip(MsgStr(tooltip));
    return button;
}

} // namespace

UIMakeCharWnd::UIMakeCharWnd() : m_record(UINewMakeCharWnd::NewTemplate())
{
    m_record.job = 0;
    m_preview.x = 70;
    m_preview.y = 123;
    m_hairPos = std::clamp(m_record.hairStyle - 1, 0, kLastHairPos);
    m_colourPos = std::clamp<int>(m_record.hairColor, 0, kLastColourPos);
    // The dialog fades in.
    m_alpha = 128;
    m_alphaTarget = 255;
}

void UIMakeCharWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_name = new UIBitmapEditCtrl;
    m_name->Create(100, 18);
    m_name->SetBackBitmap(platform::AcpLiteral("유저인터페이스\\login_interface\\name-edit.bmp").c_str());
    m_name->Move(40, 142);
    m_name->m_maxLength = 24;
    m_name->m_id = kMake;
    AddChild(m_name);
    g_windowMgr.SetFocusEdit(m_name);
    UIBitmapButton* ok = UIDialogParts::AddButton(this, kMake, 57, 0, "btn_ok", "OK");
    ok->Move(57, m_height - ok->m_height - 5);
    UIBitmapButton* cancel = UIDialogParts::AddButton(this, kCancel, 104, 0, "btn_cancel", "Cancel");
    cancel->Move(104, m_height - cancel->m_height - 5);
    UIBitmapButton* left = ClassicTurnButton(this, kTurnLeft, 20, 80, "scroll1left.bmp", 2174);
    UIBitmapButton* right = ClassicTurnButton(this, kTurnRight, 110, 80, "scroll1right.bmp", 2175);
    right->Resize(left->m_width, left->m_height);
    m_hairBar = new UIScrollBar;
    m_hairBar->Create(10, 190, UIScrollBar::HORIZONTAL, 130);
    m_hairBar->SetRange(kLastHairPos, 1, kLastHairPos + 1);
    m_hairBar->SetPos(m_hairPos);
    AddChild(m_hairBar);
    m_colourBar = new UIScrollBar;
    m_colourBar->Create(10, 230, UIScrollBar::HORIZONTAL, 130);
    m_colourBar->SetRange(kLastColourPos, 1, kLastColourPos + 1);
    m_colourBar->SetPos(m_colourPos);
    AddChild(m_colourBar);
    m_defaultButtonId = kMake;
}

void UIMakeCharWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    const bool pictures = UIDialogParts::HasTitleBarPictures();
    if (!pictures)
        UIDialogParts::DrawPlainFrame(this, MsgStr(2368));
    DrawBitmap(0, 17, GetUIBitmap(platform::AcpLiteral("유저인터페이스\\login_interface\\win_make2.bmp")), 0);
    if (pictures)
    {
        DrawTitleBar(true, MsgStr(2368), 0);
        DrawButtonBar(2, 0, 1);
    }
    if (UINewMakeCharWnd::s_drawPreview)
        UINewMakeCharWnd::s_drawPreview(this, m_record, m_preview);
}

int UIMakeCharWnd::MoveChooser(UIScrollBar* bar, int delta)
{
    int& pos = bar == m_hairBar ? m_hairPos : m_colourPos;
    const int last = bar == m_hairBar ? kLastHairPos : kLastColourPos;
    const int before = pos;
    pos = std::clamp(pos + delta, 0, last);
    bar->SetPos(pos);
    bar->Invalidate();
    if (bar == m_hairBar)
        m_record.hairStyle = static_cast<int16_t>(pos + 1);
    else
        m_record.hairColor = static_cast<int16_t>(pos);
    Invalidate();
    return pos - before;
}

void UIMakeCharWnd::Make()
{
    const std::string name = m_name->GetText();
    if (name.find("<ITEML>") != std::string::npos || name.find("</ITEML>") != std::string::npos)
    {
        g_windowMgr.ErrorMsg(MsgStr(2812), 0, 1, 0, 0, nullptr, 280, 120);
        m_name->SetText("");
        return;
    }
    if (name.size() < 4)
    {
        g_windowMgr.ErrorMsg(MsgStr(21), 0, 1, 0, 0, nullptr, 280, 120);
        UINewMakeCharWnd::HandBack(name, m_record);
        return;
    }
    if (UINewMakeCharWnd::MakeIfNameFits(this, name, m_record))
        UINewMakeCharWnd::HandBack(name, m_record);
}

int64_t UIMakeCharWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 0:
        SendMsg(this, 6, kMake);
        return 0;
    case 6:
        switch (a)
        {
        case kMake:
            Make();
            break;
        case kCancel:
            g_windowMgr.RemoveWindow(this);
            if (CMode* mode = g_modeMgr.GetCurMode())
                mode->SendMsg(0, 10004);
            break;
        case kTurnRight:
        case kTurnLeft:
            UINewMakeCharWnd::Turn(m_preview, a == kTurnRight);
            Invalidate();
            break;
        default:
            return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
        }
        return 0;
    case 8:
    case 11:
    case 12:
        if (sender == m_hairBar || sender == m_colourBar)
            return MoveChooser(static_cast<UIScrollBar*>(sender), msg == 8 ? static_cast<int>(a) : msg == 11 ? -1 : 1);
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
