#include "windows/navigation/UIMiniMapWnd.h"

#include "3dlib/CDCBitmap.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/buttons/UIHeadsprButton.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "maps/CTownInfoMgr.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIRectInfo.h"
#include "ui/UITagTextHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/navigation/MinimapMemoFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{

constexpr int kMinimapPlayerHalf = 13;
constexpr int kMinimapBossHalf = 12;
constexpr int kMinimapMarkHalf = 6;
constexpr int kMinimapReportedWarpHalf = 8;
constexpr int kMinimapMapTop = 19;
constexpr int kMinimapMapLeft = 2;
constexpr int kMinimapTitleStrip = 17;
constexpr int kMinimapMemoOffset = 6;
// A list of members longer than this is no list the server sends.
constexpr intptr_t kMinimapMaxListLength = 1000;
constexpr int kMinimapNavigationKind = 0;
constexpr int kMinimapNavigationFlags = 5;
constexpr int kMinimapNavigationTarget = 1002;
constexpr size_t kMinimapMemoStyleAt = 7;
constexpr size_t kMinimapFacilityStyleAt = 11;
constexpr size_t kMinimapClassicStyleAt = 13;
constexpr char kMinimapNewStyleFolder[] = "quilminimap_l";

CGameMode* MinimapGameMode()
{
    return dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
}

// The first "from" at or after byte 'at' replaced by "to".
std::string MinimapSwapFolder(const std::string& path, const char* from, const char* to, size_t at)
{
    if (path.size() <= at)
        return path;
    const size_t found = path.find(from, at);
    if (found == std::string::npos)
        return path;
    std::string swapped = path;
    swapped.replace(found, std::char_traits<char>::length(from), to);
    return swapped;
}

std::string MinimapUi(const char* utf8)
{
    return platform::AcpLiteral(utf8);
}

} // namespace

UIMiniMapWnd::Scale UIMiniMapWnd::ScaleFor(int widthCells, int heightCells)
{
    Scale s;
    if (widthCells <= 0 || heightCells <= 0)
        return s;
    const auto w = static_cast<float>(widthCells), h = static_cast<float>(heightCells);
    s.scale = static_cast<float>(kMapArea) / std::max(w, h);
    const float d = std::fabs(w - h) * 0.5f * s.scale;
    if (h > w)
        s.originX = d + 2.0f;
    else if (w > h)
        s.originY = 531.0f - d;
    s.valid = true;
    return s;
}

std::pair<int, int> UIMiniMapWnd::CellToPixel(const Scale& s, int cellX, int cellY, int half)
{
    const auto g = static_cast<float>(half);
    const float x = static_cast<float>(cellX) * s.scale - g + s.originX;
    const float y = s.originY - (static_cast<float>(cellY) * s.scale + g);
    return {static_cast<int>(x), static_cast<int>(y)};
}

UIMiniMapWnd::~UIMiniMapWnd() = default;

std::string UIMiniMapWnd::MapName() const
{
    const CGameMode* mode = MinimapGameMode();
    return mode ? mode->GetMapName() : g_sessionMgr.m_currentMapName;
}

bool UIMiniMapWnd::MapCells(int* widthCells, int* heightCells) const
{
    const CGameMode* mode = MinimapGameMode();
    if (!mode)
        return false;
    *widthCells = mode->GetMapWidth();
    *heightCells = mode->GetMapHeight();
    return true;
}

bool UIMiniMapWnd::PlayerCell(int* cellX, int* cellY) const
{
    const CGameMode* mode = MinimapGameMode();
    return mode && mode->GetPlayerCell(cellX, cellY);
}

void UIMiniMapWnd::PlaceMark(UIWindow* mark, int cellX, int cellY, int half)
{
    if (!mark || !m_scale.valid)
        return;
    const auto [x, y] = CellToPixel(m_scale, cellX, cellY, half);
    mark->Move(x, y);
}

void UIMiniMapWnd::OnCreate(int cx, int cy)
{
    int mapW = 0, mapH = 0;
    m_scale = MapCells(&mapW, &mapH) ? ScaleFor(mapW, mapH) : Scale{};
    m_questBox = AddCheckBox(kQuestBoxId, 100, 12, MsgStr(2742), 20, cy - 19, true, MsgStr(2743));
    m_facilityBox = AddCheckBox(kFacilityBoxId, 100, 12, MsgStr(2744), 120, cy - 19, true, MsgStr(2745));
    m_memberBox = AddCheckBox(kMemberBoxId, 100, 12, MsgStr(2746), 220, cy - 19, true, MsgStr(2747));
    AddCloseButton(MsgStr(2741), cx);
    AddNumberedButton(kMemoButtonId, cx - 120, cy - 23, "minimap\\memo_ready", MsgStr(2748), true);
    AddFacilities();
    m_bossMark = AddNumberedButton(kBossMarkId, kHidden, kHidden, "minimap\\boss", MsgStr(2749), true);
    // The quest NPC marks the game mode holds come next, under the notes and the head.
    if (g_uiManagerHooks.minimapMade)
        g_uiManagerHooks.minimapMade(this);
    for (int i = 0; i < kMemoCount; ++i)
        m_memoButtons[static_cast<size_t>(i)] =
            AddNumberedButton(kFirstMemoId + i, kHidden, kHidden, "minimap\\memopoint", "", true);
    ReloadMemos();

    auto* head = new UIHeadsprButton;
    std::string name;
    head->SetActName(g_sessionMgr.GetPlayerHeadActName(&name)->c_str());
    if (g_sessionMgr.m_headPalette != 0)
        head->SetPaletteName(g_sessionMgr.GetPlayerHeadPaletteName(&name)->c_str());
    head->SetSprite(g_sessionMgr.GetPlayerHeadSprName(&name)->c_str());
    const int w = head->GetSpriteWidth(0, 0), h = head->GetSpriteHeight(0, 0);
    head->Create(w > 0 ? w : 2, h > 0 ? h : 2);
    head->Move(kHidden, kHidden);
    head->SetToolTip(MsgStr(2750));
    head->m_id = kPlayerMarkId;
    AddChild(head);
    m_playerMark = head;

    int px = 0, py = 0;
    if (PlayerCell(&px, &py))
        SendMsg(this, 476, px, py);
    ApplyStyle();
}

void UIMiniMapWnd::AddFacilities()
{
    CTownInfoMgr* towns = CTownInfoMgr::GetInstance();
    if (!towns)
        return;
    const std::string map = MapName();
    for (int index = 0; index < CTownInfoMgr::kMaxEntries; ++index)
    {
        CTownInfoMgr::lcTownInfo facility;
        towns->GetTownInfo(facility, map.c_str(), index);
        if (facility.icon.empty())
            break;
        if (facility.type == kWarpType)
        {
            if (m_scale.valid)
                m_marks[kWarpList].push_back(CellToPixel(m_scale, facility.x, facility.y, kMinimapMarkHalf));
            continue;
        }
        auto* button = new UIBitmapButton;
        for (int state : {UIBitmapButton::NORMAL, UIBitmapButton::OVER, UIBitmapButton::PRESSED})
            button->SetBitmapName(facility.icon.c_str(), state, state == UIBitmapButton::NORMAL);
        button->Create(std::max(button->m_bitmapWidth, 1), std::max(button->m_bitmapHeight, 1));
        button->Move(kHidden, kHidden);
        button->m_id = kFirstFacilityId + index;
        button->SetToolTip(facility.name.c_str());
        PlaceMark(button, facility.x, facility.y, kMinimapMarkHalf);
        AddChild(button);
        m_facilityButtons[index] = button;
    }
}

void UIMiniMapWnd::ApplyStyle()
{
    const int style = g_windowMgr.IsNewUIQuil() ? 1 : 0;
    auto restyle = [&](UIBitmapButton* button, const char* classicFolder, size_t at, bool move)
    {
        if (!button)
            return;
        for (std::string& path : button->m_bitmapNames)
            path = style == 1 ? MinimapSwapFolder(path, classicFolder, kMinimapNewStyleFolder, at)
                              : MinimapSwapFolder(path, kMinimapNewStyleFolder, classicFolder, kMinimapClassicStyleAt);
        for (int state = 0; state < 4; ++state)
            if (!button->m_bitmapNames[static_cast<size_t>(state)].empty())
                button->SetBitmapName(button->m_bitmapNames[static_cast<size_t>(state)].c_str(), state, false);
        const int size = style == 1 ? 20 : 14;
        button->Resize(size, size);
        if (move)
            button->Move(button->m_x + (style == 1 ? -3 : 3), button->m_y + (style == 1 ? -3 : 3));
    };
    // The larger marks of the new style sit 3 pixels up and left of the classic ones, so
    // that both centre on their cells. A facility mark is placed where the classic one
    // stands: opening in the new style moves it too. A note's mark stands where its file
    // line puts it (a deletion writes the marks back, and reading the notes again places
    // them unmoved), so only a change of style moves it.
    const bool changed = m_style != -1 && m_style != style;
    for (UIBitmapButton* memo : m_memoButtons)
        restyle(memo, "minimap", kMinimapMemoStyleAt, changed);
    for (const auto& [index, button] : m_facilityButtons)
        restyle(button, "Information", kMinimapFacilityStyleAt, changed || (m_style == -1 && style == 1));
    m_style = style;
    Invalidate();
}

void UIMiniMapWnd::OnDraw()
{
    int px = 0, py = 0;
    PlayerCell(&px, &py);
    const char* display = g_sessionMgr.GetCurrentMapDisplayName();
    char title[256];
    std::snprintf(title, sizeof title, "%s ( %s ) %d %d", display ? display : "",
                  g_sessionMgr.m_currentMapName.c_str(), px, py);
    const int bar = DrawTitleBar(true, title, m_width);
    DrawBody(bar, m_width, nullptr);
    DrawButtonBar(1, m_width, 1);
    FillRect(kMinimapMapLeft, kMinimapMapTop, kMapArea, kMapArea, 0xFFAAAAAA);
    // The picture is named after the map: only a plain name is looked up.
    const std::string stem = g_sessionMgr.m_currentMapName.substr(0, g_sessionMgr.m_currentMapName.find('.'));
    if (MinimapMemoFile::IsBareName(stem))
        if (const CBitmapRes* picture = GetUIBitmap(UIPath("map\\") + stem + ".bmp"))
        {
            DrawBitmapScaled(kMinimapMapLeft, kMinimapMapTop, kMapArea, kMapArea, picture, 1);
            if (m_surface)
                m_surface->Brighten(kMinimapMapLeft, kMinimapMapTop, kMapArea, kMapArea, -50);
        }
    const CBitmapRes* warp = GetUIBitmap(MinimapUi("유저인터페이스\\minimap\\warp.bmp"));
    for (const auto& [x, y] : m_marks[kWarpList])
        DrawBitmap(x, y, warp, 1);
    if (m_memberBox && m_memberBox->m_state == 1)
    {
        const bool quil = g_windowMgr.IsNewUIQuil();
        const CBitmapRes* guild = GetUIBitmap(
            MinimapUi(quil ? "유저인터페이스\\quilminimap_l\\guild.bmp" : "유저인터페이스\\minimap\\guild.bmp"));
        const CBitmapRes* party = GetUIBitmap(
            MinimapUi(quil ? "유저인터페이스\\quilminimap_l\\Party.bmp" : "유저인터페이스\\minimap\\Party.bmp"));
        for (const auto& [list, picture] : {std::pair{kGuildList, guild}, std::pair{kPartyList, party}})
            for (const auto& [x, y] : m_marks[static_cast<size_t>(list)])
                if (x > 0 && y > 0)
                    DrawBitmap(x, y, picture, 1);
    }
}

void UIMiniMapWnd::OnLBtnDown(int x, int y)
{
    if (y <= kMinimapTitleStrip)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    if (m_memoPlacing != 1 || x < 2 || x > m_width - 2 || y < 19 || y > m_height - 19)
        return;
    m_memoPlacing = 0;
    if (m_info)
    {
        // A note at x 0 would read as no note at all: the point keeps at least 1.
        m_info->x = std::max(x - kMinimapMemoOffset, 1);
        m_info->y = y - kMinimapMemoOffset;
    }
    g_windowMgr.MakeWindow(WID_EDITCTRL);
}

void UIMiniMapWnd::OnMouseShape(int /*x*/, int /*y*/)
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SetCursor(m_memoPlacing == 1 ? 1 : 0);
}

void UIMiniMapWnd::SaveInfo()
{
    if (!m_info)
        return;
    m_info->extras[0] = m_x;
    m_info->extras[1] = m_y;
    m_info->width = m_width;
    m_info->height = m_height;
    m_info->extras[2] = m_questBox ? m_questBox->m_state : 1;
    m_info->extras[3] = m_facilityBox ? m_facilityBox->m_state : 0;
    m_info->extras[4] = m_memberBox ? m_memberBox->m_state : 1;
}

std::string UIMiniMapWnd::MemoPath() const
{
    return MinimapMemoFile::PathFor(g_sessionMgr.m_currentMapName);
}

void UIMiniMapWnd::ReloadMemos()
{
    for (UIBitmapButton* memo : m_memoButtons)
        if (memo)
        {
            memo->Move(kHidden, kHidden);
            memo->SetToolTip("");
        }
    const std::vector<MinimapMemoFile::Note> notes = MinimapMemoFile::Read(MemoPath(), m_width, m_height);
    size_t i = 0;
    for (const MinimapMemoFile::Note& note : notes)
    {
        if (i >= m_memoButtons.size())
            break;
        if (UIBitmapButton* memo = m_memoButtons[i++])
        {
            memo->Move(note.x, note.y);
            memo->SetToolTip(note.text.c_str());
        }
    }
    Invalidate();
}

void UIMiniMapWnd::DeleteMemo(int index)
{
    if (g_windowMgr.ErrorMsg(MsgStr(kDeleteQuestionMsg), 2, 0, 0, 0, MinimapUi("메시지").c_str(), 280, 120) != 182)
        return;
    if (index < 0 || index >= kMemoCount || !m_memoButtons[static_cast<size_t>(index)])
        return;
    UIBitmapButton* gone = m_memoButtons[static_cast<size_t>(index)];
    gone->SetToolTip("");
    gone->Move(kHidden, kHidden);
    std::vector<MinimapMemoFile::Note> notes;
    for (UIBitmapButton* memo : m_memoButtons)
        if (memo && memo->m_x > 0 && memo->m_y > 0)
            notes.push_back({memo->m_x, memo->m_y, memo->m_toolTip});
    MinimapMemoFile::Rewrite(MemoPath(), notes);
    ReloadMemos();
}

void UIMiniMapWnd::Navigate(int cellX, int cellY)
{
    if (!g_uiTagTextHooks.startNavigation)
        return;
    std::string map = MapName();
    map = map.substr(0, map.find('.'));
    g_uiTagTextHooks.startNavigation(map, kMinimapNavigationKind, kMinimapNavigationFlags, true, cellX, cellY, kMinimapNavigationTarget);
}

void UIMiniMapWnd::NavigateToFacility(int index)
{
    CTownInfoMgr* towns = CTownInfoMgr::GetInstance();
    if (!towns)
        return;
    CTownInfoMgr::lcTownInfo facility;
    towns->GetTownInfo(facility, MapName().c_str(), index);
    if (!facility.icon.empty())
        Navigate(facility.x, facility.y);
}

void UIMiniMapWnd::AddQuestMark(int kind, int state, int cellX, int cellY)
{
    const int id = static_cast<int>(m_questButtons.size()) + kFirstQuestId;
    char name[160];
    std::snprintf(name, sizeof name, "%sminimap\\Quest_%d_%d.bmp", UIPath("").c_str(), kind, state);
    auto* button = new UIBitmapButton;
    for (int s : {UIBitmapButton::NORMAL, UIBitmapButton::OVER, UIBitmapButton::PRESSED})
        button->SetBitmapName(name, s, s == UIBitmapButton::NORMAL);
    button->Create(std::max(button->m_bitmapWidth, 1), std::max(button->m_bitmapHeight, 1));
    button->Move(kHidden, kHidden);
    button->m_id = id;
    button->SetToolTip(MsgStr(2752));
    PlaceMark(button, cellX, cellY, kMinimapMarkHalf);
    AddChild(button);
    m_questButtons[id] = button;
    m_questCells[id] = {cellX, cellY};
}

void UIMiniMapWnd::RemoveQuestMarks()
{
    for (const auto& [id, button] : m_questButtons)
        RemoveChild(button, true);
    m_questButtons.clear();
    m_questCells.clear();
}

int64_t UIMiniMapWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        switch (a)
        {
        case kFacilityBoxId:
            for (const auto& [index, button] : m_facilityButtons)
                button->SetActive(m_facilityBox && m_facilityBox->m_state == 1);
            break;
        case kQuestBoxId:
            for (const auto& [id, button] : m_questButtons)
                button->SetActive(m_questBox && m_questBox->m_state == 1);
            break;
        case kMemberBoxId:
        case kPlayerMarkId: break;
        case kCloseButtonId: g_windowMgr.DeleteWindow(WID_MINI_MAP); return 0;
        case kMemoButtonId: m_memoPlacing = 1; break;
        default:
            if (a >= kFirstMemoId && a < kFirstMemoId + kMemoCount)
                DeleteMemo(static_cast<int>(a - kFirstMemoId));
            else if (a >= kFirstFacilityId && a < kFirstFacilityId + 1000)
                NavigateToFacility(static_cast<int>(a - kFirstFacilityId));
            else if (a > 2000)
                if (auto found = m_questCells.find(static_cast<int>(a)); found != m_questCells.end())
                    Navigate(found->second.first, found->second.second);
            return 0;
        }
        Invalidate();
        return 0;
    case 34:
        m_info = g_windowMgr.LayoutAt(a);
        if (m_info)
        {
            if (!m_info->IsValid())
                m_info->SetDefault();
            Move(m_info->extras[0], m_info->extras[1]);
            if (m_questBox)
                m_questBox->SetCheck(m_info->extras[2] != 0 ? 1 : 0);
            if (m_facilityBox)
                m_facilityBox->SetCheck(m_info->extras[3] != 0 ? 1 : 0);
            if (m_memberBox)
                m_memberBox->SetCheck(m_info->extras[4] != 0 ? 1 : 0);
        }
        return 0;
    case 169: ApplyStyle(); return 0;
    case 476:
        PlaceMark(m_playerMark, static_cast<int>(a), static_cast<int>(b), kMinimapPlayerHalf);
        Invalidate();
        return 0;
    case 477:
        PlaceMark(m_bossMark, static_cast<int>(a), static_cast<int>(b), kMinimapBossHalf);
        Invalidate();
        return 0;
    case 478:
        if (a >= 0 && a <= 2 && m_scale.valid)
        {
            std::vector<std::pair<int, int>>& list = m_marks[static_cast<size_t>(a)];
            if (b >= 0 && static_cast<size_t>(b) < list.size())
                list[static_cast<size_t>(b)] = CellToPixel(m_scale, static_cast<int>(c), static_cast<int>(d),
                                                           a == kWarpList ? kMinimapReportedWarpHalf : kMinimapMarkHalf);
            Invalidate();
        }
        return 0;
    case 479:
        if (a >= 0 && a <= 2 && b >= 0 && b <= kMinimapMaxListLength &&
            static_cast<size_t>(b) != m_marks[static_cast<size_t>(a)].size())
        {
            m_marks[static_cast<size_t>(a)].resize(static_cast<size_t>(b), {kHidden, kHidden});
            Invalidate();
        }
        return 0;
    case 480:
        AddQuestMark(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
        Invalidate();
        return 0;
    case 481:
        RemoveQuestMarks();
        Invalidate();
        return 0;
    default: return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
