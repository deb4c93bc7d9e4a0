// The per-frame services that many primitive routines share: the alpha step, the sprite
// and texture frame steppers and the launcher's colour overrides.

#include "effect/primitive/CEffectPrim.h"

#include "effect/primitive/IPrimLauncher.h"
#include "platform/text/Random.h"
#include "resource/CActRes.h"

#include <algorithm>

namespace
{

// The key frame index for this call: an index outside the list starts again at 0.
size_t KeyIndexFor(int32_t& keyIndex, size_t keyCount)
{
    if (keyIndex < 0 || static_cast<size_t>(keyIndex) >= keyCount)
        keyIndex = 0;
    return static_cast<size_t>(keyIndex);
}

} // namespace

void CEffectPrim::UpdateFade()
{
    const auto frame = static_cast<float>(frameCounter);
    const size_t keys = std::min({keyTimes.size(), keyValues.size(), keyValues2.size()});
    if (keyAlpha)
    {
        const size_t i = KeyIndexFor(keyIndex, keys);
        if (i < keys && frame == keyTimes[i])
        {
            alpha = keyValues[i];
            maxAlpha = keyValues2[i];
            keyIndex = static_cast<int32_t>(i) + 1;
        }
    }
    else if (keyAlphaSpeed)
    {
        const size_t speedKeys = std::min(keyTimes.size(), keyValues.size());
        const size_t i = KeyIndexFor(keyIndex, speedKeys);
        if (i < speedKeys && frame == keyTimes[i])
        {
            alphaSpeed = keyValues[i];
            keyIndex = static_cast<int32_t>(i) + 1;
        }
    }

    if (flags & 0x80)
    {
        if ((alphaSpeed < 0.0f && alpha <= minAlpha) || (alphaSpeed >= 0.0f && alpha >= maxAlpha))
            alphaSpeed = -alphaSpeed;
    }

    // The primitive fades out with its launcher when it would outlive it. A launcher with
    // no frames left brings the alpha down to its floor at once rather than divide by 0.
    if (!fadeOutStarted && masterEffect)
    {
        const int32_t launcherLeft = masterEffect->GetDuration() - masterEffect->GetFrameCounter();
        if (duration - frameCounter > launcherLeft + 1)
        {
            flags &= ~0x80u;
            fadeOutStarted = 1;
            alphaSpeed = launcherLeft > 0 ? -(alpha / static_cast<float>(launcherLeft)) : minAlpha - alpha;
        }
    }

    if (frameCounter == fadeOutFrame)
    {
        flags &= ~0x80u;
        const int32_t left = duration - frameCounter;
        alphaSpeed = left > 0 ? -((alpha / static_cast<float>(left)) * fadeOutScale) : minAlpha - alpha;
    }

    alpha = std::min(maxAlpha, std::max(minAlpha, alpha + alphaSpeed));
    argb = PackArgb(alpha);
}

namespace
{

// One step of a frame sequence of count frames; false once a sequence that does not loop
// has played out. hold keeps the last frame instead.
bool StepSequence(int32_t& index, int32_t count, bool loop, bool hold)
{
    count = std::max(count, 1);
    ++index;
    if (loop)
    {
        index %= count;
        if (index < 0)
            index += count;
        return true;
    }
    if (index == count)
    {
        if (!hold)
            return false;
        index = count - 1;
    }
    return true;
}

} // namespace

bool CEffectPrim::AdvanceSpriteFrame()
{
    const CActRes* act = GetAct();
    if (frameCounter % std::max(frameInterval, 1) != 0)
        return true;
    const int32_t count = act ? act->GetMotionCount(actionIndex) : 1;
    return StepSequence(motionIndex, count, loopFrames != 0, (flags & 0x800) != 0);
}

bool CEffectPrim::AdvanceTextureFrame()
{
    if (frameCounter % std::max(frameInterval, 1) != 0)
        return true;
    return StepSequence(motionIndex, textureCount, loopFrames != 0, false);
}

void CEffectPrim::GetColorOverride(uint8_t* r, uint8_t* g, uint8_t* b) const
{
    if (!masterEffect)
        return;
    uint8_t* bytes[] = {r, g, b};
    for (int i = 0; i < 3; ++i)
    {
        const int32_t value = masterEffect->GetColorOverride(i);
        if (value != -1)
            *bytes[i] = static_cast<uint8_t>(value & 0xFF);
    }
}

void CEffectPrim::WanderAngle(float& current, float& target, float up, float down)
{
    if (target > current)
    {
        current = std::min(current + up, 359.0f);
        if (current > target)
        {
            const int whole = static_cast<int>(current);
            target = whole != 0 ? static_cast<float>(platform::Random::Next() % whole) : 0.0f;
        }
        return;
    }
    current = std::max(current - down, 0.0f);
    if (target >= current)
    {
        const int whole = static_cast<int>(current);
        target = whole != 0 ? static_cast<float>(359 - platform::Random::Next() % whole) : 359.0f;
    }
}
