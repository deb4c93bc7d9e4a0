#include "session/CSkillTargetEffectTable.h"

#include "platform/text/CodePage.h"
#include "session/CSessionHost.h"
#include "session/CSkillEffectHost.h"

namespace
{

// clang-format off
constexpr int kKeys[] = {
    14, 15, 17, 19, 20, 21, 28, 47, 56, 57, 58, 59, 62, 77, 84, 86, 90, 136, 137, 149, 152, 153, 160, 212, 219,
    230, 250, 251, 253, 254, 263, 266, 267, 271, 337, 338, 339, 341, 344, 345, 346, 365, 367, 368, 379, 381, 382,
    394, 397, 398, 399, 400, 415, 417, 419, 421, 467, 468, 469, 480, 485, 490, 501, 502, 503, 507, 512, 514, 515,
    518, 519, 520, 523, 524, 525, 526, 528, 530, 534, 537, 540, 542, 544, 653, 654, 659, 661, 665, 666, 667, 668,
    669, 672, 673, 674, 675, 676, 712, 714, 715, 716, 728, 731, 732, 742, 750, 756, 759, 760, 762, 1004, 2002,
    2004, 2008, 2012, 2022, 2023, 2030, 2031, 2034, 2037, 2038, 2040, 2055, 2056, 2211, 2212, 2214, 2215, 2218,
    2225, 2226, 2227, 2228, 2233, 2236, 2237, 2243, 2244, 2246, 2256, 2257, 2258, 2270, 2271, 2272, 2278, 2279,
    2280, 2284, 2288, 2307, 2308, 2309, 2310, 2312, 2314, 2320, 2322, 2323, 2324, 2326, 2327, 2330, 2332, 2336,
    2340, 2343, 2344, 2413, 2414, 2426, 2429, 2448, 2580, 2593, 2604, 5004, 5026, 5046, 5265, 5298, 8009, 8012,
    8024, 8025, 8028, 8030, 8036, 8037, 8038, 8241, 8401, 8404, 8407, 8410, 8413, 8414, 8415, 8416, 8417, 8418,
    8419, 8420, 8421, 8422, 8423, 8424, 8425, 8426, 8428, 8430, 8431, 8433, 8434, 8435, 8437, 8442
};
// clang-format on

constexpr int kTargetEffectAudibleRange = 250;
constexpr int kTargetEffectFullVolumeRadius = 40;
// The machine effect a caster of skill 5298 stands on.
constexpr int kMachineEffectId = 1839;

// A regular family of rows: a sound, one or two effects on the caster, sometimes a camera
// shake, then one effect on the target.
struct SpiritRow
{
    int skillId;
    const char* sound;
    int casterEffects[2];
    bool shake;
    int targetEffect;
};

constexpr SpiritRow kSpiritRows[] = {
    {8413, "effect\\EF_FireWall.wav", {936, -1}, false, 956},
    {8414, "effect\\ef_firehit.wav", {936, -1}, false, 958},
    {8415, "effect\\EF_FireArrow1.wav", {936, -1}, true, 955},
    {8416, "effect\\EF_FrostDiver2.wav", {886, -1}, false, 949},
    {8417, "effect\\EF_FrostDiver.wav", {886, -1}, false, 954},
    {8418, "effect\\EF_IceArrow1.wav", {886, 894}, false, 952},
    {8419, "effect\\EF_ThunderStorm.wav", {937, -1}, false, 947},
    {8420, "effect\\EF_LightBolt1.wav", {937, -1}, false, 948},
    {8421, "effect\\EF_LightBolt3.wav", {937, -1}, true, 951},
    {8422, "_stonecurse.wav", {938, -1}, false, 957},
    {8423, "evil_cloud_hermit_attack.wav", {938, -1}, false, 953},
    {8424, "effect\\wizard_earthspike.wav", {938, -1}, true, 950},
};

// Cells around the target that the arrow volley covers, in firing order.
constexpr int kVolleyCells[8][2] = {{1, 0}, {1, 1}, {1, -1}, {-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}};

} // namespace

const std::span<const int> CSkillTargetEffectTable::s_keys = kKeys;

CSkillTargetEffectTable::CSkillTargetEffectTable(CSkillEffectHost& effects, CSessionHost& session,
                                                 bool minEffect)
    : m_effects(effects), m_session(session), m_minEffect(minEffect)
{
}

CVelEffect* CSkillTargetEffectTable::OnActor(CGameActor* actor, int effectId)
{
    return actor ? m_effects.LaunchActorEffect(actor, effectId, Vec3f(), 0) : nullptr;
}

void CSkillTargetEffectTable::Aim(CVelEffect* effect, const Vec3f& position)
{
    if (effect)
        m_effects.SendEffectAim(effect, position);
}

CEffect* CSkillTargetEffectTable::Managed(CGameActor* owner, int effectId, const Vec3f& position,
                                          int targetGid, int parameter)
{
    const int ownerGid = owner ? m_effects.GetActorGid(owner) : 0;
    return m_effects.LaunchManagedEffect(ownerGid, effectId, position, targetGid, parameter, false, 0);
}

void CSkillTargetEffectTable::Sound(const char* utf8Name)
{
    SoundAt(utf8Name, Vec3f());
}

void CSkillTargetEffectTable::SoundAt(const char* utf8Name, const Vec3f& position)
{
    m_effects.PlayWave(platform::AcpLiteral(utf8Name).c_str(), position, kTargetEffectAudibleRange,
                       kTargetEffectFullVolumeRadius, 1.0f, 0);
}

void CSkillTargetEffectTable::ShakeCamera()
{
    m_session.SendGameModeMsg(kShakeCameraMsg, 0, 0, 0, 0);
}

void CSkillTargetEffectTable::ArrowVolley(CGameActor* caster, CGameActor* target)
{
    const Vec3f from = m_effects.GetActorPosition(caster);
    const Vec3f to = m_effects.GetActorPosition(target);
    m_effects.NewArrowEffect(from, to, kArrowSpeed);

    int cellX = 0;
    int cellY = 0;
    m_effects.WorldToCell(to.x, to.z, &cellX, &cellY);
    for (const auto& cell : kVolleyCells)
    {
        float x = 0.0f;
        float z = 0.0f;
        m_effects.CellToWorld(cellX + cell[0], cellY + cell[1], &x, &z);
        m_effects.NewArrowEffect(from, Vec3f(x, m_effects.GetGroundHeight(x, z), z), kArrowSpeed);
    }
}

// The variant of a four-way effect that faces the way the caster looks on screen.
int CSkillTargetEffectTable::DirectionVariant(CGameActor* caster)
{
    float angle = m_effects.GetCameraAngle() + m_effects.GetActorFacing(caster);
    if (angle >= 360.0f)
        angle -= 360.0f;
    if (angle > 0.0f && angle < 90.0f)
        return 1646;
    if (angle >= 90.0f && angle < 180.0f)
        return 1645;
    if (angle >= 180.0f && angle < 270.0f)
        return 1648;
    return 1647;
}

void CSkillTargetEffectTable::Launch(int skillId, int hitCount, CGameActor* caster, CGameActor* target)
{
    if (!caster || !target)
        return;

    for (const SpiritRow& row : kSpiritRows)
    {
        if (row.skillId != skillId)
            continue;
        Sound(row.sound);
        for (int effectId : row.casterEffects)
            if (effectId != -1)
                OnActor(caster, effectId);
        if (row.shake)
            ShakeCamera();
        OnActor(target, row.targetEffect);
        return;
    }

    const Vec3f targetPos = m_effects.GetActorPosition(target);
    const Vec3f casterPos = m_effects.GetActorPosition(caster);

    switch (skillId)
    {
    case 14:
        if (CVelEffect* effect = OnActor(target, 26))
            m_effects.SendEffectCount(effect, hitCount);
        break;
    case 15:
        Aim(OnActor(caster, 27), targetPos);
        break;
    case 47:
        if (m_session.IsGameMode())
            ArrowVolley(caster, target);
        break;
    case 56:
        if (CVelEffect* effect = OnActor(caster, 148))
        {
            m_effects.SendEffectCount(effect, hitCount);
            m_effects.SendEffectAim(effect, casterPos);
        }
        break;
    case 59:
        Aim(OnActor(caster, 80), targetPos);
        Aim(OnActor(caster, 151), casterPos);
        break;
    case 152:
        if (m_session.IsGameMode())
            m_effects.StartEffect(308, caster, target, -1);
        break;
    case 219:
        Aim(OnActor(m_effects.GetLocalPlayer(), 227), casterPos);
        break;
    case 674:
        Aim(OnActor(m_effects.GetLocalPlayer(), 227), targetPos);
        break;
    case 271:
        ShakeCamera();
        Sound("effect\\mon_아수라 패황권.wav");
        OnActor(target, 266);
        break;
    case 490:
        if (m_session.IsGameMode())
            m_effects.SpawnEffectLauncher(targetPos, 537, 100, 0);
        break;
    case 654:
        Sound("effect\\EF_FireWall.wav");
        break;
    case 666:
    case 759:
        Sound("_stonecurse.wav");
        break;
    case 667:
    case 762:
        Sound("amon_ra_die01.wav");
        break;
    case 668:
    case 760:
        Sound("effect\\widesleep.wav");
        break;
    case 715:
    case 2307:
        Sound("effect\\LG_CANNONSPEAR.wav");
        break;
    case 728:
    case 2233:
    {
        if (caster == target)
            break;
        Sound("arrowstorm.wav");
        const int base = m_minEffect ? 1457 : 1293;
        Managed(target, base, Vec3f(), 0, -1);
        for (int value : {600, 800, 1000})
            if (CEffect* effect = Managed(target, base + 1, Vec3f(), 0, -1))
                m_effects.SetEffectIntParam(effect, value);
        break;
    }
    case 731:
    case 2008:
    case 5004:
        Sound("dragon_breath.wav");
        break;
    case 742:
    case 2448:
        Sound("effect\\S포이즌버스터.wav");
        break;
    case 2002:
    case 8434:
        Sound("effect\\기공포.wav");
        break;
    case 2012:
        Sound("_enemy_hit_wind2.wav");
        break;
    case 2031:
        Sound("effect\\EF_PoisonAttack.wav");
        break;
    case 2034:
        Sound("effect\\mon_맹룡과강.wav");
        break;
    case 2038:
        Sound("effect\\AB_judex.wav");
        break;
    case 2040:
    {
        Sound("effect\\AB_adoramus.wav");
        const int targetGid = m_effects.GetActorGid(target);
        Managed(target, m_minEffect ? 1428 : 1258, targetPos, targetGid, hitCount);
        Managed(target, m_minEffect ? 1429 : 1259, targetPos, targetGid, hitCount);
        break;
    }
    case 2211:
        // Heard from where the target stands, seen from the caster on the ground plane.
        SoundAt("crimson_r.wav", Vec3f(targetPos.x - casterPos.x, 0.0f, targetPos.z - casterPos.z));
        break;
    case 2236:
        Managed(target, 1650, Vec3f(), 0, -1);
        Managed(caster, DirectionVariant(caster), Vec3f(), 0, -1);
        break;
    case 2243:
        Sound("wug_strike.wav");
        break;
    case 2244:
        Sound("wug_bite.wav");
        break;
    case 2246:
        Sound("were_wolf_attack.wav");
        break;
    case 2256:
    case 8437:
        Sound("effect\\맹호경파산.wav");
        break;
    case 2257:
        ShakeCamera();
        Sound("effect\\맹호경파산.wav");
        break;
    case 2308:
        Sound("effect\\LG_BANISHINGPOINT.wav");
        break;
    case 2309:
        Sound("effect\\LG_TRAMPLE.wav");
        break;
    case 2314:
        Sound("effect\\LG_RAGEBURST.wav");
        break;
    case 2320:
        if (!m_effects.ActorHasEffect(caster, 890))
        {
            OnActor(caster, 886);
            OnActor(caster, 890);
            Sound("effect\\LG_MOONSLASHER.wav");
        }
        OnActor(caster, 58);
        OnActor(caster, 885);
        break;
    case 2323:
    case 2426:
        Sound("effect\\LG_EARTHDRIVE.wav");
        break;
    case 2324:
        Sound("effect\\LG_HESPERUSLIT.wav");
        break;
    case 2326:
        Sound("effect\\SR_DRAGONCOMBO.wav");
        break;
    case 2327:
        Sound("effect\\SR_SKYNETBLOW.wav");
        break;
    case 2330:
        Sound("effect\\SR_TIGERCANNON.wav");
        break;
    case 2332:
        Sound("effect\\SR_RAMPAGEBLASTER.wav");
        break;
    case 2336:
        Sound("effect\\SR_KNUCKLEARROW.wav");
        break;
    case 2340:
        Sound("effect\\흡기.wav");
        break;
    case 2343:
        Sound("effect\\SR_GATEOFHELL.wav");
        break;
    case 2344:
        Sound("effect\\mon_탄지신통.wav");
        break;
    case 2413:
    case 2429:
        Sound("effect\\metalic.wav");
        break;
    case 2414:
        Sound("effect\\REVERBERATION.wav");
        break;
    case 5265:
    case 5298:
    {
        // The machine the caster stands on attacks once.
        if (skillId == 5298)
            if (CEffect* machine = m_effects.FindManagedEffect(m_effects.GetActorGid(caster), kMachineEffectId))
                m_effects.HandEffectSkill(machine, skillId);
        // Heard from where the target stands, seen from the local player (from the caster
        // outside a world).
        CGameActor* player = m_effects.GetLocalPlayer();
        const Vec3f listener = player ? m_effects.GetActorPosition(player) : casterPos;
        SoundAt(skillId == 5265 ? "effect\\IG_SHIELD_SHOOTING.wav" : "effect\\MT_A_MACHINE.wav",
                targetPos - listener);
        break;
    }
    case 8009:
        OnActor(target, hitCount == 1 ? 565 : hitCount == 2 ? 566 : 567);
        break;
    case 8426:
        Sound("effect\\화염진.wav");
        break;
    case 8428:
        Sound("effect\\폭염룡.wav");
        break;
    case 8435:
        OnActor(target, 466);
        if (!m_effects.ActorHasEffect(target, 460))
            OnActor(target, 460);
        break;
    default:
        // The remaining keys are known skills whose rows show nothing here.
        break;
    }
}
