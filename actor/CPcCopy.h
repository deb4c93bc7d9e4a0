#pragma once

#include "actor/CActorFade.h"
#include "actor/CPc.h"

#include <cstdint>

// A copy of an actor as it was at one moment (position, facing, action and, of a player
// character, its look), shown as an illusion or a motion-blur trail. Message 0 with
// (red, green, blue) colours it (180, red, green, blue) and starts its fade again; it
// fades on its own from the start and its step answers false once it is gone, so the
// world deletes it wherever it was filed.
class CPcCopy : public CPc
{
public:
    // Alpha of a fresh copy and what each 16 ms tick takes from it.
    static constexpr int kStartAlpha = CActorFade::kStartAlpha;
    static constexpr int kFadePerTick = CActorFade::kFadePerTick;

    explicit CPcCopy(const CGameActor& source);
    ~CPcCopy() override = default;

    bool OnProcess() override;
    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override;

    int GetAlpha() const { return m_fade.GetAlpha(); }

protected:
    // The colour message's red, green and blue, or the copy's own fixed colour.
    virtual void ApplyColour(int red, int green, int blue);

private:
    CActorFade m_fade;
};
