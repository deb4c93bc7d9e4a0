// Skill units on the ground: the five unit-entry forms (0x011F, 0x01C9, 0x08C7, 0x099F,
// 0x09CA) place or refresh a unit, graffiti texts become units of their own, a unit of
// kind 294 made by the player shows as a look-alike of the player's character, and 0x01AC
// reveals a trap.
#include "actor/CGameActor.h"
#include "actor/CGraffiSkill.h"
#include "actor/CPc.h"
#include "actor/CSkill.h"
#include "actor/SActorEntryInfo.h"
#include "actor/SSkillUnitInfo.h"
#include "actor/STextInfo.h"
#include "app/net/PacketReader.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <string>

namespace CGameModeSkillUnits
{

constexpr int kGraffitiKind = 176;
constexpr int kLookAlikeKind = 294;
constexpr size_t kGraffitiTextBytes = 80;
constexpr int kLookAlikeDir = 180;
constexpr int kLookAlikeObjectType = 7;
constexpr int kLookAlikeEffect = 963;

// Which unknown kinds a form may create.
enum CreateRule : uint8_t
{
    FROM_45,      // 45 and above
    BY_JOB_RANGE, // 45..999, 1001..3998, 20021..31999
};

bool MayCreate(CreateRule rule, int kind)
{
    if (rule == FROM_45)
        return kind >= 45;
    return (kind >= 45 && kind <= 999) || (kind >= 1001 && kind <= 3998) || (kind >= 20021 && kind <= 31999);
}

// A graffiti text: always a unit of its own, told its id and then its text and cell.
// The text is taken only from the packet's own bytes and never beyond 80 of them.
void PlaceGraffiti(CWorld& world, int unitId, const std::string& text, int x, int y, bool messagesFirst)
{
    auto* unit = new CGraffiSkill;
    unit->aid = unitId;
    STextInfo info;
    info.text = text.substr(0, std::min(text.size(), kGraffitiTextBytes));
    const auto tell = [&] {
        unit->SendMsg(nullptr, CGraffiSkill::MSG_GRAFFITI_ID, unitId);
        unit->SendMsg(nullptr, CGraffiSkill::MSG_GRAFFITI_TEXT, 0, x, y, 0, &info);
    };
    if (messagesFirst)
        tell();
    if (!world.AddSkill(unit))
    {
        delete unit;
        return;
    }
    if (!messagesFirst)
        tell();
}

// Every other unit entry: the shown list, then the unit found or made, then its record.
void PlaceUnit(CGameMode& mode, CWorld& world, const SSkillUnitInfo& info, CreateRule rule)
{
    std::list<int>& shown = mode.m_shownUnitIds;
    if (info.shown)
        shown.push_back(info.unitId);
    else if (info.creatorId != g_sessionMgr.m_accountId)
    {
        const auto it = std::find(shown.begin(), shown.end(), info.unitId);
        if (it != shown.end())
            shown.erase(it);
    }
    CGameActor* unit = world.GetSkill(info.unitId);
    if (!unit)
    {
        if (!MayCreate(rule, info.kind))
            return;
        unit = new CSkill;
        unit->aid = info.unitId;
        if (!world.AddSkill(unit))
        {
            delete unit;
            return;
        }
    }
    unit->ownerId = info.creatorId;
    unit->SendMsg(nullptr, CSkill::MSG_UNIT_DATA, 0, 0, 0, 0, &info);
}

SSkillUnitInfo UnitRecord(int unitId, int creatorId, int kind, int x, int y, int shown, int extra)
{
    SSkillUnitInfo info;
    info.unitId = unitId;
    info.creatorId = creatorId;
    info.kind = kind;
    info.x = x;
    info.y = y;
    info.shown = shown;
    info.radius = extra;
    return info;
}

// The three variable forms: where their fields lie.
struct UnitForm
{
    size_t kindAt;
    bool wideKind;
    size_t extraAt, shownAt;
    int level;        // offset of the second extra byte, -1 none
    size_t textAt;
    CreateRule rule;
};
constexpr UnitForm kUnit3 = {16, false, 17, 18, -1, 19, FROM_45};      // 0x08C7
constexpr UnitForm kUnit4 = {16, true, 20, 21, -1, 22, BY_JOB_RANGE};  // 0x099F
constexpr UnitForm kUnit5 = {16, true, 20, 21, 22, 23, BY_JOB_RANGE};  // 0x09CA

void VariableUnit(CGameMode& mode, const PacketReader& p, const UnitForm& f)
{
    CWorld* world = mode.GetWorld();
    if (!world)
        return;
    const size_t length = p.U16(2) < p.Size() ? p.U16(2) : p.Size();
    const int unitId = p.I32(4);
    const int creatorId = p.I32(8);
    const int x = p.I16(12);
    const int y = p.I16(14);
    const int kind = f.wideKind ? p.I32(f.kindAt) : static_cast<int>(p.U8(f.kindAt));
    if (kind == kGraffitiKind)
    {
        if (length > f.textAt)
            PlaceGraffiti(*world, unitId, p.Text(f.textAt, length - f.textAt), x, y, f.level >= 0);
        return;
    }
    if (f.level >= 0 && kind == kLookAlikeKind)
    {
        mode.PlaceLookAlikeUnit(unitId, creatorId, x, y);
        return;
    }
    SSkillUnitInfo info = UnitRecord(unitId, creatorId, kind, x, y, static_cast<int>(p.U8(f.shownAt)),
                                     static_cast<int8_t>(p.U8(f.extraAt)));
    if (f.level >= 0)
        info.level = static_cast<int>(p.U8(static_cast<size_t>(f.level)));
    PlaceUnit(mode, *world, info, f.rule);
}

// The two fixed forms; 0x01C9 carries a graffiti flag and an 80-byte text.
void FixedUnit(CGameMode& mode, const PacketReader& p, bool withGraffiti)
{
    CWorld* world = mode.GetWorld();
    if (!world)
        return;
    const int unitId = p.I32(2);
    const int x = p.I16(10);
    const int y = p.I16(12);
    if (withGraffiti && p.U8(16) == 1)
    {
        PlaceGraffiti(*world, unitId, p.Text(17, kGraffitiTextBytes), x, y, false);
        return;
    }
    PlaceUnit(mode, *world, UnitRecord(unitId, p.I32(6), static_cast<int>(p.U8(14)), x, y, 1, 0), FROM_45);
}

} // namespace CGameModeSkillUnits

void CGameMode::RecvSkillUnit(const PacketReader& p)
{
    CGameModeSkillUnits::FixedUnit(*this, p, false);
}
void CGameMode::RecvSkillUnit2(const PacketReader& p)
{
    CGameModeSkillUnits::FixedUnit(*this, p, true);
}
void CGameMode::RecvSkillUnit3(const PacketReader& p)
{
    CGameModeSkillUnits::VariableUnit(*this, p, CGameModeSkillUnits::kUnit3);
}
void CGameMode::RecvSkillUnit4(const PacketReader& p)
{
    CGameModeSkillUnits::VariableUnit(*this, p, CGameModeSkillUnits::kUnit4);
}
void CGameMode::RecvSkillUnit5(const PacketReader& p)
{
    CGameModeSkillUnits::VariableUnit(*this, p, CGameModeSkillUnits::kUnit5);
}

void CGameMode::PlaceLookAlikeUnit(int unitId, int creatorId, int x, int y)
{
    namespace U = CGameModeSkillUnits;
    if (!m_world)
        return;
    CSessionMgr& session = g_sessionMgr;
    if (creatorId != session.m_accountId)
    {
        m_world->DeleteSkill(unitId);
        auto* unit = new CSkill;
        unit->aid = unitId;
        const SSkillUnitInfo info = U::UnitRecord(unitId, creatorId, U::kLookAlikeKind, x, y, 1, 0);
        unit->SendMsg(nullptr, CSkill::MSG_UNIT_DATA, 0, 0, 0, 0, &info);
        if (!m_world->AddSkill(unit))
            delete unit;
        return;
    }
    if (CGameActor* known = m_world->GetActorByAID(unitId))
    {
        known->PlaceAtCell(x, y);
        return;
    }
    // The player's own look: hair, hands, headgear, palettes, robe and body style.
    const SPlayerLook& look = g_playerLook;
    SActorEntryInfo r;
    r.aid = unitId;
    r.job = session.GetMountedJob();
    r.sex = session.GetSex();
    r.x = x;
    r.y = y;
    r.dir = U::kLookAlikeDir;
    r.headStyle = session.m_headStyle;
    r.weapon = look.weapon;
    r.shield = look.leftHand;
    r.npcEmblemVersion = look.shield;
    r.accessory1 = look.headgear[0];
    r.accessory2 = look.headgear[1];
    r.accessory3 = look.headgear[2];
    r.headPalette = session.m_headPalette;
    r.bodyPalette = session.m_bodyPalette;
    r.robe = session.m_robeId;
    r.bodyStyle = look.bodyStyle;
    auto* copy = new CPc;
    copy->aid = unitId;
    copy->SendMsg(nullptr, CGameActor::MSG_APPEAR, 0, 0, 0, 0, &r);
    copy->objectType = U::kLookAlikeObjectType;
    copy->LaunchEffect(U::kLookAlikeEffect, 0.0f, 0.0f, 0.0f, 0);
    if (!m_world->AddActor(copy))
    {
        delete copy;
        return;
    }
    // It wears the player's later look changes too; 0x0120 removes it as an actor.
    m_lookAlikeIds.push_back(unitId);
}

void CGameMode::RecvPacket01AC(const PacketReader& p)
{
    CGameActor* unit = m_world ? m_world->GetSkill(p.I32(2)) : nullptr;
    if (!unit)
        return;
    const int job = unit->GetSpriteJob();
    if (job >= 139 && job <= 153)
        unit->SendMsg(nullptr, CSkill::MSG_TRAP_REVEALED);
    if (job >= 20852 && job <= 20855)
        unit->SendMsg(nullptr, CSkill::MSG_TRAP_REVEALED);
}

int CGameMode::DeleteSkillUnits(int unitId)
{
    // Every unit filed under the id goes: graffiti texts may share one. A unit that
    // lingers leaves the lookups at once, so the loop ends when none is found, and it
    // never runs more rounds than there are units.
    int deleted = 0;
    if (!m_world)
        return 0;
    for (size_t round = m_world->GetSkills().size(); round > 0 && m_world->GetSkill(unitId); --round)
        deleted += m_world->DeleteSkill(unitId) ? 1 : 0;
    return deleted;
}
