#include "session/CHitSoundTable.h"

#include "foundation/lua/CLuaBridge.h"
#include "platform/text/Random.h"
#include "session/CIdRangeList.h"
#include "session/LuaFunctionCheck.h"

#include <cstdlib>

namespace
{

const char* const kClothes = "player_clothes.wav";
const char* const kDefaultWeapon = "_hit_mace.wav";

const char* const kMetalJobs =
    "1, 7, 14, 15, 4002, 4008, 4015, 4016, 4024, 4030, 4037, 4038, 4047, 4048, 4051, "
    "4054, 4060, 4066, 4070, 4073, 4077, 4226, 4238, 4239, 4241, 4252, 4255, 4258, "
    "4262, 4280, 4281, 4302, 4316";
const char* const kWoodenJobs =
    "3, 6, 11, 12, 17, 19, 20, 24, 25, 4004, 4007, 4012, 4013, 4018, 4020, 4021, 4026, "
    "4029, 4034, 4035, 4040, 4042, 4043, 4046, 4050, 4056, 4059, 4062, 4065, 4068, "
    "4069, 4072, 4075, 4076, 4079, 4211, 4212, 4222, 4223, 4224, 4225, 4228, 4229, "
    "4254, 4257, 4260, 4263, 4264, 4304, 4305, 4306";

const char* const kEnemyHits[4] = {"_enemy_hit_normal1.wav", "_enemy_hit_normal2.wav",
                                   "_enemy_hit_normal3.wav", "_enemy_hit_normal4.wav"};
const char* const kFistHits[4] = {"_hit_fist1.wav", "_hit_fist2.wav", "_hit_fist3.wav", "_hit_fist4.wav"};

// Index of a job in the body-sound table, or -1 past either end.
int BodyIndex(int job)
{
    const int index = job <= 3950 ? job : job - 3950;
    return index >= 0 && index < CHitSoundTable::kBodySoundCount ? index : -1;
}

// Data without the function gives the defaults quietly: asked first, so that a missing
// function costs no error box per call (tens of thousands at start-up, one per hit later).
bool HasFunction(CLuaBridge* lua, const char* name)
{
    return lua && HasLuaFunction(*lua, name);
}

} // namespace

void CHitSoundTable::BuildBodySoundTable()
{
    m_bodySoundNames.assign(kBodySoundCount, kClothes);
    const auto set = [this](const char* ids, const char* sound)
    {
        CIdRangeList(ids).ForEach(
            [&](int job)
            {
                const int index = BodyIndex(job);
                if (index >= 0)
                    m_bodySoundNames[static_cast<size_t>(index)] = sound;
            });
    };
    set(kMetalJobs, "player_metal.wav");
    set(kWoodenJobs, "player_wooden_male.wav");
}

void CHitSoundTable::LoadWeaponHitWaveNames(CLuaBridge* lua)
{
    m_weaponHitWaveNames.assign(kWeaponTypeCount, kDefaultWeapon);
    if (!HasFunction(lua, "ReqWeaponHitWaveName"))
        return;
    for (int type = 0; type < kWeaponTypeCount; ++type)
    {
        const char* name = nullptr;
        if (lua->CallFunc("ReqWeaponHitWaveName", "d>s", type, &name) && name && *name)
            m_weaponHitWaveNames[static_cast<size_t>(type)] = name;
    }
}

void CHitSoundTable::LoadShadowFactors(CLuaBridge* lua)
{
    m_shadowFactors.clear();
    if (!HasFunction(lua, "ReqshadowFactor"))
        return;
    for (int job = 0; job < kShadowJobCount; ++job)
    {
        double factor = 0.0;
        if (lua->CallFunc("ReqshadowFactor", "d>l", job, &factor) && factor >= 0.0)
            m_shadowFactors[job] = static_cast<float>(factor);
    }
}

bool CHitSoundTable::IsBodySoundJob(int job)
{
    return (job >= 0 && job <= 30) || job == 1000 || (job >= 3999 && job <= 20020) || job >= 32000;
}

const char* CHitSoundTable::GetBodySoundName(int job) const
{
    const int index = BodyIndex(job);
    if (index < 0 || static_cast<size_t>(index) >= m_bodySoundNames.size())
        return kClothes;
    return m_bodySoundNames[static_cast<size_t>(index)].c_str();
}

const char* CHitSoundTable::GetWeaponHitWaveName(int w, int mountedJob) const
{
    if (w == -1)
        return kEnemyHits[std::rand() % 4];
    if (w < 0 || static_cast<size_t>(w) >= m_weaponHitWaveNames.size())
        return nullptr;
    const bool ownBareHandSound = mountedJob == 4046 || mountedJob == 4225;
    if (w == 0 && !ownBareHandSound)
        return kFistHits[std::rand() % 4];
    return m_weaponHitWaveNames[static_cast<size_t>(w)].c_str();
}

const char* CHitSoundTable::GetElementHitWaveName(int element)
{
    // The effects that ask draw from the generator their other random choices come from,
    // so one effect's draws stay in one sequence.
    if (element == 3)
        return platform::Random::Next() % 2 == 0 ? "_enemy_hit_fire1.wav" : "_enemy_hit_fire2.wav";
    if (element == 4)
        return platform::Random::Next() % 2 == 0 ? "_enemy_hit_wind1.wav" : "_enemy_hit_wind2.wav";
    return kEnemyHits[platform::Random::Next() % 4];
}

int CHitSoundTable::GetRealWeaponId(CLuaBridge* lua, int weaponId)
{
    int real = weaponId;
    if (HasFunction(lua, "GetRealWeaponId") && lua->CallFunc("GetRealWeaponId", "d>d", weaponId, &real))
        return real;
    return weaponId;
}

std::string CHitSoundTable::GetWeaponNameByClass(CLuaBridge* lua, int weaponClass)
{
    const char* name = nullptr;
    if (HasFunction(lua, "ReqWeaponNameByClassNum") &&
        lua->CallFunc("ReqWeaponNameByClassNum", "d>s", weaponClass, &name) && name)
        return name;
    return std::string();
}

float CHitSoundTable::GetNpcLocationRadius(CLuaBridge* lua, int job) const
{
    int radius = 0;
    if (HasFunction(lua, "GetNpcLocationRadius"))
        lua->CallFunc("GetNpcLocationRadius", "d>d", job, &radius);
    if (radius != 0)
        return static_cast<float>(2.0 * radius + 1.0);
    const auto it = m_shadowFactors.find(job);
    return it == m_shadowFactors.end() ? 1.0f : it->second;
}
