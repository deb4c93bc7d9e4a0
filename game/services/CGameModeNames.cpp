// Name colours and the name balloons over the hovered object and the target.
#include "game/mode/CGameMode.h"

#include "actor/ActorFunctions.h"
#include "actor/CGameActor.h"
#include "actor/CItem.h"
#include "app/CClientConfig.h"
#include "data/social/CClanInfo.h"
#include "data/social/CGuildMgr.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTextFilter.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/INameBalloon.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace GameModeNames
{

constexpr uint32_t kYellowName = 0x00FFFF;
constexpr uint32_t kMarkedName = 0x6A6DEE;
constexpr uint32_t kNpcName = 0xF7B895;
constexpr uint32_t kMonsterName = 0xC3C3FF;
constexpr uint32_t kPlainName = 0xFFFFFF;
constexpr uint32_t kItemName = 0x95EFFF;
constexpr uint32_t kStrongMonster = 0x0000FF;
constexpr uint32_t kWeakMonster = 0x9B9B9B;
constexpr uint32_t kOwnCompanion = 0xC8C8C8;
constexpr uint32_t kEventName = 0x0000FF;
constexpr uint32_t kEventSecond = 0x646464;
constexpr int kEventService = 12;
constexpr int kEventFirst = 1610001;
constexpr int kEventLast = 1610010;
constexpr int kEventSkipped[] = {1610005, 1610008};
constexpr int kNoBalloonJobs[] = {45, 10284};
constexpr int kPlainStyleJob = 20269;
// The fixed size a kind 7 or 8 name is filtered in: 24 characters and the terminator.
constexpr size_t kFilteredNameSize = 25;
constexpr int kGaugeOffset = 25;
constexpr int kGuildEmblemSwitch = 64;

const char* HiddenName()
{
    return "??????";
}

// The name line is hidden on battle and siege maps for an actor that asks for it.
bool HidesName(const CGameActor& actor, const CWorld* world)
{
    return actor.hideName == 1 && world && (world->pvpFlag != 0 || world->siegeFlag != 0);
}

// The emblem bitmap of the actor's card (steps of the name balloon), empty for none, and
// whether it is a guild's emblem drawn in the emblem frame.
std::string EmblemPath(const CGameActor& actor, const CActorNameCard& card, bool monster, const CWorld* world,
                       bool* framed)
{
    *framed = false;
    const int job = actor.GetJob();
    char path[128] = {};
    if (card.number != 0 && ((CSessionMgr::IsNpcJob(job) || monster) ||
                             g_sessionMgr.IsNpcActorOrJob(actor.aid, job)))
    {
        std::snprintf(path, sizeof path, "%s%d.bmp", platform::AcpLiteral("유저인터페이스\\group\\group_").c_str(),
                      card.number);
        return path;
    }
    // Guild emblems show while the "/emblem" switch is on; on siege maps they sit in the
    // emblem frame when the graphic settings ask for it.
    if (actor.GetGuildId() != 0 && CCmdSwitchTable::Instance().Get(kGuildEmblemSwitch) != 0)
    {
        const CSessionOptions* options = g_sessionMgr.Options();
        *framed = world && world->siegeFlag != 0 && options && options->emblemFrame == 1;
        return g_guildMgr.GetEmblemFileName(actor.GetGuildId());
    }
    int clan = 0;
    if (actor.IsLocalPlayer())
        clan = g_clanInfo.hasClan != 0 ? g_clanInfo.clanId : 0;
    else if (actor.clanFlag)
        clan = actor.clanNumber;
    if (clan == 0)
        return std::string();
    std::snprintf(path, sizeof path, "%s%02d.bmp",
                  platform::AcpLiteral("유저인터페이스\\clan_system\\clan_emblem").c_str(), clan);
    return path;
}

// Offsets of a balloon beside the actor by layout (0 below, 1 above, 2 left, 3 right).
void LayoutOffset(int layout, int w, int h, int screenW, int screenH, float scale, int* dx, int* dy)
{
    switch (layout)
    {
    case 1:
        *dx = -(w / 2);
        *dy = static_cast<int>(static_cast<float>(screenH * -100 / 480) * scale);
        break;
    case 2:
        *dx = static_cast<int>(static_cast<float>(screenW * -30 / 640) * scale) - w / 2;
        *dy = static_cast<int>(static_cast<float>(screenH * -25 / 480) * scale) - h / 2;
        break;
    case 3:
        *dx = static_cast<int>(static_cast<float>(screenW * 30 / 640) * scale) - w / 2;
        *dy = static_cast<int>(static_cast<float>(screenH * -25 / 480) * scale) - h / 2;
        break;
    default:
        *dx = -(w / 2);
        *dy = static_cast<int>(static_cast<float>(screenH * 20 / 480) * scale);
        break;
    }
}

void MoveBeside(INameBalloon& balloon, float ax, float ay, float scale, int layout, const UIWindow* gauge)
{
    UIWindow& window = balloon.Window();
    const int w = window.m_width, h = window.m_height;
    const int screenW = CGameMode::ScreenWidth(), screenH = CGameMode::ScreenHeight();
    int dx = 0, dy = 0;
    LayoutOffset(layout, w, h, screenW, screenH, scale, &dx, &dy);
    const int x = std::min(screenW - w + 3, std::max(-3, static_cast<int>(ax) + dx));
    int y = std::min(screenH - h + 3, std::max(-3, static_cast<int>(ay) + dy));
    if (gauge)
        y = gauge->m_y + kGaugeOffset;
    window.Move(x, y);
}

// Makes the balloon when needed and copies the actor's card with the name it shows; false
// without a balloon or while the card is not filled (its name has been asked for).
bool PrepareCard(CGameMode& mode, INameBalloon*& balloon, CGameActor& actor, const CWorld* world,
                 CActorNameCard& card)
{
    mode.CreateNameBalloon(balloon);
    if (!balloon)
        return false;
    card = mode.GetNameCard(actor.aid);
    if (!card.filled)
        return false;
    if (HidesName(actor, world))
        card.name = HiddenName();
    else
        mode.GetNameCardName(card.name, actor.aid);
    return true;
}

} // namespace GameModeNames

uint32_t CGameMode::GetNameColor(int job, int actorId) const
{
    using namespace GameModeNames;
    if (g_clientConfig.IsYellowAid(actorId))
        return kYellowName;
    if (IsMarkedActor(actorId))
        return kMarkedName;
    if (g_sessionMgr.IsNpcActorOrJob(actorId, job))
        return kNpcName;
    if (IsMonsterJob(job))
        return kMonsterName;
    return kPlainName;
}

void CGameMode::CreateNameBalloon(INameBalloon*& balloon)
{
    if (balloon || !g_gameModeHooks.makeNameBalloon)
        return;
    balloon = g_gameModeHooks.makeNameBalloon(m_nameBalloonPos >= 2);
}

void CGameMode::SetMouseOverObject(int objectId)
{
    using namespace GameModeNames;
    if (objectId == 0 || !m_world)
        return;
    m_hoverMarked = 1;
    if (m_hoverObjectId != 0 && m_hoverObjectId != objectId)
    {
        m_hoverChanged = 1;
        m_hoverObjectId = objectId;
        return;
    }
    m_hoverObjectId = objectId;
    if (CGameActor* actor = m_world->GetActorByAID(objectId))
    {
        const int job = actor->GetSpriteJob();
        if (std::find(std::begin(kNoBalloonJobs), std::end(kNoBalloonJobs), job) != std::end(kNoBalloonJobs))
            return;
        m_hoverChanged = 0;
        ShowHoverNameBalloon(*actor);
        if (m_whisperToHovered && CSessionMgr::IsPcJob(job) && g_clientConfig.IsAdminAid(g_sessionMgr.m_accountId))
        {
            std::string name;
            GetNameCardName(name, objectId);
            g_windowMgr.SetWhisperTarget(name.c_str());
        }
        return;
    }
    if (objectId == g_sessionMgr.m_accountId)
    {
        if (CGameActor* player = m_world->GetPlayer() ? m_world->GetPlayer()->AsActor() : nullptr)
        {
            m_hoverChanged = 0;
            ShowHoverNameBalloon(*player);
        }
        return;
    }
    if (CGameObject* object = m_world->GetItem(objectId))
    {
        m_hoverChanged = 0;
        CreateNameBalloon(m_hoverBalloon);
        if (!m_hoverBalloon)
            return;
        const auto* item = dynamic_cast<const CItem*>(object);
        m_hoverBalloon->AddUniqueLine(item ? item->GetName() : std::string());
        m_hoverBalloon->SetName(std::string(), false);
        m_hoverBalloon->SetColours(kItemName, 0);
        m_hoverBalloonWidth = m_hoverBalloon->Window().m_width;
        m_hoverBalloonHeight = m_hoverBalloon->Window().m_height;
        const auto* drawn = dynamic_cast<const CRenderObject*>(object);
        if (drawn)
            MoveBeside(*m_hoverBalloon, drawn->screenX, drawn->screenY, drawn->scale, 0, nullptr);
    }
}

void CGameMode::ShowHoverNameBalloon(CGameActor& actor)
{
    using namespace GameModeNames;
    CActorNameCard card;
    if (!PrepareCard(*this, m_hoverBalloon, actor, m_world, card))
        return;

    const int job = actor.GetJob();
    const bool monster = g_sessionMgr.IsMonsterActor(actor.aid);
    if (monster)
        m_hoverBalloon->SetLines(card, !CSessionMgr::IsPcJob(job), job == kPlainStyleJob ? 0 : actor.bossType);
    else if (actor.objectType == 7 || actor.objectType == 8)
    {
        // A companion's name is chosen by its owner: it is filtered, in a buffer that
        // holds the longest name and its terminator.
        char name[kFilteredNameSize] = {};
        std::memcpy(name, card.name.data(), std::min(card.name.size(), sizeof name - 1));
        if (g_textFilter.HasForbiddenWord(name))
        {
            g_textFilter.FilterText(name, nullptr);
            card.name = name;
        }
        m_hoverBalloon->SetLines(card, !CSessionMgr::IsPcJob(job), 0);
    }
    else
        m_hoverBalloon->SetLines(card, CSessionMgr::IsPcJob(job) ? g_sessionMgr.IsNpcActorOrJob(actor.aid, job) : true,
                                 0);
    bool guildEmblem = false;
    m_hoverBalloon->SetName(EmblemPath(actor, card, monster, m_world, &guildEmblem), guildEmblem);
    m_hoverBalloonWidth = m_hoverBalloon->Window().m_width;
    m_hoverBalloonHeight = m_hoverBalloon->Window().m_height;

    uint32_t colour = GetNameColor(actor.GetSpriteJob(), actor.aid);
    uint32_t second = 0;
    if (g_serviceType == kEventService && actor.aid >= kEventFirst && actor.aid <= kEventLast &&
        std::find(std::begin(kEventSkipped), std::end(kEventSkipped), actor.aid) == std::end(kEventSkipped))
    {
        colour = kEventName;
        second = kEventSecond;
    }
    if (!CSessionMgr::IsPcJob(job) && actor.level > 0 && monster)
    {
        const auto d = static_cast<int16_t>(g_sessionMgr.m_baseLevel - actor.level);
        if (d < -10)
            colour = kStrongMonster, second = 0;
        else if (d > 15)
            colour = kWeakMonster, second = 0;
    }
    if (actor.ownerId != 0 && actor.ownerId == g_sessionMgr.m_accountId)
        colour = kOwnCompanion, second = 0;
    m_hoverBalloon->SetColours(colour, second);
    PlaceNameBalloon(*m_hoverBalloon, actor);
}

void CGameMode::ShowTargetNameBalloon(CGameActor& actor)
{
    using namespace GameModeNames;
    CActorNameCard card;
    if (!PrepareCard(*this, m_targetBalloon, actor, m_world, card))
        return;
    const int job = actor.GetJob();
    const bool monster = g_sessionMgr.IsMonsterActor(actor.aid);
    const bool cut = monster ? !CSessionMgr::IsPcJob(job)
                         : (CSessionMgr::IsPcJob(job) ? g_sessionMgr.IsNpcActorOrJob(actor.aid, job) : true);
    m_targetBalloon->SetLines(card, cut, monster ? actor.bossType : 0);
    bool guildEmblem = false;
    m_targetBalloon->SetName(EmblemPath(actor, card, monster, m_world, &guildEmblem), guildEmblem);
    m_targetBalloon->SetColours(GetNameColor(actor.GetSpriteJob(), actor.aid), 0);
    PlaceNameBalloon(*m_targetBalloon, actor);
}

void CGameMode::PlaceNameBalloon(INameBalloon& balloon, const CGameActor& actor)
{
    const bool pc = actor.isPc != 0 || CSessionMgr::IsPcJob(actor.GetJob());
    const int layout = pc ? m_nameBalloonPos : 0;
    const bool player = m_world && actor.aid == g_sessionMgr.m_accountId && m_world->GetPlayer() == &actor;
    GameModeNames::MoveBeside(balloon, actor.screenX, actor.screenY, actor.scale, layout,
                              player && layout == 0 ? m_hpSpGauge : nullptr);
}
