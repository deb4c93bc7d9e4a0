#include "data/navigation/CNavigationMgr.h"

#include "app/net/PacketReader.h"
#include "data/navigation/CNavi_Link.h"
#include "data/navigation/CNavi_Map.h"
#include "foundation/data/TaggedBlock.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "maps/CPathFinder.h"
#include "maps/CPathInfo.h"
#include "platform/text/CodePage.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

CNavigationMgr g_navigationMgr;

CNavigationMgr::CNavigationMgr() : m_pathFinder(std::make_unique<CPathFinder>()), m_path(std::make_unique<CPathInfo>())
{
    BuildGridTextureNames();
    Reset(true);
}

CNavigationMgr::~CNavigationMgr() = default;

std::string* CNavigationMgr::GetTargetMapName(std::string* out) const
{
    // The map of whatever is the target now: a place or map row is its map, an NPC, a
    // monster or a waypoint lies on its owning map.
    out->clear();
    const NAVI_TARGET& target = m_currentTarget;
    const CNavi_Map* map = nullptr;
    if (target.type == 0 || target.type == 1)
        map = target.map;
    else if ((target.type == 2 || target.type == 3 || target.type == 6) && target.object)
        map = target.object->GetMap();
    if (map)
        *out = map->GetName();
    return out;
}

const std::string* CNavigationMgr::GetWaypointMap(int i) const
{
    if (i < 0 || i >= GetWaypointCount() || waypointMaps[static_cast<size_t>(i)].empty())
        return nullptr;
    return &waypointMaps[static_cast<size_t>(i)];
}

CNavigationMgr& CNavigationMgr::Instance()
{
    return g_navigationMgr;
}

namespace
{

// The record's own map-name field holds 29 bytes of text and a 0 byte.
constexpr size_t kRecordNameField = 30;
constexpr size_t kRequestRecordSize = 54;
constexpr size_t kLocationRecordSize = 44;
constexpr size_t kRouteMapField = 20;
constexpr size_t kRouteRowHead = 36;
constexpr int kRouteCellMax = 500;

// The records of the saved navigation state.
enum StateTag : uint16_t
{
    STATE_BEGIN = 8000,
    STATE_END = 8001,
    STATE_FIRST_OPTION = 8002,
    STATE_USE_SCROLLS = 8003,
    STATE_SECOND_OPTION = 8004,
    STATE_PERMISSION = 8005,
    STATE_ROUTE_POINT = 8006,
    STATE_CURRENT_TARGET = 8007,
    STATE_REQUESTED_TARGET = 8008,
    STATE_RESERVED_A = 8009,
    STATE_RESERVED_B = 8010,
    STATE_LAYOUT = 8011,
    STATE_GUIDANCE = 8012,
    STATE_STARTED = 8013,
    STATE_SEARCH_KIND = 8014,
    STATE_SEARCH_TEXT = 8015,
    STATE_PREVIEW_TYPE = 8016,
    STATE_PATH_SHOWN = 8017,
    STATE_DISTANCE = 8018,
    STATE_ROUTE_ACTIVE = 8019,
    STATE_WAYPOINT_INDEX = 8020,
    STATE_PATH_ENDS = 8021,
    STATE_WAYPOINT = 8022,
    STATE_QUIET = 8023,
};

void PutI32(std::vector<uint8_t>& out, size_t at, int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i)
        out[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

std::vector<uint8_t> EventRecord(uint16_t type, size_t size, const std::string& name)
{
    std::vector<uint8_t> out(size, 0);
    out[0] = 0xAE;
    out[1] = 0x08;
    out[2] = static_cast<uint8_t>(type);
    out[3] = static_cast<uint8_t>(type >> 8);
    out[4] = static_cast<uint8_t>(size);
    out[5] = static_cast<uint8_t>(size >> 8);
    std::copy_n(name.begin(), std::min(name.size(), kRecordNameField - 1), out.begin() + 6);
    return out;
}

} // namespace

std::vector<uint8_t> CNavigationMgr::RequestRecord(const Request& request)
{
    std::vector<uint8_t> out = EventRecord(kRequestEvent, kRequestRecordSize, request.targetName);
    PutI32(out, 36, request.kind);
    out[40] = static_cast<uint8_t>(request.flags);
    out[41] = static_cast<uint8_t>(request.value);
    for (size_t i = 0; i < 3; ++i)
        PutI32(out, 42 + 4 * i, request.coordinates[i]);
    return out;
}

std::vector<uint8_t> CNavigationMgr::LocationRecord(const std::string& map, int x, int y)
{
    std::vector<uint8_t> out = EventRecord(kLocationEvent, kLocationRecordSize, map);
    PutI32(out, 36, x);
    PutI32(out, 40, y);
    return out;
}

CNavigationMgr::Request CNavigationMgr::ReadRequestRecord(const PacketReader& record)
{
    Request request;
    request.targetName = record.Text(6, kRecordNameField - 1);
    request.kind = record.I32(36);
    request.flags = static_cast<int>(record.U8(40));
    request.value = static_cast<int>(record.U8(41));
    for (size_t i = 0; i < 3; ++i)
        request.coordinates[i] = record.I32(42 + 4 * i);
    return request;
}

bool CNavigationMgr::LoadRoutePoints(const PacketReader& block)
{
    if (block.Size() == 0)
        return false;
    ClearRoutePoints();
    const uint32_t rows = block.U32(0);
    size_t at = 4;
    for (uint32_t row = 0; row < rows && block.Has(at, kRouteRowHead); ++row)
    {
        const uint32_t labelLength = block.U32(at + 32);
        if (!block.Has(at + kRouteRowHead, labelLength))
            break;
        NAVI_TARGET point;
        point.type = block.I32(at);
        point.map = FindMap(block.Text(at + 4, kRouteMapField));
        point.x = block.I32(at + 24);
        point.y = block.I32(at + 28);
        point.text = block.Text(at + kRouteRowHead, labelLength);
        at += kRouteRowHead + labelLength;
        // The block comes from a file: a row holds only a map, so it is a place on it
        // (with a cell the route files allow) or the whole map; rows of other kinds would
        // name an NPC or monster they do not carry.
        if (point.type == 0 && (point.x < 0 || point.x > kRouteCellMax || point.y < 0 || point.y > kRouteCellMax))
            continue;
        if (point.type != 0)
        {
            point.type = 1;
            point.x = point.y = -1;
        }
        if (point.map)
            m_routePoints.push_back(std::move(point));
    }
    return true;
}

std::vector<uint8_t> CNavigationMgr::SaveRoutePoints() const
{
    if (m_routePoints.empty())
        return {};
    std::vector<uint8_t> out(4, 0);
    int32_t written = 0;
    for (const NAVI_TARGET& point : m_routePoints)
    {
        // A row of an NPC or a monster names the map its object stands on.
        const CNavi_Map* map = point.map ? point.map : point.object ? point.object->GetMap() : nullptr;
        if (!point.HasObject() || !map)
            continue;
        // Each row is sized whole before it is filled: head, then the label.
        const size_t at = out.size();
        out.resize(at + kRouteRowHead + point.text.size(), 0);
        PutI32(out, at, point.type);
        const std::string name = map->GetName();
        std::copy_n(name.begin(), std::min(name.size(), kRouteMapField), out.begin() + static_cast<std::ptrdiff_t>(at + 4));
        PutI32(out, at + 24, point.x);
        PutI32(out, at + 28, point.y);
        PutI32(out, at + 32, static_cast<int32_t>(point.text.size()));
        std::copy(point.text.begin(), point.text.end(), out.begin() + static_cast<std::ptrdiff_t>(at + kRouteRowHead));
        ++written;
    }
    PutI32(out, 0, written);
    return out;
}

std::vector<uint8_t> CNavigationMgr::SaveState() const
{
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, STATE_BEGIN);
    AppendTaggedValue(out, STATE_FIRST_OPTION, static_cast<uint8_t>(m_firstLinkOption));
    AppendTaggedValue(out, STATE_USE_SCROLLS, static_cast<uint8_t>(m_useScrolls));
    AppendTaggedValue(out, STATE_SECOND_OPTION, static_cast<uint8_t>(m_secondLinkOption));
    AppendTaggedValue(out, STATE_PERMISSION, static_cast<int32_t>(m_linkPermission));
    for (const CNavi_Link* waypoint : m_waypoints)
    {
        const std::vector<uint8_t> record = EncodeLink(*waypoint);
        AppendTaggedBlock(out, STATE_WAYPOINT, record.data(), record.size());
    }
    AppendTaggedValue(out, STATE_RESERVED_A, int32_t{-1});
    AppendTaggedValue(out, STATE_RESERVED_B, int32_t{-1});
    AppendTaggedValue(out, STATE_LAYOUT, static_cast<uint8_t>(smallLayout));
    AppendTaggedValue(out, STATE_STARTED, static_cast<int32_t>(m_active || viewState != 0));
    AppendTaggedValue(out, STATE_SEARCH_KIND, static_cast<int32_t>(searchKind));
    AppendTaggedValue(out, STATE_PREVIEW_TYPE, static_cast<int32_t>(m_previewType));
    AppendTaggedValue(out, STATE_PATH_SHOWN, static_cast<uint8_t>(m_pathShown));
    AppendTaggedValue(out, STATE_DISTANCE, static_cast<int32_t>(m_routeDistance));
    AppendTaggedValue(out, STATE_ROUTE_ACTIVE, static_cast<uint8_t>(m_routeActive));
    AppendTaggedValue(out, STATE_WAYPOINT_INDEX, static_cast<int32_t>(m_currentWaypoint));
    AppendTaggedValue(out, STATE_QUIET, static_cast<uint8_t>(m_quiet ? 1 : 0));
    AppendTaggedValue(out, STATE_GUIDANCE, static_cast<int32_t>(guidanceState));
    if (!searchText.empty())
        AppendTaggedBlock(out, STATE_SEARCH_TEXT, searchText.data(), searchText.size());
    for (const NAVI_TARGET& point : m_routePoints)
    {
        const std::vector<uint8_t> record = EncodeTarget(point);
        if (!record.empty())
            AppendTaggedBlock(out, STATE_ROUTE_POINT, record.data(), record.size());
    }
    if (m_currentTarget.HasObject() && m_currentTarget.type >= 0 && m_currentTarget.type <= 3)
    {
        const std::vector<uint8_t> record = EncodeTarget(m_currentTarget);
        AppendTaggedBlock(out, STATE_CURRENT_TARGET, record.data(), record.size());
    }
    if (m_requestedTarget.HasObject())
    {
        const std::vector<uint8_t> record = EncodeTarget(m_requestedTarget);
        AppendTaggedBlock(out, STATE_REQUESTED_TARGET, record.data(), record.size());
    }
    const std::vector<CPathInfo::lcCell>& path = m_path->GetCells();
    if (path.size() >= 2)
    {
        const int32_t cells[4] = {path.front().x, path.front().y, path.back().x, path.back().y};
        AppendTaggedBlock(out, STATE_PATH_ENDS, cells, sizeof cells);
    }
    AppendTaggedMarker(out, STATE_END);
    return out;
}

int CNavigationMgr::RestoreState(const std::vector<uint8_t>& block, bool* showWindow)
{
    *showWindow = false;
    Reset(true);
    guidanceState = 0;
    searchText.clear();
    searchKind = 0;
    const PacketReader data(block);
    if (!data.Has(0, TAGGED_BLOCK_HEADER::kSize) || data.U16(0) != STATE_BEGIN)
        return -1;
    uint8_t quiet = 0;
    size_t at = TAGGED_BLOCK_HEADER::kSize;
    while (data.Has(at, TAGGED_BLOCK_HEADER::kSize))
    {
        const auto tag = static_cast<uint16_t>(data.U16(at));
        const uint32_t length = data.U32(at + 2);
        // A record running past the block ends reading.
        if (!data.Has(at + TAGGED_BLOCK_HEADER::kSize, length))
            break;
        const uint8_t* bytes = block.data() + at + TAGGED_BLOCK_HEADER::kSize;
        const PacketReader value(bytes, length);
        at += TAGGED_BLOCK_HEADER::kSize + length;
        // A value record shorter than its value is malformed and skipped.
        const bool byte = length >= 1, word = length >= 4;
        switch (tag)
        {
        case STATE_FIRST_OPTION:
            if (byte)
                m_firstLinkOption = value.U8(0) != 0;
            break;
        case STATE_USE_SCROLLS:
            if (byte)
                m_useScrolls = value.U8(0) != 0;
            break;
        case STATE_SECOND_OPTION:
            if (byte)
                m_secondLinkOption = value.U8(0) != 0;
            break;
        case STATE_PERMISSION:
            if (word)
                m_linkPermission = value.I32(0);
            break;
        case STATE_LAYOUT:
            if (byte)
                smallLayout = value.U8(0);
            break;
        case STATE_STARTED:
            if (word)
            {
                m_active = value.I32(0) != 0;
                viewState = value.I32(0);
            }
            break;
        case STATE_SEARCH_KIND:
            if (word)
                searchKind = value.I32(0);
            break;
        case STATE_PREVIEW_TYPE:
            if (word)
                m_previewType = value.I32(0);
            break;
        case STATE_PATH_SHOWN:
            if (byte)
                m_pathShown = value.U8(0) != 0;
            break;
        case STATE_DISTANCE:
            if (word)
                m_routeDistance = value.I32(0);
            break;
        case STATE_ROUTE_ACTIVE:
            if (byte)
                m_routeActive = value.U8(0) != 0;
            break;
        case STATE_WAYPOINT_INDEX:
            if (word)
                m_currentWaypoint = value.I32(0);
            break;
        case STATE_QUIET:
            if (byte)
            {
                quiet = static_cast<uint8_t>(value.U8(0));
                m_quiet = quiet != 0;
            }
            break;
        case STATE_GUIDANCE:
            if (word)
                guidanceState = value.I32(0);
            break;
        case STATE_SEARCH_TEXT:
            searchText = value.Text(0, length);
            break;
        case STATE_WAYPOINT:
            if (CNavi_Link* link = DecodeLink(bytes, length))
                m_waypoints.push_back(link);
            break;
        case STATE_REQUESTED_TARGET:
            m_requestedTarget = DecodeTarget(bytes, length);
            break;
        case STATE_PATH_ENDS:
            if (length >= 16)
                RestoreRouteTarget(value.I32(8), value.I32(12));
            break;
        case STATE_ROUTE_POINT:
        {
            NAVI_TARGET decoded = DecodeTarget(bytes, length);
            if (decoded.HasObject())
                m_routePoints.push_back(std::move(decoded));
            break;
        }
        case STATE_CURRENT_TARGET:
        {
            m_currentTarget = DecodeTarget(bytes, length);
            // A map's target is also the request the window shows.
            if ((m_currentTarget.type == 0 || m_currentTarget.type == 1) && m_currentTarget.map)
            {
                Request target;
                target.targetName = m_currentTarget.map->GetName();
                target.kind = m_currentTarget.type;
                target.coordinates[0] = target.coordinates[1] = -1;
                target.value = quiet;
                SetTarget(target);
            }
            break;
        }
        case STATE_END:
            *showWindow = guidanceState == 1 || (guidanceState == 2 && quiet == 0);
            SyncWaypointMaps();
            if (guidanceState == 1)
                PrepareTargetPreview();
            // A restored route is followed on from where the player stands.
            if (guidanceState == 2 && m_requestedTarget.HasObject())
                ShowResultMessage(FinishRoute(), 1);
            return static_cast<int>(std::min<size_t>(at, INT_MAX));
        default:
            break;
        }
    }
    SyncWaypointMaps();
    return static_cast<int>(std::min<size_t>(at, INT_MAX));
}

void CNavigationMgr::RestoreRouteTarget(int lastX, int lastY)
{
    const NAVI_TARGET& target = m_requestedTarget;
    if (!target.HasObject())
        return;
    switch (target.type)
    {
    case 2:
    {
        CNavi_Object::Position at;
        target.object->GetPosition(at);
        SetRouteTarget(target.object->GetMap(), at.first, at.second);
        break;
    }
    case 3:
        SetRouteTarget(target.object->GetMap(), -1, -1);
        break;
    case 1:
        SetRouteTarget(target.map, -1, -1);
        break;
    case 0:
        SetRouteTarget(target.map, lastX, lastY);
        break;
    default:
        return;
    }
    BindPathFinder();
}

bool CNavigationMgr::StartNavigation(const Request& request)
{
    // The replay keeps every request, so playback follows the same ones.
    if (recordEvent)
        recordEvent(RequestRecord(request));
    SetTarget(request);
    m_bestDistance = kSearchStartDistance;

    const int kind = request.kind;
    if (kind < 0 || kind > 4 || request.targetName.empty())
        return false;
    CNavi_Map* map = FindMapOrAlias(request.targetName);
    if (!map)
        return false;
    NAVI_TARGET target;
    target.type = kind;
    target.text = map->GetName();
    const int x = request.coordinates[0], y = request.coordinates[1];
    switch (kind)
    {
    case 2:
        target.object = map->FindNpcAt(x, y);
        break;
    case 3:
        target.object = map->FindMonsterById(request.coordinates[2]);
        break;
    case 4:
        return false;
    default:
        target.map = map;
        break;
    }
    if ((kind == 2 || kind == 3) && !target.object)
    {
        ShowResultMessage(-94, 1);
        return false;
    }
    if (target.object)
        target.text += std::string(" ") + target.object->GetName();
    if (kind == 0)
    {
        target.x = x;
        target.y = y;
    }
    m_requestedTarget = target;
    m_currentTarget = target;
    searchText = target.text;
    m_quiet = request.value != 0;
    m_firstLinkOption = (request.flags & 1) != 0;
    m_useScrolls = (request.flags & 2) != 0;
    m_secondLinkOption = (request.flags & 4) != 0;
    currentMap = g_sessionMgr.m_currentMapName;

    // A request counts as started only once its route is set up: one that fails, or
    // finds the player next to the target before anything is set up, leaves the guide as
    // it was, so Escape does not offer to stop a guide that never began.
    const bool wasActive = m_active;
    m_active = true;
    const int code = ComputeRoute(x, y);
    ShowResultMessage(code, 1);
    if (SetUpNothing(code))
        m_active = wasActive;
    if (code < 0)
        return false;
    if (hooks.routeChanged)
        hooks.routeChanged();
    viewState = 1;
    // An open navigation window takes the route over, so the guidance is no longer quiet.
    if (hooks.windowOpen && hooks.windowOpen())
    {
        m_quiet = false;
        if (hooks.refreshWindow)
            hooks.refreshWindow();
    }
    else if (!m_quiet && hooks.showWindow)
        hooks.showWindow();
    return true;
}

void CNavigationMgr::SetTarget(const Request& target)
{
    if (m_hasTarget)
        m_previous = m_current;
    m_current = target;
    m_hasTarget = true;
}

void CNavigationMgr::Reset(bool clearAll)
{
    m_current = Request();
    m_previous = Request();
    m_hasTarget = false;
    ResetSearch();
    if (clearAll)
    {
        ClearGroups();
        selectedGroup = selectedItem = -1;
        ClearRoutePoints();
    }
    m_requestedTarget.Reset();
    m_currentTarget.Reset();
    m_routeDistance = 0;
    m_waypoints.clear();
    waypointMaps.clear();
    m_routeActive = false;
    m_currentWaypoint = -1;
    if (m_path)
        m_path->Clear();
    m_pathShown = false;
    m_groundBound = false;
    guidanceState = 0;
    searchKind = 0;
    searchText.clear();
    m_linkPermission = 0;
    m_previewType = 0;
    m_previewImage = nullptr;
    m_previewImageName.clear();
    m_previewSprite = nullptr;
    m_previewAction = nullptr;
    m_previewSpriteName.clear();
    m_previewImagePos = {-1, -1};
    m_routeDots.clear();
    ClearPreviewTexts();
}

void CNavigationMgr::ResetSearch()
{
    m_active = false;
    m_bestDistance = kSearchStartDistance;
}

int CNavigationMgr::FlagsFromDigits(int digits)
{
    int flags = 0;
    int rest = digits;
    if (digits >= 100)
    {
        flags |= 1;
        rest = digits - 100;
    }
    if (rest >= 10)
    {
        flags |= 2;
        rest -= 10;
    }
    if (rest >= 1)
        flags |= 4;
    return flags;
}

namespace CNavigationMgrParts
{

int ResultMessageId(int code)
{
    if (code == 9)
        return 2313;
    if (code == 10)
        return 2312;
    if (code >= 0 && code <= 11)
        return 2303 + code;
    if (code >= -100 && code <= -92)
        return 2294 + (code + 100);
    return -1;
}

} // namespace CNavigationMgrParts

std::pair<int, int> CNavigationMgr::ParseCellPair(const std::string& text)
{
    const size_t slash = text.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 >= text.size())
        return {-1, -1};
    // Each part is read as the C library reads a number: its leading digits.
    const long x = std::strtol(text.substr(0, slash).c_str(), nullptr, 10);
    const long y = std::strtol(text.substr(slash + 1).c_str(), nullptr, 10);
    if (x < 0 || x > 500 || y < 0 || y > 500)
        return {-1, -1};
    return {static_cast<int>(x), static_cast<int>(y)};
}

bool CNavigationMgr::ParseThreeFlags(const std::string& text, bool* f1, bool* f2, bool* f3)
{
    const size_t first = text.find('/');
    if (first == std::string::npos)
        return false;
    const size_t second = text.find('/', first + 1);
    if (second == std::string::npos)
        return false;
    const std::string parts[3] = {text.substr(0, first), text.substr(first + 1, second - first - 1),
                                  text.substr(second + 1)};
    bool values[3] = {};
    for (int i = 0; i < 3; ++i)
    {
        if (parts[i].empty())
            return false;
        const long value = std::strtol(parts[i].c_str(), nullptr, 10);
        if (value != 0 && value != 1)
            return false;
        values[i] = value == 1;
    }
    *f1 = values[0];
    *f2 = values[1];
    *f3 = values[2];
    return true;
}

void CNavigationMgr::ShowResultMessage(int code, int mode)
{
    constexpr uint32_t kNavigationColour = 0x62B0FF;
    const int msgId = CNavigationMgrParts::ResultMessageId(code);
    const std::string text = msgId < 0 ? std::string("NoMsg.") : std::string(MsgStr(msgId));
    if (mode == 0 || mode == 1)
    {
        std::string line = FormatMsgText(MsgStr(2315), {text});
        if (line.size() > 249)
            line.resize(249);
        g_sessionMgr.Host().AddChatLine(line, kNavigationColour, 0);
        if (code == 5)
            if (const CNavi_Link* waypoint = Instance().GetWaypoint(Instance().GetCurrentWaypointIndex()))
            {
                const int kind = waypoint->GetKind();
                std::vector<std::string> lines;
                if (kind >= 201 && kind <= 205)
                    lines.push_back(FormatMsgText(MsgStr(2316), {waypoint->GetName()}));
                if (kind >= 201 && kind <= 204)
                {
                    const CNavi_Map* to = waypoint->GetTargetMap();
                    const std::string place = to ? std::string(" ") + to->GetDisplayName() + "[ " + to->GetName() + " ] "
                                                 : std::string();
                    lines.push_back(FormatMsgText(MsgStr(2317), {place}));
                }
                else if (kind == 205)
                    lines.push_back(MsgStr(2319));
                else
                    lines.push_back(MsgStr(2320));
                for (const std::string& extra : lines)
                    g_sessionMgr.Host().AddChatLine(extra, kNavigationColour, 0);
            }
    }
    if (mode == 0 || mode == 2)
        g_sessionMgr.Host().ShowMessageBox(text, platform::AcpLiteral("메시지"), 280, 120);
}
