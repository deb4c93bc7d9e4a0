#pragma once

#include "skill/CEfstAction.h"

// A status that draws its actor larger or smaller: the value is the size change in
// percent, held by the actor's size effect (2374), which the actor's drawing adds to its
// scale. Registered through its NPC and monster forms (statuses 1420 and 1421).
class CEfstAction_ChangeSize : public CEfstAction
{
public:
    void OnStatusOn(int efstId, int value, CGameActor* actor) override;
    void OnStatusOff(int efstId, int value, CGameActor* actor) override;
    void OnStatusRestore(int efstId, int value, CGameActor* actor) override;
};
