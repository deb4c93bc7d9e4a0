#include "windows/navigation/UIVqMapWnd.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/ScreenQuad.h"
#include "app/CModeMgr.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "data/navigation/CNavigationMgr.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/lists/UIComboBoxDefWnd.h"
#include "controls/text/UIEditCtrl.h"
#include "windows/navigation/RouteOverlaySync.h"
#include "windows/login/UIDialogParts.h"
#include "windows/navigation/UINavigationV4Wnd.h"

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr uint32_t kVqMapOwnFace = 0x23AEE8;
constexpr uint32_t kVqMapOtherFace = 0x7EE2F7;
constexpr uint32_t kVqMapTitleLine = 0xF7DFC6;

std::string VqMapUIPath(const char* tail)
{
    return platform::AcpLiteral("유저인터페이스\\") + platform::AcpLiteral(tail);
}

// The window's text routines take 0x00BBGGRR; the settings may carry an alpha byte.
uint32_t VqMapText(uint32_t colour)
{
    return colour & 0xFFFFFF;
}

// The box-line setting is kept as red << 16 | green << 8 | blue; the surface routines
// take the text routines' order, blue first.
uint32_t VqMapSurfaceFromRgb(uint32_t rgb)
{
    return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
}

} // namespace

UIVqMapWnd::UIVqMapWnd()
{
    m_route1.Setup(1);
    m_route0.Setup(0);
    // The scripts feed the service tables again at every opening: they start empty each
    // time, so nothing is listed twice and no arrow is drawn over another.
    g_davivServiceMapList.clear();
    g_miniMapPosExceptionList.clear();
    if (CLuaBridge* lua = g_sessionMgr.m_sessionLua)
    {
        lua->CallFunc("ReadDavivMoveMapServiceInfo", "");
        lua->CallFunc("ReadDavivMiniMapPosInfo", "");
    }
}

std::string UIVqMapWnd::RoutePointBitmap(int kind) const
{
    return g_windowMgr.IsNewUIQuil() ? QuilRoutePointBitmap(kind) : CWorldViewData::RoutePointBitmap(kind);
}

std::string UIVqMapWnd::QuilRoutePointBitmap(int kind)
{
    const std::string classic = CWorldViewData::RoutePointBitmap(kind);
    const std::string prefix = VqMapUIPath("worldview_interface\\wv_Sreach");
    // The same sixteen names under the Quil skin's folder.
    return classic.empty() ? classic : VqMapUIPath("quilMap\\wv_Sreach") + classic.substr(prefix.size());
}

std::string UIVqMapWnd::MapBaseName(const std::string& file)
{
    return file.size() > 4 ? file.substr(0, file.size() - 4) : file;
}

int UIVqMapWnd::CentredX(int textWidth, int left, int right)
{
    return std::abs((textWidth - left - right) / 2);
}

UIVqMapWnd::Box UIVqMapWnd::PreviewBox(const CWorldViewData::Rect& map, int screenWidth, int screenHeight)
{
    Box box;
    box.x = map[2] + 140 > screenWidth ? map[0] - 140 : map[2] + 10;
    box.y = map[1] + 140 > screenHeight ? screenHeight - kPreviewSize : map[1] + 10;
    box.w = box.h = kPreviewSize;
    return box;
}

std::string UIVqMapWnd::CurrentMapFile()
{
    if (!g_modeMgr.GetGameMode() || g_sessionMgr.m_currentMapName.empty())
        return std::string();
    return g_sessionMgr.m_currentMapName + ".rsw";
}

void UIVqMapWnd::OnCreate(int cx, int cy)
{
    m_worldCombo = new UIComboBoxDefWnd;
    m_worldCombo->m_listHeight = 67;
    m_worldCombo->m_edgeRed = m_worldCombo->m_edgeGreen = m_worldCombo->m_edgeBlue = 100;
    m_worldCombo->m_fillRed = m_worldCombo->m_fillGreen = m_worldCombo->m_fillBlue = 232;
    m_worldCombo->Create(110, 18);
    m_worldCombo->Move(17, 0);
    AddChild(m_worldCombo);
    for (const CWorldViewData::World& world : g_worldViewData.Worlds())
        m_worldCombo->AddItem(world.name, 0);
    m_worldCombo->SetCurSel(g_worldViewData.FindCurrentWorld(CurrentMapFile()));

    g_worldViewData.PrepareView(cx, cy);
    Invalidate();
    SyncRouteTarget(this);
    SyncRoutePoints(this);
    SyncRouteMaps(this);

    const std::string closeOff = VqMapUIPath("basic_interface\\world_close_off.bmp");
    const std::string closeOn = VqMapUIPath("basic_interface\\world_close_on.bmp");
    auto* close = new UIBitmapButton;
    close->SetToolTip("ctrl+`");
    UIDialogParts::PlaceButton(this, close, kCloseId, cx - 18, 0, {closeOff, closeOn, closeOn}, 16, 16);

    m_namesBox = new UICheckBox;
    m_namesBox->Create(80, 12);
    m_namesBox->SetBitmapsAndLabel(VqMapUIPath("checkbox_1.bmp").c_str(),
                                   VqMapUIPath("checkbox_0.bmp").c_str(), MsgStr(2440));
    m_namesBox->SetToolTip("Tab");
    m_namesBox->Move(cx - 100, 3);
    m_namesBox->m_id = kNamesId;
    m_namesBox->SetCheckNoNotify(m_showNames ? 1 : 0);
    AddChild(m_namesBox);

    m_searchButton = new UIBitmapButton;
    m_searchButton->SetToolTip(MsgStr(2196));
    UIDialogParts::PlaceButton(this, m_searchButton, kSearchId, -100, -100,
                               {VqMapUIPath("navigation_interface\\NaviSearch_A.bmp"),
                                VqMapUIPath("navigation_interface\\NaviSearch_B.bmp"),
                                VqMapUIPath("navigation_interface\\NaviSearch_C.bmp")},
                               36, 18);
    m_listButton = new UIBitmapButton;
    m_listButton->SetToolTip(MsgStr(3213));
    const std::string down = VqMapUIPath("scroll0down.bmp");
    UIDialogParts::PlaceButton(this, m_listButton, kListId, -100, -100, {down, down, down}, 13, 13);

    m_searchEdit = new UIEditCtrl;
    m_searchEdit->Create(200, 18);
    m_searchEdit->Move(-100, -100);
    m_searchEdit->m_maxLength = 60;
    // Framed: a 1-pixel border in the frame colour around the background.
    m_searchEdit->m_plainBackground = 0;
    m_searchEdit->SetBorderColor(200, 100, 100);
    m_searchEdit->SetBackColor(232, 232, 232);
    m_searchEdit->m_toolTip = MsgStr(2210);
    m_searchEdit->m_noFocusInReplay = 1;
    AddChild(m_searchEdit);

    PlaceSearchControls();
    RefreshFaces();
}

void UIVqMapWnd::PlaceSearchControls()
{
    if (!g_windowMgr.GetWindow(WID_NAVIGATION_V4) || g_navigationMgr.smallLayout)
    {
        m_searchButton->Move(335, 0);
        m_listButton->Move(375, 3);
        m_searchEdit->Move(131, 0);
        g_navigationMgr.searchBarShown = 1;
    }
    else
    {
        m_searchButton->Move(-100, -100);
        m_listButton->Move(-100, -100);
        m_searchEdit->Move(-100, -100);
    }
    Invalidate();
}

bool UIVqMapWnd::LocateFaceEntry(WorldViewMapRef& entry) const
{
    const auto& worlds = g_worldViewData.Worlds();
    for (size_t w = 0; w < worlds.size(); ++w)
        if (const CWorldViewData::Item* item = g_worldViewData.FindMapInWorld(worlds[w], entry.mapFile))
        {
            entry.worldIndex = static_cast<int>(w);
            entry.mapRect = item->rect;
            entry.mapValue = item->value;
            return true;
        }
    return false;
}

void UIVqMapWnd::RefreshFaces()
{
    const int count = g_sessionMgr.GetPartyMemberCount();
    if (count <= 0)
    {
        WorldViewMapRef entry;
        entry.mapFile = CurrentMapFile();
        const char* own = g_sessionMgr.GetCharName();
        entry.names.emplace_back(own ? own : "");
        if (LocateFaceEntry(entry))
            m_faces.push_back(std::move(entry));
        return;
    }
    for (int i = 0; i < count; ++i)
    {
        const PARTY_MEMBER member = g_sessionMgr.GetPartyMemberAt(i);
        if (member.accountId == 0 || member.state != 0)
            continue;
        const auto same =
            std::find_if(m_faces.begin(), m_faces.end(),
                         [&member](const WorldViewMapRef& f) { return f.mapFile == member.mapName; });
        if (same != m_faces.end())
        {
            same->names.push_back(member.name);
            continue;
        }
        WorldViewMapRef entry;
        entry.mapFile = member.mapName;
        entry.names.push_back(member.name);
        if (LocateFaceEntry(entry))
            m_faces.push_back(std::move(entry));
    }
}

void UIVqMapWnd::ClearFaces()
{
    m_faces.clear();
    m_hoveredFace = nullptr;
    m_hoveredMap.reset();
    m_memberBox.reset();
    m_previewBox.reset();
    m_previewBitmap = nullptr;
}

void UIVqMapWnd::OnLBtnDown(int /*x*/, int /*y*/)
{
    // The map covers the screen and is never dragged.
}

void UIVqMapWnd::OnMouseMove(int x, int y)
{
    if (g_windowMgr.GetCapture() == this || (x == m_lastMouseX && y == m_lastMouseY))
        return;
    m_lastMouseX = x;
    m_lastMouseY = y;
    m_hoveredFace = nullptr;
    for (const WorldViewMapRef& face : m_faces)
        if (face.worldIndex == g_worldViewData.CurrentWorldIndex() &&
            CWorldViewData::StrictlyContains(face.mapRect, x, y))
        {
            m_hoveredFace = &face;
            break;
        }
    Invalidate();
    UpdateHover(x, y);
}

void UIVqMapWnd::UpdateHover(int x, int y)
{
    m_hoveredMap.reset();
    unsigned groupIndex = 0;
    const CWorldViewData::Item* item = g_worldViewData.HitTestMap(&groupIndex, x, y);
    const CWorldViewData::World* world = g_worldViewData.GetCurrentWorld();
    if (!item || !world)
        return;
    m_hoveredMap = std::make_unique<WorldViewMapRef>(
        CWorldViewData::MapRef(g_worldViewData.CurrentWorldIndex(), world->groups[groupIndex], *item));
    Invalidate();
}

void UIVqMapWnd::SearchMap(const std::string& mapFile)
{
    g_navigationMgr.smallLayout = 0;
    g_navigationMgr.SetSearchRequest(MapBaseName(mapFile), 0, 0);
    if (auto* navigation = dynamic_cast<UINavigationV4Wnd*>(g_windowMgr.GetWindow(WID_NAVIGATION_V4)))
    {
        navigation->FillRoadList(0);
        navigation->SelectRoadItem(0);
    }
    PlaceSearchControls();
}

void UIVqMapWnd::OnLBtnUp(int x, int y)
{
    m_dungeonNames.clear();
    unsigned groupIndex = 0;
    if (const CWorldViewData::Group* dungeon = g_worldViewData.HitTestDungeon(&groupIndex, x, y))
    {
        m_dungeonGroup = groupIndex;
        for (const CWorldViewData::Item& item : dungeon->items)
            m_dungeonNames.push_back(item.displayName);
    }
    if (m_dungeonNames.empty())
    {
        if (m_hoveredMap)
            SearchMap(m_hoveredMap->mapFile);
        return;
    }
    g_windowMgr.DeleteWindow(WID_COMBO_BOX);
    UIWindow* list = g_windowMgr.MakeWindow(WID_COMBO_BOX);
    if (!list)
        return;
    int widest = 0;
    for (const std::string& name : m_dungeonNames)
    {
        widest = std::max(widest, GetTextWidth(name.c_str(), 0, 0, 14, false, false));
        list->SendMsg(this, 31, reinterpret_cast<intptr_t>(name.c_str()));
    }
    const int height = std::min(16 * static_cast<int>(m_dungeonNames.size()), 160);
    list->SendMsg(this, 40, 0);
    list->Resize(widest, height);
    list->SendMsg(this, 83, WID_VQ_MAP);
    const int left = x + 2 + widest > m_width ? m_width - widest : x + 2;
    const int top = y + 1 + height > m_height ? m_height - height : y + 1;
    list->Move(left, top);
}

void UIVqMapWnd::OnRBtnUp(int /*x*/, int /*y*/)
{
    if (g_windowMgr.GetWindow(WID_COMBO_BOX))
        g_windowMgr.DeleteWindow(WID_COMBO_BOX);
    m_dungeonGroup = 0;
}

int64_t UIVqMapWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 0:
        if (sender == m_searchEdit && !m_searchEdit->GetText().empty())
        {
            SendMsg(this, 6, kSearchId);
            return 0;
        }
        break;
    case 6:
        switch (a)
        {
        case kNamesId:
            m_showNames = !m_showNames;
            m_namesBox->SetCheckNoNotify(m_showNames ? 1 : 0);
            Invalidate();
            return 0;
        case kListId:
            if (UIWindow* navigation = g_windowMgr.MakeWindow(WID_NAVIGATION_V4))
                navigation->SendMsg(nullptr, 6, kListId);
            PlaceSearchControls();
            return 0;
        case kCloseId:
            g_windowMgr.DeleteWindow(WID_VQ_MAP);
            return 0;
        case kSearchId:
            if (!m_searchEdit->GetText().empty() &&
                g_navigationMgr.SetSearchRequest(m_searchEdit->GetText(), 0, 1))
                SyncRoutePoints(this);
            return 0;
        default:
            break;
        }
        break;
    case UIComboBoxDefWnd::kChoiceMsg:
        if (sender == m_worldCombo)
        {
            g_worldViewData.SetCurrentWorld(static_cast<int>(a));
            Invalidate();
            return 0;
        }
        if (a >= 0 && a < static_cast<intptr_t>(m_dungeonNames.size()))
        {
            const CWorldViewData::World* world = g_worldViewData.GetCurrentWorld();
            if (world && m_dungeonGroup < world->groups.size() &&
                static_cast<size_t>(a) < world->groups[m_dungeonGroup].items.size())
                SearchMap(world->groups[m_dungeonGroup].items[static_cast<size_t>(a)].mapFile);
            Invalidate();
        }
        return 0;
    case 60:
        ClearFaces();
        RefreshFaces();
        Invalidate();
        return 0;
    case 169:
        m_route1.Setup(1);
        m_route0.Setup(0);
        Invalidate();
        return 0;
    default:
        break;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}

void UIVqMapWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawGroupTitles();
    const std::string current = CurrentMapFile();
    for (const WorldViewMapRef& face : m_faces)
        if (face.worldIndex == g_worldViewData.CurrentWorldIndex())
            DrawRoundRect(face.mapRect[0], face.mapRect[1], face.mapRect[2] - face.mapRect[0],
                          face.mapRect[3] - face.mapRect[1],
                          face.mapFile == current ? kVqMapOwnFace : kVqMapOtherFace);
    DrawLabels();
    DrawMemberBox();
    DrawPreview();
    // Texts never cover the service's sprite.
    ClearDCRect(kTransparentKey, RECT{m_davivRect[0], m_davivRect[1], m_davivRect[2], m_davivRect[3]});
    DrawTitleBar(true, "", m_width);
    FillRect(0, 16, m_width, 2, kVqMapTitleLine);
}

void UIVqMapWnd::DrawGroupTitles()
{
    const CWorldViewData::World* world = g_worldViewData.GetCurrentWorld();
    if (!world)
        return;
    const CWorldViewData::Settings& settings = g_worldViewData.GetSettings();
    const int size = g_worldViewData.FontSize(settings.dungeonFontSizes);
    for (const CWorldViewData::Group& group : world->groups)
    {
        if (!group.IsDungeon() || group.title.empty())
            continue;
        const CWorldViewData::Rect& r = group.Anchor();
        const int x = CentredX(GetTextWidth(group.title.c_str(), 0, 0, size, false, false), r[0], r[2]);
        TextOutA(x + 1, r[1] + 3, group.title.c_str(), 0, 0, size, VqMapText(settings.dungeonOutlineColor),
                 false, false);
        TextOutA(x, r[1] + 2, group.title.c_str(), 0, 0, size, VqMapText(settings.dungeonTextColor), false,
                 false);
    }
}

void UIVqMapWnd::DrawLabels()
{
    const CWorldViewData::World* world = g_worldViewData.GetCurrentWorld();
    if (!m_showNames || !world)
        return;
    const CWorldViewData::Settings& settings = g_worldViewData.GetSettings();
    const int s = g_worldViewData.FontSize(settings.dungeonFontSizes);
    const int f = g_worldViewData.FontSize(settings.mobFontSizes);
    const int l = g_worldViewData.FontSize(settings.mobLvFontSizes);
    bool top = false;
    for (const CWorldViewData::Group& group : world->groups)
    {
        if (group.IsDungeon())
        {
            if (group.subtitle.empty())
                continue;
            const CWorldViewData::Rect& r = group.Anchor();
            const int x = CentredX(GetTextWidth(group.subtitle.c_str(), 0, 0, s, false, false), r[0], r[2]);
            const int y = r[1] + s + 2;
            TextOutA(x + 1, y + 1, group.subtitle.c_str(), 0, 0, s, VqMapText(settings.dungeonOutlineColor),
                     false, false);
            TextOutA(x, y, group.subtitle.c_str(), 0, 0, s, VqMapText(settings.dungeonTextColor), false,
                     false);
            continue;
        }
        for (const CWorldViewData::Item& item : group.items)
        {
            if (item.displayName.empty())
                continue;
            const CWorldViewData::Rect& r = item.rect;
            DrawRoundRect(r[0], r[1], r[2] - r[0], r[3] - r[1], VqMapSurfaceFromRgb(settings.boxLineColor));
            // Labels alternate between the bottom and the top edge so neighbours don't meet.
            const int nameY = top ? r[1] + 3 : r[3] - f - 3;
            const int levelY = top ? r[1] + f + 6 : r[3] - f - l - 6;
            top = !top;
            const char* name = item.displayName.c_str();
            const int x = CentredX(GetTextWidth(name, 0, 0, f, false, false), r[0], r[2]);
            TextOutA(x + 1, nameY + 1, name, 0, 0, f, VqMapText(settings.mobOutlineColor), false, false);
            TextOutA(x - 1, nameY - 1, name, 0, 0, f, VqMapText(settings.mobOutlineColor), false, false);
            TextOutA(x, nameY, name, 0, 0, f, VqMapText(settings.mobTextColor), false, false);
            if (item.levelText.empty())
                continue;
            const char* level = item.levelText.c_str();
            const int lx = CentredX(GetTextWidth(level, 0, 0, l, true, false), r[0], r[2]);
            TextOutWithOutline(lx, levelY, level, 0, VqMapText(settings.mobLvTextColor),
                               VqMapText(settings.mobLvOutlineColor), 0, l, true, false);
        }
    }
}

void UIVqMapWnd::DrawMemberBox()
{
    m_memberBox.reset();
    if (!m_hoveredFace || !m_previewBox)
        return;
    const int lineHeight = GetTextHeight(" ", 0, 0, 12, true, false) + 3;
    const int faceLeft = m_hoveredFace->mapRect[0];
    const bool leftSide = m_previewBox->x + kPreviewSize < m_hoveredFace->mapRect[2];
    int x = leftSide ? m_previewBox->x - 10 : m_previewBox->x + kPreviewSize + 10;
    int y = m_previewBox->y;
    int widest = 0;
    for (const std::string& name : m_hoveredFace->names)
        widest = std::max(widest, GetTextWidth(name.c_str(), 0, 0, 12, true, false));
    const int boxWidth = widest + 10;
    const int boxHeight = static_cast<int>(m_hoveredFace->names.size()) * lineHeight + 7;
    int left = leftSide ? x - boxWidth : x;
    if (left + boxWidth > g_windowMgr.m_screenWidth)
        left = faceLeft - boxWidth - 10;
    else if (!leftSide)
        y += 17;
    if (boxHeight + y > g_windowMgr.m_screenHeight)
        y = g_windowMgr.m_screenHeight - boxHeight + 10;
    const char* own = g_sessionMgr.GetCharName();
    int line = 0;
    for (const std::string& name : m_hoveredFace->names)
        TextOutWithOutline(left + 5, y + 5 + line++ * lineHeight, name.c_str(), 0,
                           own && name == own ? 0x8080F0 : 0xFFFFFF, 0x000000, 0, 12, true, false);
    m_memberBox = std::make_unique<Box>(Box{left, y, boxWidth, boxHeight});
    DrawRoundRect(left, y, boxWidth, boxHeight, 0xFFFFFF);
}

void UIVqMapWnd::DrawPreview()
{
    if (!m_hoveredMap)
        return;
    const uint32_t select = VqMapText(g_worldViewData.GetSettings().selectColorRef);
    const CWorldViewData::Rect& map = m_hoveredMap->mapRect;
    if (m_hoveredMap->group < 100)
    {
        const CWorldViewData::Rect& g = m_hoveredMap->groupRect;
        DrawRectFrame(g[0], g[1], g[2] - g[0], g[3] - g[1], select);
    }
    DrawRectFrame(map[0], map[1], map[2] - map[0], map[3] - map[1], select);
    // The mini-map position exceptions are looked up here but move nothing: the preview
    // stands beside the map's rectangle.
    m_previewBox =
        std::make_unique<Box>(PreviewBox(map, g_windowMgr.m_screenWidth, g_windowMgr.m_screenHeight));
    RECT clear{m_previewBox->x, m_previewBox->y, m_previewBox->x + kPreviewSize,
               m_previewBox->y + kPreviewSize};
    ClearDCRect(kTransparentKey, clear);
    const std::string base = MapBaseName(m_hoveredMap->mapFile);
    TextOutWithOutline(m_previewBox->x + 3, m_previewBox->y + 115, base.c_str(), 0, 0xFFFFFF, 0x5C5C5C, 0, 12,
                       true, false);
    m_previewBitmap = g_texMgr.GetTexture((VqMapUIPath("map\\") + base + ".bmp").c_str());
    const char* shown = g_sessionMgr.GetMapDisplayName(m_hoveredMap->mapFile.c_str());
    TextOutWithOutline(m_previewBox->x + 3, m_previewBox->y + 3, shown ? shown : "", 0, 0x00D2FF, 0x000000, 0,
                       12, true, false);
}
