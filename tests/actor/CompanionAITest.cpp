#include "actor/CMercenaryAI.h"
#include "tests/actor/ActorWorldFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class CompanionAITest : public ActorWorldFixture
{
protected:
    static SCompanionCommand Command(int command, int companion = 0)
    {
        SCompanionCommand c;
        c.command = command;
        c.x = 4;
        c.y = 9;
        c.skillId = 8013;
        c.level = 3;
        c.targetId = 2001;
        c.companion = companion;
        return c;
    }
};

TEST_F(CompanionAITest, AnAIIsActiveOnlyInItsSlotAndWhenItRuns)
{
    CGameActor* actor = Spawn(3001, 6001, 5, 5);
    EXPECT_FALSE(actor->HasActiveHomunAI());
    EXPECT_FALSE(actor->HasActiveMercAI());
    EXPECT_FALSE(actor->HasActiveCompanionAI());

    struct Case
    {
        bool homunSet, homunRuns, mercSet, mercRuns;
        bool homun, merc;
    } cases[] = {
        {true, false, false, false, false, false}, // a host that does not run
        {true, true, false, false, true, false},   {false, false, true, true, false, true},
        {true, false, true, true, false, true},    {true, true, true, true, true, true},
    };
    for (const Case& c : cases)
    {
        auto host = [](bool set, bool runs)
        {
            std::unique_ptr<CMercenaryAI> ai;
            if (set)
            {
                ai = std::make_unique<CMercenaryAI>();
                ai->SetActive(runs);
            }
            return ai;
        };
        actor->SetHomunAI(host(c.homunSet, c.homunRuns));
        actor->SetMercAI(host(c.mercSet, c.mercRuns));
        EXPECT_EQ(actor->HasActiveHomunAI(), c.homun);
        EXPECT_EQ(actor->HasActiveMercAI(), c.merc);
        EXPECT_EQ(actor->HasActiveCompanionAI(), c.homun || c.merc);
    }
}

TEST_F(CompanionAITest, OrdersGoToTheirSlotWhileTheCompanionLivesAndAreDroppedAtItsStep)
{
    CGameActor* homun = Spawn(3002, 6001, 5, 5);
    homun->objectType = 8;
    homun->SetHomunAI(std::make_unique<CMercenaryAI>());
    homun->SetMercAI(std::make_unique<CMercenaryAI>());

    EXPECT_TRUE(homun->CompanionCommand(Command(SCompanionCommand::kMove)));
    EXPECT_TRUE(homun->CompanionCommand(Command(SCompanionCommand::kSkill)));
    EXPECT_TRUE(homun->CompanionCommand(Command(SCompanionCommand::kCompanion, 1)));
    EXPECT_TRUE(homun->CompanionCommand(2001));
    ASSERT_EQ(homun->GetHomunAI()->GetPending().size(), 3u);
    EXPECT_EQ(homun->GetHomunAI()->GetPending()[1].command.skillId, 8013);
    EXPECT_TRUE(homun->GetHomunAI()->GetPending()[2].isObject);
    ASSERT_EQ(homun->GetMercAI()->GetPending().size(), 1u);
    EXPECT_EQ(homun->GetMercAI()->GetPending()[0].command.command, SCompanionCommand::kCompanion);

    // No AI runs them: the companion's step drops them.
    homun->OnProcess();
    EXPECT_TRUE(homun->GetHomunAI()->GetPending().empty());
    EXPECT_TRUE(homun->GetMercAI()->GetPending().empty());

    // A mercenary's own orders go to its mercenary slot; without a host none is taken.
    CGameActor* merc = Spawn(3003, 6017, 6, 6);
    merc->objectType = CGameActor::kObjectTypeMercenary;
    EXPECT_FALSE(merc->CompanionCommand(Command(SCompanionCommand::kMove)));
    merc->SetMercAI(std::make_unique<CMercenaryAI>());
    EXPECT_TRUE(merc->CompanionCommand(Command(SCompanionCommand::kGroundSkill)));
    EXPECT_TRUE(merc->CompanionCommand(77));
    EXPECT_EQ(merc->GetMercAI()->GetPending().size(), 2u);

    // A dead companion takes nothing.
    merc->SendMsg(nullptr, CGameActor::MSG_DIE);
    EXPECT_FALSE(merc->CompanionCommand(Command(SCompanionCommand::kMove)));
    EXPECT_FALSE(merc->CompanionCommand(78));
    EXPECT_EQ(merc->GetMercAI()->GetPending().size(), 2u);
}

TEST_F(CompanionAITest, DismissingACompanionStopsItsAIOnlyWhileItRuns)
{
    CGameActor* homun = Spawn(3004, 6001, 5, 5);
    homun->objectType = 8;
    EXPECT_FALSE(homun->StopCompanionAI(false)); // no host
    homun->SetHomunAI(std::make_unique<CMercenaryAI>());
    EXPECT_FALSE(homun->StopCompanionAI(false)); // a host that does not run
    EXPECT_TRUE(homun->GetHomunAI()->GetPending().empty());

    homun->GetHomunAI()->SetActive(true);
    EXPECT_FALSE(homun->StopCompanionAI(true)); // the other slot is empty
    ASSERT_TRUE(homun->StopCompanionAI(false));
    ASSERT_EQ(homun->GetHomunAI()->GetPending().size(), 1u);
    const SCompanionCommand& stop = homun->GetHomunAI()->GetPending()[0].command;
    EXPECT_EQ(stop.command, SCompanionCommand::kCompanion);
    EXPECT_EQ(stop.companion, 0);
    EXPECT_EQ(stop.targetId, 0);
    EXPECT_EQ(stop.skillId, 0);

    homun->SetMercAI(std::make_unique<CMercenaryAI>());
    homun->GetMercAI()->SetActive(true);
    ASSERT_TRUE(homun->StopCompanionAI(true));
    EXPECT_EQ(homun->GetMercAI()->GetPending()[0].command.companion, 1);
}

TEST_F(CompanionAITest, AFloodOfOrdersKeepsTheNewest)
{
    CMercenaryAI ai;
    for (int i = 0; i < 100; ++i)
        ai.PushObjectCommand(i);
    ASSERT_EQ(ai.GetPending().size(), CMercenaryAI::kMaxPendingCommands);
    EXPECT_EQ(ai.GetPending().back().objectId, 99);
    EXPECT_EQ(ai.GetPending().front().objectId, 100 - static_cast<int>(CMercenaryAI::kMaxPendingCommands));
}

} // namespace
