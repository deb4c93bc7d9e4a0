#include "actor/CDummyEffectLauncher.h"
#include "actor/CGraffiSkill.h"
#include "actor/CGroundScope.h"
#include "actor/CItem.h"
#include "actor/CMousePointer.h"
#include "actor/CSkill.h"
#include "actor/GROUND_ITEM_INFO.h"
#include "actor/ObjectHooks.h"
#include "actor/SPositionInfo.h"
#include "actor/SSkillUnitInfo.h"
#include "actor/STextInfo.h"
#include "tests/actor/ActorWorldFixture.h"
#include "tests/actor/StubVelEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace
{

// What the objects asked of the levels above them.
struct GroundObjectCalls
{
    struct Launch
    {
        int owner;
        int effectId;
        Vec3f at;
    };
    std::vector<Launch> launches;
    std::vector<std::pair<int, int>> appeared; // (unit id, kind)
    std::vector<std::pair<int, int>> removed;
    std::vector<int> caneFinished;
    std::vector<int> groundItems;
    std::set<int> ownersWithEffects;
};

class GroundObjectTest : public ActorWorldFixture
{
protected:
    void SetUp() override
    {
        ActorWorldFixture::SetUp();
        g_objectHooks = ObjectHooks{};
        g_objectHooks.launchEffect = [this](int owner, int id, const Vec3f& at) {
            calls.launches.push_back({owner, id, at});
            return true;
        };
        g_objectHooks.hasEffects = [this](int owner) { return calls.ownersWithEffects.count(owner) > 0; };
        g_objectHooks.finishCaneEffect = [this](int owner) { calls.caneFinished.push_back(owner); };
        g_objectHooks.onUnitAppear = [this](CGameActor& unit, int kind) {
            calls.appeared.emplace_back(unit.aid, kind);
        };
        g_objectHooks.onUnitRemove = [this](CGameActor& unit, int kind) {
            calls.removed.emplace_back(unit.aid, kind);
        };
        g_objectHooks.addGroundItemId = [this](int id) { calls.groundItems.push_back(id); };
    }
    void TearDown() override
    {
        world.ClearObjects();
        g_objectHooks = ObjectHooks{};
        ActorWorldFixture::TearDown();
    }

    bool Filed(const CGameObject* object) const
    {
        const auto& objects = world.GetGameObjects();
        return std::find(objects.begin(), objects.end(), object) != objects.end();
    }

    static GROUND_ITEM_INFO ItemRecord(int objectId, int x, int y, int subX, int subY)
    {
        GROUND_ITEM_INFO info;
        std::strcpy(info.idText, "512");
        info.objectId = objectId;
        info.cellX = x;
        info.cellY = y;
        info.subX = subX;
        info.subY = subY;
        info.amount = 3;
        info.identified = 1;
        return info;
    }

    CSkill* NewUnit(int id, int kind, int x, int y)
    {
        auto* unit = new CSkill;
        world.AddSkill(unit);
        SSkillUnitInfo info;
        info.unitId = id;
        info.creatorId = 900;
        info.kind = kind;
        info.x = x;
        info.y = y;
        info.radius = 2;
        info.level = 5;
        unit->SendMsg(nullptr, CSkill::MSG_UNIT_DATA, 0, 0, 0, 0, &info);
        return unit;
    }

    GroundObjectCalls calls;
};

TEST_F(GroundObjectTest, ADroppedItemFallsOntoTheGroundAtItsFineCellPosition)
{
    auto* item = new CItem;
    world.AddItem(item);
    GROUND_ITEM_INFO info = ItemRecord(7001, 5, 6, 4, 12);
    info.dropped = 1;
    item->SendMsg(nullptr, CItem::kMsgItemAppear, 0, 0, 0, 0, &info);

    // Sub-cell 4 of 16 past the cell's lower edge, 12 of 16 on the other axis.
    const Vec3f spot = CellCentre(5.0f + 4.0f / 16 - 0.5f, 6.0f + 12.0f / 16 - 0.5f);
    EXPECT_FLOAT_EQ(item->position.x, spot.x);
    EXPECT_FLOAT_EQ(item->position.z, spot.z);
    EXPECT_FLOAT_EQ(item->GetGroundY(), spot.y);
    EXPECT_FLOAT_EQ(item->position.y, spot.y - CItem::kFallHeight) << "it starts above the ground";
    EXPECT_EQ(world.GetItem(7001), item);
    EXPECT_EQ(item->GetIdText(), "512");
    EXPECT_EQ(item->GetName(), "512");
    EXPECT_EQ(item->GetAmount(), 3);
    EXPECT_TRUE(item->IsIdentified());
    EXPECT_EQ(calls.groundItems, std::vector<int>{7001});

    float last = item->position.y;
    for (uint32_t ms = 0; ms < CItem::kFallMs; ms += 50)
    {
        clock.Advance(50);
        world.ProcessGameObjects();
        EXPECT_GT(item->position.y, last) << "falling at " << ms;
        last = item->position.y;
    }
    EXPECT_FALSE(item->IsFalling());
    EXPECT_FLOAT_EQ(item->position.y, spot.y);

    // Lying there already: no fall.
    auto* lying = new CItem;
    world.AddItem(lying);
    GROUND_ITEM_INFO still = ItemRecord(7002, 2, 2, 8, 8);
    lying->SendMsg(nullptr, CItem::kMsgItemAppear, 0, 0, 0, 0, &still);
    EXPECT_FALSE(lying->IsFalling());
    EXPECT_FLOAT_EQ(lying->position.x, CellCentre(2, 2).x) << "sub-cell 8 is the centre";
    EXPECT_FLOAT_EQ(lying->position.y, CellCentre(2, 2).y);
}

TEST_F(GroundObjectTest, EachDropKindStartsItsEffectOnceOnTheItem)
{
    struct Case
    {
        int kind;
        uint8_t show;
        int effect; // 0: none
    };
    const Case cases[] = {{1, 1, 1869}, {2, 1, 1189}, {3, 1, 1190}, {4, 1, 1870}, {5, 1, 1871},
                          {0, 1, 0},    {6, 1, 0},    {1, 0, 0},    {-1, 1, 0}};
    int id = 8000;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        calls.launches.clear();
        auto* item = new CItem;
        world.AddItem(item);
        GROUND_ITEM_INFO info = ItemRecord(++id, 3, 3, 8, 8);
        info.dropEffectKind = static_cast<int16_t>(c.kind);
        info.showDropEffect = c.show;
        item->SendMsg(nullptr, CItem::kMsgItemAppear, 0, 0, 0, 0, &info);
        item->SendMsg(nullptr, CItem::kMsgItemAppear, 0, 0, 0, 0, &info); // the same record again
        if (!c.effect)
        {
            EXPECT_TRUE(calls.launches.empty());
            continue;
        }
        ASSERT_EQ(calls.launches.size(), 1u);
        EXPECT_EQ(calls.launches[0].effectId, c.effect);
        EXPECT_EQ(calls.launches[0].owner, id) << "owned by the item's id";
        EXPECT_EQ(world.GetItem(calls.launches[0].owner), item);
    }
}

TEST_F(GroundObjectTest, AnItemShowsTheEffectItsInformationNamesOnceBesideItsDropEffect)
{
    // Item 512 names effect 1187; -1 is an item without information, 0 one without effect.
    for (const int named : {1187, 0, -1})
    {
        SCOPED_TRACE(named);
        calls.launches.clear();
        std::vector<int> asked;
        g_objectHooks.itemEffectId = [&](int itemId) {
            asked.push_back(itemId);
            return named;
        };
        auto* item = new CItem;
        world.AddItem(item);
        GROUND_ITEM_INFO info = ItemRecord(8100 + named, 4, 4, 8, 8);
        info.dropEffectKind = 2;
        info.showDropEffect = 1;
        item->SendMsg(nullptr, CItem::kMsgItemAppear, 0, 0, 0, 0, &info);
        item->SendMsg(nullptr, CItem::kMsgItemAppear, 0, 0, 0, 0, &info);
        EXPECT_EQ(asked, (std::vector<int>{512, 512}));
        std::vector<int> launched;
        for (const auto& l : calls.launches)
        {
            launched.push_back(l.effectId);
            EXPECT_EQ(l.owner, 8100 + named);
            EXPECT_EQ(l.at.x, item->position.x);
            EXPECT_EQ(l.at.z, item->position.z);
        }
        const std::vector<int> expected = named > 0 ? std::vector<int>{1189, named} : std::vector<int>{1189};
        EXPECT_EQ(launched, expected);
    }

    // A refused start is tried again with the next record.
    calls.launches.clear();
    g_objectHooks.itemEffectId = [](int) { return 1188; };
    bool refuse = true;
    g_objectHooks.launchEffect = [&](int owner, int id, const Vec3f& at) {
        calls.launches.push_back({owner, id, at});
        return !refuse;
    };
    auto* item = new CItem;
    world.AddItem(item);
    GROUND_ITEM_INFO info = ItemRecord(8200, 4, 4, 8, 8);
    item->SendMsg(nullptr, CItem::kMsgItemAppear, 0, 0, 0, 0, &info);
    refuse = false;
    item->SendMsg(nullptr, CItem::kMsgItemAppear, 0, 0, 0, 0, &info);
    item->SendMsg(nullptr, CItem::kMsgItemAppear, 0, 0, 0, 0, &info);
    EXPECT_EQ(calls.launches.size(), 2u);
}

TEST_F(GroundObjectTest, AnIdTextFillingItsFieldIsReadNoFurther)
{
    auto* item = new CItem;
    world.AddItem(item);
    GROUND_ITEM_INFO info = ItemRecord(7100, 1, 1, 8, 8);
    std::memset(info.idText, '9', sizeof(info.idText));
    item->SendMsg(nullptr, CItem::kMsgItemAppear, 0, 0, 0, 0, &info);
    EXPECT_EQ(item->GetIdText(), std::string(32, '9'));
    // Another record kind is not read as an item's.
    SSkillUnitInfo wrong;
    item->SendMsg(nullptr, CItem::kMsgItemAppear, 0, 0, 0, 0, &wrong);
    EXPECT_EQ(item->aid, 7100);
}

TEST_F(GroundObjectTest, UnitsStartTheirKindsEffectsAndTellTheSkillActions)
{
    CSkill* thunder = NewUnit(601, CSkill::kKindThunderField, 4, 4);
    CSkill* flowers = NewUnit(602, CSkill::kKindFlowerRoad, 5, 5);
    CSkill* plain = NewUnit(603, 130, 6, 6);
    ASSERT_EQ(calls.launches.size(), 2u);
    EXPECT_EQ(calls.launches[0].owner, 601);
    EXPECT_EQ(calls.launches[0].effectId, 1200);
    EXPECT_EQ(calls.launches[1].owner, 602);
    EXPECT_EQ(calls.launches[1].effectId, 1804);
    EXPECT_FLOAT_EQ(calls.launches[1].at.x, CellCentre(5, 5).x) << "at the unit's place";
    EXPECT_EQ(thunder->GetKind(), 265);
    EXPECT_EQ(flowers->ownerId, 900);
    EXPECT_EQ(plain->GetRange(), 2);
    EXPECT_EQ(plain->GetLevel(), 5);
    EXPECT_EQ(world.GetSkill(603), plain);

    // An update moves the unit and tells the skill actions again, without a second effect.
    SSkillUnitInfo update;
    update.unitId = 601;
    update.kind = CSkill::kKindThunderField;
    update.x = 8;
    update.y = 9;
    update.shown = 0;
    thunder->SendMsg(nullptr, CSkill::MSG_UNIT_DATA, 0, 0, 0, 0, &update);
    EXPECT_EQ(calls.launches.size(), 2u);
    EXPECT_EQ(thunder->GetCellX(), 8);
    EXPECT_EQ(thunder->isVisible, 0);
    thunder->SendMsg(nullptr, CSkill::MSG_TRAP_REVEALED);
    EXPECT_EQ(thunder->isVisible, 1);
    thunder->SendMsg(nullptr, CSkill::MSG_LOOK_VALUE, 3);
    EXPECT_EQ(thunder->GetLookValue(), 3);
    const std::vector<std::pair<int, int>> appeared = {{601, 265}, {602, 273}, {603, 130}, {601, 265}};
    EXPECT_EQ(calls.appeared, appeared);
}

TEST_F(GroundObjectTest, AUnitLeavingTellsTheSkillActionsOrFinishesTheCaneEffect)
{
    NewUnit(610, 130, 4, 4);
    NewUnit(611, CSkill::kKindEvilEye, 5, 5);
    CSkill* told = NewUnit(612, 140, 6, 6);

    EXPECT_TRUE(world.DeleteSkill(610));
    EXPECT_TRUE(world.DeleteSkill(611));
    told->SendMsg(nullptr, CSkill::MSG_REMOVE);
    told->SendMsg(nullptr, CSkill::MSG_REMOVE);
    world.ProcessGameObjects();
    EXPECT_EQ(calls.caneFinished, std::vector<int>{611});
    const std::vector<std::pair<int, int>> removed = {{610, 130}, {612, 140}};
    EXPECT_EQ(calls.removed, removed) << "once per unit, never for the cane's kind";
}

TEST_F(GroundObjectTest, AUnitLingersWhileItsEffectsRun)
{
    CSkill* unit = NewUnit(620, 130, 4, 4);
    calls.ownersWithEffects.insert(620);
    EXPECT_FALSE(world.DeleteSkill(620)) << "kept while its effects run";
    EXPECT_EQ(world.GetSkill(620), nullptr);
    world.ProcessGameObjects();
    EXPECT_TRUE(Filed(unit));
    EXPECT_EQ(calls.removed.size(), 1u);
    calls.ownersWithEffects.clear();
    world.ProcessGameObjects();
    EXPECT_FALSE(Filed(unit));
    EXPECT_EQ(calls.removed.size(), 1u);
}

TEST_F(GroundObjectTest, AGraffitiTakesItsIdTextAndPlace)
{
    auto* graffiti = new CGraffiSkill;
    graffiti->SendMsg(nullptr, CGraffiSkill::MSG_GRAFFITI_ID, 650);
    world.AddSkill(graffiti);
    STextInfo text;
    text.text = std::string("hello there") + '\0' + "hidden";
    graffiti->SendMsg(nullptr, CGraffiSkill::MSG_GRAFFITI_TEXT, 0, 7, 8, 0, &text);
    EXPECT_EQ(graffiti->GetText(), "hello there");
    EXPECT_EQ(graffiti->GetCellX(), 7);
    EXPECT_EQ(graffiti->GetCellY(), 8);
    EXPECT_EQ(world.GetSkill(650), graffiti);
    EXPECT_TRUE(world.DeleteSkill(650));
    EXPECT_TRUE(calls.removed.empty()) << "a graffiti is no skill action's unit";
}

TEST_F(GroundObjectTest, AGroundScopeEndsAtItsEndTime)
{
    g_objectHooks.groundScopeSize = [](int skill) { return skill == 5410 ? 3 : skill == 5457 ? -2 : 4; };
    auto* scope = new CGroundScope;
    world.AddGameObject(scope);
    scope->SendMsg(nullptr, CGroundScope::MSG_OWNER, 77);
    scope->SendMsg(nullptr, CGroundScope::MSG_CELL, 9, 10);
    scope->SendMsg(nullptr, CGroundScope::MSG_END_TIME, clock.Now() + 500);
    scope->SendMsg(nullptr, CGroundScope::MSG_SKILL, 5410);
    EXPECT_EQ(scope->GetOwnerId(), 77);
    EXPECT_EQ(scope->GetSize(), 3);
    EXPECT_FLOAT_EQ(scope->position.x, CellCentre(9, 10).x);
    EXPECT_EQ(CGroundScope::SizeOfSkill(5457), CGroundScope::kNoSize);
    EXPECT_EQ(CGroundScope::SizeOfSkill(1), CGroundScope::kNoSize) << "4 is no scope size";

    clock.Advance(499);
    world.ProcessGameObjects();
    EXPECT_TRUE(Filed(scope));
    clock.Advance(1);
    world.ProcessGameObjects();
    EXPECT_FALSE(Filed(scope));

    // One whose end time never comes still goes.
    auto* endless = new CGroundScope;
    world.AddGameObject(endless);
    clock.Advance(CGroundScope::kMaxLifeMs);
    world.ProcessGameObjects();
    EXPECT_FALSE(Filed(endless));
}

TEST_F(GroundObjectTest, ADummyLauncherGoesWhenItsEffectEndsOrItsLifetimeRunsOut)
{
    g_actorHooks.currentWorld = [this] { return &world; };
    g_actorHooks.makeVelEffect = [] { return StubVelEffect::Make(); };
    SPositionInfo place;
    place.position = Vec3f{10, -3, 20};

    auto* footprint = new CDummyEffectLauncher;
    world.AddGameObject(footprint);
    footprint->SendMsg(nullptr, CDummyEffectLauncher::kMsgStart, 326, 333, 225, 0, &place);
    EXPECT_EQ(CountEffects(*footprint, 326), 1);
    EXPECT_EQ(footprint->position.x, 10.0f);
    EXPECT_EQ(footprint->angle, 225.0f);
    clock.Advance(333 * CDummyEffectLauncher::kFrameMs - 1);
    world.ProcessGameObjects();
    EXPECT_TRUE(Filed(footprint));
    clock.Advance(1);
    world.ProcessGameObjects();
    EXPECT_FALSE(Filed(footprint));

    auto* ended = new CDummyEffectLauncher;
    world.AddGameObject(ended);
    ended->SendMsg(nullptr, CDummyEffectLauncher::kMsgStart, 537, 100, 0, 0, &place);
    ASSERT_EQ(ended->GetEffects().size(), 1u);
    CRenderObject& effect = ended->GetEffects()[0]->Object();
    ended->SendMsg(&effect, CAbleToMakeEffect::MSG_EFFECT_ENDED);
    world.ProcessGameObjects();
    EXPECT_FALSE(Filed(ended)) << "its effect ended first";

    // No lifetime given: still a bounded one; no launcher at all: nothing to wait for.
    auto* unbounded = new CDummyEffectLauncher;
    world.AddGameObject(unbounded);
    unbounded->SendMsg(nullptr, CDummyEffectLauncher::kMsgStart, 537, 0, 0, 0, &place);
    EXPECT_EQ(unbounded->GetLifeFrames(), CDummyEffectLauncher::kDefaultLifeFrames);
    clock.Advance(CDummyEffectLauncher::kDefaultLifeFrames * CDummyEffectLauncher::kFrameMs);
    world.ProcessGameObjects();
    EXPECT_FALSE(Filed(unbounded));

    // A map's own effect place has no time limit: it stays while its effect lives.
    auto* mapPlace = new CDummyEffectLauncher;
    world.AddGameObject(mapPlace);
    mapPlace->SendMsg(nullptr, CDummyEffectLauncher::kMsgStart, 537, CDummyEffectLauncher::kMapLifeFrames, 0, 0,
                      &place);
    clock.Advance(CDummyEffectLauncher::kDefaultLifeFrames * 200 * CDummyEffectLauncher::kFrameMs);
    world.ProcessGameObjects();
    EXPECT_TRUE(Filed(mapPlace));

    g_actorHooks.makeVelEffect = nullptr;
    auto* bare = new CDummyEffectLauncher;
    world.AddGameObject(bare);
    bare->SendMsg(nullptr, CDummyEffectLauncher::kMsgStart, 537, 100, 0, 0, &place);
    world.ProcessGameObjects();
    EXPECT_FALSE(Filed(bare));
}

TEST_F(GroundObjectTest, TheMousePointerMarksFollowsAndHides)
{
    auto* pointer = new CMousePointer;
    world.AddGameObject(pointer);
    EXPECT_EQ(pointer->isVisible, 0);

    struct Case
    {
        int64_t flag;
        uint32_t colour;
    };
    for (const Case c : {Case{1, CMousePointer::kFlagColour}, Case{0, CMousePointer::kPlainColour},
                         Case{5, CMousePointer::kFlagColour}})
    {
        SPositionInfo point;
        point.position = CellCentre(3, 4);
        point.position.y = 999.0f; // the height comes from the ground
        pointer->SendMsg(nullptr, CMousePointer::MSG_PLACE, 0, c.flag, 0, 0, &point);
        EXPECT_EQ(pointer->GetArgb(), c.colour) << c.flag;
        EXPECT_EQ(pointer->isVisible, 1);
        EXPECT_FLOAT_EQ(pointer->position.y, CellCentre(3, 4).y);
    }

    CGameActor* target = Spawn(700, 1002, 8, 8);
    pointer->SendMsg(nullptr, CMousePointer::MSG_FOLLOW, 700);
    EXPECT_EQ(pointer->GetFollowedId(), 700);
    target->PlaceAtCell(9, 9);
    world.ProcessGameObjects();
    EXPECT_EQ(pointer->position.x, target->position.x);
    EXPECT_EQ(pointer->isVisible, 1);

    world.DeleteActor(700);
    world.ProcessGameObjects();
    EXPECT_EQ(pointer->isVisible, 0) << "the object it followed went";
    EXPECT_TRUE(Filed(pointer));

    pointer->SendMsg(nullptr, CMousePointer::MSG_FOLLOW, 0);
    EXPECT_EQ(pointer->isVisible, 0);
}

} // namespace
