#pragma once

#include "actor/CGameActor.h"

#include <cstdint>

struct SSkillUnitInfo;

// A skill unit on the ground: a trap, a magic circle, a wall piece. Its kind is its job.
// Message 45 places or updates it and tells the skill actions; some kinds start their
// effect when they first appear. When it leaves, the skill actions hear of it; a unit
// whose own effects still run lingers in the world until they are done.
class CSkill : public CGameActor
{
public:
    enum UnitMessage
    {
        MSG_UNIT_DATA = 45,     // SSkillUnitInfo
        MSG_LOOK_VALUE = 47,    // (value)
        MSG_REMOVE = 53,        // ()
        MSG_TRAP_REVEALED = 119 // ()
    };
    // Kinds with effects of their own.
    static constexpr int kKindThunderField = 265; // starts effect 1200
    static constexpr int kKindFlowerRoad = 273;   // starts effect 1804
    static constexpr int kKindEvilEye = 285;      // finishes its effect 2307 as it leaves

    CSkill() = default;
    ~CSkill() override;

    bool OnProcess() override;
    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override;
    // While its own effects (launched here or in the effect manager) still run.
    bool MustLinger() const override;
    // Picked as a skill unit by its kind. A unit whose look is all effect draws no
    // sprite: it is picked in a small box around the point it stands at.
    bool GetPickEntry(CActorPickNode::lcPick& out) const override;
    // Half the side of that box, in sprite pixels at the unit's depth.
    static constexpr float kBareUnitPickHalf = 12.0f;

    int GetKind() const { return GetJob(); }
    int GetRange() const { return m_range; }
    int GetLevel() const { return m_level; }
    int GetLookValue() const { return m_lookValue; }
    bool IsRevealed() const { return m_revealed; }
    bool HasLeft() const { return m_left; }

private:
    void OnUnitData(const SSkillUnitInfo& info);
    // Once: the kind's leaving effect and the skill actions' removal.
    void Leave();

    int32_t m_range = 0;
    int32_t m_level = 0;
    int32_t m_lookValue = 0;
    bool m_revealed = false;
    bool m_appeared = false;
    bool m_left = false;
};
