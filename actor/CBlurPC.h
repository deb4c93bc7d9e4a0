#pragma once

#include "actor/CPcCopy.h"

// One image of a player's motion-blur trail, left behind while the player moves.
class CBlurPC : public CPcCopy
{
public:
    explicit CBlurPC(const CGameActor& source) : CPcCopy(source) { SetCopyKind(1, 2); }
};
