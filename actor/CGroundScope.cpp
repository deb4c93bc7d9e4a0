#include "actor/CGroundScope.h"

#include "actor/ActorFunctions.h"
#include "actor/ObjectHooks.h"
#include "platform/time/Clock.h"
#include "world/C3dGround.h"
#include "world/CWorld.h"

CGroundScope::CGroundScope()
{
    m_made = platform::Clock::Milliseconds();
}

int CGroundScope::SizeOfSkill(int skillId)
{
    const int size = g_objectHooks.groundScopeSize ? g_objectHooks.groundScopeSize(skillId) : kNoSize;
    return size == 3 || size == 5 || size == 7 || size == 9 ? size : kNoSize;
}

void CGroundScope::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                           const CMsgPayload* payload)
{
    switch (msg)
    {
    case MSG_OWNER:
        m_ownerId = static_cast<int32_t>(a);
        return;
    case MSG_CELL:
        m_cellX = static_cast<int32_t>(a);
        m_cellY = static_cast<int32_t>(b);
        m_hasCell = true;
        m_placed = false;
        Place();
        return;
    case MSG_END_TIME:
        m_endTime = static_cast<uint32_t>(a);
        m_hasEndTime = true;
        return;
    case MSG_SKILL:
        m_skillId = static_cast<int32_t>(a);
        m_size = SizeOfSkill(m_skillId);
        return;
    default:
        CAbleToMakeEffect::SendMsg(sender, msg, a, b, c, d, payload);
    }
}

void CGroundScope::Place()
{
    CWorld* world = ObjectWorld(*this);
    if (!m_hasCell || !world)
        return;
    world->CellCentreToWorld(static_cast<float>(m_cellX), static_cast<float>(m_cellY), &position.x, &position.z);
    position.y = world->GetHeight(position.x, position.z);
    m_placed = true;
}

void CGroundScope::Render(const Matrix& view)
{
    if (!m_placed)
        Place();
    const CWorld* world = ObjectWorld(*this);
    const C3dGround* ground = world ? world->GetGround() : nullptr;
    if (m_hasCell && ground)
    {
        // The square's side is odd (3..9): it lies centred on the cell.
        const int reach = m_size > 0 ? m_size / 2 : 0;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                ground->DrawCellQuad(view, m_cellX + dx, m_cellY + dy, kScopeColour, nullptr);
    }
    CAbleToMakeEffect::Render(view);
}

bool CGroundScope::OnProcess()
{
    if (!m_placed)
        Place();
    const uint32_t now = platform::Clock::Milliseconds();
    // Times wrap: the difference tells whether the end has come.
    if (m_hasEndTime && static_cast<int32_t>(now - m_endTime) >= 0)
        return false;
    if (now - m_made >= kMaxLifeMs)
        return false;
    return CAbleToMakeEffect::OnProcess();
}
