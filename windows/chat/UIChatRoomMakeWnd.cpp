#include "windows/chat/UIChatRoomMakeWnd.h"

#include "ui/ChatRoomInfo.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UIRadioBtn.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>

namespace UIChatRoomMakeWndParts
{

constexpr int kRoomBlockedStatus = 29;
constexpr int kRoomListWindow = 26;
constexpr uint32_t kRoomRefusalColour = 255;

UIBitmapButton* RoomListButton(UIWindow* parent, int id, int x, int y)
{
    auto* button = new UIBitmapButton;
    UIDialogParts::PlaceButton(parent, button, id, x, y,
                               {UIPath("basic_interface\\txtbox_btn_a.bmp"),
                                UIPath("basic_interface\\txtbox_btn_b.bmp"),
                                UIPath("basic_interface\\txtbox_btn_c.bmp")},
                               13, 13);
    button->m_caption = std::string(1, 'v');
    return button;
}

} // namespace UIChatRoomMakeWndParts

using namespace UIChatRoomMakeWndParts;

void UIChatRoomMakeWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_title = MsgStr(TitleMsg());
    if (g_sessionMgr.HasPlayerStatus(kRoomBlockedStatus))
    {
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(661)), kRoomRefusalColour);
        g_windowMgr.DeleteWindow(27);
    }
    m_limit = 20;
    m_type = 0;
    m_limitTexts.clear();
    m_limitValues.clear();
    for (int n : {2, 3, 5, 10, 15, 20})
    {
        m_limitTexts.push_back(std::to_string(n) + " " + MsgStr(131));
        m_limitValues.push_back(n);
    }
    m_typeTexts = {MsgStr(130)};
    m_typeValues = {0};

    m_closeBtn = AddCloseButton("Alt+C", 0);
    UIDialogParts::AddButton(this, kOk, 189, 96, "btn_ok", "OK");
    UIDialogParts::AddButton(this, kCancel, 234, 96, "btn_cancel", "Cancel");
    m_defaultButtonId = kOk;
    RoomListButton(this, kLimitList, 119, 46);
    RoomListButton(this, kTypeList, 256, 46);

    m_titleEdit = new UIEditCtrl;
    m_titleEdit->Create(228, 16);
    m_titleEdit->Move(45, 24);
    m_titleEdit->m_maxLength = kTitleBytes;
    m_titleEdit->SetBackColor(242, 242, 242);
    m_titleEdit->SetText("");
    AddChild(m_titleEdit);
    g_windowMgr.SetFocusEdit(m_titleEdit);

    m_passwordEdit = new UIEditCtrl;
    m_passwordEdit->Create(90, 16);
    m_passwordEdit->Move(182, 70);
    m_passwordEdit->m_maxLength = kPasswordBytes;
    m_passwordEdit->m_maskChar = '*';
    m_passwordEdit->SetBackColor(242, 242, 242);
    m_passwordEdit->SetText("");
    AddChild(m_passwordEdit);

    const auto radio = [this](int w, int x, int caption, int value)
    {
        auto* r = new UIRadioBtn;
        r->Create(w, 12);
        r->Move(x, 70);
        r->SetText(MsgStr(caption));
        r->m_value = value;
        r->m_id = kRadio;
        AddChild(r);
        return r;
    };
    m_publicRadio = radio(40, 44, 201, 0);
    m_closedRadio = radio(52, 96, 200, 1);
    SetRadio(0);

    const auto label = [this](int x, const std::string& text)
    {
        auto* l = new UIStaticText;
        l->Create(68, 14);
        l->Move(x, 49);
        l->SetText(text.c_str(), 0);
        AddChild(l);
        return l;
    };
    m_limitLabel = label(48, m_limitTexts.back());
    m_typeLabel = label(187, m_typeTexts.front());
}

void UIChatRoomMakeWnd::SetRadio(int index)
{
    m_radioIndex = index;
    if (m_publicRadio)
        m_publicRadio->SendMsg(this, UIRadioBtn::kSetStateMsg, index == 0 ? 1 : 0);
    if (m_closedRadio)
        m_closedRadio->SendMsg(this, UIRadioBtn::kSetStateMsg, index == 1 ? 1 : 0);
    Invalidate();
}

void UIChatRoomMakeWnd::OnDraw()
{
    const CBitmapRes* bar = GetUIBitmap(UIPath("basic_interface\\titlebar_fix.bmp"));
    const CBitmapRes* body = GetUIBitmap(UIPath("basic_interface\\chatwin0_bg.bmp"));
    if (!bar || !body)
        DrawFrameSkin(0, 0, 0, 0);
    if (bar)
        DrawBitmap(0, 0, bar, 0);
    if (body)
        DrawBitmap(0, 17, body, 0);
    TextOutA(9, 4, m_title.c_str(), -1, 0, 12, 0xFFFFFF, false, false);
    TextOutA(8, 3, m_title.c_str(), -1, 0, 12, 0x000000, false, false);
}

void UIChatRoomMakeWnd::Confirm()
{
    const std::string title = m_titleEdit ? m_titleEdit->GetText() : "";
    const std::string password = m_passwordEdit ? m_passwordEdit->GetText() : "";
    int refusal = 0;
    if (title.empty())
        refusal = 13;
    else if (g_textFilter.HasForbiddenWord(title.c_str()))
        refusal = 14;
    else if (g_serviceType == 1 && !CSessionMgr::IsAsciiText(title.c_str()))
        refusal = 190;
    else if (m_radioIndex == 1 && password.size() <= 3)
        refusal = password.empty() ? 15 : 16;
    if (refusal)
    {
        g_windowMgr.ErrorMsg(MsgStr(refusal), 0, 0, 0, 0, nullptr, 280, 120);
        return;
    }
    ChatRoomInfo setting;
    setting.title = title;
    setting.password = password;
    setting.type = m_radioIndex == 0 ? 1 : 0;
    setting.memberCount = 0;
    setting.memberLimit = m_limit;
    setting.roomId = -1;
    const int own = OwnId();
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(RequestMsg(), reinterpret_cast<intptr_t>(&setting));
    g_windowMgr.DeleteWindow(own);
}

void UIChatRoomMakeWnd::OpenList(int list)
{
    if (g_windowMgr.GetWindow(kRoomListWindow))
        g_windowMgr.DeleteWindow(kRoomListWindow);
    UIWindow* box = g_windowMgr.MakeWindow(kRoomListWindow);
    if (!box)
        return;
    m_openList = list;
    const std::vector<std::string>& texts = list == 0 ? m_limitTexts : m_typeTexts;
    for (const std::string& text : texts)
        box->SendMsg(this, 31, reinterpret_cast<intptr_t>(text.c_str()));
    box->SendMsg(this, 40, 0);
    box->Resize(74, std::min(16 * static_cast<int>(texts.size()), 48));
    box->SendMsg(this, 83, OwnId());
    int ax = 0, ay = 0;
    g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
    box->Move(ax + 44 + 137 * list + 1, ay + 64);
}

void UIChatRoomMakeWnd::Choose(int index)
{
    const bool limits = m_openList == 0;
    const std::vector<std::string>& texts = limits ? m_limitTexts : m_typeTexts;
    if (index < 0 || index >= static_cast<int>(texts.size()))
        return;
    const auto i = static_cast<size_t>(index);
    if (limits)
    {
        m_limit = m_limitValues[i];
        if (m_limitLabel)
            m_limitLabel->SetText(texts[i].c_str(), 0);
    }
    else
    {
        m_type = m_typeValues[i];
        if (m_typeLabel)
            m_typeLabel->SetText(texts[i].c_str(), 0);
    }
    Invalidate();
}

void UIChatRoomMakeWnd::ShowRoom(const ChatRoomInfo& room)
{
    m_limit = room.memberLimit;
    if (m_passwordEdit)
        m_passwordEdit->SetText(room.password.c_str());
    if (m_titleEdit)
    {
        m_titleEdit->SetText(room.title.c_str());
        g_windowMgr.SetFocusEdit(m_titleEdit);
        m_titleEdit->SelectAll();
    }
    SetRadio(room.type != 0 ? 0 : 1);
    if (m_closeBtn)
        m_closeBtn->SetToolTip("");
    Invalidate();
}

int64_t UIChatRoomMakeWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        switch (a)
        {
        case kOk:
            Confirm();
            return 0;
        case kCancel:
        case kCloseButtonId:
            g_windowMgr.DeleteWindow(OwnId());
            return 0;
        case kRadio:
            if (sender == m_publicRadio || sender == m_closedRadio)
                SetRadio(sender == m_closedRadio ? 1 : 0);
            return 0;
        case kLimitList:
        case kTypeList:
            OpenList(a == kLimitList ? 0 : 1);
            return 0;
        default:
            return 0;
        }
    case 39:
        Choose(static_cast<int>(a));
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
