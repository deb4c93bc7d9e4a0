#include "windows/navigation/UINavigationV4Wnd.h"

#include "3dlib/CDCBitmap.h"
#include "app/CMouse.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UIComboBox_BmpWnd.h"
#include "controls/lists/UIListBox_NaviSearch.h"
#include "controls/text/TextSplit.h"
#include "controls/text/UIBitmapEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "data/navigation/CNavi_Map.h"
#include "data/navigation/CNavi_Object.h"
#include "data/navigation/CNavigationMgr.h"
#include "data/worldview/CWorldViewData.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/FolderUtil.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "resource/CActRes.h"
#include "resource/CBitmapRes.h"
#include "resource/CPaletteRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"
#include "session/CSessionMgr.h"
#include "ui/IUIChatWindow.h"
#include "ui/UIRectInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowMgr.h"
#include "windows/navigation/RouteOverlaySync.h"
#include "windows/navigation/UIVqMapWnd.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

constexpr int kNaviWindowId = WID_NAVIGATION_V4;
constexpr int kRouteGuideWindow = WID_NAVIGATION_RUIDE;
constexpr int kRoadIconWindow = WID_NAVIGATIONROADICON;
constexpr int kAirshipWindow = WID_PRIVATE_AIRPLANE;
constexpr int kNaviHelpWindow = WID_NAVIGATION_HELP;
constexpr int kTipBoxWindow = 315;
constexpr int kFileListWindow = WID_COMBO_BOX;
constexpr int kAirshipNoticeMsg = 154;
constexpr int kAirshipNoticeId = 505;
constexpr int kRouteRefillMsg = 60;
constexpr uint32_t kSmallAlpha = 170;
constexpr float kDotScale = 2.078125f;
constexpr int kMapSquareX = 3;
constexpr int kMapSquareY = 46;
constexpr int kMapSquare = 266;
constexpr int kRouteFileBytes = 30;
// The share hint's plate: its picture at alpha 0x66.
constexpr uint32_t kHintTint = 0x66FFFFFF;

std::string NaviUi(const char* rest)
{
    return UIPath((std::string("navigation_interface3\\") + rest).c_str());
}

// The button's three pictures: stem + "_normal", "_over" and "_press".
void SetStem(UIBitmapButton* button, const std::string& stem)
{
    button->SetBitmapName((stem + "_normal.bmp").c_str(), UIBitmapButton::NORMAL, true);
    button->SetBitmapName((stem + "_over.bmp").c_str(), UIBitmapButton::OVER, false);
    button->SetBitmapName((stem + "_press.bmp").c_str(), UIBitmapButton::PRESSED, false);
    button->Invalidate();
}

UIVqMapWnd* WorldMap()
{
    return dynamic_cast<UIVqMapWnd*>(g_windowMgr.GetWindow(WID_VQ_MAP));
}

CNavi_Map* TargetMap(const NAVI_TARGET& target)
{
    if (target.type == 0 || target.type == 1)
        return target.map;
    return target.object ? target.object->GetMap() : nullptr;
}

} // namespace

void UINavigationV4Wnd::AddBitmapButton(UIBitmapButton*& button, int id, const std::string& stem, int tooltip)
{
    button = new UIBitmapButton;
    SetStem(button, stem);
    // Without its pictures the button is still a 16 x 16 target.
    button->Create(std::max(button->m_bitmapWidth, 16), std::max(button->m_bitmapHeight, 16));
    button->m_id = id;
    if (tooltip)
        button->SetToolTip(MsgStr(tooltip));
    AddChild(button);
}

void UINavigationV4Wnd::OnCreate(int /*cx*/, int /*cy*/)
{
    CNavigationMgr& nav = g_navigationMgr;
    // A window made anew is shown, whatever the world map docked before.
    nav.searchBarShown = 0;
    const int w = kLargeWidth;
    AddBitmapButton(m_smallClose, kCloseId, NaviUi("btn_close"), 3045);
    AddBitmapButton(m_maximise, kLargeLayoutId, NaviUi("btn_maximize"), 2203);

    m_autoSimple = new UICheckBox;
    m_autoSimple->Create(110, 12);
    m_autoSimple->m_id = kAutoSimpleId;
    m_autoSimple->SetCheckNoNotify(0);
    m_autoSimple->SetToolTip(MsgStr(2204));
    AddChild(m_autoSimple);

    AddBitmapButton(m_roadIcon, kRoadIconId, NaviUi("btn_roadIocn_select1"), 3211);
    SetRoadIcon(nav.GetIconSet());
    AddBitmapButton(m_routeWindow, kRouteWindowId, NaviUi("btn_roadlistwnd"), 3205);

    m_searchList = new UIListBox_NaviSearch;
    m_searchList->Create(0, 0, 138, 244, 0);
    m_searchList->m_id = kSearchListId;
    AddChild(m_searchList);
    m_roadList = new UIListBox_NaviSearch;
    m_roadList->Create(0, 0, 132, 80, 0);
    m_roadList->m_id = kRoadListId;
    m_roadList->m_bgRed = 240, m_roadList->m_bgGreen = 244, m_roadList->m_bgBlue = 253;
    AddChild(m_roadList);

    m_routeOption = new UICheckBox;
    m_routeOption->Create(110, 12);
    m_routeOption->m_id = kRouteOptionId;
    m_routeOption->SetCheckNoNotify(nav.useService);
    m_routeOption->SetToolTip(MsgStr(3212));
    AddChild(m_routeOption);

    AddBitmapButton(m_share, kShareId, UIPath("private_airplane\\btn_share"), 3206);
    AddBitmapButton(m_guide, kGuideId, UIPath("private_airplane\\btn_find"), 2197);
    AddBitmapButton(m_airship, kAirshipId, UIPath("private_airplane\\btn_move"), 0);

    m_resultCount = new UIStaticText;
    m_resultCount->Create(100, 20);
    m_resultCount->SetText(MsgStr(3207), 0);
    AddChild(m_resultCount);

    m_frameClose = UIBookingFrameWnd::AddCloseButton();
    m_frameClose->SetToolTip(MsgStr(3045));
    m_frameMini = UIBookingFrameWnd::AddMiniButton();
    m_frameMini->SetToolTip(MsgStr(2204));

    m_help = new UIBitmapButton;
    m_help->SetBitmapName(UIPath("navigation_interface\\NaviHelp_off.bmp").c_str(), UIBitmapButton::NORMAL, true);
    m_help->SetBitmapName(UIPath("navigation_interface\\NaviHelp_on.bmp").c_str(), UIBitmapButton::OVER, false);
    m_help->SetBitmapName(UIPath("navigation_interface\\NaviHelp_on.bmp").c_str(), UIBitmapButton::PRESSED, false);
    m_help->Create(std::max(m_help->m_bitmapWidth, 11), std::max(m_help->m_bitmapHeight, 11));
    m_help->m_id = kHelpId;
    m_help->SetToolTip(MsgStr(2205));
    AddChild(m_help);

    AddBitmapButton(m_routeFile, kRouteFileId, NaviUi("btn_Navidata_Open"), 2201);

    m_searchBox = new UIBitmapEditCtrl;
    m_searchBox->Create(113, 18);
    m_searchBox->SetBackBitmap(NaviUi("bg_search.bmp").c_str());
    if (const CBitmapRes* back = GetUIBitmap(NaviUi("bg_search.bmp")))
        m_searchBox->Resize(back->GetWidth(), back->GetHeight());
    m_searchBox->m_maxLength = kRouteFileBytes;
    m_searchBox->m_id = kSearchBoxId;
    AddChild(m_searchBox);

    AddBitmapButton(m_search, kSearchId, NaviUi("btn_searchbar"), 2196);
    m_search->SetBitmapName(NaviUi("btn_searchbar_normal.bmp").c_str(), UIBitmapButton::DISABLED, false);

    m_back = new UIBitmapButton;
    m_back->SetBitmapName(NaviUi("bt_back.bmp").c_str(), UIBitmapButton::NORMAL, true);
    m_back->SetBitmapName(NaviUi("bt_back_on.bmp").c_str(), UIBitmapButton::OVER, false);
    m_back->SetBitmapName(NaviUi("bt_back_on.bmp").c_str(), UIBitmapButton::PRESSED, false);
    m_back->SetBitmapName(NaviUi("bt_back.bmp").c_str(), UIBitmapButton::DISABLED, false);
    m_back->Create(std::max(m_back->m_bitmapWidth, 22), std::max(m_back->m_bitmapHeight, 18));
    m_back->m_id = kBackId;
    m_back->SetToolTip(MsgStr(3208));
    AddChild(m_back);

    m_kindFilter = new UIComboBox_BmpWnd;
    m_kindFilter->m_listHeight = 67;
    m_kindFilter->m_fillRed = m_kindFilter->m_fillGreen = m_kindFilter->m_fillBlue = 232;
    m_kindFilter->m_edgeRed = m_kindFilter->m_edgeGreen = m_kindFilter->m_edgeBlue = 100;
    m_kindFilter->CreateSkinned(61, 18, NaviUi("dropdown_on").c_str(), NaviUi("bg_combo.bmp").c_str());
    for (int msg : {2206, 2207, 2208, 2209})
        m_kindFilter->AddItem(MsgStr(msg), 0);
    m_kindFilter->SetCurSel(std::clamp(nav.searchKind, 0, 3));
    AddChild(m_kindFilter);

    AddBitmapButton(m_tipBox, kTipBoxId, UIPath("quil_navi\\btn_tipbox"), 3239);
    m_tipBox->Move(w - 57, 3);

    // Where each control stands: small layout, search view, route map and share views.
    const int H = kHidden;
    m_placed = {
        {m_smallClose, kSmallWidth - 15, 2, H, H, H, H},
        {m_maximise, kSmallWidth - 32, 2, H, H, H, H},
        {m_frameClose, H, H, w - 14, 3, w - 14, 3},
        {m_frameMini, H, H, w - 28, 3, w - 28, 3},
        {m_help, H, H, w - 42, 3, w - 42, 3},
        {m_back, H, H, 4, 21, 4, 21},
        {m_kindFilter, H, H, 29, 21, 29, 21},
        {m_searchBox, H, H, 94, 21, 94, 21},
        {m_search, H, H, 207, 21, 207, 21},
        {m_routeFile, H, H, 236, 21, 236, 21},
        {m_resultCount, H, H, 20, 48, H, H},
        {m_searchList, H, H, 1, 70, H, H},
        {m_roadList, H, H, 139, 166, H, H},
        {m_routeOption, H, H, 146, 247, H, H},
        {m_share, H, H, 145, 263, H, H},
        {m_guide, H, H, 207, 263, H, H},
        {m_airship, H, H, 145, 288, H, H},
        {m_roadIcon, H, H, 237, 317, 237, 317},
        {m_autoSimple, H, H, 9, 321, 9, 321},
        {m_routeWindow, H, H, 203, 317, 203, 317},
    };
    SendMsg(this, 169);
    ChangeSize();
}

void UINavigationV4Wnd::ApplyLook()
{
    const bool quil = g_windowMgr.IsNewUIQuil();
    const std::string on = UIPath("checkbox_1.bmp"), off = UIPath("checkbox_0.bmp");
    m_routeOption->SetBitmapsAndLabel(on.c_str(), off.c_str(),
                                      quil ? ClientText::Get(ClientText::BestRoute) : "service");
    m_autoSimple->SetBitmapsAndLabel(on.c_str(), off.c_str(),
                                     quil ? ClientText::Get(ClientText::AutoSimpleView) : "Minimize");
    const std::string folder = quil ? "quil_navi\\" : "private_airplane\\";
    SetStem(m_share, UIPath((folder + "btn_share").c_str()));
    SetStem(m_guide, UIPath((folder + "btn_find").c_str()));
    SetStem(m_airship, UIPath((folder + "btn_move").c_str()));
    m_routeOption->Invalidate();
    m_autoSimple->Invalidate();
    Invalidate();
}

void UINavigationV4Wnd::Place(int column)
{
    for (const Placed& p : m_placed)
    {
        const int x = column == 0 ? p.smallX : column == 1 ? p.searchX : p.guideX;
        const int y = column == 0 ? p.smallY : column == 1 ? p.searchY : p.guideY;
        p.control->Move(x, y);
    }
}

void UINavigationV4Wnd::LayoutSearchView()
{
    Place(1);
    Invalidate();
}

void UINavigationV4Wnd::LayoutGuideView()
{
    Place(2);
    Invalidate();
}

void UINavigationV4Wnd::ChangeSize()
{
    CNavigationMgr& nav = g_navigationMgr;
    if (nav.smallLayout)
    {
        Resize(kSmallWidth, kSmallHeight);
        Place(0);
        m_tipBox->SetActive(false);
    }
    else
    {
        Resize(kLargeWidth, kLargeHeight);
        m_tipBox->SetActive(true);
        if (nav.viewState != 0)
            LayoutGuideView();
        else
            LayoutSearchView();
    }
    SetShow(nav.searchBarShown ? 0 : 1);
    FillSearchList();
    FillRoadList(nav.selectedGroup);
    // The guide texts are read from the manager as they are drawn.
    nav.PrepareTargetPreview();
    Invalidate();
}

void UINavigationV4Wnd::ShowPlace()
{
    m_alpha = 255;
    m_alphaStamp = platform::Clock::Milliseconds();
    ChangeSize();
    LayoutSearchView();
    Invalidate();
}

bool UINavigationV4Wnd::IsAutoSimpleChecked() const
{
    return m_autoSimple && m_autoSimple->GetCheck() == 1;
}

void UINavigationV4Wnd::OnProcess()
{
    if (g_navigationMgr.viewState == 2 && !g_navigationMgr.smallLayout)
        Invalidate();
}

void UINavigationV4Wnd::OnLBtnUp(int x, int y)
{
    UIBookingFrameWnd::OnLBtnUp(x, y);
    const CNavigationMgr& nav = g_navigationMgr;
    if (nav.smallLayout)
    {
        FadeTo(kSmallAlpha);
        return;
    }
    if (nav.viewState != 2)
        return;
    const NAVI_TARGET target = nav.GetCurrentTarget();
    const CNavi_Map* map = TargetMap(target);
    int cx = 0, cy = 0;
    if (map && CellAtMapPoint(map->GetWidth(), map->GetHeight(), x, y, &cx, &cy))
        ShareLocation(map->GetName(), cx, cy);
}

void UINavigationV4Wnd::SaveInfo()
{
    if (!m_layout)
        return;
    m_layout->width = m_width;
    m_layout->height = m_height;
    const int widthKept = (m_layout->extras[0] & 0xFF) != 0 ? kLargeWidth : 228;
    const int x = std::clamp(m_x, 0, std::max(0, g_windowMgr.m_screenWidth - widthKept));
    const int y = std::clamp(m_y, 0, std::max(0, g_windowMgr.m_screenHeight - kLargeHeight));
    Move(x, y);
    m_layout->x = x;
    m_layout->y = y;
}

int64_t UINavigationV4Wnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    CNavigationMgr& nav = g_navigationMgr;
    switch (msg)
    {
    case 0:
        if (sender == m_searchBox && !m_searchBox->GetText().empty())
            SendMsg(this, 6, kSearchId);
        return 0;
    case 34:
        if (UIRectInfo* record = g_windowMgr.LayoutAt(a))
        {
            m_layout = record;
            record->NormalizeNavigation();
            Move(record->x, record->y);
            Invalidate();
        }
        return 0;
    case 39:
        if (sender == m_kindFilter)
        {
            nav.searchKind = static_cast<int>(a);
            nav.GroupResults();
            FillSearchList();
            Invalidate();
            if (UIReplayPlaying())
                m_kindFilter->SendMsg(this, UIComboBoxDefWnd::kShowLineMsg, a);
        }
        else if (!UIReplayPlaying())
            LoadRouteFile(static_cast<int>(a));
        return 0;
    case 40:
        SetRoadIcon(static_cast<int>(a));
        return 0;
    case 169:
        ApplyLook();
        return 0;
    case 6:
        break;
    default:
        return 0;
    }

    const int id = static_cast<int>(a);
    if (id != kSearchListId && id != kRoadListId)
        RecordUIEvent(id, static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
    switch (id)
    {
    case kRoadIconId:
        ToggleWindow(kRoadIconWindow);
        break;
    case kRouteFileId:
        OpenRouteFileList();
        break;
    case kLargeLayoutId:
        nav.smallLayout = 0;
        FadeTo(255);
        nav.searchBarShown = 0;
        ChangeSize();
        break;
    case kCloseId:
        Close();
        break;
    case kMinimiseId:
        nav.smallLayout = 1;
        FadeTo(kSmallAlpha);
        if (UIVqMapWnd* map = WorldMap())
            map->PlaceSearchControls();
        ChangeSize();
        break;
    case kRouteOptionId:
        nav.useScroll = 0;
        nav.useService = nav.usePlane = b != 0 ? 1 : 0;
        break;
    case kBackId:
        Back();
        break;
    case kSearchId:
        Search();
        break;
    case kSearchListId:
        PickGroup(static_cast<int>(b));
        break;
    case kHelpId:
        ToggleWindow(kNaviHelpWindow);
        break;
    case kShareId:
        Share();
        break;
    case kGuideId:
        Guide();
        break;
    case kRoadListId:
        PickRoad(static_cast<int>(b));
        break;
    case kRouteWindowId:
        if (!g_windowMgr.DeleteWindow(kRouteGuideWindow) && nav.GetWaypointCount() > 0)
            g_windowMgr.MakeWindow(kRouteGuideWindow);
        break;
    case kAirshipId:
        g_windowMgr.MakeWindow(kAirshipWindow);
        break;
    case kTipBoxId:
        if (!g_windowMgr.DeleteWindow(kTipBoxWindow))
            if (UIWindow* tips = g_windowMgr.MakeWindow(kTipBoxWindow))
                tips->SendMsg(this, 6, 179, 101, kSearchId);
        break;
    default:
        break;
    }
    return 0;
}

void UINavigationV4Wnd::ToggleWindow(int id)
{
    if (!g_windowMgr.DeleteWindow(id))
        g_windowMgr.MakeWindow(id);
}

// ---- Clicks -----------------------------------------------------------------------

void UINavigationV4Wnd::Search()
{
    CNavigationMgr& nav = g_navigationMgr;
    const std::string text = m_searchBox->GetText();
    if (text.empty())
        return;
    nav.searchText = text;
    nav.RunSearch();
    m_roadList->ClearItems();
    m_roadList->Invalidate();
    nav.ClearCurrentTarget();
    FillSearchList();
    nav.viewState = 0;
    if (UIVqMapWnd* map = WorldMap())
        SyncRoutePoints(map);
    LayoutSearchView();
}

void UINavigationV4Wnd::PickGroup(int recorded)
{
    CNavigationMgr& nav = g_navigationMgr;
    const int index = UIReplayPlaying() ? recorded : m_searchList->m_selected;
    FillRoadList(index);
    if (index == -1)
    {
        Invalidate();
        return;
    }
    nav.selectedItem = 0;
    if (!nav.SelectSearchItem())
    {
        nav.selectedItem = 0;
        nav.SelectSearchItem();
    }
    m_roadList->m_selected = nav.selectedItem;
    m_roadList->Invalidate();
    AfterTargetChanged();
    RecordUIEvent(kSearchListId, index, 0, 0);
    Invalidate();
}

void UINavigationV4Wnd::PickRoad(int recorded)
{
    const int index = UIReplayPlaying() ? recorded : m_roadList->m_selected;
    if (index == -1)
    {
        Invalidate();
        return;
    }
    SelectRoadItem(index);
    RecordUIEvent(kRoadListId, index, 0, 0);
    Invalidate();
}

void UINavigationV4Wnd::AfterTargetChanged()
{
    if (UIVqMapWnd* map = WorldMap())
        SyncRouteTarget(map);
    if (UIWindow* airship = g_windowMgr.GetWindow(kAirshipWindow))
        airship->SendMsg(this, kAirshipNoticeMsg, kAirshipNoticeId);
    Invalidate();
}

void UINavigationV4Wnd::TargetCurrentWaypoint()
{
    g_navigationMgr.TargetWaypoint(g_navigationMgr.GetCurrentWaypointIndex());
}

void UINavigationV4Wnd::ReselectCurrent()
{
    g_navigationMgr.SelectSearchItem();
}

void UINavigationV4Wnd::Guide()
{
    CNavigationMgr& nav = g_navigationMgr;
    Invalidate();
    int code = nav.SaveTarget();
    if (code == 0)
    {
        code = nav.ComputeGuideRoute();
        if (code >= 0)
        {
            nav.viewState = 1;
            TargetCurrentWaypoint();
            if (UIVqMapWnd* map = WorldMap())
            {
                SyncRouteTarget(map);
                SyncRouteMaps(map);
            }
        }
    }
    CNavigationMgr::ShowResultMessage(code, 1);
    ChangeSize();
    if (UIWindow* guide = g_windowMgr.GetWindow(kRouteGuideWindow))
        guide->SendMsg(this, kRouteRefillMsg);
}

void UINavigationV4Wnd::Back()
{
    CNavigationMgr& nav = g_navigationMgr;
    if (nav.GetRequestedTarget().HasObject())
    {
        if (nav.viewState == 1 || (nav.viewState == 2 && nav.guidanceState != 2))
        {
            nav.viewState = 0;
            ReselectCurrent();
        }
        else
        {
            nav.viewState = 1;
            TargetCurrentWaypoint();
        }
        ChangeSize();
        return;
    }
    if (nav.viewState != 2)
        return;
    if (nav.guidanceState == 2)
    {
        LayoutGuideView();
        nav.viewState = 1;
        TargetCurrentWaypoint();
    }
    else
    {
        LayoutSearchView();
        nav.viewState = 0;
        ReselectCurrent();
    }
}

void UINavigationV4Wnd::Share()
{
    CNavigationMgr& nav = g_navigationMgr;
    const NAVI_TARGET target = nav.GetCurrentTarget();
    const CNavi_Map* map = TargetMap(target);
    if (!map)
        return;
    if (target.type == 2 || target.type == 3 || target.type == 6)
    {
        int x = kNoCell, y = kNoCell;
        if (target.type == 2 && target.object)
        {
            CNavi_Object::Position at;
            target.object->GetPosition(at);
            x = at.first;
            y = at.second;
        }
        ShareLocation(map->GetName(), x, y);
        return;
    }
    LayoutGuideView();
    nav.viewState = 2;
    m_shareHintUntil = platform::Clock::Milliseconds() + kShareHintMs;
    Invalidate();
}

void UINavigationV4Wnd::Close()
{
    CNavigationMgr& nav = g_navigationMgr;
    if (nav.guidanceState == 2)
    {
        if (g_windowMgr.ErrorMsg(MsgStr(2239), 2, 0, 0, 0, platform::AcpLiteral("메시지").c_str(), 280, 120) != 182)
            return;
        nav.viewState = 0;
        nav.EndGuide();
        g_windowMgr.DeleteWindow(kRouteGuideWindow);
        ChangeSize();
        g_worldViewData.ClearRouteMaps();
        return;
    }
    if (WorldMap())
        SendMsg(this, 6, kMinimiseId);
    nav.viewState = 0;
    nav.smallLayout = 0;
    nav.Reset(true);
    g_worldViewData.ClearRouteMaps();
    g_worldViewData.ClearRoutePoints();
    g_worldViewData.ClearTarget();
    g_windowMgr.DeleteWindow(kRouteGuideWindow);
    g_windowMgr.DeleteWindow(kNaviWindowId);
}

// ---- Lists --------------------------------------------------------------------------

std::string UINavigationV4Wnd::DensitySuffix(int population)
{
    if (population <= 0)
        return std::string();
    const int msg = population >= 100 ? 2449 : population >= 50 ? 2450 : population >= 20 ? 2451
                  : population >= 5   ? 2452
                                      : 2453;
    return std::string(" (") + MsgStr(msg) + ")";
}

std::string UINavigationV4Wnd::GetEntryName(const NAVI_TARGET& entry)
{
    switch (entry.type)
    {
    case 0:
    case 1:
        return entry.map ? entry.map->GetName() : "";
    case 2:
    case 3:
        return entry.object ? entry.object->GetName() : "";
    default:
        return std::string();
    }
}

std::string UINavigationV4Wnd::GetEntryLocation(const NAVI_TARGET& entry)
{
    switch (entry.type)
    {
    case 0:
    case 1:
        return entry.map ? entry.map->GetDisplayName() : "";
    case 2:
    case 3:
    {
        if (!entry.object)
            return std::string();
        const CNavi_Map* map = entry.object->GetMap();
        std::string text = map ? map->GetName() : "";
        if (entry.type == 3)
            return text + DensitySuffix(entry.object->GetIdHigh());
        CNavi_Object::Position at;
        entry.object->GetPosition(at);
        return text + " [" + std::to_string(at.first) + "," + std::to_string(at.second) + "]";
    }
    default:
        return std::string();
    }
}

std::string UINavigationV4Wnd::GetMonsterText(const NAVI_TARGET& entry)
{
    if (!entry.object)
        return std::string();
    return entry.object->GetName() + DensitySuffix(entry.object->GetIdHigh());
}

void UINavigationV4Wnd::FillSearchList()
{
    const CNavigationMgr& nav = g_navigationMgr;
    m_searchList->ClearItems();
    m_searchList->Invalidate();
    for (const std::vector<int>& group : nav.GetGroups())
    {
        if (group.empty())
            continue;
        const NAVI_TARGET entry = nav.GetRoutePoint(group.front());
        const std::string text = entry.type == 0 && !entry.text.empty() ? entry.text : GetEntryName(entry);
        m_searchList->m_icons.push_back(entry.type);
        m_searchList->AddItem(("[" + std::to_string(group.size()) + "]" + text).c_str());
    }
    m_resultCount->SetText(FormatMsgText(MsgStr(3210), {std::to_string(nav.GetGroupCount())}).c_str(), 0);
    Invalidate();
}

void UINavigationV4Wnd::FillRoadList(int group)
{
    CNavigationMgr& nav = g_navigationMgr;
    m_roadList->Invalidate();
    m_roadList->ClearItems();
    if (nav.GetGroupCount() == 0)
        return;
    nav.selectedGroup = group;
    if (group < 0 || group >= nav.GetGroupCount())
        return;
    for (int index : nav.GetGroups()[static_cast<size_t>(group)])
    {
        const NAVI_TARGET entry = nav.GetRoutePoint(index);
        std::string line;
        if (entry.x == -1000 && entry.y == -1000)
            line = GetMonsterText(entry);
        else
        {
            line = GetEntryLocation(entry);
            if (entry.type == 0)
                line += " [" + std::to_string(entry.x) + "," + std::to_string(entry.y) + "]";
        }
        m_roadList->m_icons.push_back(entry.type);
        m_roadList->AddItem(line.c_str());
    }
    m_roadList->m_selected = -1;
    Invalidate();
}

void UINavigationV4Wnd::SelectRoadItem(int index)
{
    CNavigationMgr& nav = g_navigationMgr;
    if (index == -1)
        return;
    nav.selectedItem = index;
    if (!nav.SelectSearchItem())
    {
        nav.selectedItem = 0;
        nav.SelectSearchItem();
    }
    m_roadList->m_selected = nav.selectedItem;
    m_roadList->Invalidate();
    AfterTargetChanged();
}

void UINavigationV4Wnd::SetRoadIcon(int icon)
{
    if (icon < 1 || icon > 8)
        return;
    g_navigationMgr.SetViewIconSet(icon);
    SetStem(m_roadIcon, NaviUi(("btn_roadIocn_select" + std::to_string(icon)).c_str()));
    g_navigationMgr.BuildGridTextureNames();
}

void UINavigationV4Wnd::OpenRouteFileList()
{
    if (g_windowMgr.GetWindow(kFileListWindow))
        g_windowMgr.DeleteWindow(kFileListWindow);
    m_routeFiles.clear();
    ListFilesToVector(m_routeFiles, (std::string(CNavigationMgr::kRouteFolder) + "\\").c_str(), "*.txt");
    if (m_routeFiles.empty())
        return;
    UIWindow* list = g_windowMgr.MakeWindow(kFileListWindow);
    if (!list)
        return;
    for (const std::string& name : m_routeFiles)
        list->SendMsg(this, 31, reinterpret_cast<intptr_t>(name.c_str()));
    list->SendMsg(this, 40, 0);
    const int count = static_cast<int>(m_routeFiles.size());
    list->Resize(160, 16 * count >= 145 ? 160 : 16 * count);
    list->SendMsg(this, 83, kNaviWindowId);
    list->Move(m_x + m_width - 165, m_y + 36);
}

bool UINavigationV4Wnd::LoadRouteFile(int index)
{
    if (m_routeFiles.empty() || index < 0 || index >= static_cast<int>(m_routeFiles.size()) ||
        m_routeFiles[static_cast<size_t>(index)].empty())
        return false;
    // The manager reads the file, groups one result each and records them for replays.
    if (!g_navigationMgr.LoadRouteFile(m_routeFiles[static_cast<size_t>(index)]))
        return false;
    FillSearchList();
    SendMsg(this, 6, kRecordedRouteFileId);
    return true;
}

std::string UINavigationV4Wnd::LocationLink(const std::string& mapName, int x, int y)
{
    const auto digits = [](int v) {
        const std::string d = CTagMgr::EncodeBase62(v < 0 ? kNoCell : v);
        return d.size() < 2 ? std::string(2 - d.size(), '0') + d : d;
    };
    return "<NAVIL>" + mapName + digits(x) + digits(y) + "</NAVIL>";
}

void UINavigationV4Wnd::ShareLocation(const std::string& mapName, int x, int y)
{
    const std::string link = LocationLink(mapName, x, y);
    UIWindow* chatWindow = g_windowMgr.GetWindow(WID_NEW_CHAT);
    auto* chat = dynamic_cast<IUIChatWindow*>(chatWindow);
    UIWindow* focus = g_windowMgr.GetFocusEdit();
    const bool inputOpen = g_windowMgr.m_chatMode != 0;
    if (chat)
    {
        if (focus && focus != m_searchBox)
        {
            if (focus == chat->InputLine() && !inputOpen)
                chat->ToggleInput();
        }
        else if (inputOpen && chat->InputLine())
            g_windowMgr.SetFocusEdit(chat->InputLine());
        else
            chat->ToggleInput();
    }
    if (UIWindow* target = g_windowMgr.GetFocusEdit())
        target->SendMsg(this, 153, reinterpret_cast<intptr_t>(link.c_str()));
}

bool UINavigationV4Wnd::CellAtMapPoint(int w, int h, int px, int py, int* x, int* y)
{
    const int dx = px - kMapSquareX, dy = py - kMapSquareY;
    if (dx < 0 || dx > kMapSquare || dy < 0 || dy > kMapSquare || w <= 0 || h <= 0)
        return false;
    const int m = std::max(w, h);
    const float s = static_cast<float>(m) / 265.0f;
    const float half = std::fabs(static_cast<float>(w - h) * 0.5f);
    const int ox = w - h <= 0 ? static_cast<int>(half) : 0;
    const int oy = w - h > 0 ? static_cast<int>(half) : 0;
    const int cx = static_cast<int>(s * static_cast<float>(dx) - static_cast<float>(ox));
    const int cy = static_cast<int>(static_cast<float>(m) - s * static_cast<float>(dy) - static_cast<float>(oy));
    if (cx < 0 || cy < 0 || cx > w || cy > h)
        return false;
    *x = cx;
    *y = cy;
    return true;
}

// ---- Drawing ------------------------------------------------------------------------

void UINavigationV4Wnd::DrawIcon(const char* name, int x, int y)
{
    DrawBitmap(x, y, GetUIBitmap(NaviUi(name)), 1);
}

void UINavigationV4Wnd::DrawMapImage(int x, int y, int size)
{
    const CNavigationMgr& nav = g_navigationMgr;
    if (!nav.GetPreviewImage() || nav.GetPreviewImageName().empty())
        return;
    FillRect(x, y, size, size, 0x000000);
    const CBitmapRes* picture = GetBitmapByName(nav.GetPreviewImageName());
    if (!picture || !picture->GetPixels() || !m_surface || picture->GetWidth() <= 0)
        return;
    // One scale, the square's width over the picture's, in both directions: a wide picture
    // leaves the black below it, and a tall one is cut at the square's bottom.
    const int w = picture->GetWidth();
    const int rows = std::min(picture->GetHeight(), w);
    const int height = static_cast<int>(static_cast<int64_t>(rows) * size / w);
    if (rows > 0 && height > 0)
        m_surface->DrawPixelsScaled(x, y, w, rows, size, height, picture->GetPixels(), !picture->HasAlpha());
}

void UINavigationV4Wnd::DrawTargetMark(int x, int y, int size)
{
    const CNavigationMgr& nav = g_navigationMgr;
    const auto [px, py] = nav.GetPreviewImagePos();
    if (px < 0 || py < 0 || !nav.GetPreviewImage() || nav.GetPreviewImageName().empty())
        return;
    // The place is kept on a picture of the preview's own size; the square may be smaller.
    const int mx = x + px * size / CNavigationMgr::kPreviewImageSize;
    const int my = y + py * size / CNavigationMgr::kPreviewImageSize;
    if (mx >= x + size || my >= y + size)
        return;
    FillRect(mx - 2, my - 2, 5, 5, 0x000000);
    FillRect(mx - 1, my - 1, 3, 3, kDotColour);
}

std::vector<UINavigationV4Wnd::LookLayer> UINavigationV4Wnd::NpcLookLayers(const CNavi_Object::Look& look)
{
    std::vector<LookLayer> layers;
    if (look.robe != 0)
        layers.push_back({LookLayer::kRobe, look.robe, 0});
    layers.push_back({LookLayer::kBody, look.job, std::max(look.bodyPalette, 0)});
    layers.push_back({LookLayer::kHead, look.hairStyle, std::max(look.hairPalette, 0)});
    for (int accessory : look.accessories)
        if (accessory != 0)
            layers.push_back({LookLayer::kAccessory, accessory, 0});
    return layers;
}

namespace
{

// The action, sprite and palette names the session builds for one layer of a look.
struct LookLayerNames
{
    std::string act, spr, palette;
};

LookLayerNames NamesOf(const UINavigationV4Wnd::LookLayer& layer, const CNavi_Object::Look& look)
{
    using L = UINavigationV4Wnd::LookLayer;
    CSessionMgr& session = g_sessionMgr;
    LookLayerNames names;
    switch (layer.kind)
    {
    case L::kRobe:
        session.GetRobeActName(&names.act, layer.id, look.job, look.sex, false);
        session.GetRobeSprName(&names.spr, layer.id, look.job, look.sex, false);
        break;
    case L::kBody:
        session.GetBodyActName(&names.act, look.job, look.sex, 0, 0);
        session.GetBodySprName(&names.spr, look.job, look.sex, 0, 0);
        if (layer.palette > 0)
            session.GetBodyPaletteName(&names.palette, look.job, look.sex, layer.palette, 0, 0);
        break;
    case L::kHead:
    {
        int hair = layer.id;
        session.GetHeadActName(&names.act, look.job, look.sex, &hair);
        session.GetHeadSprName(&names.spr, look.job, look.sex, &hair);
        if (layer.palette > 0)
            session.GetHeadPaletteName(&names.palette, hair, look.job, look.sex, layer.palette);
        break;
    }
    case L::kAccessory:
        session.GetAccessoryActName(&names.act, look.job, look.sex, layer.id);
        session.GetAccessorySprName(&names.spr, look.job, look.sex, layer.id);
        break;
    }
    return names;
}

} // namespace

void UINavigationV4Wnd::DrawNpcLook(int x, int y, int w, int h, const char* background)
{
    const CNavigationMgr& nav = g_navigationMgr;
    const CNavi_Object* object = nav.GetCurrentTarget().object;
    if (!object)
        return;
    const CBitmapRes* back = GetUIBitmap(UIPath(background));
    CResMgr* res = CResMgr::GetInstance();
    if (object->look.job == 0 || !res || !m_surface)
    {
        DrawSpriteInBox(nav.GetPreviewSprite(), nav.GetPreviewAction(), x, y, w, h, 1500, true, back);
        return;
    }
    const CNavi_Object::Look& look = object->look;
    // Each layer's first frame of action 0, its sprite and its palette; no frame when its
    // files are missing.
    struct Drawn
    {
        const CSprRes* sprite = nullptr;
        const CMotion* frame = nullptr;
        const uint32_t* palette = nullptr;
    };
    const auto load = [res, &look](const LookLayer& layer)
    {
        const LookLayerNames names = NamesOf(layer, look);
        Drawn drawn;
        drawn.sprite = dynamic_cast<const CSprRes*>(res->GetStr(names.spr));
        const auto* action = dynamic_cast<const CActRes*>(res->GetStr(names.act));
        if (drawn.sprite && action && !action->GetMotionList(0).empty())
            drawn.frame = &action->GetMotionList(0).front();
        if (const auto* pal = names.palette.empty() ? nullptr
                                                    : dynamic_cast<const CPaletteRes*>(res->GetStr(names.palette)))
            drawn.palette = pal->m_pal.data();
        return drawn;
    };
    const std::vector<LookLayer> layers = NpcLookLayers(look);
    const Drawn body = load(*std::find_if(layers.begin(), layers.end(),
                                          [](const LookLayer& l) { return l.kind == LookLayer::kBody; }));
    int offsetX = 0, offsetY = 0;
    float scale = 1.0f;
    if (!body.frame || !GetSpriteFit(body.frame, body.sprite, w, h, &offsetX, &offsetY, &scale))
        return;
    offsetY += 10;
    if (back)
        DrawBitmap(x + offsetX - back->GetWidth() / 2, y + offsetY - back->GetHeight() / 2, back, 0);
    for (const LookLayer& layer : layers)
    {
        const Drawn drawn = load(layer);
        if (!drawn.frame)
            continue;
        const LookShift shift = NpcLookLayerShift(layer.kind, *body.frame, *body.sprite, *drawn.frame, *drawn.sprite);
        m_surface->DrawMotion(x, y, w, h, drawn.sprite, drawn.frame, offsetX + static_cast<int>(shift.x * scale),
                              offsetY + static_cast<int>(shift.y * scale), scale, drawn.palette);
    }
}

namespace
{

// The drawn size of a frame's first picture; nothing without one.
std::pair<float, float> FirstPictureSize(const CMotion& frame, const CSprRes& sprite)
{
    for (const CSprClip& clip : frame.sprClips)
        if (const SprImg* image = clip.sprIndex == -1 ? nullptr : sprite.GetImage(clip.clipType, clip.sprIndex))
            return {static_cast<float>(image->width) * clip.xZoom, static_cast<float>(image->height) * clip.yZoom};
    return {0.0f, 0.0f};
}

} // namespace

UINavigationV4Wnd::LookShift UINavigationV4Wnd::NpcLookLayerShift(LookLayer::Kind kind, const CMotion& body,
                                                                  const CSprRes& bodySprite, const CMotion& frame,
                                                                  const CSprRes& sprite)
{
    const auto [bodyW, bodyH] = FirstPictureSize(body, bodySprite);
    const auto [ownW, ownH] = FirstPictureSize(frame, sprite);
    LookShift shift{(bodyW - ownW) / 2.0f, (bodyH - ownH) / 2.0f};
    if ((kind == LookLayer::kHead || kind == LookLayer::kAccessory) && !body.attachInfo.empty() &&
        !frame.attachInfo.empty())
    {
        shift.x += static_cast<float>(body.attachInfo.front().x - frame.attachInfo.front().x);
        shift.y += static_cast<float>(body.attachInfo.front().y - frame.attachInfo.front().y);
    }
    return shift;
}

void UINavigationV4Wnd::OnDraw()
{
    const CNavigationMgr& nav = g_navigationMgr;
    ClearDC(kTransparentKey);
    if (nav.smallLayout)
    {
        DrawSmall();
        return;
    }
    const bool quil = g_windowMgr.IsNewUIQuil();
    const std::string title = std::string(quil ? ClientText::Get(ClientText::NavigationTitle) : MsgStr(2221));
    UIFrameWnd::DrawTitleBar(true, title.c_str(), m_width);
    UIFrameWnd::DrawBody(UIBookingFrameWnd::kTitleHeight, m_width, nullptr);
    UIFrameWnd::DrawButtonBar(0, m_width, 1);
    FillRect(0, 43, kLargeWidth, 1, kDividerColour);
    DrawBitmap(0, m_height - 24, GetUIBitmap(NaviUi("bg_down.bmp")), 0);
    if (nav.viewState == 2)
        DrawShare();
    else if (nav.guidanceState == 2 && nav.viewState == 1)
        DrawRouteMap();
    else
        DrawPreview();
}

void UINavigationV4Wnd::DrawSmall()
{
    const CNavigationMgr& nav = g_navigationMgr;
    FillRoundRect(0, 0, kSmallWidth, kSmallHeight, 0xFFFFFF);
    FillRoundRect(1, 17, 132, 43, 0x000000);
    const std::string title =
        std::string(g_windowMgr.IsNewUIQuil() ? ClientText::Get(ClientText::SimpleNavigation) : MsgStr(2221));
    TextOutA(3, 3, title.c_str(), 0, 0, 12, 0x000000, false, false);
    const std::string waypoint = nav.GetWaypointText();
    if (waypoint.empty())
        return;
    DrawIcon("ico_destination.bmp", 2, 18);
    TextOutA(5, 21, nav.GetWaypointTextWithDots().c_str(), 0, 0, 12, 0xFFFFFF, true, false);
    TextOutA(5, 40, nav.GetShortTargetText().c_str(), 0, 0, 12, 0xFFFFFF, true, false);
}

void UINavigationV4Wnd::DrawRouteMap()
{
    const CNavigationMgr& nav = g_navigationMgr;
    FillRect(1, 44, 270, 270, kDividerColour);
    DrawMapImage(kMapSquareX, kMapSquareY, kMapSquare);
    TextOutA(10, 48, nav.GetWaypointMapDisplayName().c_str(), 0, 0, 12, 0xFFFFFF, true, false);
    TextOutA(10, 68, nav.GetWaypointText().c_str(), 0, 0, 12, 0xFFFFFF, true, false);
    const std::vector<std::pair<int, int>>& dots = nav.GetRouteDots();
    const auto at = [](int v, int offset) {
        return static_cast<int>(static_cast<float>(v) * kDotScale + static_cast<float>(offset));
    };
    for (const auto& [dx, dy] : dots)
        FillRect(at(dx, kMapSquareX), at(dy, kMapSquareY), 2, 2, kDotColour);
    if (!dots.empty())
        DrawIcon("ico_destination.bmp", at(dots.back().first, kMapSquareX) - 8,
                 at(dots.back().second, kMapSquareY) - 21);
    int px = 0, py = 0;
    if (nav.GetPlayerCellPos(&px, &py))
    {
        const auto [ix, iy] = nav.MapToImagePos(nav.GetCurrentMapName(), px, py, static_cast<float>(kMapSquare));
        if (ix >= 0 && iy >= 0)
            DrawIcon("ico_location.bmp", ix - 6, iy + 29);
    }
    TextOutA(10, m_height - 42, nav.GetTargetText().c_str(), 0, 0, 12, 0xFFFFFF, true, false);
}

void UINavigationV4Wnd::DrawShare()
{
    const CNavigationMgr& nav = g_navigationMgr;
    FillRect(1, 44, 270, 270, kDividerColour);
    DrawMapImage(kMapSquareX, kMapSquareY, kMapSquare);
    if (const CNavi_Map* map = TargetMap(nav.GetCurrentTarget()))
    {
        TextOutWithOutline(9, 50, map->GetDisplayName(), 0, 0xFFFFFF, 0x000000, 0, 11, true, false);
        TextOutWithOutline(9, 65, map->GetName(), 0, 0xFFFFFF, 0x000000, 0, 11, true, false);
    }
    if (static_cast<int32_t>(platform::Clock::Milliseconds() - m_shareHintUntil) < 0)
    {
        DrawBitmapModulated(12, 272, m_width - 24, 30, GetUIBitmap(NaviUi("back.bmp")), kHintTint);
        DrawBitmap(18, 277, GetUIBitmap(NaviUi("icon_mouse.bmp")), 1);
        std::vector<std::string> lines;
        SplitTextByLength(MsgStr(3215), &lines, 38);
        int y = 287 - 7 * static_cast<int>(lines.size());
        for (const std::string& line : lines)
        {
            TextOutWithOutline(42, y, line.c_str(), 0, 0xFFFFFF, 0x000000, 0, 11, true, false);
            y += 14;
        }
    }
    const int mx = g_mouse.GetX() - m_x, my = g_mouse.GetY() - m_y;
    if (mx > 3 && mx < 269)
        FillRect(mx, kMapSquareY, 2, kMapSquare, kCrossColour);
    if (my > 46 && my < 312)
        FillRect(kMapSquareX, my, kMapSquare, 2, kCrossColour);
}

void UINavigationV4Wnd::DrawPreview()
{
    const CNavigationMgr& nav = g_navigationMgr;
    FillRect(138, 44, 1, 270, kDividerColour);
    FillRect(139, 242, 132, 1, kDividerColour);
    DrawBitmap(5, 46, GetUIBitmap(NaviUi("bg_dot.bmp")), 0);
    const int kind = nav.GetCurrentTarget().type;
    const char* background = "Anibackground.bmp";
    if (kind == 2)
    {
        DrawNpcLook(147, 45, 116, 116, background);
        DrawMapImage(227, 120, 40);
        DrawTargetMark(227, 120, 40);
    }
    else if (kind == 3)
    {
        DrawSpriteInBox(nav.GetPreviewSprite(), nav.GetPreviewAction(), 147, 45, 116, 116, 1500, true,
                        GetUIBitmap(UIPath(background)));
        DrawMapImage(227, 120, 40);
    }
    else
    {
        DrawMapImage(155, 60, 100);
        DrawTargetMark(155, 60, 100);
    }
    const int page = nav.GetPreviewType();
    for (const CNavigationMgr::PreviewText& label : nav.GetPreviewTexts())
        if (label.page == page)
        {
            TextOutA(label.x + 1, label.y + 1, label.text.c_str(), 0, 0, 11, label.secondColour, false, false);
            TextOutA(label.x, label.y, label.text.c_str(), 0, 0, 11, label.colour, false, false);
        }
}
