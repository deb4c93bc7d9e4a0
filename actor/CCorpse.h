#pragma once

#include "actor/CAttachedEffect.h"

#include <cstdint>

// A body left where an actor fell: its sprite plays the given action once and holds the
// last frame, then fades out and goes.
class CCorpse : public CAttachedEffect
{
public:
    static constexpr uint32_t kStayMs = 10000;
    static constexpr uint32_t kFadeMs = 1000;

    CCorpse() = default;

    // Stands the body at the position and facing with its files, the action index as
    // both the current and the base action, at the motion.
    void Place(const Vec3f& at, const char* actName, const char* sprName, int action, int motion, float facing);

    bool OnProcess() override;
};
