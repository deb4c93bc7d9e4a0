// What the world's drawn objects file in the actor pick tree: each kind of object the
// player can click gives the box it drew this frame, with its kind and job or unit id;
// what was not drawn in the frame, or draws nothing to click, gives none.
#include "actor/CGameActor.h"
#include "actor/CItem.h"
#include "actor/CMsgEffect.h"
#include "actor/CSkill.h"
#include "foundation/math/Matrix.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/actor/ActorTestFiles.h"
#include "tests/actor/ActorWorldFixture.h"
#include "world/CActorPickNode.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

class ActorPickTest : public ActorWorldFixture
{
protected:
    void SetUp() override
    {
        ActorWorldFixture::SetUp();
        ASSERT_EQ(rig.result, S_OK);
        sprite = files.Write("pick", std::vector<int>(8, 1));
        // The camera 200 units in front of the origin, looking along +z.
        view.MakeTranslate(0.0f, 0.0f, 200.0f);
        picks.SetArea(0, 0, 0, 320, 240);
    }
    void TearDown() override
    {
        // The objects go once the drawn frame is done with them, before their sprites.
        world.ClearObjects();
        world.OnFrameFlushed();
        ActorWorldFixture::TearDown();
    }

    template <typename Object> Object* Place(Object* object, int id, float x, float y, float z, bool withSprite)
    {
        object->aid = id;
        object->position = Vec3f{x, y, z};
        if (withSprite)
        {
            object->SetSpr((sprite + ".spr").c_str());
            object->SetAct((sprite + ".act").c_str());
        }
        return object;
    }
    CGameActor* NewActor(int id, int job, float x, float z, uint8_t objectType = 0)
    {
        auto* actor = Place(new CGameActor, id, x, 0.0f, z, true);
        actor->SetJob(job);
        actor->objectType = objectType;
        world.AddActor(actor);
        return actor;
    }

    // One drawing pass; the boxes filed, by object id.
    std::map<int, CActorPickNode::lcPick> Draw()
    {
        picks.Clear();
        world.RenderGameObjects(view, &picks);
        std::map<int, CActorPickNode::lcPick> out;
        for (const CActorPickNode::lcPick& pick : picks.GetPicks())
            out[pick.objectId] = pick;
        return out;
    }

    RenderRig rig{2, 320, 240};
    ActorTestFiles files;
    std::string sprite;
    Matrix view;
    CActorPickNode picks;
};

} // namespace

TEST_F(ActorPickTest, EachClickableKindFilesTheBoxItDrewWithItsKindAndId)
{
    CGameActor* monster = NewActor(11, 1002, -10.0f, 0.0f);
    NewActor(12, 6003, 10.0f, 0.0f, CGameActor::kObjectTypeHomunculus);
    auto* item = Place(new CItem, 13, 0.0f, 5.0f, 0.0f, true);
    world.AddItem(item);
    // A unit that is all effect: nothing of its own is drawn.
    auto* unit = Place(new CSkill, 14, 0.0f, -8.0f, 0.0f, false);
    unit->SetJob(141);
    world.AddSkill(unit);

    const auto drawn = Draw();
    ASSERT_EQ(drawn.size(), 4u);
    const struct
    {
        int id, kind, jobOrUnit;
    } expected[] = {{11, CActorPickNode::kActor, 1002},
                    {12, CActorPickNode::kOwnedObject, 6003},
                    {13, CActorPickNode::kGroundItem, 0},
                    {14, CActorPickNode::kSkillUnit, 141}};
    for (const auto& e : expected)
    {
        SCOPED_TRACE(e.id);
        ASSERT_EQ(drawn.count(e.id), 1u);
        const CActorPickNode::lcPick& pick = drawn.at(e.id);
        EXPECT_EQ(pick.kind, e.kind);
        EXPECT_EQ(pick.jobOrUnit, e.jobOrUnit);
        EXPECT_GT(pick.rhw, 0.0f);
        EXPECT_GT(pick.right, pick.left);
        EXPECT_GT(pick.bottom, pick.top);
    }
    // A sprite's box is the rectangle its quads covered; it holds the drawn point.
    const CActorPickNode::lcPick& m = drawn.at(11);
    EXPECT_FLOAT_EQ(m.left, monster->bounds.minX);
    EXPECT_FLOAT_EQ(m.top, monster->bounds.minY);
    EXPECT_FLOAT_EQ(m.right, monster->bounds.maxX);
    EXPECT_FLOAT_EQ(m.bottom, monster->bounds.maxY);
    EXPECT_TRUE(m.Contains(monster->screenX, monster->screenY));
    EXPECT_LT(m.right, 160.0f) << "left of the middle, where it stands";
    // The bare unit's box stands around its point, sized by its depth.
    const CActorPickNode::lcPick& u = drawn.at(14);
    EXPECT_FLOAT_EQ((u.left + u.right) / 2, unit->screenX);
    EXPECT_FLOAT_EQ((u.top + u.bottom) / 2, unit->screenY);
    EXPECT_FLOAT_EQ(u.right - u.left, 2 * CSkill::kBareUnitPickHalf * unit->zoom);

    // What the game mode's pick finds at each drawn point.
    for (const auto& e : expected)
    {
        const CActorPickNode::lcPick& box = drawn.at(e.id);
        CActorPickNode::lcPick found;
        ASSERT_TRUE(picks.Pick((box.left + box.right) / 2, (box.top + box.bottom) / 2, found));
        EXPECT_EQ(found.objectId, e.id);
    }
}

TEST_F(ActorPickTest, WhatWasNotDrawnThisFrameOrDrawsNothingToClickFilesNoBox)
{
    CGameActor* shown = NewActor(21, 1002, -10.0f, 0.0f);
    CGameActor* hiddenLater = NewActor(22, 1002, 10.0f, 0.0f);
    NewActor(23, 1002, 0.0f, -400.0f); // behind the camera
    CGameActor* bare = NewActor(24, 1002, 0.0f, 0.0f);
    bare->SetSpr("");
    bare->SetAct("");
    // An effect drawn over the actors is no target.
    world.AddGameObject(Place(new CMsgEffect, 25, 0.0f, 3.0f, 0.0f, true));

    auto drawn = Draw();
    EXPECT_EQ(drawn.count(21), 1u);
    EXPECT_EQ(drawn.count(22), 1u);
    EXPECT_EQ(drawn.count(23), 0u);
    EXPECT_EQ(drawn.count(24), 0u);
    EXPECT_EQ(drawn.count(25), 0u);

    // Hidden in the next frame: its box of the last frame is not clicked.
    hiddenLater->isVisible = 0;
    drawn = Draw();
    EXPECT_EQ(drawn.count(21), 1u);
    EXPECT_EQ(drawn.count(22), 0u);
    CActorPickNode::lcPick stale;
    stale.objectId = 22;
    EXPECT_FALSE(hiddenLater->GetPickEntry(stale));
    EXPECT_TRUE(shown->GetPickEntry(stale));
}
