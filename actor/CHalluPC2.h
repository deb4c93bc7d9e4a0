#pragma once

#include "actor/CPcCopy.h"

// An illusion of a player character in its own fixed colour: the colour message only
// starts its fade again.
class CHalluPC2 : public CPcCopy
{
public:
    static constexpr uint32_t kOwnColour = 0x6080FFu; // red, green, blue

    explicit CHalluPC2(const CGameActor& source);

protected:
    void ApplyColour(int red, int green, int blue) override;
};
