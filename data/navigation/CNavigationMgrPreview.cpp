// The preview of the current target: the picture (the map's world-map image with the
// target marked, a scroll's picture or the actor's sprite) and the text lines the
// navigation window shows beside it.
#include "data/navigation/CNavigationMgr.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "data/navigation/CNavi_Link.h"
#include "data/navigation/CNavi_Map.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "resource/CActRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"
#include "session/CSessionMgr.h"

#include <algorithm>
#include <string>

namespace
{

constexpr int kTitleWidth = 11;
constexpr int kTitleLineHeight = 14;
constexpr int kWholeMap = 1000;
constexpr int kScrollPicture = 5004;
constexpr int kMapPage = 1;
constexpr int kActorPage = 2;

std::string Ui(const char* utf8)
{
    return platform::AcpLiteral("유저인터페이스\\") + platform::AcpLiteral(utf8);
}

std::string CellText(int x, int y)
{
    return "( " + std::to_string(x) + " " + std::to_string(y) + " )";
}

bool HasWorldMapImage(int mapType)
{
    return mapType == 5001 || mapType == 5005;
}

// The first sprite of the job name whose sprite and action both exist, looked for in the
// NPC folder and the monster folder in the order given.
bool FindActorSprite(const std::string& jobName, bool npcFirst, std::string* spr, std::string* act)
{
    const std::string npc = "npc\\";
    const std::string monster = platform::AcpLiteral("몬스터\\");
    const std::string folders[2] = {npcFirst ? npc : monster, npcFirst ? monster : npc};
    CResMgr* resources = CResMgr::GetInstance();
    for (const std::string& folder : folders)
    {
        const std::string sprite = folder + jobName + ".spr";
        const std::string action = folder + jobName + ".act";
        if (resources->IsExistStr(sprite) && resources->IsExistStr(action))
        {
            *spr = sprite;
            *act = action;
            return true;
        }
    }
    return false;
}

} // namespace

std::pair<int, int> CNavigationMgr::MapToImagePos(const std::string& mapName, int x, int y, float size) const
{
    const CNavi_Map* map = FindMapOrAlias(mapName);
    if (!map)
        return {-1, -1};
    return MapImagePoint(map->GetWidth(), map->GetHeight(), size, x, y);
}

bool CNavigationMgr::PrepareTargetPreview()
{
    m_previewImagePos = {-1, -1};
    m_previewSprite = nullptr;
    m_previewAction = nullptr;
    m_previewSpriteName.clear();
    m_previewImage = nullptr;
    m_previewImageName.clear();
    const NAVI_TARGET& target = m_currentTarget;
    if (!target.HasObject() || !BuildPreviewTexts())
        return false;
    m_previewType = 1;
    int mapType = 0;
    std::string imageName;
    const auto fromMap = [&mapType, &imageName](const CNavi_Map* map) {
        if (map)
        {
            mapType = map->GetType();
            imageName = map->GetName();
        }
    };
    switch (target.type)
    {
    case 0:
    case 1:
        fromMap(target.map);
        break;
    case 6:
        if (target.object && target.object->GetKind() == CNavi_Link::kScroll)
        {
            imageName = target.object->GetName();
            mapType = kScrollPicture;
        }
        else if (target.object)
            fromMap(target.object->GetMap());
        break;
    default:
        if (!target.object)
            break;
        fromMap(target.object->GetMap());
        if (target.object->GetId() >= 0 && (target.type == 2 || target.type == 3))
        {
            const char* job = g_sessionMgr.GetJobName(target.object->GetId(), -1);
            std::string spr, act;
            if (job && *job && FindActorSprite(job, target.type == 2, &spr, &act))
            {
                m_previewSpriteName = spr;
                CResMgr* resources = CResMgr::GetInstance();
                m_previewSprite = dynamic_cast<CSprRes*>(resources->GetStr(spr));
                m_previewAction = dynamic_cast<CActRes*>(resources->GetStr(act));
            }
        }
        m_previewType = 2;
        break;
    }

    std::string picture;
    if (HasWorldMapImage(mapType))
        picture = Ui("map\\") + imageName + ".bmp";
    else if (mapType == kScrollPicture)
        picture = Ui("collection\\불의주문서.bmp");
    else
        picture = Ui("navigation_interface\\Interior.bmp");
    CTexture* image = g_texMgr.GetTexture(picture.c_str(), false, false, true, false);
    // A picture that does not load comes back as the one-pixel stand-in.
    const bool loaded = image && image != GetNullTexture() && image->standIn == 0 && image->imageWidth > 1;
    if (loaded && HasWorldMapImage(mapType))
    {
        const auto mark = [this](const CNavi_Map* map, int x, int y) {
            if (map)
                m_previewImagePos = MapImagePoint(map->GetWidth(), map->GetHeight(),
                                                  static_cast<float>(kPreviewImageSize), x, y);
        };
        if (target.type == 0 && target.x < 0)
            mark(m_routeTargetMap, m_routeTargetX, m_routeTargetY);
        else if (target.type == 0)
            mark(target.map, target.x, target.y);
        else if ((target.type == 2 || target.type == 6) && target.object)
        {
            CNavi_Object::Position at;
            target.object->GetPosition(at);
            mark(target.object->GetMap(), at.first, at.second);
        }
    }
    if (!loaded)
    {
        picture = Ui("navigation_interface\\NoImage.bmp");
        image = g_texMgr.GetTexture(picture.c_str(), false, false, true, false);
    }
    m_previewImage = image;
    m_previewImageName = picture;
    return true;
}

bool CNavigationMgr::BuildPreviewTexts()
{
    ClearPreviewTexts();
    const NAVI_TARGET& target = m_currentTarget;
    if (!target.HasObject())
        return false;
    const auto line = [this](int page, int x, int y, const std::string& text, uint32_t colour = kPreviewTextColour,
                             uint32_t second = kPreviewSecondColour) {
        m_previewTexts.push_back({page, x, y, text, colour, second});
    };
    const auto mapDisplayName = [](const CNavi_Object& object) {
        const CNavi_Map* map = object.GetMap();
        return std::string(map ? map->GetDisplayName() : "");
    };
    switch (target.type)
    {
    case 1:
        if (target.map)
            AddWrappedTitle(kMapPage, 141, 46, target.map->GetDisplayName());
        break;
    case 0:
        if (target.map)
            AddWrappedTitle(kMapPage, 141, 46, target.map->GetName());
        line(kMapPage, 142, 149, CellText(target.x, target.y));
        break;
    case 2:
    {
        if (!target.object)
            break;
        CNavi_Object::Position at;
        target.object->GetPosition(at);
        AddWrappedTitle(kActorPage, 141, 46, target.object->GetName());
        line(kActorPage, 142, 129, CellText(at.first, at.second));
        line(kActorPage, 142, 149, mapDisplayName(*target.object));
        break;
    }
    case 3:
    {
        if (!target.object)
            break;
        CNavi_Object::Position at;
        target.object->GetPosition(at);
        const int level = at.first;
        const auto packed = static_cast<uint32_t>(at.second);
        AddWrappedTitle(kActorPage, 141, 46, target.object->GetName());
        line(kActorPage, 142, 77, "Lv. " + std::to_string(level));
        const uint32_t element = ((packed >> 16) & 0xFF) % 10;
        const int elementMsg = element >= 1 ? 2263 + static_cast<int>(element) - 1 : 2272;
        line(kActorPage, 142, 93,
             FormatMsgText(MsgStr(elementMsg), {std::to_string((packed & 0xFFFFFF) / 0x140000)}));
        const uint32_t race = packed & 0xFF;
        line(kActorPage, 142, 109, MsgStr(race >= 1 && race <= 9 ? 2276 + static_cast<int>(race) - 1 : 2285));
        const uint32_t size = (packed >> 8) & 0xFF;
        line(kActorPage, 142, 125, MsgStr(size == 1 ? 2273 : size == 2 ? 2274 : 2275));
        if (target.object->GetKind() == CNavi_Object::kBossMonster)
            line(kActorPage, 170, 135, MsgStr(2230), 0xC8C8C8, 0x0000FF);
        line(kActorPage, 142, 149, mapDisplayName(*target.object));
        break;
    }
    default:
        break;
    }
    return true;
}

int CNavigationMgr::AddWrappedTitle(int page, int x, int y, const std::string& text)
{
    // Counted in UTF-16 units of the whole title, with no cap on its length.
    const std::u16string title = platform::CodePage::ToUtf16("[" + text);
    int lines = 0;
    for (size_t at = 0; at < title.size(); at += kTitleWidth)
    {
        const std::u16string part = title.substr(at, kTitleWidth);
        std::string shown = platform::CodePage::FromUtf16(part);
        if (at + kTitleWidth >= title.size())
            shown += "]";
        m_previewTexts.push_back(
            {page, x, y + kTitleLineHeight * lines, shown, kPreviewTextColour, kPreviewSecondColour});
        ++lines;
    }
    return lines;
}

bool CNavigationMgr::ShowLocation(const std::string& map, int x, int y)
{
    CNavi_Map* found = FindMap(map);
    if (!found)
        return false;
    if (recordEvent)
        recordEvent(LocationRecord(map, x, y));
    Request request;
    request.targetName = map;
    const bool wholeMap = x == kWholeMap;
    request.kind = wholeMap ? 1 : 0;
    request.coordinates[0] = wholeMap ? -1 : x;
    request.coordinates[1] = wholeMap ? -1 : y;
    SetTarget(request);
    NAVI_TARGET target;
    target.type = request.kind;
    target.map = found;
    target.x = request.coordinates[0];
    target.y = request.coordinates[1];
    target.text = wholeMap ? map : map + " " + std::to_string(x) + "," + std::to_string(y);
    m_currentTarget = target;
    m_active = false;
    viewState = 0;
    smallLayout = 0;
    m_quiet = false;
    if (guidanceState != 2)
        guidanceState = 1;
    PrepareTargetPreview();
    if (hooks.showLocation)
        hooks.showLocation();
    if (hooks.routeChanged)
        hooks.routeChanged();
    return true;
}

bool CNavigationMgr::NavigateToMapPos(const std::string& map, int x, int y)
{
    const bool wholeMap = x == kWholeMap;
    Request request;
    request.targetName = map;
    request.kind = wholeMap ? 1 : 0;
    request.flags = 5;
    request.value = 0;
    request.coordinates[0] = wholeMap ? 0 : x;
    request.coordinates[1] = wholeMap ? 0 : y;
    request.coordinates[2] = 1002;
    return StartNavigation(request);
}

bool CNavigationMgr::SelectRoutePoint(int index)
{
    if (index < 0 || index >= GetRoutePointCount() || !m_routePoints[static_cast<size_t>(index)].HasObject())
        return false;
    m_currentTarget = m_routePoints[static_cast<size_t>(index)];
    PrepareTargetPreview();
    return true;
}

bool CNavigationMgr::SelectSearchItem()
{
    if (selectedGroup >= 0 && selectedGroup < GetGroupCount())
    {
        const std::vector<int>& group = m_groups[static_cast<size_t>(selectedGroup)];
        if (selectedItem >= 0 && selectedItem < static_cast<int>(group.size()))
            return SelectRoutePoint(group[static_cast<size_t>(selectedItem)]);
    }
    ClearCurrentTarget();
    return false;
}

void CNavigationMgr::ClearCurrentTarget()
{
    m_currentTarget.Reset();
    PrepareTargetPreview();
    ClearPreviewTexts();
}
