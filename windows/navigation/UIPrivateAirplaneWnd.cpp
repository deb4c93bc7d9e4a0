#include "windows/navigation/UIPrivateAirplaneWnd.h"

#include "actor/CGameActor.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBmpTextButton2.h"
#include "controls/common/ControlBitmaps.h"
#include "data/airship/CPrivateAirplaneMgr.h"
#include "data/navigation/CNavi_Object.h"
#include "data/navigation/CNavigationMgr.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <list>

namespace
{

constexpr uint32_t kAirshipRefreshMs = 500;
constexpr size_t kFlightMapBytes = 15;

// The tick of the last free-pass refresh, kept for the whole program.
uint32_t g_airshipRefreshTick = 0;

std::string AirshipUi(const char* rest)
{
    return UIPath((std::string("private_airplane\\") + rest).c_str());
}

std::string AirshipItemName(int id, const char* none)
{
    ITEM_RECORD item;
    item.SetItemId(id);
    std::string name = id > 0 ? item.GetItemName() : std::string();
    if (name.empty() || name == " ")
        name = none;
    return name;
}

bool AirshipPlayerDead()
{
    auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
    CWorld* world = mode ? mode->GetWorld() : nullptr;
    const auto* player = world ? dynamic_cast<const CGameActor*>(world->GetPlayer()) : nullptr;
    return player && player->GetActionState() == CGameActor::STATE_DEAD;
}

} // namespace

std::string UIPrivateAirplaneWnd::FlightMapName(const std::string& map)
{
    const std::string name = map + ".gat";
    size_t end = 0;
    while (end < name.size())
    {
        const char* at = name.c_str() + end;
        const char* next = platform::CodePage::Next(at, 949);
        const size_t step = next > at ? static_cast<size_t>(next - at) : 1;
        if (end + step > kFlightMapBytes)
            break;
        end += step;
    }
    return name.substr(0, end);
}

bool UIPrivateAirplaneWnd::FreePassActive()
{
    return g_sessionMgr.HasPlayerStatus(kFreePassStatus);
}

std::string UIPrivateAirplaneWnd::FreePassTimeText()
{
    std::string text;
    return *g_sessionMgr.FormatAirplaneTimeLeft(&text);
}

void UIPrivateAirplaneWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddSystemButton();
    AddCloseButton("", 0);
    const CPrivateAirplaneMgr* data = g_privateAirplaneMgr;
    const int item1 = data ? data->GetNeedItem(0) : 0;
    const int item2 = data ? data->GetNeedItem(1) : 0;
    const int freePass = data ? data->freepassItemId : 0;
    const struct
    {
        const char* stem;
        int x, id, value;
    } buttons[] = {{"btn_Pay1", 8, kPayItemId, item1}, {"btn_Pay2", 73, kPayItemId, item2},
                   {"btn_Pay3", 138, kFreePassId, freePass}};
    for (const auto& b : buttons)
    {
        auto* button = new UIBmpTextButton2;
        const std::string stem = b.stem;
        button->SetBitmapName(AirshipUi((stem + "_normal.bmp").c_str()).c_str(), UIBitmapButton::NORMAL, true);
        button->SetBitmapName(AirshipUi((stem + "_over.bmp").c_str()).c_str(), UIBitmapButton::OVER, false);
        button->SetBitmapName(AirshipUi((stem + "_press.bmp").c_str()).c_str(), UIBitmapButton::PRESSED, false);
        button->SetBitmapName(AirshipUi((stem + "_disabled.bmp").c_str()).c_str(), UIBitmapButton::DISABLED, false);
        button->Create(std::max(button->m_bitmapWidth, 60), std::max(button->m_bitmapHeight, 56));
        button->Move(b.x, 23);
        button->m_id = b.id;
        button->m_value = b.value;
        UIBmpTextButton2::TextLine line;
        line.x = UIBmpTextButton2::kCentred;
        line.fontHeight = 11;
        line.shadow = true;
        if (b.id == kFreePassId)
        {
            line.y = 24;
            line.text = MsgStr(3610);
            button->SetTextLine(line, 0);
            line.y = 36;
            line.text = "00:00:00";
            button->SetTextLine(line, 1);
        }
        else
        {
            line.y = 36;
            line.text = AirshipItemName(b.value, "Unknown");
            button->SetTextLine(line, 0);
        }
        AddChild(button);
        m_payButtons.push_back(button);
    }
    m_freePassButton = m_payButtons.back();
    // A second need item the data does not configure names no item: that button is off.
    if (item2 <= 0)
        m_payButtons[1]->SetShow(0);
    if (item1 <= 0)
        m_payButtons[0]->SetShow(0);
    if (FreePassActive())
        SetFreePassToolTip(MsgStr(3612));
    else
        SetFreePassToolTip(FormatMsgText(MsgStr(3611),
                                         {std::to_string(data ? data->freepassDuration / 3600 : 0),
                                          AirshipItemName(freePass, MsgStr(676)),
                                          std::to_string(data ? data->freepassAmount : 0)}));
}

void UIPrivateAirplaneWnd::SetFreePassToolTip(const std::string& text)
{
    if (m_freePassButton)
        m_freePassButton->SetToolTip(text.c_str());
}

void UIPrivateAirplaneWnd::OnProcess()
{
    const uint32_t now = platform::Clock::Milliseconds();
    if (now - g_airshipRefreshTick <= kAirshipRefreshMs || !FreePassActive())
        return;
    g_airshipRefreshTick = now;
    m_freePassButton->SetLineText(FreePassTimeText().c_str(), 1);
}

int UIPrivateAirplaneWnd::CheckNotice(int targetKind, const std::string& departure, const std::string& destination,
                                      bool dead, bool* refused)
{
    *refused = false;
    if (targetKind == 2)
        return 3387;
    int msg = 0;
    const CPrivateAirplaneMgr* data = g_privateAirplaneMgr;
    if (!data || !data->IsStartableMap(departure))
        msg = 3331;
    if (!data || !data->IsEndableMap(destination))
        msg = 3332;
    if (departure == destination)
        msg = 3353;
    if (dead)
        msg = 3354;
    *refused = msg != 0;
    return msg != 0 ? msg : 3605;
}

void UIPrivateAirplaneWnd::RecomputeNotice()
{
    m_notice.clear();
    for (UIBmpTextButton2* button : m_payButtons)
    {
        // An item button the data names no item for stays hidden.
        if (button->m_value > 0 || button == m_freePassButton)
            button->SetActive(true);
        button->SetButtonState(0);
    }
    std::string world;
    if (auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
        world = mode->GetMapName();
    else
        world = g_sessionMgr.m_currentMapName;
    const size_t rsw = world.find(".rsw");
    const std::string departure = (rsw == std::string::npos ? world : world.substr(0, rsw)) + ".gat";
    std::string target;
    g_navigationMgr.GetTargetMapName(&target);
    bool refused = false;
    const int msg = CheckNotice(g_navigationMgr.GetCurrentTarget().type, departure, target + ".gat",
                                AirshipPlayerDead(), &refused);
    m_notice = MsgStr(msg);
    if (refused)
        SendMsg(this, kDisableAllMsg);
}

void UIPrivateAirplaneWnd::RequestFlight(int item)
{
    std::string target;
    g_navigationMgr.GetTargetMapName(&target);
    if (!target.empty())
        g_navigationMgr.SendAirplaneRequest(FlightMapName(target), item);
}

int64_t UIPrivateAirplaneWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kCloseButtonId)
            g_windowMgr.DeleteWindow(WID_PRIVATE_AIRPLANE);
        else if (a == kPayItemId)
            RequestFlight(static_cast<int>(b));
        else if (a == kFreePassId)
        {
            if (FreePassActive())
                RequestFlight(static_cast<int>(b));
            else
                g_navigationMgr.SendAirplaneStop(static_cast<int>(b));
        }
        break;
    case kDisableAllMsg:
        for (UIBmpTextButton2* button : m_payButtons)
        {
            button->m_disabled = true;
            button->Invalidate();
        }
        Invalidate();
        break;
    case kNoticeMsg:
        if (a == kRecomputeNotice)
            RecomputeNotice();
        else if (a)
            m_notice = reinterpret_cast<const char*>(a);
        Invalidate();
        break;
    default:
        break;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}

void UIPrivateAirplaneWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (const CBitmapRes* back = GetUIBitmap(AirshipUi("bg_pay.bmp")))
        DrawBitmap(0, 0, back, 0);
    else
        DrawFrameSkin(0, 0, 0, 0);
    TextOutA(19, 4, MsgStr(3330), 0, 0, 12, 0xFFFFFF, false, false);
    TextOutA(18, 3, MsgStr(3330), 0, 0, 12, 0x000000, false, false);
    if (m_notice.empty())
        return;
    DrawBitmap(7, 86, GetUIBitmap(AirshipUi("ico_notic.bmp")), 1);
    std::list<std::string> lines;
    WrapText(m_notice.c_str(), &lines, 164);
    const int n = static_cast<int>(lines.size());
    int i = 0;
    for (const std::string& line : lines)
        TextOutA(26, 78 + (32 - 12 * n) / 2 + 12 * i++, line.c_str(), 0, 0, 12, kNoticeColour, false, false);
}
