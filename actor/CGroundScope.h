#pragma once

#include "actor/CAbleToMakeEffect.h"

#include <cstdint>

// The mark of the cells a ground skill is cast on, shown while the cast lasts. Its
// creator sends it its owner (22), its cell (14), its end time (115) and its skill (117),
// then files it in the world; it ends at its end time. It draws the square of ground
// cells its skill covers (the skill's scope size), or its one cell when the skill gives
// no size.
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
    // The translucent colour its cells are drawn in.
    static constexpr uint32_t kScopeColour = 0x6050A0FFu;

    CGroundScope();

    bool OnProcess() override;
    void Render(const Matrix& view) override;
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
    // Puts the scope on its cell's centre once it has a cell and a world: the creator
    // gives the cell before it files the scope.
    void Place();

    int32_t m_ownerId = 0;
    int32_t m_cellX = 0;
    int32_t m_cellY = 0;
    bool m_hasCell = false;
    bool m_placed = false;
    uint32_t m_endTime = 0;
    uint32_t m_made = 0;
    bool m_hasEndTime = false;
    int32_t m_skillId = 0;
    int32_t m_size = kNoSize;
};
