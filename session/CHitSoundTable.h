#pragma once

#include <map>
#include <string>
#include <vector>

class CLuaBridge;

// The sounds of a landing hit and the shadow factors of jobs. A player who is hit sounds
// like the armour of the job, a monster that is hit like the attacker's weapon. Built at
// start-up: the body sounds first, the weapon sounds and shadow factors once the Lua
// data scripts are loaded. Random choices use the run-time random (std::rand), which
// the session seeds at start.
class CHitSoundTable
{
public:
    static constexpr int kBodySoundCount = 28053;
    static constexpr int kWeaponTypeCount = 105;
    // Shadow factors are asked for every job id below this.
    static constexpr int kShadowJobCount = 32003;

    // 28,053 body sounds by job table index (cloth unless the job wears wood or metal).
    void BuildBodySoundTable();
    // 105 weapon sounds by weapon type, "_hit_mace.wav" unless the data names another.
    void LoadWeaponHitWaveNames(CLuaBridge* lua);
    // The shadow factor of every job id the data gives one (not negative) for.
    void LoadShadowFactors(CLuaBridge* lua);

    // Jobs that sound like their armour when hit.
    static bool IsBodySoundJob(int job);
    // The armour sound of a job by the job table index; a job past the table (or below
    // 0) sounds like cloth.
    const char* GetBodySoundName(int job) const;
    // The sound of a hit with weapon type w (as the weapon-id mapping gave it) while the
    // player is shown as mountedJob: -1 gives a plain enemy hit, any other value outside
    // the table null, bare hands a fist unless the player rides one of the two mounts
    // that have their own bare-hand sound.
    const char* GetWeaponHitWaveName(int w, int mountedJob) const;
    static const char* GetElementHitWaveName(int element);

    // Lua "GetRealWeaponId"; the argument itself when the data has no answer.
    static int GetRealWeaponId(CLuaBridge* lua, int weaponId);
    // Lua "ReqWeaponNameByClassNum"; empty when the data has no answer.
    static std::string GetWeaponNameByClass(CLuaBridge* lua, int weaponClass);
    // 2r + 1 for the data's radius r of the job, else its shadow factor, else 1.
    float GetNpcLocationRadius(CLuaBridge* lua, int job) const;

    const std::vector<std::string>& BodySoundNames() const { return m_bodySoundNames; }
    const std::vector<std::string>& WeaponHitWaveNames() const { return m_weaponHitWaveNames; }
    const std::map<int, float>& ShadowFactors() const { return m_shadowFactors; }

private:
    std::vector<std::string> m_bodySoundNames;
    std::vector<std::string> m_weaponHitWaveNames;
    std::map<int, float> m_shadowFactors;
};
