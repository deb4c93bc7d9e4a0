#include "world/CGameObject.h"

#include "world/CWorld.h"

CGameObject::~CGameObject()
{
    // Deleted by someone other than its world: the world must not keep the address.
    if (m_world)
        m_world->ForgetDeleted(this);
}

uint32_t CGameObject::s_drawPass = 1;
