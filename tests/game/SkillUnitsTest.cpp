#include "actor/CGraffiSkill.h"
#include "actor/CPc.h"
#include "actor/CSkill.h"
#include "app/net/PacketWriter.h"
#include "game/mode/GameModeGlobals.h"
#include "world/SCharacterLook.h"

#include "tests/game/ActorEntryFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

class SkillUnits : public ActorEntryFixture
{
protected:
    static constexpr int kOwnId = 2000001;

    // 0x011F (fixed, byte kind).
    static std::vector<uint8_t> Unit1(int id, int creator, int kind, int x = 2, int y = 3)
    {
        return PacketWriter(0x011F).U32(static_cast<uint32_t>(id)).U32(static_cast<uint32_t>(creator))
            .U16(static_cast<uint32_t>(x)).U16(static_cast<uint32_t>(y)).U8(static_cast<uint32_t>(kind)).U8(0)
            .Done();
    }
    // 0x099F or 0x09CA (32-bit kind), with a text after the fixed fields.
    static std::vector<uint8_t> UnitWide(uint16_t id, int unit, int creator, int kind, int shown,
                                         const std::string& text = "", int x = 2, int y = 3)
    {
        PacketWriter w(id);
        w.LengthField().U32(static_cast<uint32_t>(unit)).U32(static_cast<uint32_t>(creator))
            .U16(static_cast<uint32_t>(x)).U16(static_cast<uint32_t>(y)).U32(static_cast<uint32_t>(kind)).U8(0xFE)
            .U8(static_cast<uint32_t>(shown));
        if (id == 0x09CA)
            w.U8(4);
        return w.Text(text, text.size()).Done();
    }
    // 0x08C7 (byte kind).
    static std::vector<uint8_t> Unit3(int unit, int kind, const std::string& text)
    {
        return PacketWriter(0x08C7).LengthField().U32(static_cast<uint32_t>(unit)).U32(7).U16(2).U16(3)
            .U8(static_cast<uint32_t>(kind)).U8(0).U8(1).Text(text, text.size()).Done();
    }
    static std::vector<uint8_t> Removed(int unit) { return PacketWriter(0x0120).U32(static_cast<uint32_t>(unit)).Done(); }

    size_t UnitsOf(int id)
    {
        size_t n = 0;
        for (CGameObject* unit : World().GetSkills())
            n += unit->aid == id;
        return n;
    }

    ScopedRestore<int> ownAccount{g_sessionMgr.m_accountId, kOwnId};
};

} // namespace

TEST_F(SkillUnits, AnUnknownUnitIsMadeOnlyForTheKindsItsFormAllows)
{
    const struct
    {
        std::vector<uint8_t> packet;
        int id;
        bool made;
    } cases[] = {
        {Unit1(100, 7, 44), 100, false},          {Unit1(101, 7, 45), 101, true},
        {Unit1(102, 7, 255), 102, true},          {UnitWide(0x099F, 103, 7, 1000, 1), 103, false},
        {UnitWide(0x099F, 104, 7, 999, 1), 104, true}, {UnitWide(0x099F, 105, 7, 1001, 1), 105, true},
        {UnitWide(0x099F, 106, 7, 20021, 1), 106, true}, {UnitWide(0x09CA, 107, 7, 3999, 1), 107, false},
        {UnitWide(0x09CA, 108, 7, 31999, 1), 108, true}, {Unit3(109, 44, ""), 109, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        Run(c.packet);
        CGameActor* unit = World().GetSkill(c.id);
        ASSERT_EQ(unit != nullptr, c.made);
        if (unit)
        {
            EXPECT_EQ(typeid(*unit), typeid(CSkill));
            EXPECT_EQ(unit->ownerId, 7);
            EXPECT_EQ(World().GetActorByAID(c.id), unit) << "a unit is in the actor list too";
        }
    }
    // A known unit takes its record whatever its kind; 0x09CA brings its level.
    Run(UnitWide(0x09CA, 104, 8, 5, 1, "", 6, 9));
    auto* unit = dynamic_cast<CSkill*>(World().GetSkill(104));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ((std::vector<int>{unit->GetKind(), unit->ownerId, unit->GetRange(), unit->GetLevel()}),
              (std::vector<int>{5, 8, -2, 4}));
}

TEST_F(SkillUnits, TheShownListKeepsEveryShownEntryAndForgetsOthersButThePlayersOwn)
{
    std::list<int>& shown = map.mode.m_shownUnitIds;
    Run(UnitWide(0x099F, 200, 7, 100, 1));
    Run(UnitWide(0x099F, 200, 7, 100, 1));
    Run(Unit1(201, kOwnId, 100));
    EXPECT_EQ(shown, (std::list<int>{200, 200, 201}));
    Run(UnitWide(0x099F, 200, 7, 100, 0));
    Run(UnitWide(0x099F, 201, kOwnId, 100, 0));
    Run(UnitWide(0x099F, 202, 7, 100, 0));
    EXPECT_EQ(shown, (std::list<int>{200, 201}));
    EXPECT_EQ(World().GetSkill(202)->isVisible, 0);
}

TEST_F(SkillUnits, GraffitiTextsAreBoundedEachPacketMakesAUnitAndTheRemovalTakesThemAll)
{
    // An 0x08C7 that ends where its text would start is ignored.
    Run(Unit3(300, 176, ""));
    EXPECT_EQ(UnitsOf(300), 0u);
    // A text longer than 80 bytes is cut; a second graffiti for the id is a second unit.
    Run(Unit3(300, 176, std::string(100, 'g')));
    Run(UnitWide(0x09CA, 300, 7, 176, 1, "second"));
    ASSERT_EQ(UnitsOf(300), 2u);
    std::vector<std::string> texts;
    for (CGameObject* unit : World().GetSkills())
        if (auto* graffiti = dynamic_cast<CGraffiSkill*>(unit))
            texts.push_back(graffiti->GetText());
    EXPECT_EQ(texts, (std::vector<std::string>{std::string(80, 'g'), "second"}));
    EXPECT_TRUE(map.mode.m_shownUnitIds.empty()) << "graffiti does not touch the shown list";

    // 0x01C9's text field has no terminator when full: it stays inside its 80 bytes.
    auto fixed = PacketWriter(0x01C9).U32(301).U32(7).U16(4).U16(5).U8(176).U8(0).U8(1).Text(std::string(80, 'h'), 80)
                     .Done();
    ASSERT_EQ(fixed.size(), 97u);
    Run(fixed);
    auto* graffiti = dynamic_cast<CGraffiSkill*>(World().GetSkill(301));
    ASSERT_NE(graffiti, nullptr);
    EXPECT_EQ(graffiti->GetText(), std::string(80, 'h'));

    Run(Removed(300));
    EXPECT_EQ(UnitsOf(300), 0u) << "no graffiti of the id stays behind";
    EXPECT_EQ(World().GetActorByAID(300), nullptr);
}

TEST_F(SkillUnits, TheLookAlikeOfThePlayerIsMadeOnceMovedAfterwardsAndRemovedAsAnActor)
{
    Run(UnitWide(0x09CA, 400, kOwnId, 294, 1, "", 3, 3));
    Run(UnitWide(0x09CA, 400, kOwnId, 294, 1, "", 5, 6));
    CGameActor* copy = World().GetActorByAID(400);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(typeid(*copy), typeid(CPc));
    EXPECT_EQ(copy->objectType, 7);
    EXPECT_EQ(std::count_if(World().GetActors().begin(), World().GetActors().end(),
                            [](CGameObject* o) { return o->aid == 400; }),
              1);
    EXPECT_EQ(World().GetSkill(400), nullptr) << "the look-alike is no skill unit";
    EXPECT_EQ(map.mode.m_lookAlikeIds, (std::vector<int>{400})) << "it follows the player's looks";
    EXPECT_NEAR(copy->GetCellPosX(), 5.0f, 0.6f);
    EXPECT_NEAR(copy->GetCellPosY(), 6.0f, 0.6f);

    Run(Removed(400));
    EXPECT_EQ(World().GetActorByAID(400), nullptr);
    EXPECT_TRUE(map.mode.m_lookAlikeIds.empty());

    // Someone else's kind 294 is a plain unit, made afresh each time.
    Run(UnitWide(0x09CA, 401, 7, 294, 1));
    Run(UnitWide(0x09CA, 401, 7, 294, 1));
    EXPECT_EQ(UnitsOf(401), 1u);
    auto* unit = dynamic_cast<CSkill*>(World().GetSkill(401));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetKind(), 294);
}

TEST_F(SkillUnits, OnlyTrapKindsHearThatTheyAreRevealed)
{
    std::vector<RecordingActor*> units;
    for (const int job : {139, 153, 154, 20852, 20856})
    {
        auto* unit = new RecordingActor(500 + static_cast<int>(units.size()), job);
        World().AddSkill(unit);
        units.push_back(unit);
    }
    for (int i = 0; i < 5; ++i)
        Run(PacketWriter(0x01AC).U32(static_cast<uint32_t>(500 + i)).Done());
    std::vector<bool> told;
    for (RecordingActor* unit : units)
        told.push_back(unit->Last(119) != nullptr);
    EXPECT_EQ(told, (std::vector<bool>{true, true, false, true, false}));
}

TEST_F(SkillUnits, TheLookAlikeWearsThePlayersHandsHeadgearAndBodyStyle)
{
    const SPlayerLook saved = g_playerLook;
    g_playerLook.weapon = 1201;
    g_playerLook.leftHand = 2101;
    g_playerLook.shield = 2102;
    g_playerLook.headgear = {5, 6, 7};
    g_playerLook.bodyStyle = 1;
    Run(UnitWide(0x09CA, 402, kOwnId, 294, 1, "", 4, 4));
    g_playerLook = saved;
    auto* copy = dynamic_cast<CPc*>(World().GetActorByAID(402));
    ASSERT_NE(copy, nullptr);
    const SCharacterLook look = copy->GetLook();
    EXPECT_EQ(look.weapon, 1201);
    EXPECT_EQ(look.shield, 2101) << "the left hand's item";
    EXPECT_EQ(copy->npcEmblemVersion, 2102) << "the shield rides in the emblem version";
    EXPECT_EQ((std::vector<int>{look.headgear[0], look.headgear[1], look.headgear[2]}), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(look.bodyStyle, 1);
}
