#pragma once

#include "actor/CActorFade.h"
#include "actor/CNpc.h"

// An illusion copy of any actor shown with one sprite: it takes the actor's place,
// facing, job, sprite and action of the moment. Message 0 with (red, green, blue)
// colours it (180, red, green, blue) and starts its fade again; it fades on its own from
// the start and its step answers false once it is gone.
class CHalluNPC : public CNpc
{
public:
    explicit CHalluNPC(const CGameActor& source);

    bool OnProcess() override;
    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override;
    int GetAlpha() const { return m_fade.GetAlpha(); }

private:
    CActorFade m_fade;
};
