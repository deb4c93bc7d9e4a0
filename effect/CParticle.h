#pragma once

#include "3dlib/renderer/RenderPrimitive.h"
#include "foundation/math/Matrix.h"
#include "foundation/math/Vec3f.h"

#include <cstdint>
#include <functional>
#include <string>

class CTexture;
struct QuadParams;

// How a particle hands a primitive to the renderer: the primitive and its render flags.
using ParticleSubmit = std::function<void(RenderPrimitive* primitive, int renderFlags)>;

// Queues the primitive on the renderer's lists (the default submit).
void SubmitRenderPrimitive(RenderPrimitive* primitive, int renderFlags);

// The drawable unit of every effect: one textured, coloured quad at a world position.
// Particles live in the pools of CEffectMemoryMgr and are reused; an effect takes one,
// sets its fields, moves it by its own rules and draws it once per frame. The fields
// called free are the owning effect's to use; the particle never reads them.
class CParticle
{
public:
    // Render flags: ordinary effect quads, quads drawn before the characters, and the
    // screen-placed animations; STR layers add kLayerBit.
    static constexpr int kFlagsEffect = 5;
    static constexpr int kFlagsFloor = 13;
    static constexpr int kFlagsScreen = 0x205;
    static constexpr int kFlagsScreenAlt = 0x225;
    static constexpr int kLayerBit = 0x20;
    // styleFlags: a sprite particle takes its colours from the sprite clips.
    static constexpr uint32_t kStyleClipColours = 0x200;

    CParticle(const Vec3f& position, int renderFlags);
    virtual ~CParticle() = default;
    CParticle(const CParticle&) = delete;
    CParticle& operator=(const CParticle&) = delete;

    // Back to the constructor's state, but position, render flags, the pool index and
    // the free words (all but offset) stay.
    void Reset();

    // Stores each component that is not -1.
    void SetColor(int16_t red, int16_t green, int16_t blue);
    // texture = the texture manager's texture of that name (mipmapped).
    void SetTexture(const char* name);
    void SetTexture(const std::string& name) { SetTexture(name.c_str()); }
    // The unit quad's positions (x, y, z only) into the four vertices.
    static void SetUnitQuad(TLVertex corners[4]);
    // The packed colour into every diffuse; top v into corners 0 and 1, bottom v into 2
    // and 3, left u into 0 and 2, right u into 1 and 3.
    void SetQuadColorAndUV(TLVertex corners[4], float topV, float bottomV, float leftU, float rightU) const;
    // ARGB of alpha, red, green and blue, combined without masking.
    uint32_t PackedColor() const;

    // Queues the quad for this frame: billboarded by the camera's longitude unless
    // noBillboard, projected through the camera's view matrix, rhw raised by depthBias,
    // z from the rhw when depthFromRhw, else 0. A quad whose corners all sit at the
    // origin is not drawn.
    void BuildQuad(bool noBillboard, float topV, float bottomV, float leftU, float rightU, uint8_t unused,
                   bool depthFromRhw);
    void BuildQuad(const QuadParams& params);

    int32_t ownerEffectId = 0; // the creating effect's id
    int32_t state = 0;         // free
    int32_t index = 0;         // free
    int32_t group = 0;         // free
    CTexture* texture = nullptr;
    int32_t renderFlags;
    float size = 1.0f;
    Vec3f position;
    Vec3f velocity;
    int16_t red = 255;
    int16_t green = 255;
    int16_t blue = 255;
    int32_t alpha = 255;
    int32_t iparam0 = 0; // free
    int32_t iparam1 = 0; // free
    int32_t iparam2 = 0; // free
    float fparam[27] = {}; // free
    uint8_t phaseByte = 0;   // free: a phase or countdown of the owning effect
    uint8_t variantByte = 0; // free: a variant, such as an atlas cell
    float scalar = 0.0f;   // free
    float angle = 0.0f;    // degrees (sprite particles)
    // Seconds the particle lives; 0 endless, -1 once a sprite or STR particle's play has
    // ended.
    float lifeSeconds = 0.0f;
    Vec3f offset;  // free; a reset clears it
    Vec3f offset2; // free
    int32_t age = 0; // ticks, counted by the owning effect
    uint32_t styleFlags = 0;
    RenderPrimitive quad;
    TLVertex quadVertices[4];
    Matrix motionMatrix; // free
    Matrix transform;    // local transform of the quad
    TLVertex corners[4];
    int32_t srcBlend = 5;  // source alpha
    int32_t destBlend = 2; // one
    int32_t poolIndex = -1;
    float depthBias = 0.0f;
    ParticleSubmit submit;

private:
    void ResetQuad();
};
