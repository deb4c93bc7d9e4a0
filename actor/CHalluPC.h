#pragma once

#include "actor/CPcCopy.h"

// An illusion of a player character in the colour its creator gives it.
class CHalluPC : public CPcCopy
{
public:
    explicit CHalluPC(const CGameActor& source) : CPcCopy(source) { SetCopyKind(1, 1); }
};
