#pragma once

#include "world/CWorld.h"

template <> struct TestAccess<CWorld>
{
    // The position filed for the player id in the player position index; false when none.
    static bool GetIndexedPlayerPos(const CWorld& world, int id, float& x, float& z)
    {
        const auto it = world.m_playerIndex.find(id);
        if (it == world.m_playerIndex.end())
            return false;
        x = it->second.first;
        z = it->second.second;
        return true;
    }
};
