#include "windows/party/UIPartySettingWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIRadioBtn.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/PartyGuildPackets.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <string>

namespace UIPartySettingWndParts
{

constexpr int kPartyRulesTop = 70;
constexpr int kPartyItemsTop = 5;
constexpr int kPartyFoundTop = 50;
constexpr int kPartySetNameMsg = 285;
constexpr int kPartyFoundMsg = 168;
constexpr int kPartyRulesMsg = 259;
constexpr uint32_t kPartyRefusalColour = 255;
constexpr uint32_t kPartyNotLeaderColour = 0xFFFF64;

void PartyToMode(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0)
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(msg, a, b, c);
}

} // namespace UIPartySettingWndParts

using namespace UIPartySettingWndParts;

std::array<int, 3> UIPartySettingWnd::SessionRules()
{
    return party_packets::g_partyState.options;
}

bool UIPartySettingWnd::InParty()
{
    return g_sessionMgr.GetPartyMemberCount() > 0;
}

bool UIPartySettingWnd::Leads()
{
    return party_packets::g_partyState.leader != 0;
}

void UIPartySettingWnd::RefusalLine(int msgId)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(msgId)), kPartyRefusalColour);
}

UIRadioBtn* UIPartySettingWnd::AddRadio(int x, int y, int caption, bool checked, bool enabled)
{
    auto* r = new UIRadioBtn;
    r->Create(160, g_serviceType == 12 ? 17 : 12);
    r->Move(x, y);
    r->SetText(MsgStr(caption));
    r->m_id = kRadio;
    r->m_enabled = enabled ? 1 : 0;
    r->SendMsg(this, UIRadioBtn::kSetStateMsg, checked ? 1 : 0);
    AddChild(r);
    return r;
}

void UIPartySettingWnd::OnCreate(int cx, int cy)
{
    m_rules = SessionRules();
    if (m_rules[0] == 2)
        m_rules[0] = 0;
    m_top = cy == 245 ? kPartyRulesTop : cy == 180 ? kPartyItemsTop : cy == 220 ? kPartyFoundTop : 0;
    const bool mayChange = !InParty() || Leads();
    if (m_top == kPartyRulesTop)
        for (int i = 0; i < 2; ++i)
            m_radios[static_cast<size_t>(i)] = AddRadio(20, 42 + 20 * i, 287 + i, m_rules[0] == i, Leads());
    if (m_top == kPartyFoundTop)
    {
        m_nameEdit = new UIEditCtrl;
        m_nameEdit->Create(100, 20);
        m_nameEdit->Move(20, 38);
        m_nameEdit->m_maxLength = kNameBytes;
        m_nameEdit->SetBackColor(230, 230, 230);
        AddChild(m_nameEdit);
    }
    for (int i = 0; i < 2; ++i)
    {
        m_radios[static_cast<size_t>(2 + i)] =
            AddRadio(20, m_top + 37 + 20 * i, 289 + i, m_rules[1] == i, mayChange);
        m_radios[static_cast<size_t>(4 + i)] =
            AddRadio(20, m_top + 102 + 20 * i, 739 + i, m_rules[2] == i, mayChange);
    }
    m_defaultButtonId = kOk;
    UIDialogParts::AddButton(this, kOk, cx - 92, cy - 24, "btn_ok", "OK");
    UIDialogParts::AddButton(this, kCancel, cx - 46, cy - 24, "btn_cancel", "Cancel");
    AddCloseButton("Alt+P", 0);
    if (m_nameEdit)
        g_windowMgr.SetFocusEdit(m_nameEdit);
}

void UIPartySettingWnd::OnDraw()
{
    DrawTitleBar(true, MsgStr(m_top == kPartyFoundTop ? 2054 : 291), 0);
    DrawBody(17, m_width, nullptr);
    DrawButtonBar(2, m_width, 1);
    if (m_top == kPartyRulesTop || m_top == kPartyFoundTop)
    {
        const char* caption = MsgStr(m_top == kPartyRulesTop ? 292 : 2057);
        TextOutA(10, 22, caption, -1, 0, 12, 0x000000, false, false);
    }
    TextOutA(10, m_top + 17, MsgStr(293), -1, 0, 12, 0x000000, false, false);
    TextOutA(10, m_top + 82, MsgStr(738), -1, 0, 12, 0x000000, false, false);
}

void UIPartySettingWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
        UIFrameWnd::OnLBtnDown(x, y);
}

void UIPartySettingWnd::SaveInfo()
{
    if (!m_record)
        return;
    m_record->x = m_x;
    m_record->y = m_y;
    m_record->width = m_width;
    m_record->height = m_height;
}

void UIPartySettingWnd::AdoptRecord(UIRectInfo* record)
{
    if (!record)
        return;
    m_record = record;
    // Checked against the window's own size, so that the place it was left at is kept.
    const int W = g_windowMgr.m_screenWidth, H = g_windowMgr.m_screenHeight;
    if (record->width != m_width || record->height != m_height || record->x < 0 || record->y < 0 ||
        record->x + record->width > W || record->y + record->height > H)
    {
        record->x = 280;
        record->y = 246;
        record->width = m_width;
        record->height = m_height;
    }
    Move(record->x, record->y);
}

void UIPartySettingWnd::Confirm()
{
    if (m_top != kPartyFoundTop)
        g_windowMgr.DeleteWindow(WID_PARTY_SETTING);
    if (!InParty())
    {
        if (m_top == kPartyFoundTop)
        {
            const std::string name = m_nameEdit ? m_nameEdit->GetText() : "";
            if (name.find('#') != std::string::npos)
                return RefusalLine(2839);
            if (name.find("<ITEML>") != std::string::npos || name.find("</ITEML>") != std::string::npos)
                return RefusalLine(2812);
            if (name.empty())
                return RefusalLine(2073);
            const std::array<int, 3> rules = m_rules;
            PartyToMode(kPartySetNameMsg, reinterpret_cast<intptr_t>(name.c_str()));
            g_windowMgr.DeleteWindow(WID_PARTY_SETTING);
            g_windowMgr.DeleteWindow(WID_PARTY_SETTING2);
            PartyToMode(kPartyFoundMsg, 0, rules[1], rules[2]);
            return;
        }
        PartyToMode(kPartyFoundMsg, 0, m_rules[1], m_rules[2]);
        return;
    }
    if (Leads() && m_rules != SessionRules())
        PartyToMode(kPartyRulesMsg, m_rules[0], m_rules[1], m_rules[2]);
}

void UIPartySettingWnd::OnRadio(UIWindow* sender)
{
    if (InParty() && !Leads())
    {
        g_windowMgr.SendMsg(3);
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(294)), kPartyNotLeaderColour, 9);
        return;
    }
    for (size_t group = 0; group < 3; ++group)
        for (size_t i = 0; i < 2; ++i)
        {
            if (!sender || m_radios[group * 2 + i] != sender)
                continue;
            m_rules[group] = static_cast<int>(i);
            m_radios[group * 2]->SendMsg(this, UIRadioBtn::kSetStateMsg, i == 0 ? 1 : 0);
            m_radios[group * 2 + 1]->SendMsg(this, UIRadioBtn::kSetStateMsg, i == 1 ? 1 : 0);
        }
    Invalidate();
}

void UIPartySettingWnd::Refresh()
{
    if (m_top == kPartyItemsTop)
    {
        g_windowMgr.DeleteWindow(WID_PARTY_SETTING);
        return;
    }
    Invalidate();
    m_rules = SessionRules();
    for (size_t i = 0; i < 2; ++i)
    {
        if (m_radios[i])
            m_radios[i]->SendMsg(this, UIRadioBtn::kSetStateMsg, m_rules[0] == static_cast<int>(i) ? 1 : 0);
        if (m_radios[2 + i] && m_radios[4 + i])
        {
            m_radios[2 + i]->SendMsg(this, UIRadioBtn::kSetStateMsg,
                                     m_rules[1] == static_cast<int>(i) ? 1 : 0);
            m_radios[4 + i]->SendMsg(this, UIRadioBtn::kSetStateMsg,
                                     m_rules[2] == static_cast<int>(i) ? 1 : 0);
        }
    }
}

int64_t UIPartySettingWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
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
            g_windowMgr.DeleteWindow(WID_PARTY_SETTING);
            g_windowMgr.DeleteWindow(WID_PARTY_SETTING2);
            return 0;
        case kRadio:
            OnRadio(sender);
            return 0;
        default:
            return 0;
        }
    case 34:
        AdoptRecord(g_windowMgr.LayoutAt(a));
        return 0;
    case 60:
        Refresh();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
