// The champion monsters' size bonuses and effects: the script's two functions and the
// effects put on a monster, shown or hidden.
#include "data/monster/CChampionMonsterMgr.h"

#include "tests/data/monster/CChampionMonsterMgrAccess.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

const std::string kChampionMainGood = "function main() return true, 'good' end\n";

// Records what the manager does to a monster; the owner's effects and the actor's own
// are sets the test fills.
class RecordingTarget : public CChampionMonsterMgr::Target
{
public:
    bool shown = true;
    bool launchWorks = true;
    std::set<std::pair<int, int>> ownerEffects;
    std::set<int> actorEffects;
    std::vector<std::string> log;

    bool IsShown() const override { return shown; }
    bool OwnerHasEffect(int ownerGid, int effectId) const override
    {
        return ownerEffects.count({ownerGid, effectId}) != 0;
    }
    bool LaunchForOwner(int ownerGid, int effectId) override
    {
        log.push_back("owner " + std::to_string(effectId));
        if (launchWorks)
            ownerEffects.insert({ownerGid, effectId});
        return launchWorks;
    }
    bool ActorHasEffect(int effectId) const override { return actorEffects.count(effectId) != 0; }
    void LaunchOnActor(int effectId) override
    {
        log.push_back("actor " + std::to_string(effectId));
        actorEffects.insert(effectId);
    }
    void SendEffectMsg(int effectId) override { log.push_back("msg " + std::to_string(effectId)); }
};

TEST(ChampionMonster, FirstRecordOfAJobStaysAndEffectsNeedARecord)
{
    CChampionMonsterMgr mgr;
    ASSERT_EQ(TestAccess<CChampionMonsterMgr>::LoadScript(
                  mgr, "AddEffect(1002, 7)\n"
                       "AddItem(1002, 0.5)\nAddEffect(1002, 30)\nAddItem(1002, 2.0)\nAddEffect(1002, 31)\n" +
                           kChampionMainGood),
              "");
    EXPECT_TRUE(mgr.HasEntry(1002));
    EXPECT_FLOAT_EQ(mgr.GetSizeBonus(1002), 0.5f);
    EXPECT_FALSE(mgr.HasEntry(1003));
    EXPECT_EQ(mgr.GetSizeBonus(1003), 0.0f);

    RecordingTarget target;
    EXPECT_EQ(mgr.ApplyEffects(1002, &target, 77), -1);
    EXPECT_EQ(target.log, (std::vector<std::string>{"owner 30", "owner 31"})) << "the effect before AddItem is lost";
    target.log.clear();
    mgr.ApplyEffects(1002, &target, 77);
    EXPECT_TRUE(target.log.empty()) << "an effect running for its owner is not started again";
    mgr.ApplyEffects(1003, &target, 77);
    mgr.ApplyEffects(1002, nullptr, 77);
    EXPECT_TRUE(target.log.empty());
}

TEST(ChampionMonster, EffectsGoToTheActorWhenTheOwnerLaunchFailsOrAsMessagesWhenHidden)
{
    CChampionMonsterMgr mgr;
    ASSERT_EQ(TestAccess<CChampionMonsterMgr>::LoadScript(
                  mgr, "AddItem(1002, 1)\nAddEffect(1002, 30)\nAddEffect(1002, 31)\n" + kChampionMainGood),
              "");

    RecordingTarget target;
    target.launchWorks = false;
    target.actorEffects = {31};
    mgr.ApplyEffects(1002, &target, 5);
    EXPECT_EQ(target.log, (std::vector<std::string>{"owner 30", "actor 30", "owner 31"}));

    RecordingTarget hidden;
    hidden.shown = false;
    mgr.ApplyEffects(1002, &hidden, 5);
    EXPECT_EQ(hidden.log, (std::vector<std::string>{"msg 30", "msg 31"}));
}

TEST(ChampionMonster, RefusalsAndFailedLoadsKeepTheirWords)
{
    const struct
    {
        const char* script;
        const char* failure;
    } cases[] = {
        {"local ok, text = AddItem('big', 'x')\nfunction main() return ok, text end", "error found :2nd argment is must number"},
        {"local ok, text = AddItem('big', 1)\nfunction main() return ok, text end", "error found :1st argment is must number"},
        {"local ok, text = AddEffect(1002)\nfunction main() return ok, text end", "error found :2nd argment is must number"},
        {"function main() return true, nil end", "second return value is not string..."},
    };
    for (const auto& c : cases)
    {
        CChampionMonsterMgr mgr;
        EXPECT_EQ(TestAccess<CChampionMonsterMgr>::LoadScript(mgr, c.script), c.failure) << c.script;
    }

    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
    data.Write("System/monster_size_effect_ziv_new.lub",
               "AddItem(1002, 1)\nfunction main() return false, 'half' end\n");
    ASSERT_TRUE(CChampionMonsterMgr::CreateInstance());
    EXPECT_FALSE(CChampionMonsterMgr::CreateInstance());
    EXPECT_FALSE(g_championMonsterMgr->Load());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].title, "ChampionMonsterMgr");
    EXPECT_EQ(boxes.Boxes()[0].text, "error found :half");
    EXPECT_TRUE(g_championMonsterMgr->HasEntry(1002)) << "what was read before the failure is used";
    CChampionMonsterMgr::DestroyInstance();
    EXPECT_EQ(g_championMonsterMgr, nullptr);
}

} // namespace
