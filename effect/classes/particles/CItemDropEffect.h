#pragma once

#include "effect/CEffect.h"

#include <cstdint>
#include <string>
#include <vector>

class CEZ2STRParticle;

// The glow of a dropped item (effects 1869, 1870, 1871, 1189, 1190 and the pink 1186): a
// looping glow and ground layer of the id's colour on the item and its drop sound once,
// for as long as the world holds the item.
class CItemDropEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CItemDropEffect";

    CItemDropEffect();

    bool Init() override;
    void InitSound() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CEZ2STRParticle*>& GetParticles() const { return m_particles; }
    const std::string& GetSoundFile() const { return m_soundFile; }

private:
    int32_t m_particleCount = 2;
    std::vector<CEZ2STRParticle*> m_particles;
    // The drop sounds name their folder themselves.
    std::string m_soundFolder = "wav\\effect\\";
    std::string m_soundFile;
    Vec3f m_itemPosition;
};
