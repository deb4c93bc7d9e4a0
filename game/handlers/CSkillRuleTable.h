#pragma once

#include "foundation/math/Vec3f.h"
#include "game/handlers/SkillRuleRows.h"

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class CEffect;
class CGameActor;
class CGameMode;
class CSkillEffectHost;
class CVelEffect;

// Effects of skills chosen by skill id from rows of data. Each row is read once, when the
// table is built, into steps that run in the order written. The notation of the steps:
//
//   [S] [T]          the row ends here when the user (S) or the target (T) is missing
//   X:n  X:n/m       launcher effect n of actor X (m instead while effects are simplified);
//                    >Y aims it at Y's position, >#Y at Y by id, >G at the ground point,
//                    >(x,y,z) at a point; a step naming a missing actor is skipped
//   -X:n  ~X:n       removes effect n from X once, or as long as X carries it
//   eX:n  e:n        effect-manager effect owned by X or by nobody; @Y at Y's position
//                    ((at Y) after the step says the same), ^h raised by h, >Y aimed at Y,
//                    +d started d ms late (+v: the user's motion delay), *s scaled by s,
//                    #L / #l with the clamped or the raw level as its colour value, /m
//                    effect m while simplified, %t playing for the cast time (%t+n, %t-n
//                    longer or shorter), &t lasting the cast time as its frame count
//   "file"           a sound at (0, 0, 0); @A-B at A's position less B's, @(x,y,z) there
//   shake  state:X:k  msg:X:n[:a]  act:X:a,b,c,d,e,f,g,h  value:X:v  number:X:L|l:colour
//   start:n:L|v      the game mode's effect n from the user to the target
//   spawn:n:frames   an effect launcher at the ground point
//   cue:frame "file" a sound cue on the effect-manager effect made last
//   ?cond UNIT [else UNIT]   a step or a { } group that runs only under the condition
//   $name[:a:b...]   one of the computed procedures below
//
// Actors are S the user, T the target, P the player, U the skill unit the target id names
// and O the object id the target id names (as an owner only).
class CSkillRuleTable
{
public:
    // What a row sees of the skill report.
    struct Context
    {
        int skillId = 0;
        int level = 0;        // as the packet gave it
        int clampedLevel = 0; // 1..10, or the level itself for skill 9
        int sourceId = 0;
        int targetId = 0;
        CGameActor* source = nullptr;
        CGameActor* target = nullptr;
        CGameActor* player = nullptr;
        CGameActor* unit = nullptr; // the skill unit the target id names, if any
        bool sourceIsPlayer = false;
        // The cell a ground skill was used on and the ground point of its centre.
        int cellX = 0, cellY = 0;
        Vec3f ground;
        // A cast's time in ms.
        int castTime = 0;
    };

    explicit CSkillRuleTable(std::span<const SkillRuleRow> rows);

    // The tables of the game: successful skill-effect reports, skills used on an object
    // (user and target, target only) and skills used on a cell (by others, by monsters).
    static const CSkillRuleTable& Success();
    static const CSkillRuleTable& UseBoth();
    static const CSkillRuleTable& UseTarget();
    static const CSkillRuleTable& Ground();
    static const CSkillRuleTable& GroundMonster();
    // The effects around a caster when a cast starts, and those on the cast's target.
    static const CSkillRuleTable& Cast();
    static const CSkillRuleTable& CastTarget();

    bool Has(int skillId) const { return m_rowOfId.count(skillId) != 0; }
    // Runs the skill's row; false when the skill has none.
    bool Run(int skillId, const Context& context, CGameMode& mode, CSkillEffectHost& host) const;

    // Rows that could not be read or named an id twice, as "ids: token".
    const std::vector<std::string>& Faults() const { return m_faults; }

    // The clamped level of a report: 1..10, except that skill 9 keeps a level above 10.
    static int ClampLevel(int skillId, int level);

private:
    enum class Op : uint8_t
    {
        REQUIRE,
        LAUNCH,
        REMOVE,
        REMOVE_ALL,
        MANAGED,
        SOUND,
        SHAKE,
        STATE,
        MSG,
        ACT,
        VALUE,
        NUMBER,
        START,
        SPAWN,
        CUE,
        COND,
        ELSE,
        PROC,
    };
    struct Step
    {
        Op op = Op::REQUIRE;
        char who = 0;    // S, T, P, U, O; 0 for none
        int id = 0;      // effect id, state, message, frame, ...
        int altId = -1;  // the id while simplified
        char at = 0;     // place: S, T, P, U, G, or 'p' for the point below
        char aim = 0;    // aimed at (launcher) or target (managed): S, T, G, 'p'
        bool aimById = false;
        Vec3f point;
        float raise = 0.0f;
        int delay = 0;
        bool delayByMotion = false;
        bool playsForCast = false; // play time = cast time + playExtra
        int playExtra = 0;
        bool lastsForCast = false; // frame duration = cast time
        float scale = 0.0f; // 0: not scaled
        char colour = 0;    // 'L' clamped level, 'l' level
        char relA = 0, relB = 0; // sound at relA - relB
        int skip = 0;       // COND / ELSE: the steps of the unit that follows
        std::string cond;   // COND: the condition; PROC: the name
        std::string text;   // sound and cue file (code-page text)
        std::vector<int> args;
    };
    struct Runner;

    bool ParseRow(const SkillRuleRow& row, std::vector<Step>& out, std::string& badToken) const;
    static bool ParseStep(const std::string& token, Step& step);

    std::vector<std::vector<Step>> m_rows;
    std::unordered_map<int, size_t> m_rowOfId;
    std::vector<std::string> m_faults;
};
