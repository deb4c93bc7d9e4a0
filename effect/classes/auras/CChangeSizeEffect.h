#pragma once

#include "effect/CEffect.h"

// No picture: it holds the size offset of its owner's size-change status (effect 2374).
// The status action writes the status value x 0.01 into parameter word 3; the owner's
// drawing adds that word to its sprite scale while the effect runs. It lives as long as
// its owner, until the status action removes it.
class CChangeSizeEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CChangeSizeEffect";
    static constexpr int kEffectId = 2374;
    static constexpr int kSizeWord = 3;

    CChangeSizeEffect() : CEffect(kEffectId) {}

    const char* GetClassName() const override { return kClassName; }

    // The size offset the owner's drawing adds.
    float GetSizeOffset() const { return ParamFloat(kSizeWord); }
    void SetSizeOffset(float offset) { SetParamFloat(kSizeWord, offset); }

    // The size offset of the owner's running size effect; 0 without one.
    static float SizeOffsetOf(int ownerGid);
};
