#pragma once

#include "foundation/lua/LuaDataScript.h"
#include "platform/system/TestAccess.h"

#include <map>
#include <string>
#include <vector>

// The monster kinds drawn larger and with effects of their own: per job number a size
// bonus that render objects add to their drawing scale, and the effect ids put on such a
// monster when it enters the view or updates.
class CChampionMonsterMgr
{
public:
    class lcData
    {
    public:
        virtual ~lcData() = default;

        float sizeBonus = 0.0f;
        std::vector<int> effectIds;
    };

    // What ApplyEffects does to one monster: the actor and the effect manager behind it.
    class Target
    {
    public:
        virtual ~Target() = default;
        // Both display flags set and bit 0x4 of the state flags clear.
        virtual bool IsShown() const = 0;
        // The effect manager has the effect running for the owner.
        virtual bool OwnerHasEffect(int ownerGid, int effectId) const = 0;
        // Through the effect manager for the owner at the actor's place; false when
        // nothing started.
        virtual bool LaunchForOwner(int ownerGid, int effectId) = 0;
        virtual bool ActorHasEffect(int effectId) const = 0;
        virtual void LaunchOnActor(int effectId) = 0;
        // Actor message 109 with the effect id.
        virtual void SendEffectMsg(int effectId) = 0;
    };

    static constexpr const char* kDataFile = "System\\monster_size_effect_ziv_new.lub";
    static constexpr int kEffectMsg = 109;

    CChampionMonsterMgr();
    virtual ~CChampionMonsterMgr() = default;

    // Makes the one instance into g_championMonsterMgr; false when one exists already.
    static bool CreateInstance();
    static void DestroyInstance();

    // Runs the data file; false, after a box captioned "ChampionMonsterMgr", when it does
    // not load. The records read before a failure stay and are used.
    bool Load();

    bool HasEntry(int job) const;
    float GetSizeBonus(int job) const;
    // Puts the job's effects on the monster (launched once per owner, or handed to the
    // actor as messages while it is not shown); always -1.
    int ApplyEffects(int job, Target* target, int ownerGid) const;

private:
    template <class> friend struct ::TestAccess;

    std::vector<LuaDataScript::Function> ScriptFunctions();

    bool m_isReady = false;
    std::map<int, lcData> m_records;
};

extern CChampionMonsterMgr* g_championMonsterMgr;
