#pragma once

#include "actor/CPc.h"

// The local player's actor; the world holds it apart from its actor list.
class CPlayer : public CPc
{
public:
    CPlayer() = default;
    ~CPlayer() override = default;
};
