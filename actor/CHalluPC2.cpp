#include "actor/CHalluPC2.h"

CHalluPC2::CHalluPC2(const CGameActor& source) : CPcCopy(source)
{
    SetCopyKind(1, 0);
    ApplyColour(0, 0, 0);
}

void CHalluPC2::ApplyColour(int /*red*/, int /*green*/, int /*blue*/)
{
    CPcCopy::ApplyColour((kOwnColour >> 16) & 0xFF, (kOwnColour >> 8) & 0xFF, kOwnColour & 0xFF);
}
