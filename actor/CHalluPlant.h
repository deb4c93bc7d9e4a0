#pragma once

#include "actor/CActorFade.h"
#include "actor/CNpc.h"

// A plant illusion an effect leaves at its place: made empty, given an action file, a job
// and a look by its creator. It fades like the other illusion copies and its step
// answers false once it is gone.
class CHalluPlant : public CNpc
{
public:
    CHalluPlant();

    bool OnProcess() override;
    int GetAlpha() const { return m_fade.GetAlpha(); }

private:
    CActorFade m_fade;
};
