#include "actor/C3dGrannyGameActor.h"
#include "actor/CCharacterNpc.h"
#include "actor/CGrannyCorpse3d.h"
#include "actor/CHalluNPC.h"
#include "actor/CHalluPlant.h"
#include "actor/CNpc.h"
#include "foundation/math/Matrix.h"
#include "platform/text/CodePage.h"
#include "resource/CActRes.h"
#include "resource/IGrannyRuntime.h"
#include "session/CJobLookTables.h"
#include "tests/actor/ActorTestFiles.h"
#include "tests/actor/ActorWorldFixture.h"
#include "tests/actor/RecordingPcSpriteNames.h"
#include "tests/support/CNpcAccess.h"
#include "tests/support/IGrannyRuntimeAccess.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace
{

class NpcActorTest : public ActorWorldFixture
{
protected:
    void SetUp() override
    {
        ActorWorldFixture::SetUp();
        TestAccess<CNpc>::SetJobNameSource(
            [this](int job)
            {
                const auto it = jobNames.find(job);
                return it == jobNames.end() ? std::string() : it->second;
            });
    }
    void TearDown() override
    {
        // The objects let go of their files before the files go.
        world.ClearObjects();
        TestAccess<CNpc>::SetJobNameSource({});
        ActorWorldFixture::TearDown();
    }

    std::map<int, std::string> jobNames;
    ActorTestFiles files;
};

// An object that counts its own deletion.
template <typename Base> class NpcCounted : public Base
{
public:
    template <typename... Args> explicit NpcCounted(int& deleted, Args&&... args)
        : Base(std::forward<Args>(args)...), m_deleted(deleted)
    {
    }
    ~NpcCounted() override { ++m_deleted; }

private:
    int& m_deleted;
};

TEST_F(NpcActorTest, TheSpriteFolderFollowsTheJobRange)
{
    struct Case
    {
        int job;
        const char* name;
        const char* folder;
    };
    const Case cases[] = {
        {100, "guide", "NPC\\"},          {6000, "six", "몬스터\\"},       {6001, "lif", "homun\\"},
        {6016, "h16", "homun\\"},         {6017, "soldier", "인간족\\몸통\\"}, {6046, "last", "인간족\\몸통\\"},
        {6047, "h47", "homun\\"},         {6052, "h52", "homun\\"},        {6053, "after", "몬스터\\"},
        {1002, "jelly", "몬스터\\"},      {10001, "newnpc", "NPC\\"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.job);
        jobNames[c.job] = c.name;
        const std::string stem = platform::AcpLiteral(c.folder) + c.name;
        EXPECT_EQ(CNpc::SpritePath(c.job, ".act"), stem + ".act");
        EXPECT_EQ(CNpc::SpritePath(c.job, ".spr"), stem + ".spr");
    }
}

TEST_F(NpcActorTest, AJobOutsideTheTableIsTheDefaultMonster)
{
    const std::string fallback =
        platform::AcpLiteral("몬스터\\") + CJobLookTables::kDefaultJobName + ".spr";
    EXPECT_EQ(CNpc::SpritePath(77777, ".spr"), fallback) << "a job the source does not name";
    // The session's own table: ids before and past its end.
    TestAccess<CNpc>::SetJobNameSource({});
    for (int job : {-1, CJobLookTables::kJobNameCount, 1 << 30})
        EXPECT_EQ(CNpc::SpritePath(job, ".spr"), fallback) << job;
}

TEST_F(NpcActorTest, AnEntryAndAJobChangeLoadTheJobsFiles)
{
    jobNames[120] = "first";
    jobNames[121] = "second";
    files.WriteAt("NPC\\first", {1, 1, 1, 1, 1, 1, 1, 1});
    files.WriteAt("NPC\\second", {2, 2, 2, 2, 2, 2, 2, 2});
    CNpc* npc = Spawn<CNpc>(30, 120, 4, 4);
    ASSERT_NE(npc->GetAct(), nullptr);
    EXPECT_EQ(npc->GetAct()->GetMotionCount(0), 1);
    EXPECT_FALSE(npc->isPc);

    npc->SetJobAndSex(121, 1, 0);
    EXPECT_EQ(npc->GetJob(), 121);
    EXPECT_EQ(npc->sex, 1);
    ASSERT_NE(npc->GetAct(), nullptr);
    EXPECT_EQ(npc->GetAct()->GetMotionCount(0), 2);
}

TEST_F(NpcActorTest, IllusionCopiesFadeAndDeleteThemselves)
{
    jobNames[120] = "first";
    files.WriteAt("NPC\\first", {1, 1, 1, 1, 1, 1, 1, 1});
    CNpc* source = Spawn<CNpc>(31, 120, 4, 4);
    source->angle = 90.0f;
    int deleted = 0;

    auto* copy = new NpcCounted<CHalluNPC>(deleted, *source);
    EXPECT_EQ(copy->aid, 0);
    EXPECT_EQ(copy->GetJob(), 120);
    EXPECT_EQ(copy->angle, 90.0f);
    EXPECT_EQ(copy->GetAct(), source->GetAct()) << "the copy shows the very files";
    copy->SendMsg(nullptr, CGameActor::MSG_MOVE, 10, 20, 30);
    EXPECT_EQ(copy->GetArgb(), 0xB40A141Eu);
    EXPECT_EQ(copy->position.x, source->position.x) << "message 0 colours a copy, never walks it";

    auto* plant = new NpcCounted<CHalluPlant>(deleted);
    plant->SetAct("whatever.act");
    plant->SetJob(120);
    plant->SetJobAndSex(plant->GetSpriteJob(-1), plant->sex, 0);
    EXPECT_EQ(plant->GetAct(), source->GetAct());

    world.AddGameObject(copy);
    world.AddGameObject(plant);
    for (int tick = 0; tick < 40 && deleted < 2; ++tick)
        world.ProcessGameObjects();
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(world.GetGameObjects().size(), 1u);
    world.ClearObjects(); // nothing counted may outlive the counter
}

TEST_F(NpcActorTest, ACharacterNpcHasALayeredLookButIsNoPlayerCharacter)
{
    RecordingPcSpriteNames names;
    auto* npc = Spawn<CCharacterNpc>(40, 4001, 3, 3);
    EXPECT_EQ(npc->isPc, 0);
    EXPECT_EQ(npc->GetJob(), 4001);
    EXPECT_FALSE(npc->GetSpriteNames().act[CPc::LAYER_BODY].empty()) << "drawn as a character";
    npc->SetJobAndSex(4002, 1, 0);
    EXPECT_EQ(npc->GetLook().job, 4002);
    EXPECT_EQ(npc->GetLook().sex, 1);
}

// A runtime that says it is there and records the model loads it is asked for.
class RecordingGrannyRuntime : public IGrannyRuntime
{
public:
    bool IsAvailable() const override { return true; }
    bool VersionsMatch(int32_t, int32_t, int32_t, int32_t) override
    {
        ++loads;
        return true;
    }
    int loads = 0;
};

TEST_F(NpcActorTest, ThreeDimensionalActorsStandTakeMessagesAndGoWithoutAModel)
{
    int deleted = 0;
    auto* actor = new NpcCounted<C3dGrannyGameActor>(deleted, std::string("golem_1.gr2"));
    EXPECT_FALSE(actor->HasModel());
    EXPECT_EQ(actor->GetModelName(), "golem_1.gr2");
    world.AddActor(actor);
    SActorEntryInfo entry;
    entry.aid = 50;
    entry.job = 1500;
    entry.x = 6;
    entry.y = 7;
    actor->SendMsg(nullptr, CGameActor::MSG_APPEAR, 0, 0, 0, 0, &entry);
    EXPECT_EQ(actor->GetCellX(), 6);
    EXPECT_EQ(world.GetActorByAID(50), actor);
    actor->Render(Matrix{});

    auto* body = new NpcCounted<CGrannyCorpse3d>(deleted, std::string("golem_1.gr2"));
    body->PlaceModel(Vec3f{1, 2, 3}, 45.0f);
    EXPECT_FALSE(body->HasModel());
    world.AddGameObject(body);
    body->Render(Matrix{});

    EXPECT_TRUE(world.DeleteActor(50));
    world.ProcessGameObjects();
    EXPECT_EQ(deleted, 1);
    world.ClearObjects();
    EXPECT_EQ(deleted, 2);

    // With a runtime in place the same actors take the path that loads their model.
    RecordingGrannyRuntime runtime;
    IGrannyRuntime* previous = TestAccess<IGrannyRuntime>::Install(&runtime);
    C3dGrannyGameActor withRuntime("golem_1.gr2");
    CGrannyCorpse3d bodyWithRuntime("golem_1.gr2");
    TestAccess<IGrannyRuntime>::Install(previous);
    EXPECT_EQ(runtime.loads, 2);
}

} // namespace
