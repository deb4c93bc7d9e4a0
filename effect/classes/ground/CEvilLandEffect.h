#pragma once

#include "effect/CEffect.h"

#include <vector>

class CMultiTexParticle;
class CTexture;

// The cursed ground (1555): a square of N x N map cells around the effect's cell (N the
// launch parameter) laid with one tile each of a slowly drifting ground picture under a
// fixed translucent mask, following the ground's heights. No tile without a positive N.
class CEvilLandEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CEvilLandEffect";
    static constexpr int kEffectId = 1555;
    // Cells a side at most: a larger server value is refused (no tile).
    static constexpr int kMaxCells = 15;

    CEvilLandEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CMultiTexParticle*>& GetTiles() const { return m_tiles; }

private:
    std::vector<CMultiTexParticle*> m_tiles;
};
