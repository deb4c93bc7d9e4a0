// The pick under the pointer: the player's own figure, drawn in front, does not hide the
// actor standing behind it, and is still taken where nothing else stands.
#include "world/CActorPickNode.h"

#include <gtest/gtest.h>

namespace
{

CActorPickNode::lcPick PickBox(int32_t id, float left, float top, float right, float bottom, float rhw)
{
    CActorPickNode::lcPick pick;
    pick.objectId = id;
    pick.left = left;
    pick.top = top;
    pick.right = right;
    pick.bottom = bottom;
    pick.rhw = rhw;
    pick.kind = CActorPickNode::kActor;
    return pick;
}

TEST(ActorPickNode, ThePlayersOwnFigureGivesWayToWhatStandsBehindIt)
{
    constexpr int32_t kPlayer = 7, kNpc = 8, kItem = 9, kDrop = 10;
    CActorPickNode node;
    // The NPC behind the player (smaller rhw), their boxes overlapping; an item nearer
    // than both at the right.
    node.Add(PickBox(kNpc, 100, 50, 140, 120, 0.2f));
    node.Add(PickBox(kPlayer, 110, 80, 150, 150, 0.4f));
    node.Add(PickBox(kItem, 145, 140, 170, 160, 0.5f));
    // A drop lying on the player's cell, drawn behind the figure's lower part.
    CActorPickNode::lcPick drop = PickBox(kDrop, 105, 135, 140, 150, 0.35f);
    drop.kind = CActorPickNode::kGroundItem;
    node.Add(drop);
    const struct
    {
        float x, y;
        int32_t behindId;
        int32_t picked; // 0: nothing
    } cases[] = {
        {120, 100, kPlayer, kNpc},   // the overlap: the NPC
        {120, 100, 0, kPlayer},      // without the player named, the nearer box
        {145, 130, kPlayer, kPlayer}, // the player alone
        {148, 145, kPlayer, kItem},  // an item nearer than the player
        {120, 145, kPlayer, kDrop},  // the drop under the player's figure
        {106, 140, kPlayer, kDrop},  // the drop beside it
        {120, 145, 0, kPlayer},      // the figure, nearer, when not named
        {105, 60, kPlayer, kNpc},    // the NPC alone
        {10, 10, kPlayer, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " behind " + std::to_string(c.behindId));
        CActorPickNode::lcPick out;
        ASSERT_EQ(node.Pick(c.x, c.y, out, c.behindId), c.picked != 0);
        if (c.picked != 0)
        {
            EXPECT_EQ(out.objectId, c.picked);
        }
    }
}

} // namespace
