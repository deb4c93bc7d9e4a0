#pragma once

#include "skill/CEfstAction.h"

// A status whose value names an effect to show on its actor while the status lasts. The
// actor's effect holder (2375) keeps one shown effect per status id and goes with the last
// of them. Registered through its three numbered forms (statuses 1422-1424).
class CEfstAction_ShowEffect : public CEfstAction
{
public:
    void OnStatusOn(int efstId, int value, CGameActor* actor) override;
    void OnStatusOff(int efstId, int value, CGameActor* actor) override;
    void OnStatusRestore(int efstId, int value, CGameActor* actor) override;
};
