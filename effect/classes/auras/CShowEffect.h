#pragma once

#include "effect/CEffect.h"

#include <map>

class CAbleToMakeEffect;

// An invisible holder of the effects that status actions show on one owner (effect
// 2375), each under a key (the status id). Removing the holder removes every effect it
// holds.
class CShowEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CShowEffect";
    static constexpr int kEffectId = 2375;

    CShowEffect();

    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    // Starts the effect on the owner under the key: through the effect manager, or as
    // the owner's own keyed launcher effect when the manager has no class for it. Nothing
    // when the key is held or the owner shows the effect already.
    void ShowForStatus(int key, int effectId);
    // Removes the effect held under the key from the owner; nothing for a key not held.
    void HideForStatus(int key);
    int GetCount() const { return static_cast<int>(m_shown.size()); }
    bool HasShown(int key) const { return m_shown.count(key) != 0; }

private:
    CAbleToMakeEffect* FindOwnerObject() const;

    std::map<int, int> m_shown;
};
