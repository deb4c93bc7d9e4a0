#include "effect/classes/particles/CFullScreenEffect.h"

#include "3dlib/CTexture.h"
#include "3dlib/renderer/CRenderer.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"

#include <bit>
#include <cstdint>

namespace
{

// Just below 1, so that the overlay sits in front of the scene.
constexpr float kFrostRhw = std::bit_cast<float>(0x3F7FFFEFu);
constexpr float kFrostZ = 0.000001f;

struct FrostCorner
{
    int x;          // 0 left edge, 1 centre, 2 right edge
    int y;          // 0 top edge, 1 centre, 2 bottom edge
    bool imageLeft; // the image's left texel column (else its right one)
    bool imageTop;  // the image's top texel row (else its bottom one)
};

// Vertex 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right of each quarter. The
// top-right quarter shows the picture as it is; the others mirror it toward the centre.
constexpr FrostCorner kFrostQuarters[4][4] = {
    {{0, 0, false, true}, {1, 0, true, true}, {0, 1, false, false}, {1, 1, true, false}},
    {{1, 0, true, true}, {2, 0, false, true}, {1, 1, true, false}, {2, 1, false, false}},
    {{0, 1, false, false}, {1, 1, true, false}, {0, 2, false, true}, {1, 2, true, true}},
    {{1, 1, true, false}, {2, 1, false, false}, {1, 2, true, true}, {2, 2, false, true}},
};

} // namespace

bool CFullScreenEffect::Init()
{
    if (m_effectId != kEffectId)
    {
        m_isValid = false;
        return true;
    }
    m_isExclusive = true;
    for (int i = 0; i < kQuadrants; ++i)
    {
        CParticle* particle = AllocParticle(m_position, kRenderFlags);
        if (!particle)
        {
            m_isValid = false;
            break;
        }
        particle->ownerEffectId = m_effectId;
        particle->state = 1;
        particle->index = i;
        particle->group = 0;
        particle->SetTexture("effect\\state_effect\\frostbite\\frostbite_screen\\frostbite_screen.tga");
        particle->srcBlend = 5;
        particle->destBlend = 6;
        particle->alpha = 255;
        m_quadrants.push_back(particle);
    }
    return true;
}

void CFullScreenEffect::Render()
{
    if (!g_renderer)
        return;
    const float xs[3] = {0.0f, static_cast<float>(g_renderer->GetWidth()) / 2.0f,
                         static_cast<float>(g_renderer->GetWidth())};
    const float ys[3] = {0.0f, static_cast<float>(g_renderer->GetHeight()) / 2.0f,
                         static_cast<float>(g_renderer->GetHeight())};
    for (CParticle* particle : m_quadrants)
    {
        if (particle->index < 0 || particle->index >= kQuadrants)
            continue;
        // Half a texel inside the image's top-left corner to half a texel past its
        // bottom-right one; a texture larger than its image shows only the image.
        float uA = 0.0f, uB = 1.0f, vA = 0.0f, vB = 1.0f;
        if (const CTexture* texture = particle->texture)
        {
            const float width = static_cast<float>(texture->textureWidth);
            const float height = static_cast<float>(texture->textureHeight);
            uA = 0.5f / width;
            uB = (static_cast<float>(texture->imageWidth) + 0.5f) / width;
            vA = 0.5f / height;
            vB = (static_cast<float>(texture->imageHeight) + 0.5f) / height;
        }
        const uint32_t colour = particle->PackedColor();
        for (int v = 0; v < 4; ++v)
        {
            const FrostCorner& c = kFrostQuarters[particle->index][v];
            particle->quadVertices[v] = TLVertex{xs[c.x],
                                                 ys[c.y],
                                                 kFrostZ,
                                                 kFrostRhw,
                                                 colour,
                                                 0xFF000000u,
                                                 c.imageLeft ? uA : uB,
                                                 c.imageTop ? vA : vB};
        }
        particle->quad.texture = particle->texture;
        particle->quad.srcBlend = static_cast<uint32_t>(particle->srcBlend);
        particle->quad.destBlend = static_cast<uint32_t>(particle->destBlend);
        g_renderer->AddRP(&particle->quad, static_cast<uint32_t>(particle->renderFlags));
    }
}

void CFullScreenEffect::Release()
{
    FreeParticles(m_quadrants);
}
