#include "actor/CPlayer.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

TEST(ActorHierarchy, TheWorldsTypedLookupsAnswerTheActorsAndNothingElse)
{
    g_worldHooks.makePlayer = [] { return new CPlayer; };
    CWorld world;
    CGameObject* player = world.CreatePlayer();
    ASSERT_NE(player, nullptr);
    player->aid = 1;
    auto* pc = new CPc;
    pc->aid = 2;
    pc->gid = 20;
    world.AddGameObject(pc);
    world.AddActor(pc);
    auto* item = new CAbleToMakeEffect; // an effect carrier that is no actor
    item->aid = 3;
    world.AddItem(item);

    EXPECT_EQ(world.GetGameActorByAID(1), player->AsActor());
    EXPECT_EQ(world.GetActorByAID(1), nullptr);
    EXPECT_EQ(world.GetActorByAID(2), static_cast<CGameActor*>(pc));
    EXPECT_EQ(world.GetPcByGID(20), static_cast<CGameActor*>(pc));
    EXPECT_EQ(world.GetItem(3), item);
    EXPECT_EQ(item->AsActor(), nullptr);
    CGameObject::ActorFacts facts;
    EXPECT_FALSE(item->GetActorFacts(facts));
    EXPECT_TRUE(pc->GetActorFacts(facts));
    EXPECT_EQ(facts.stateKind, 0);
    EXPECT_EQ(pc->isPc, 1);
    EXPECT_EQ(item->isPc, 0);
    EXPECT_EQ(world.GetActorKind(2), 0);
    g_worldHooks = WorldHooks{};
}
