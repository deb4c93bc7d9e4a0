#include "game/services/MsgEffectKinds.h"

#include <iterator>

namespace MsgEffectKinds
{

// 71 kinds: 0..70 without 15, 65 and 66, which share the last row with every kind not
// listed.
const MsgEffectKind kRows[] = {
    {0, "이팩트\\mvp.spr", "이팩트\\mvp.act", 2, 0, 0},
    {1, "이팩트\\손수레.spr", "이팩트\\손수레.act", 3, 0, 0},
    {2, "이팩트\\emotion.spr", "이팩트\\emotion.act", 4, 8, 0},
    {3, "이팩트\\얼음땡.spr", "이팩트\\얼음땡.act", 5, 0, 0},
    {4, "이팩트\\얼음땡.spr", "이팩트\\얼음땡.act", 6, 1, 0},
    {5, "이팩트\\smoke.spr", "이팩트\\smoke.act", 6, 0, 0},
    {6, "이팩트\\Status-curse.spr", "이팩트\\Status-curse.act", 7, 0, 0},
    {7, "이팩트\\Status-sleep.spr", "이팩트\\Status-sleep.act", 8, 0, 0},
    {8, "이팩트\\Status-stun.spr", "이팩트\\Status-stun.act", 9, 0, 0},
    {9, "이팩트\\emotion.spr", "이팩트\\emotion.act", 10, 10, 0},
    {10, "%s.spr", "%s.act", 11, 1, 2},
    {11, "%s.spr", "%s.act", 12, 2, 2},
    {12, "%s.spr", "%s.act", 15, 2, 2},
    {13, "%s.spr", "%s.act", 17, 3, 2},
    {14, "이팩트\\매.spr", "이팩트\\매.act", 18, 0, 0},
    {16, "이팩트\\손수레1.spr", "이팩트\\손수레1.act", 3, 0, 0},
    {17, "이팩트\\손수레2.spr", "이팩트\\손수레2.act", 3, 0, 0},
    {18, "이팩트\\손수레3.spr", "이팩트\\손수레3.act", 3, 0, 0},
    {19, "이팩트\\손수레4.spr", "이팩트\\손수레4.act", 3, 0, 0},
    {20, "%s.spr", "%s.act", 24, 1, 2},
    {21, "이팩트\\슈노손수레.spr", "이팩트\\슈노손수레.act", 3, 0, 0},
    {22, "%s.spr", "%s.act", 25, 2, 3},
    {23, "이팩트\\매2.spr", "이팩트\\매2.act", 18, 0, 0},
    {24, "이팩트\\매.spr", "이팩트\\베이비매.act", 18, 0, 0},
    {25, "이팩트\\손수레.spr", "이팩트\\베이비손수레.act", 3, 0, 0},
    {26, "이팩트\\손수레1.spr", "이팩트\\베이비손수레1.act", 3, 0, 0},
    {27, "이팩트\\손수레2.spr", "이팩트\\베이비손수레2.act", 3, 0, 0},
    {28, "이팩트\\손수레3.spr", "이팩트\\베이비손수레3.act", 3, 0, 0},
    {29, "이팩트\\손수레4.spr", "이팩트\\베이비손수레4.act", 3, 0, 0},
    {30, "이팩트\\슈노손수레.spr", "이팩트\\베이비슈노손수레.act", 3, 0, 0},
    {31, "cursors.spr", "cursors.act", 26, 10, 0},
    {32, "몬스터\\demon_pungus.spr", "몬스터\\demon_pungus.act", 18, 0, 0},
    {33, "몬스터\\explosion.spr", "몬스터\\explosion.act", 18, 0, 0},
    {34, "몬스터\\lude.spr", "몬스터\\lude.act", 18, 0, 0},
    {35, "몬스터\\워그.spr", "몬스터\\워그.act", 27, 0, 0},
    {36, "이팩트\\emotion.spr", "이팩트\\emotion.act", 28, 80, 0},
    {37, "이팩트\\emotion.spr", "이팩트\\emotion.act", 28, 81, 0},
    {38, "이팩트\\emotion.spr", "이팩트\\emotion.act", 29, 82, 0},
    {39, "이팩트\\emotion.spr", "이팩트\\emotion.act", 29, 83, 0},
    {40, "이팩트\\emotion.spr", "이팩트\\emotion.act", 30, 84, 0},
    {41, "이팩트\\emotion.spr", "이팩트\\emotion.act", 30, 85, 0},
    {42, "몬스터\\워그.spr", "몬스터\\베이비워그.act", 31, 0, 0},
    {43, "이팩트\\shield.spr", "이팩트\\shield.act", 32, 0, 0},
    {44, "이팩트\\costumebody.spr", "이팩트\\costumebody.act", 33, 0, 0},
    {45, "이팩트\\손수레5.spr", "이팩트\\손수레5.act", 3, 0, 0},
    {46, "이팩트\\손수레5베이비.spr", "이팩트\\손수레5베이비.act", 3, 0, 0},
    {47, "이팩트\\손수레6.spr", "이팩트\\손수레6.act", 3, 0, 0},
    {48, "이팩트\\손수레6베이비.spr", "이팩트\\손수레6베이비.act", 3, 0, 0},
    {49, "이팩트\\손수레7.spr", "이팩트\\손수레7.act", 3, 0, 0},
    {50, "이팩트\\손수레7베이비.spr", "이팩트\\손수레7베이비.act", 3, 0, 0},
    {51, "이팩트\\손수레8.spr", "이팩트\\손수레8.act", 3, 0, 0},
    {52, "이팩트\\손수레8베이비.spr", "이팩트\\손수레8베이비.act", 3, 0, 0},
    {53, "이팩트\\OWL.spr", "이팩트\\OWL.act", 18, 0, 0},
    {54, "이팩트\\선물상자카트.spr", "이팩트\\선물상자카트.act", 3, 0, 0},
    {55, "이팩트\\선물상자카트_미니.spr", "이팩트\\선물상자카트_미니.act", 3, 0, 0},
    {56, "이팩트\\포링싣은카트.spr", "이팩트\\포링싣은카트.act", 3, 0, 0},
    {57, "이팩트\\포링싣은카트_미니.spr", "이팩트\\포링싣은카트_미니.act", 3, 0, 0},
    {58, "이팩트\\포링카트.spr", "이팩트\\포링카트.act", 3, 0, 0},
    {59, "이팩트\\포링카트_미니.spr", "이팩트\\포링카트_미니.act", 3, 0, 0},
    {60, "이팩트\\emotion.spr", "이팩트\\emotion.act", 34, 93, 0},
    {61, "이팩트\\emotion.spr", "이팩트\\emotion.act", 35, 94, 0},
    {62, "이팩트\\emotion.spr", "이팩트\\emotion.act", 30, 95, 0},
    {63, "이팩트\\emotion.spr", "이팩트\\emotion.act", 29, 96, 0},
    {64, "이팩트\\emotion.spr", "이팩트\\emotion.act", 36, 97, 0},
    {67, "이팩트\\emotion.spr", "이팩트\\emotion.act", 37, 5, 0},
    {68, "이팩트\\emotion.spr", "이팩트\\emotion.act", 38, 28, 0},
    {69, "이팩트\\WINDHAWK_HAWK.spr", "이팩트\\WINDHAWK_HAWK.act", 18, 0, 0},
    {70, "이팩트\\WINDHAWK_WOLF.spr", "이팩트\\WINDHAWK_WOLF.act", 27, 0, 0},
    {-1, "이팩트\\msg.spr", "이팩트\\msg.act", 0, 0, 0},
};

} // namespace MsgEffectKinds

const MsgEffectKind& FindMsgEffectKind(int kind)
{
    for (const MsgEffectKind& row : MsgEffectKinds::kRows)
        if (row.kind == kind)
            return row;
    return MsgEffectKinds::kRows[std::size(MsgEffectKinds::kRows) - 1];
}
