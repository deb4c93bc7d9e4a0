// The minimap overlay: the map picture around the player in the top right corner, with
// the player's arrow, countdown and server markers, the boss and the party and guild
// members; and the cell steps the minimap and the clicks share.
#include "game/mode/CGameMode.h"

#include "data/navigation/CNavigationMgr.h"
#include "foundation/shell/CShellHooks.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "maps/CTownInfoMgr.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace GameModeMinimap
{

constexpr int kMargin = 16;
constexpr int kPictureKind = -1;
constexpr int kSquareKind = 2;
// The dots of a navigation walk, in the navigation texts' light blue.
constexpr uint32_t kRouteColour = 0xFF62B0FF;
constexpr int kPictureIconKind = 4;
constexpr int kArrowKind = 5;
// Members in the Quil style are pictures of their own; past the edge they take the Quil
// arrows.
constexpr int kQuilMemberKind = 0;
constexpr int kBossKind = 6;
constexpr uint32_t kBlinkOnMs = 500;
// What the minimap window is told: the player's cell (where the arrow is drawn), the boss's
// cell, a member's cell and the member counts.
constexpr int kMsgPlayerCell = 476;
constexpr int kMsgBossCell = 477;
constexpr int kMsgMember = 478;
constexpr int kMsgMemberCount = 479;
// What the strip over the minimap is told of each facility: its button placed on the
// screen or hidden.
constexpr int kMsgPlaceFacility = 448;
constexpr int kMsgHideFacility = 450;
constexpr uint32_t kPartyColour = 0xFFFF8080;
constexpr uint32_t kGuildColour = 0xFFFFA6D2;
constexpr uint32_t kQuilCountdownColour = 0xFFFF0000;
// Facilities of these types end the town's list for the minimap.
constexpr int kLastFacilityTypes[] = {CTownInfoMgr::kWarpPoint, 9};
// The order the neighbours of a cell are tried in.
constexpr int kNeighbours[8][2] = {{1, 0}, {1, 1}, {1, -1}, {-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}};

void TellWindow(int msg, intptr_t a, intptr_t b, intptr_t c = 0, intptr_t d = 0)
{
    if (UIWindow* window = g_windowMgr.GetWindow(WID_MINI_MAP))
        window->SendMsg(nullptr, msg, a, b, c, d);
}

void Draw(const SMinimapDraw& draw)
{
    if (g_gameModeHooks.drawMinimap)
        g_gameModeHooks.drawMinimap(draw);
}

std::string UiPicture(const char* utf8)
{
    return platform::AcpLiteral(utf8);
}

// The first of the cell's eight neighbours, in their order, that lies on the map and is
// walkable; false when none is.
bool FirstWalkableNeighbour(const CGameMode& mode, int cellX, int cellY, int* outX, int* outY)
{
    for (const auto& step : kNeighbours)
    {
        const int nx = cellX + step[0], ny = cellY + step[1];
        if (nx < 0 || ny < 0 || nx >= mode.GetMapWidth() || ny >= mode.GetMapHeight() || mode.IsBlockedCell(nx, ny))
            continue;
        *outX = nx;
        *outY = ny;
        return true;
    }
    return false;
}

} // namespace GameModeMinimap

void CGameMode::MinimapWindow(float u, float v, float zoom, float* u0, float* v0, float* u1, float* v1)
{
    const float half = 1.0f / (2.0f * std::max(zoom, 1.0f));
    auto place = [half](float centre, float* low, float* high) {
        *low = centre - half;
        *high = centre + half;
        if (*low < 0.0f)
        {
            *high -= *low;
            *low = 0.0f;
        }
        else if (*high > 1.0f)
        {
            *low -= *high - 1.0f;
            *high = 1.0f;
        }
    };
    place(u, u0, u1);
    place(v, v0, v1);
}

void CGameMode::DrawMinimap()
{
    using namespace GameModeMinimap;
    if (!g_minimapOn || !m_world)
        return;
    const int width = GetMapWidth(), height = GetMapHeight();
    int px = 0, py = 0;
    if (width <= 0 || height <= 0 || !GetPlayerCell(&px, &py))
        return;
    SMinimapDraw picture;
    picture.kind = kPictureKind;
    picture.picture = m_minimapName;
    MinimapWindow(static_cast<float>(px) / static_cast<float>(width),
                  static_cast<float>(height - py) / static_cast<float>(height), g_windowMgr.m_switches.minimapZoom, &picture.u0,
                  &picture.v0, &picture.u1, &picture.v1);
    picture.x = CGameMode::ScreenWidth() - kMinimapSize - kMargin;
    picture.y = kMargin;
    picture.size = kMinimapSize;
    // Opaque or half see-through, as the minimap key last chose (kept in the layout).
    picture.colour = g_windowMgr.m_switches.minimapArgb;
    m_minimapWindow = picture;
    Draw(picture);
    // The walk of the route being followed: every other cell as a dot, its end larger.
    if (CNavigationMgr::Instance().IsPathShown())
    {
        const std::vector<std::pair<int, int>> path = CNavigationMgr::Instance().GetShownPath();
        for (size_t i = 0; i < path.size(); i += 2)
            DrawMinimapIcon(path[i].first, path[i].second, kSquareKind, std::string(), 2, kRouteColour, false);
        if (!path.empty())
            DrawMinimapIcon(path.back().first, path.back().second, kSquareKind, std::string(), 4, kRouteColour, false);
    }
    if (g_windowMgr.IsNewUIQuil())
    {
        DrawQuilMinimap(px, py);
        return;
    }
    DrawMinimapIcon(px, py, kArrowKind, UiPicture("유저인터페이스\\map\\map_arrow.bmp"), 0, 0, true);
    TellWindow(kMsgPlayerCell, px, py);
    for (auto it = g_countdownMarkers.begin(); it != g_countdownMarkers.end();)
    {
        DrawMinimapIcon(it->second.x, it->second.y, kSquareKind, std::string(), 4, 0xFFFF0000, true);
        if (--it->second.count <= 0)
            it = g_countdownMarkers.erase(it);
        else
            ++it;
    }
    if (m_bossShown)
    {
        DrawMinimapIcon(m_bossX, m_bossY, kBossKind, UiPicture("유저인터페이스\\map\\bossmonster.bmp"), 0, 0, true);
        TellWindow(kMsgBossCell, m_bossX, m_bossY);
    }
    DrawTownFacilities();
    DrawMinimapMembers(false);
    DrawMinimapMarkers();
}

void CGameMode::DrawQuilMinimap(int playerX, int playerY)
{
    using namespace GameModeMinimap;
    DrawTownFacilities();
    DrawMinimapMembers(true);
    DrawMinimapIcon(playerX, playerY, kArrowKind, UiPicture("유저인터페이스\\quilminimap\\map_arrow.tga"), 0, 0,
                    true);
    TellWindow(kMsgPlayerCell, playerX, playerY);
    for (auto it = g_countdownMarkers.begin(); it != g_countdownMarkers.end();)
    {
        DrawMinimapIcon(it->second.x, it->second.y, kSquareKind, std::string(), 4, kQuilCountdownColour, true);
        if (--it->second.count <= 0)
            it = g_countdownMarkers.erase(it);
        else
            ++it;
    }
    DrawMinimapMarkers();
    if (m_bossShown)
    {
        DrawMinimapIcon(m_bossX, m_bossY, kBossKind, UiPicture("유저인터페이스\\quilminimap\\bossmonster.bmp"), 0, 0,
                        true);
        TellWindow(kMsgBossCell, m_bossX, m_bossY);
    }
}

void CGameMode::DrawTownFacilities()
{
    using namespace GameModeMinimap;
    CTownInfoMgr* towns = CTownInfoMgr::GetInstance();
    if (!g_minimapFacilitiesShown || !towns)
        return;
    for (int index = 0; index < CTownInfoMgr::kMaxEntries; ++index)
    {
        CTownInfoMgr::lcTownInfo facility;
        towns->GetTownInfo(facility, m_worldName, index);
        if (facility.icon.empty() || std::find(std::begin(kLastFacilityTypes), std::end(kLastFacilityTypes),
                                               facility.type) != std::end(kLastFacilityTypes))
            break;
        DrawMinimapIcon(facility.x, facility.y, kBossKind, facility.icon, 0, 0, true);
        // The strip over the minimap puts the facility's button over its icon while the
        // icon is inside the part shown.
        int x = 0, y = 0;
        if (UIWindow* strip = g_windowMgr.GetWindow(WID_MINIMAP_ZOOM))
        {
            if (MinimapCellToScreen(facility.x, facility.y, &x, &y))
                strip->SendMsg(nullptr, 6, kMsgPlaceFacility, index, x, y);
            else
                strip->SendMsg(nullptr, 6, kMsgHideFacility, index);
        }
    }
}

bool CGameMode::MinimapCellToScreen(int cellX, int cellY, int* screenX, int* screenY) const
{
    using namespace GameModeMinimap;
    const int width = GetMapWidth(), height = GetMapHeight();
    if (cellX < 0 || cellY < 0 || width <= 0 || height <= 0)
        return false;
    const float scale = static_cast<float>(kMinimapSize) / static_cast<float>(std::max(width, height));
    const float sx = (static_cast<float>(cellX) * scale + (kMinimapSize - width * scale) / 2) / kMinimapSize;
    const float sy = (static_cast<float>(height - cellY) * scale + (kMinimapSize - height * scale) / 2) / kMinimapSize;
    const SMinimapDraw& shown = m_minimapWindow;
    const float spanU = std::max(shown.u1 - shown.u0, 1e-6f), spanV = std::max(shown.v1 - shown.v0, 1e-6f);
    const int x = static_cast<int>((sx - shown.u0) / spanU * kMinimapSize);
    const int y = static_cast<int>((sy - shown.v0) / spanV * kMinimapSize);
    *screenX = shown.x + x;
    *screenY = shown.y + y;
    return x >= 0 && x < kMinimapSize && y >= 0 && y < kMinimapSize;
}

void CGameMode::DrawMinimapMembers(bool quil)
{
    using namespace GameModeMinimap;
    int guildCount = 0;
    for (const auto& entry : m_guildMemberCells)
        guildCount += m_partyMemberCells.count(entry.first) ? 0 : 1;
    TellWindow(kMsgMemberCount, 0, static_cast<intptr_t>(m_partyMemberCells.size()));
    TellWindow(kMsgMemberCount, 1, guildCount);
    int index = 0;
    for (const auto& [id, cell] : m_partyMemberCells)
    {
        char picture[128] = {};
        if (quil)
            std::snprintf(picture, sizeof picture, "%s%d.bmp",
                          UiPicture("유저인터페이스\\quilminimap\\party_").c_str(), index);
        const auto colour = m_partyMemberColours.find(id);
        DrawMinimapIcon(cell.first, cell.second, quil ? kQuilMemberKind : kSquareKind, picture, 4,
                        colour != m_partyMemberColours.end() ? colour->second : kPartyColour, true);
        TellWindow(kMsgMember, 0, index++, cell.first, cell.second);
    }
    index = 0;
    for (const auto& [id, cell] : m_guildMemberCells)
    {
        if (m_partyMemberCells.count(id))
            continue;
        DrawMinimapIcon(cell.first, cell.second, quil ? kQuilMemberKind : kSquareKind,
                        quil ? UiPicture("유저인터페이스\\quilminimap\\guild.bmp") : std::string(), 4, kGuildColour, true);
        TellWindow(kMsgMember, 1, index++, cell.first, cell.second);
    }
    const char* folder = quil ? "유저인터페이스\\quilminimap\\" : "유저인터페이스\\basic_interface\\";
    // Quest marks: x, y, kind and icon number; icon 0 is not shown.
    for (const auto& [npcId, mark] : m_npcQuestMarks)
    {
        if (mark[3] == 0)
            continue;
        char picture[160] = {};
        std::snprintf(picture, sizeof picture, "%squest_%d.bmp", UiPicture(folder).c_str(), mark[3]);
        DrawMinimapIcon(mark[0], mark[1], kPictureIconKind, picture, 4, 0, true);
    }
    // The shop picked in the store search, while both of its cell values are set.
    const auto& picked = g_sessionMgr.m_storeSearch;
    if (picked.indexA >= 0 && picked.indexB >= 0)
        DrawMinimapIcon(picked.indexA, picked.indexB, kPictureIconKind,
                        UiPicture(folder) + UiPicture("search_store.bmp"), 4, 0, true);
}


void CGameMode::DrawMinimapMarkers()
{
    using namespace GameModeMinimap;
    const uint32_t now = platform::Clock::Milliseconds();
    for (auto it = m_minimapMarkers.begin(); it != m_minimapMarkers.end();)
    {
        if (!it->second.persistent && now - it->second.placedTime > kMinimapMarkerLifeMs)
            it = m_minimapMarkers.erase(it);
        else
            ++it;
    }
    // The markers blink: shown in the first half of every second.
    if (now % 1000 >= kBlinkOnMs)
        return;
    const std::string picture = g_windowMgr.IsNewUIQuil() ? UiPicture("유저인터페이스\\quilminimap\\compass.bmp") : std::string();
    for (const auto& [number, marker] : m_minimapMarkers)
        DrawMinimapIcon(marker.x, marker.y, marker.kind, picture, 4, marker.colour, true);
}

void CGameMode::DrawMinimapIcon(int cellX, int cellY, int kind, const std::string& picture, int size,
                                uint32_t colour, bool clamp)
{
    using namespace GameModeMinimap;
    const int width = GetMapWidth(), height = GetMapHeight();
    if (cellX < 0 || cellY < 0 || width <= 0 || height <= 0)
        return;
    // The cell in the whole picture's square, then through the part shown.
    const float scale = static_cast<float>(kMinimapSize) / static_cast<float>(std::max(width, height));
    const float sx = (static_cast<float>(cellX) * scale + (kMinimapSize - width * scale) / 2) / kMinimapSize;
    const float sy = (static_cast<float>(height - cellY) * scale + (kMinimapSize - height * scale) / 2) / kMinimapSize;
    const SMinimapDraw& shown = m_minimapWindow;
    const float spanU = std::max(shown.u1 - shown.u0, 1e-6f), spanV = std::max(shown.v1 - shown.v0, 1e-6f);
    int x = static_cast<int>((sx - shown.u0) / spanU * kMinimapSize);
    int y = static_cast<int>((sy - shown.v0) / spanV * kMinimapSize);
    int edge = 0;
    if (x < 0 || x >= kMinimapSize || y < 0 || y >= kMinimapSize)
    {
        if (!clamp && kind != kPictureIconKind)
            return;
        if (clamp)
        {
            edge = x < 0 ? 1 : x >= kMinimapSize ? 2 : y < 0 ? 3 : 4;
            x = std::clamp(x, 0, kMinimapSize - 1);
            y = std::clamp(y, 0, kMinimapSize - 1);
        }
    }
    SMinimapDraw draw;
    draw.kind = kind;
    draw.picture = picture;
    draw.size = size;
    draw.colour = colour;
    draw.edge = edge;
    draw.x = shown.x + x;
    draw.y = shown.y + y;
    if (edge && kind != kArrowKind)
    {
        char name[128] = {};
        const bool quil = g_windowMgr.IsNewUIQuil() && kind == 0 && size == 4;
        std::snprintf(name, sizeof name, "%s%d.bmp",
                      UiPicture(quil ? "유저인터페이스\\quilminimap\\quest_arrow" : "유저인터페이스\\basic_interface\\quest_arrow")
                          .c_str(),
                      edge);
        draw.picture = name;
    }
    Draw(draw);
}

bool CGameMode::StepTowardCell(int fromX, int fromY, int toX, int toY, int* outX, int* outY) const
{
    using namespace GameModeMinimap;
    const int x = fromX + (toX > fromX) - (toX < fromX);
    const int y = fromY + (toY > fromY) - (toY < fromY);
    const bool onMap = x >= 0 && y >= 0 && x < GetMapWidth() && y < GetMapHeight();
    if (!onMap || !IsBlockedCell(x, y))
    {
        *outX = x;
        *outY = y;
        return true;
    }
    return FirstWalkableNeighbour(*this, fromX, fromY, outX, outY);
}

bool CGameMode::StepTowardPoint(float x0, float y0, float x1, float y1, int steps, int* outX, int* outY) const
{
    using namespace GameModeMinimap;
    const float dx = x0 - x1, dy = y0 - y1;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float reach = 5.0f * static_cast<float>(steps);
    const float t = length > 0.0f ? std::min(reach / length, 1.0f) : 0.0f;
    int cx = 0, cy = 0;
    WorldToCell(x1 + dx * t, y1 + dy * t, &cx, &cy);
    if (!IsBlockedCell(cx, cy))
    {
        *outX = cx;
        *outY = cy;
        return true;
    }
    return FirstWalkableNeighbour(*this, cx, cy, outX, outY);
}

int CGameMode::DirectionFromAngle(float angle)
{
    const int direction = static_cast<int>(std::floor((angle + 180.0f) / 45.0f)) % 8;
    return direction < 0 ? direction + 8 : direction;
}
