#pragma once

#include "actor/CGameActor.h"

// A player character.
class CPc : public CGameActor
{
public:
    CPc();
    ~CPc() override = default;
};
