#pragma once

#include "world/C3dActor.h"

#include <string>

template <> struct TestAccess<C3dActor>
{
    // The current world matrix of the first placed node of that name; null when none.
    static const Matrix* FindNodeMatrix(C3dActor& actor, const std::string& name)
    {
        if (!actor.m_posed)
            actor.Pose();
        for (const C3dActor::Node& node : actor.m_nodes)
            if (node.res->name == name)
                return &node.world;
        return nullptr;
    }
};
