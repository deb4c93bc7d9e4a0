#pragma once

#include "actor/CAbleToMakeEffect.h"

#include <cstdint>

// The mark of the cells a ground skill is cast on, shown while the cast lasts. Its
// creator sends it its owner (22), its cell (14), its end time (115) and its skill (117);
// it ends at its end time.
class CGroundScope : public CAbleToMakeEffect
{
public:
    enum ScopeMessage
    {
        MSG_CELL = 14,     // (cell x, cell y)
        MSG_OWNER = 22,    // (owner actor id)
        MSG_END_TIME = 115, // (system milliseconds)
        MSG_SKILL = 117,    // (skill id)
    };
    // The size a skill's scope has when nothing gives one.
    static constexpr int kNoSize = -2;
    // A scope whose end time never comes still ends this long after it was made.
    static constexpr uint32_t kMaxLifeMs = 60000;

    CGroundScope();

    bool OnProcess() override;
    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override;

    int GetOwnerId() const { return m_ownerId; }
    int GetCellX() const { return m_cellX; }
    int GetCellY() const { return m_cellY; }
    uint32_t GetEndTime() const { return m_endTime; }
    int GetSkillId() const { return m_skillId; }
    // The side of the marked square in cells (3, 5, 7, 9) or kNoSize.
    int GetSize() const { return m_size; }
    // The size of a skill's scope: the skill actions' answer.
    static int SizeOfSkill(int skillId);

private:
    int32_t m_ownerId = 0;
    int32_t m_cellX = 0;
    int32_t m_cellY = 0;
    uint32_t m_endTime = 0;
    uint32_t m_made = 0;
    bool m_hasEndTime = false;
    int32_t m_skillId = 0;
    int32_t m_size = kNoSize;
};
