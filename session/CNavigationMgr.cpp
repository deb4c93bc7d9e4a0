#include "session/CNavigationMgr.h"

#include "app/net/PacketReader.h"
#include "foundation/data/TaggedBlock.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"

#include <algorithm>
#include <climits>
#include <cstdint>

CNavigationMgr g_navigationMgr;
int g_navigationLargeLayout = 0;

std::string* CNavigationMgr::GetRoutePointMap(std::string* out, int i, int* number) const
{
    out->clear();
    if (number)
        *number = 0;
    if (i < 0 || i >= GetRoutePointCount())
        return out;
    const RoutePoint& point = routePoints[static_cast<size_t>(i)];
    *out = point.map;
    if (number)
        *number = point.number;
    return out;
}

std::string* CNavigationMgr::GetTargetMapName(std::string* out) const
{
    *out = targetMap;
    return out;
}

const std::string* CNavigationMgr::GetWaypointMap(int i) const
{
    if (i < 0 || i >= GetWaypointCount() || waypointMaps[static_cast<size_t>(i)].empty())
        return nullptr;
    return &waypointMaps[static_cast<size_t>(i)];
}

bool CNavigationMgr::SetSearchRequest(const std::string& text, int kind, int showFlag)
{
    searchText = text;
    searchKind = kind;
    searchShowFlag = showFlag;
    return runSearch ? runSearch(text, kind, showFlag) : false;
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
constexpr int kWholeMap = 1000;

// The records of the saved navigation state.
enum StateTag : uint16_t
{
    STATE_BEGIN = 8000,
    STATE_END = 8001,
    STATE_ROUTE_POINT = 8006,
    STATE_CURRENT_TARGET = 8007,
    STATE_RESERVED_A = 8009,
    STATE_RESERVED_B = 8010,
    STATE_LAYOUT = 8011,
    STATE_GUIDANCE = 8012,
    STATE_STARTED = 8013,
    STATE_SEARCH_KIND = 8014,
    STATE_SEARCH_TEXT = 8015,
    STATE_QUIET = 8023,
};

// Targets of a map (0, a place on it; 1, the whole map) are kept by their map's name.
bool IsMapTarget(int type, const std::string& map)
{
    return (type == 0 || type == 1) && !map.empty();
}

void AppendMapTarget(std::vector<uint8_t>& out, uint16_t tag, int type, const std::string& map)
{
    std::vector<uint8_t> record(4, 0);
    const auto u = static_cast<uint32_t>(type);
    for (size_t i = 0; i < 4; ++i)
        record[i] = static_cast<uint8_t>(u >> (8 * i));
    record.insert(record.end(), map.begin(), map.end());
    AppendTaggedBlock(out, tag, record.data(), record.size());
}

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

bool CNavigationMgr::ShowLocation(const std::string& map, int x, int y)
{
    if (map.empty())
        return false;
    if (recordEvent)
        recordEvent(LocationRecord(map, x, y));
    Request target;
    target.targetName = map;
    const bool wholeMap = x == kWholeMap;
    target.kind = wholeMap ? 1 : 0;
    target.coordinates[0] = wholeMap ? -1 : x;
    target.coordinates[1] = wholeMap ? -1 : y;
    SetTarget(target);
    m_active = false;
    targetMap = map;
    if (guidanceState != 2)
        guidanceState = 1;
    return true;
}

bool CNavigationMgr::LoadRoutePoints(const PacketReader& block)
{
    if (block.Size() == 0)
        return false;
    routePoints.clear();
    const uint32_t rows = block.U32(0);
    size_t at = 4;
    for (uint32_t row = 0; row < rows && block.Has(at, kRouteRowHead); ++row)
    {
        const uint32_t labelLength = block.U32(at + 32);
        if (!block.Has(at + kRouteRowHead, labelLength))
            break;
        RoutePoint point;
        point.type = block.I32(at);
        point.map = block.Text(at + 4, kRouteMapField);
        point.x = block.I32(at + 24);
        point.y = block.I32(at + 28);
        point.label = block.Text(at + kRouteRowHead, labelLength);
        at += kRouteRowHead + labelLength;
        if (!point.map.empty())
            routePoints.push_back(std::move(point));
    }
    return true;
}

std::vector<uint8_t> CNavigationMgr::SaveState() const
{
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, STATE_BEGIN);
    AppendTaggedValue(out, STATE_RESERVED_A, int32_t{-1});
    AppendTaggedValue(out, STATE_RESERVED_B, int32_t{-1});
    AppendTaggedValue(out, STATE_LAYOUT, static_cast<uint8_t>(g_navigationLargeLayout));
    AppendTaggedValue(out, STATE_STARTED, static_cast<int32_t>(m_active));
    AppendTaggedValue(out, STATE_SEARCH_KIND, static_cast<int32_t>(searchKind));
    AppendTaggedValue(out, STATE_QUIET, static_cast<uint8_t>(m_current.value));
    AppendTaggedValue(out, STATE_GUIDANCE, static_cast<int32_t>(guidanceState));
    if (!searchText.empty())
        AppendTaggedBlock(out, STATE_SEARCH_TEXT, searchText.data(), searchText.size());
    for (const RoutePoint& point : routePoints)
        if (IsMapTarget(point.type, point.map))
            AppendMapTarget(out, STATE_ROUTE_POINT, point.type, point.map);
    if (m_hasTarget && IsMapTarget(m_current.kind, m_current.targetName))
        AppendMapTarget(out, STATE_CURRENT_TARGET, m_current.kind, m_current.targetName);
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
        if (!data.Has(at + TAGGED_BLOCK_HEADER::kSize, length))
            break;
        const PacketReader value(block.data() + at + TAGGED_BLOCK_HEADER::kSize, length);
        at += TAGGED_BLOCK_HEADER::kSize + length;
        switch (tag)
        {
        case STATE_LAYOUT:
            g_navigationLargeLayout = static_cast<int>(value.U8(0));
            break;
        case STATE_STARTED:
            m_active = value.I32(0) != 0;
            break;
        case STATE_SEARCH_KIND:
            searchKind = value.I32(0);
            break;
        case STATE_QUIET:
            quiet = static_cast<uint8_t>(value.U8(0));
            break;
        case STATE_GUIDANCE:
            guidanceState = value.I32(0);
            break;
        case STATE_SEARCH_TEXT:
            searchText = value.Text(0, length);
            break;
        case STATE_ROUTE_POINT:
        case STATE_CURRENT_TARGET:
        {
            const int type = value.I32(0);
            const std::string map = value.Text(4, length < 4 ? 0 : length - 4);
            if (!IsMapTarget(type, map))
                break;
            if (tag == STATE_ROUTE_POINT)
                routePoints.push_back({map, 0, type, -1, -1, {}});
            else
            {
                Request target;
                target.targetName = map;
                target.kind = type;
                target.coordinates[0] = target.coordinates[1] = -1;
                target.value = quiet;
                SetTarget(target);
            }
            break;
        }
        case STATE_END:
            *showWindow = guidanceState == 1 || (guidanceState == 2 && quiet == 0);
            return static_cast<int>(std::min<size_t>(at, INT_MAX));
        default:
            break;
        }
    }
    return static_cast<int>(std::min<size_t>(at, INT_MAX));
}

void CNavigationMgr::StartNavigation(const Request& request)
{
    if (recordEvent)
        recordEvent(RequestRecord(request));
    SetTarget(request);
    m_active = true;
    m_bestDistance = kSearchStartDistance;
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
        routePoints.clear();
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

// One decimal number of 1 to 3 digits from 0 to 500; -1 when it is not one.
int CellPart(const std::string& text)
{
    if (text.empty() || text.size() > 3)
        return -1;
    int value = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value <= 500 ? value : -1;
}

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

bool CNavigationMgr::ParseTargetCell(int* x, int* y, const std::string& text)
{
    using namespace CNavigationMgrParts;
    *x = -1;
    *y = -1;
    const size_t slash = text.find('/');
    if (slash == std::string::npos)
        return false;
    const int cx = CellPart(text.substr(0, slash));
    const int cy = CellPart(text.substr(slash + 1));
    if (cx < 0 || cy < 0)
        return false;
    *x = cx;
    *y = cy;
    return true;
}

bool CNavigationMgr::ParseRouteFlags(const std::string& text, bool* f1, bool* f2, bool* f3)
{
    if (text.size() != 5 || text[1] != '/' || text[3] != '/')
        return false;
    bool* flags[3] = {f1, f2, f3};
    for (int i = 0; i < 3; ++i)
    {
        const char c = text[static_cast<size_t>(i) * 2];
        if (c != '0' && c != '1')
            return false;
        *flags[i] = c == '1';
    }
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
    }
    if (mode == 0 || mode == 2)
        g_sessionMgr.Host().ShowMessageBox(text, platform::AcpLiteral("메시지"), 280, 120);
}
