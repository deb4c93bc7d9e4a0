#include "windows/navigation/UIMinimapZoomWnd.h"

#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "foundation/text/MsgStringTable.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "maps/CTownInfoMgr.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "ui/UITagTextHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <cstdio>
#include <string>

namespace
{

// The chat command "/minimap" switches the tool buttons on and off.
constexpr int kMinimapButtonsCommand = 221;
constexpr int kNavigationKind = 0;
constexpr int kNavigationFlags = 5;
constexpr int kNavigationTarget = 1002;
constexpr size_t kStyleNameAt = 11;
constexpr const char kPlainStyle[] = "Information";
constexpr const char kQuilStyle[] = "quilminimap";
constexpr uint32_t kOpaqueMinimap = 0xFFFFFFFFu;

CGameMode* GameMode()
{
    return dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
}

// The map the game mode shows, else the session's (before the game mode runs).
std::string CurrentMapName()
{
    const CGameMode* mode = GameMode();
    return mode ? mode->GetMapName() : g_sessionMgr.m_currentMapName;
}

CTownInfoMgr::lcTownInfo Facility(int index)
{
    CTownInfoMgr::lcTownInfo facility;
    if (CTownInfoMgr* towns = CTownInfoMgr::GetInstance())
        towns->GetTownInfo(facility, CurrentMapName().c_str(), index);
    return facility;
}

} // namespace

std::string UIMinimapZoomWnd::StyledIconName(const std::string& name, bool quil)
{
    const char* from = quil ? kPlainStyle : kQuilStyle;
    const char* to = quil ? kQuilStyle : kPlainStyle;
    if (name.size() <= kStyleNameAt)
        return name;
    const size_t at = name.find(from, kStyleNameAt);
    if (at == std::string::npos)
        return name;
    std::string swapped = name;
    swapped.replace(at, std::char_traits<char>::length(from), to);
    return swapped;
}

float UIMinimapZoomWnd::ZoomIn(float zoom)
{
    const float next = (zoom / 3.0f + zoom) * 0.25f + zoom;
    return next > kMaxZoom ? kMaxZoom : next;
}

float UIMinimapZoomWnd::ZoomOut(float zoom)
{
    const float next = zoom - zoom * 0.25f;
    return next < kMinZoom ? kMinZoom : next;
}

void UIMinimapZoomWnd::OnCreate(int cx, int cy)
{
    const struct
    {
        int id;
        const char* base;
        int x;
        std::string tip;
    } tools[] = {
        {kFacilities, "minimap\\i_object", 1, platform::AcpLiteral("편의시설 보임/숨김")},
        {kZoomIn, "minimap\\i_plus", cx - 55, MsgStr(2856)},
        {kZoomOut, "minimap\\i_minus", cx - 41, MsgStr(2857)},
        {kExtended, "minimap\\i_mini", cx - 27, platform::AcpLiteral("확장 미니맵")},
        {kWorldMap, "minimap\\i_viewon", cx - 13, MsgStr(2859)},
    };
    for (const auto& t : tools)
        if (UIBitmapButton* button = AddNumberedButton(t.id, t.x, cy - 12, t.base, t.tip.c_str(), true))
            m_tools.push_back(button);
    SendMsg(this, 6, kApplyButtonSetting);
    AddFacilityButtons();
    UpdateFacilityIcons();
}

void UIMinimapZoomWnd::AddFacilityButtons()
{
    for (int index = 0; index < CTownInfoMgr::kMaxEntries; ++index)
    {
        const CTownInfoMgr::lcTownInfo facility = Facility(index);
        if (facility.icon.empty())
            break;
        // The icon comes with its folder.
        const std::string& picture = facility.icon;
        auto* button = new UIBitmapButton;
        button->SetBitmapName(picture.c_str(), UIBitmapButton::NORMAL, true);
        button->SetBitmapName(picture.c_str(), UIBitmapButton::OVER, false);
        button->SetBitmapName(picture.c_str(), UIBitmapButton::PRESSED, false);
        button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
        button->Move(0, 0);
        button->m_id = kFirstFacility + index;
        button->SetToolTip(facility.name.c_str());
        AddChild(button);
        button->SetActive(false);
        m_facilities[index] = button;
    }
}

UIBitmapButton* UIMinimapZoomWnd::FacilityButton(int index) const
{
    const auto it = m_facilities.find(index);
    return it != m_facilities.end() ? it->second : nullptr;
}

void UIMinimapZoomWnd::UpdateFacilityIcons()
{
    const bool quil = g_windowMgr.IsNewUIQuil();
    for (const auto& [index, button] : m_facilities)
    {
        // The mouse-over and pressed names change with the normal one.
        const std::string normal = button->m_bitmapNames[UIBitmapButton::NORMAL];
        const std::string swapped = StyledIconName(normal, quil);
        if (swapped == normal)
            continue;
        button->SetBitmapName(swapped.c_str(), UIBitmapButton::NORMAL, true);
        for (int which : {UIBitmapButton::OVER, UIBitmapButton::PRESSED})
        {
            const std::string name = StyledIconName(button->m_bitmapNames[static_cast<size_t>(which)], quil);
            button->SetBitmapName(name.c_str(), which, false);
        }
    }
}

void UIMinimapZoomWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (g_windowMgr.IsNewUIQuil())
        TextOutWithOutline(m_width - 28, 4, g_windowMgr.m_switches.minimapArgb == kOpaqueMinimap ? "100%" : "50%", -1,
                           0xFFFFFF, 0x000000, 0, 12, false, false);
    int x = 0, y = 0;
    const CGameMode* mode = GameMode();
    if (mode && mode->GetPlayerCell(&x, &y))
    {
        char cell[32];
        std::snprintf(cell, sizeof cell, " %d  %d", x, y);
        TextOutA(19, m_height - 12, cell, -1, 0, 12, 0x000000, false, false);
        TextOutA(20, m_height - 12, cell, -1, 0, 12, 0xFFFFFF, false, false);
    }
}

// The strip stays where it is: a press on it starts no drag.
void UIMinimapZoomWnd::OnLBtnDown(int /*x*/, int /*y*/) {}

void UIMinimapZoomWnd::OnMouseHover(int x, int y)
{
    if (x > m_width - 30 && x < m_width && y >= 1 && y <= 16)
    {
        const std::string text = UIButton::GetWindowBehaviorText(WID_MINIMAP_ZOOM);
        CMode* mode = g_modeMgr.GetCurMode();
        if (!text.empty() && mode)
        {
            int ax = 0, ay = 0;
            g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
            mode->ShowTransBalloon(text.c_str(), ax + 40, ay - 28, 0xFFFFFFFFu, 0, true);
        }
    }
    OnMouseMove(x, y);
}

void UIMinimapZoomWnd::ToggleWindow(int id)
{
    if (g_windowMgr.GetWindow(id))
        g_windowMgr.DeleteWindow(id);
    else
        g_windowMgr.MakeWindow(id);
}

void UIMinimapZoomWnd::PressFacility(int index)
{
    const CTownInfoMgr::lcTownInfo facility = Facility(index);
    if (facility.icon.empty() || !g_uiTagTextHooks.startNavigation)
        return;
    std::string map = CurrentMapName();
    map = map.substr(0, map.find('.'));
    g_uiTagTextHooks.startNavigation(map, kNavigationKind, kNavigationFlags, true, facility.x, facility.y,
                                     kNavigationTarget);
}

int64_t UIMinimapZoomWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 169)
    {
        UpdateFacilityIcons();
        return 0;
    }
    if (msg != 6)
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    switch (a)
    {
    case kApplyButtonSetting:
    {
        const bool on = CCmdSwitchTable::Instance().Get(kMinimapButtonsCommand) != 0;
        for (UIBitmapButton* tool : m_tools)
            tool->SetActive(on);
        Invalidate();
        return 0;
    }
    case kPlaceFacility:
    case kHideFacility:
        if (UIBitmapButton* button = FacilityButton(static_cast<int>(b)))
        {
            button->SetActive(a == kPlaceFacility);
            // The point is where the minimap drew the facility's icon, centred on it: the
            // button lies over that icon.
            if (a == kPlaceFacility)
                button->Move(static_cast<int>(c) - m_x - button->m_width / 2,
                             static_cast<int>(d) - m_y - button->m_height / 2);
            Invalidate();
        }
        return 0;
    case kFacilities:
        g_minimapFacilitiesShown = g_minimapFacilitiesShown ? 0 : 1;
        for (const auto& [index, button] : m_facilities)
            button->SetActive(g_minimapFacilitiesShown != 0);
        Invalidate();
        return 0;
    case kZoomIn:
    case kZoomOut:
    {
        // The layout's value: what is chosen here is saved with the window layout.
        float& zoom = g_windowMgr.m_switches.minimapZoom;
        zoom = a == kZoomIn ? ZoomIn(zoom) : ZoomOut(zoom);
        return 0;
    }
    case kExtended:
        if (!g_sessionMgr.IsMinimapAllowed())
            g_windowMgr.ErrorMsg(MsgStr(2767), 0, 0, 0, 0, platform::AcpLiteral("메시지").c_str(), 280, 120);
        else
            ToggleWindow(WID_MINI_MAP);
        return 0;
    case kWorldMap:
        ToggleWindow(WID_VQ_MAP);
        return 0;
    default:
        if (a >= kFirstFacility)
            PressFacility(static_cast<int>(a - kFirstFacility));
        return 0;
    }
}
