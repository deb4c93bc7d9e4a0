#include "windows/party/UIRegisterPartyWnd.h"

#include "contents/adventureragency/CAdvenPartyInfo.h"
#include "contents/adventureragency/CAdventurerAgencyMgr.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UIComboBoxDef2Wnd.h"
#include "controls/text/UIEditCtrl2.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgStringTable.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/party/AdvenAgencyLook.h"
#include "windows/party/MessengerCommands.h"
#include "windows/party/UIJobSlotButton.h"

#include <string>

namespace
{

using Look = AdvenAgencyLook;

constexpr int kFormLabelX = 10;
constexpr int kFormFieldX = 60;
constexpr int kFormFont = 12;
constexpr int kFormMsgNotLeader = 3506;
constexpr int kFormMsgForbiddenWord = 3372;
constexpr int kFormMsgMaxBelowMin = 3516;

UIStaticText* RegisterFormLabel(UIWindow* parent, int msgId, int y, int width)
{
    auto* label = new UIStaticText;
    label->Create(width, 15);
    label->Move(kFormLabelX, y);
    label->SetText(MsgStr(msgId), 0);
    parent->AddChild(label);
    return label;
}

void RegisterChatLine(int msgId)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(msgId)),
                        static_cast<intptr_t>(Look::kChatColour));
}

} // namespace

void UIRegisterPartyWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    RegisterFormLabel(this, 3415, 23, 40);
    m_leader = new UIStaticText;
    m_leader->Create(119, 15);
    m_leader->Move(kFormFieldX, 23);
    m_leader->SetText(g_sessionMgr.GetCharName(), 0);
    AddChild(m_leader);

    RegisterFormLabel(this, 408, 49, 40);
    for (UIEditCtrl2** edit : {&m_minLevel, &m_maxLevel})
    {
        *edit = new UIEditCtrl2;
        (*edit)->Create(25, 16);
        (*edit)->Move(edit == &m_minLevel ? kFormFieldX : 96, 47);
        (*edit)->m_maxLength = 3;
        (*edit)->m_digitsOnly = 1;
        (*edit)->SetBackColor(232, 232, 232);
        AddChild(*edit);
    }
    m_minLevel->SetText(std::to_string(Look::DefaultMinLevel()).c_str());
    m_maxLevel->SetText(std::to_string(Look::DefaultMaxLevel()).c_str());

    RegisterFormLabel(this, 3369, 73, 40);
    RegisterFormLabel(this, 504, 97, 40);
    for (int role = 0; role < Look::kRoleCount; ++role)
    {
        const Look::Role& look = Look::RoleAt(role);
        auto* toggle = new UIJobSlotButton(Look::Picture(look.on), Look::Picture(look.off));
        toggle->Create(16, 16);
        toggle->Move(kFormFieldX + 18 * role, 95);
        toggle->SetToolTip(MsgStr(look.tipMsg));
        toggle->SetOn(true);
        AddChild(toggle);
        m_roles[static_cast<size_t>(role)] = toggle;
    }

    RegisterFormLabel(this, 3359, 121, m_width - 32);
    m_memo = new UIEditCtrl2;
    m_memo->Create(139, 14);
    m_memo->Move(kFormFieldX, 119);
    m_memo->m_maxLength = kMemoBytes;
    m_memo->SetBackColor(232, 232, 232);
    AddChild(m_memo);

    const CAdventurerAgencyMgr* agency = CAdventurerAgencyMgr::GetInstance();
    const bool modify = agency && agency->IsRegistered();
    const char* caption = MsgStr(modify ? 3376 : 3371);
    m_action = new UIBasicButton;
    const int actionWidth = GetTextWidth(caption, 0, 0, kFormFont, false, false) + 10;
    m_action->Create(actionWidth, 20);
    m_action->SetText(actionWidth, caption);
    m_action->Move(108, 165);
    m_action->m_id = modify ? kModifyId : kRegisterId;
    AddChild(m_action);
    m_defaultButtonId = m_action->m_id;

    Look::AddWarning(this);

    auto* close = new UIBitmapButton;
    const char* closeNames[] = {"basic_interface\\btn_close.bmp", "basic_interface\\btn_close_a.bmp",
                                "basic_interface\\btn_close_b.bmp"};
    for (int state = 0; state < 3; ++state)
        close->SetBitmapName(UIPath(closeNames[state]).c_str(), state, false);
    close->Create(close->m_bitmapWidth > 0 ? close->m_bitmapWidth : 42,
                  close->m_bitmapHeight > 0 ? close->m_bitmapHeight : 20);
    close->Move(173, 165);
    close->m_id = kCloseButtonId;
    AddChild(close);

    // Made after the labels and toggles so that its opened list lies over them.
    m_typeCombo = new UIComboBoxDef2Wnd;
    m_typeCombo->m_listHeight = 126;
    m_typeCombo->Create(63, 18);
    m_typeCombo->Move(kFormFieldX, 70);
    AddChild(m_typeCombo);
    Look::FillTypes(m_typeCombo);

    AddBigCloseButton("", 0);
}

void UIRegisterPartyWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (const CBitmapRes* back = GetUIBitmap(Look::Picture("bg_agency_register.bmp")))
        DrawBitmap(0, 0, back, 0);
    TextOutA(86, 50, "~", 0, 0, kFormFont, 0x000000, false, false);
    DrawTitleBar(true, MsgStr(3356), 0);
}

void UIRegisterPartyWnd::SaveInfo()
{
    Look::SaveRecord(this, m_record);
}

void UIRegisterPartyWnd::SetInfo(const CAdvenPartyInfo& entry)
{
    for (int role = 0; role < Look::kRoleCount; ++role)
        m_roles[static_cast<size_t>(role)]->SetOn(Look::RoleWanted(entry, role));
    m_minLevel->SetText(std::to_string(entry.MinLV).c_str());
    m_maxLevel->SetText(std::to_string(entry.MaxLV).c_str());
    if (entry.Type >= 0 && entry.Type < Look::kTypeCount)
    {
        m_typeCombo->SetCurSel(entry.Type);
        m_selectedType = entry.Type;
    }
    m_memo->SetText(entry.Memo.c_str());
    m_leader->SetText(entry.CharName.c_str(), 0);
    Invalidate();
}

void UIRegisterPartyWnd::FixLevelFields()
{
    if (!Look::IsAllDigits(m_minLevel->GetText()))
        m_minLevel->SetText(std::to_string(Look::DefaultMinLevel()).c_str());
    if (!Look::IsAllDigits(m_maxLevel->GetText()))
        m_maxLevel->SetText(std::to_string(Look::DefaultMaxLevel()).c_str());
}

void UIRegisterPartyWnd::Submit()
{
    if (!MessengerCommands::PlayerLeadsParty())
    {
        RegisterChatLine(kFormMsgNotLeader);
        g_windowMgr.DeleteWindow(WID_REGISTER_PARTY);
        return;
    }
    const std::string memo = m_memo->GetText();
    if (g_textFilter.HasForbiddenWord(memo.c_str()))
    {
        RegisterChatLine(kFormMsgForbiddenWord);
        return;
    }
    FixLevelFields();
    CAdvenPartyInfo entry;
    entry.MinLV = Look::LevelOf(m_minLevel->GetText());
    entry.MaxLV = Look::LevelOf(m_maxLevel->GetText());
    if (entry.MaxLV < entry.MinLV)
    {
        RegisterChatLine(kFormMsgMaxBelowMin);
        return;
    }
    for (int role = 0; role < Look::kRoleCount; ++role)
        Look::SetRoleWanted(&entry, role, m_roles[static_cast<size_t>(role)]->IsOn());
    entry.Type = m_selectedType;
    entry.Memo = memo;
    entry.CharName = g_sessionMgr.GetCharName();
    if (CAdventurerAgencyMgr* agency = CAdventurerAgencyMgr::GetInstance())
        agency->RequestRegisterParty(entry);
    g_windowMgr.DeleteWindow(WID_REGISTER_PARTY);
}

int64_t UIRegisterPartyWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kCloseButtonId)
        {
            g_windowMgr.DeleteWindow(WID_REGISTER_PARTY);
            return 0;
        }
        if (a == kModifyId || a == kRegisterId)
        {
            Submit();
            return 0;
        }
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    case 34:
        m_record = Look::TakeRecord(this, a);
        return 0;
    case UIComboBoxDefWnd::kChoiceMsg:
        if (sender == m_typeCombo)
            m_selectedType = static_cast<int>(a);
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
