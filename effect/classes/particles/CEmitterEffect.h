#pragma once

#include "effect/CEffect.h"

#include <cstdint>
#include <string>
#include <vector>

class CParticle;
class CTexture;

// The general particle emitter: a fixed set of camera-facing particles of one texture,
// emitted at a random rate, thrown with a random velocity under a constant acceleration,
// faded in and out and recycled. Every behaviour is a field of its public parameter
// record, which scripts and packet handlers rewrite while it runs (Reset applies a change
// to every particle at once). Subclasses change how a particle starts and moves.
class CEmitterEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CEmitterEffect";
    static constexpr int kEffectId = 974;

    CEmitterEffect();

    bool Init() override;
    // Out of range: no more emission; culled only once no particle flies any more.
    bool UpdateCulling() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    void Reset() override;
    // The effect tool's commands: 1..3 velocity bounds and acceleration, 4 the position,
    // 5 the spread, 6 the colour and alpha (each held to 0..255), 7..9 rate, size and life
    // bounds, 11 the weight, 12 and 13 the blends, 14 the count (held to 0..1,000),
    // 43 fog, 45 world orientation, 46 the rotation, 51 persistence, 52 the scale. Every
    // value a command takes must be there, else nothing is written.
    void SetScriptField(int code, const std::vector<double>& values) override;
    const char* GetClassName() const override { return kClassName; }

    static constexpr int kMaxParticleCount = 1000;

    // Starts one particle at the emitter, and moves one particle for a tick.
    virtual void InitParticle(CParticle* particle);
    virtual void ProcessParticle(CParticle* particle);

    // The colour, fade, motion and orientation step of one active particle.
    void MoveParticle(CParticle* particle);
    // The particles this tick emits, the remainder carried on.
    int ComputeEmitCount();
    void EmitParticles();
    void RenderParticle(CParticle* particle);
    // A new count replaces every particle.
    void SetParticleCount(int count);
    // A new scale goes into every particle at once.
    void SetSpeedScale(float scale);
    // Particles take the texture when they next start.
    void SetTextureName(const std::string& name) { m_textureName = name; }

    const std::vector<CParticle*>& GetParticles() const { return m_particles; }
    bool IsActive(const CParticle* particle) const;
    int GetActiveCount() const { return m_activeCount; }

    // The parameter record.
    Vec3f m_velocityMin{-2.0f, 2.0f, -2.0f};
    Vec3f m_velocityMax{2.0f, -1.0f, 2.0f};
    Vec3f m_acceleration{0.7f, -2.0f, 1.0f};
    // Each axis draws its start offset over minus and plus this value.
    Vec3f m_spread{-1.0f, 2.0f, -1.0f};
    float m_emitRemainder = 0.0f;
    float m_timeStep = 1.0f / 60.0f;
    float m_sizeMin = 3.0f, m_sizeMax = 8.0f;
    // Seconds; 0 lives for ever.
    float m_lifeMin = 5.0f, m_lifeMax = 10.0f;
    // Particles per second, drawn anew every tick.
    float m_rateMin = 20.0f, m_rateMax = 100.0f;
    float m_scaleX = 1.0f, m_scaleY = 1.0f;
    int m_red = 255, m_green = 255, m_blue = 255;
    // The start alpha of persistent particles.
    int m_alpha = 255;
    std::string m_textureName = "smoke2.bmp";
    // -1 keeps the particle's own factor.
    int m_srcBlend = 5, m_destBlend = 2;
    int m_particleCount = 40;
    float m_speedScale = 1.0f;
    bool m_depthTest = true;
    // Particles keep m_rotation (whole degrees about x, y and z) instead of facing the camera.
    bool m_fixedRotation = false;
    Vec3f m_rotation;
    // Particles neither fade nor expire and start at m_alpha.
    bool m_persistentParticles = false;
    // Above 0: the emitter ends once its frame counter passes it.
    int m_maxFrames = -1;

protected:
    // The texture of the current name, looked up again only when the name changes.
    CTexture* CurrentTexture(const std::string& name);

private:
    // The first inactive particle, now active; null when all fly.
    CParticle* ActivateNext();
    void Deactivate(const CParticle* particle);

    std::vector<CParticle*> m_particles;
    std::vector<uint8_t> m_active; // by particle slot (the particle's index)
    int m_activeCount = 0;
    std::string m_cachedTextureName;
    CTexture* m_cachedTexture = nullptr;
    bool m_textureLooked = false;
};
