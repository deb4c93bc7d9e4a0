#include "windows/party/UIMiniPartyInfoWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIPcGage.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/party/UIMiniPartyWnd.h"

#include <cstdio>

namespace
{

constexpr int kCardGaugeX = 42;
constexpr int kCardGaugeY = 25;
constexpr int kCardHidden = -100;

} // namespace

void UIMiniPartyInfoWnd::OnCreate(int cx, int /*cy*/)
{
    if (m_gauge)
        return;
    m_gauge = new UIPcGage;
    m_gauge->Create(cx * 38 / 100, 5);
    m_gauge->Move(41, 25);
    AddChild(m_gauge);
}

std::string UIMiniPartyInfoWnd::WholeRowText() const
{
    const PARTY_MEMBER_INFO& m = m_card->Member();
    if (m_card->Mode() == 1)
        return m.name;
    char line[160];
    const std::string map = m.MapDisplayName();
    // A member whose map is not known yet shows no empty brackets after the name.
    if (map.empty())
        std::snprintf(line, sizeof line, "Lv.%d %s", m.level, m.name.c_str());
    else
        std::snprintf(line, sizeof line, "Lv.%d %s(%s)", m.level, m.name.c_str(), map.c_str());
    return line;
}

std::string UIMiniPartyInfoWnd::RowText(bool* cut)
{
    const std::string text = WholeRowText();
    const int width = m_card->Mode() == 1 ? m_width * 532 / 1000 : m_width * 6 / 10;
    const char* shown = GetEllipsisText(text.c_str(), width, 0, 12, true);
    const std::string result = shown ? shown : "";
    if (cut)
        *cut = result != text;
    return result;
}

void UIMiniPartyInfoWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    const PARTY_MEMBER_INFO& m = m_card->Member();
    if (!m.valid)
        return;
    const bool offline = !m.Online();
    if (const CBitmapRes* icon = GetBitmapByName(m.JobIconPath("mini")))
    {
        if (offline)
            DrawBitmapTinted(1, 0, 2, const_cast<CBitmapRes*>(icon), 0, true);
        else
            DrawBitmap(0, 2, icon, 0);
    }
    if (m.role == 0)
        if (const CBitmapRes* crown = GetUIBitmap(UIPath("renewalparty\\ico_partyCrown.bmp")))
        {
            if (offline)
                DrawBitmapTinted(1, 9, 0, const_cast<CBitmapRes*>(crown), 0, true);
            else
                DrawBitmap(9, 0, crown, 0);
        }
    if (m_card->Mode() != 2)
        TextOutA(42, 10, RowText(nullptr).c_str(), 0, 0, 12, offline ? 0xAAAAAA : 0xFFFFFF, true, false);
}

void UIMiniPartyInfoWnd::RefreshGauge()
{
    if (!m_gauge)
        return;
    const PARTY_MEMBER_INFO& m = m_card->Member();
    int hp = 0, maxHp = 0, sp = 0, maxSp = 0;
    if (m.Online() && m.Vitals(&hp, &maxHp, &sp, &maxSp))
    {
        m_gauge->Move(kCardGaugeX, kCardGaugeY);
        m_gauge->SetHp(hp, maxHp);
        m_gauge->SetSp(sp, maxSp);
    }
    else
    {
        m_gauge->Move(kCardHidden, kCardHidden);
    }
}

void UIMiniPartyInfoWnd::OnLBtnDown(int x, int y)
{
    const PARTY_MEMBER_INFO& m = m_card->Member();
    if (!MessengerCommands::Locked())
        m_card->OnLBtnDown(x + m_x, y + m_y);
    if (m.Online())
        if (auto* game = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
            game->UseAimedSkillOn(m.aid);
}

void UIMiniPartyInfoWnd::OnLBtnUp(int x, int y)
{
    if (MessengerCommands::Locked())
        return;
    if (g_windowMgr.GetCapture() == this || g_windowMgr.GetCapture() == m_card)
        m_card->OnLBtnUp(x + m_x, y + m_y);
}

void UIMiniPartyInfoWnd::OnRBtnDown(int /*x*/, int /*y*/)
{
    m_menuOnRelease = !MessengerCommands::Locked();
}

void UIMiniPartyInfoWnd::OnRBtnUp(int /*x*/, int /*y*/)
{
    if (!m_menuOnRelease)
        return;
    m_menuOnRelease = false;
    if (!MessengerCommands::Locked())
        SendMsg(this, 49);
}

void UIMiniPartyInfoWnd::OnMouseHover(int /*x*/, int /*y*/)
{
    // A text cut to fit the card shows whole in a balloon above the card.
    bool cut = false;
    RowText(&cut);
    CMode* mode = g_modeMgr.GetCurMode();
    if (!cut || !mode)
        return;
    int ax = 0, ay = 0;
    m_card->GetAbsolutePos(&ax, &ay);
    mode->ShowTransBalloon(WholeRowText().c_str(), ax + 15, ay - 12, 0xFFFFFFFF, 0, false);
}

void UIMiniPartyInfoWnd::BuildMenu()
{
    m_entries.clear();
    const PARTY_MEMBER_INFO& m = m_card->Member();
    if (m.valid)
    {
        MessengerCommands::AddPartyEntries(m, &m_entries);
        m_entries.push_back({MsgStr(3102), MessengerCommands::ACTION_REMOVE_CARD});
    }
    MessengerCommands::OpenMenu(this, WID_MINI_PARTY, m_card->Slot(), m_entries);
}

void UIMiniPartyInfoWnd::RunMenu(int index)
{
    const PARTY_MEMBER_INFO m = m_card->Member();
    if (!m.valid)
        return;
    if (m_entries.empty())
    {
        g_windowMgr.ErrorMsg(MsgStr(3236));
        return;
    }
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return;
    const int action = m_entries[static_cast<size_t>(index)].action;
    if (action == MessengerCommands::ACTION_SELF_MENU)
        SendMsg(this, 71);
    else
        MessengerCommands::RunSharedAction(action, m, this);
}

void UIMiniPartyInfoWnd::OpenPartySettings()
{
    if (g_windowMgr.GetWindow(WID_PARTY_INVITATION_TO))
        g_windowMgr.DeleteWindow(WID_PARTY_INVITATION_TO);
    if (g_windowMgr.GetWindow(WID_PARTY_SETTING))
        g_windowMgr.DeleteWindow(WID_PARTY_SETTING);
    else if (g_sessionMgr.GetPartyMemberCount() > 0)
        g_windowMgr.MakeWindow(WID_PARTY_SETTING);
    if (g_windowMgr.GetWindow(WID_FRIEND_OPTION))
        g_windowMgr.DeleteWindow(WID_FRIEND_OPTION);
    if (UIWindow* settings = g_windowMgr.GetWindow(WID_PARTY_SETTING))
        settings->Move(m_card->m_x + m_card->m_width + 2, m_card->m_y);
}

int64_t UIMiniPartyInfoWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    const PARTY_MEMBER_INFO m = m_card->Member();
    switch (msg)
    {
    case 6:
        switch (a)
        {
        case UIMiniPartyWnd::kMsgHp:
            if (!m_gauge)
                return 0;
            m_gauge->SetHp(static_cast<int>(c), static_cast<int>(d));
            if (!m.Actor() || (c == 0 && d == 0))
                m_gauge->Move(kCardHidden, kCardHidden);
            else
                m_gauge->Move(kCardGaugeX, kCardGaugeY);
            Invalidate();
            return 0;
        case UIMiniPartyWnd::kMsgSp:
            if (!m_gauge || !g_modeMgr.GetGameMode())
                return 0;
            if (m.Actor())
            {
                m_gauge->Move(kCardGaugeX, kCardGaugeY - 1);
                m_gauge->SetSp(static_cast<int>(c), static_cast<int>(d));
            }
            else
            {
                m_gauge->Move(kCardHidden, kCardHidden);
            }
            Invalidate();
            return 0;
        default:
            break;
        }
        if (a >= kControlWhisper && a <= kControlLeave && MessengerCommands::Locked())
            return 0;
        switch (a)
        {
        case kControlWhisper:
            MessengerCommands::Whisper(m);
            return 0;
        case kControlInfo:
            MessengerCommands::NotSupported(m);
            return 0;
        case kControlSettings:
            OpenPartySettings();
            return 0;
        case kControlExpel:
            MessengerCommands::Expel(m);
            return 0;
        case kControlLeave:
            MessengerCommands::Leave(m);
            return 0;
        default:
            return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
        }
    case 23:
        RefreshGauge();
        Invalidate();
        return 0;
    case 48:
        RunMenu(static_cast<int>(a));
        return 0;
    case 49:
        BuildMenu();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
