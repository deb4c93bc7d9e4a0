#include "effect/classes/ground/CEvilLandEffect.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CMultiTexParticle.h"

namespace
{

constexpr const char* kEvilGroundTexture = "effect\\EVILLAND\\demonground.tga";
constexpr const char* kEvilMaskTexture = "effect\\EVILLAND\\demonground_alpha_translucent.tga";
// The drift of the ground picture along v, per tick.
constexpr float kEvilLandScroll = 0.001f;

// The share of a texture one of n tiles takes along u and v; none for a texture that did
// not load (its stand-in has no picture to cut up).
void EvilLandTileSteps(const CTexture* texture, int n, float& u, float& v)
{
    u = v = 0.0f;
    if (!texture || texture->standIn || texture->textureWidth == 0 || texture->textureHeight == 0)
        return;
    u = static_cast<float>(texture->imageWidth) / static_cast<float>(texture->textureWidth) / static_cast<float>(n);
    v = static_cast<float>(texture->imageHeight) / static_cast<float>(texture->textureHeight) /
        static_cast<float>(n);
}

// The four corner coordinates of tile (column, row) in corner order.
void EvilLandTileCorners(CMultiTexParticle::UV out[4], int column, int row, float u, float v)
{
    const float left = static_cast<float>(column) * u, right = static_cast<float>(column + 1) * u;
    const float top = static_cast<float>(row) * v, bottom = static_cast<float>(row + 1) * v;
    out[0] = {left, top};
    out[1] = {right, top};
    out[2] = {left, bottom};
    out[3] = {right, bottom};
}

} // namespace

CEvilLandEffect::CEvilLandEffect() : CEffect(kEffectId) {}

bool CEvilLandEffect::Init()
{
    const int n = m_colourParam;
    if (n <= 0 || n > kMaxCells)
        return true;
    CTexture* ground = g_texMgr.GetTexture(kEvilGroundTexture, false, false, true, false);
    CTexture* mask = g_texMgr.GetTexture(kEvilMaskTexture, false, false, true, false);
    float groundU = 0.0f, groundV = 0.0f, maskU = 0.0f, maskV = 0.0f;
    EvilLandTileSteps(ground, n, groundU, groundV);
    EvilLandTileSteps(mask, n, maskU, maskV);
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
        {
            CMultiTexParticle* tile = AllocMultiTexParticle(m_position, -1);
            if (!tile)
                continue;
            tile->ownerEffectId = m_effectId;
            tile->group = row;
            tile->index = column;
            tile->state = 1;
            tile->texture0 = ground;
            tile->texture1 = mask;
            EvilLandTileCorners(tile->uv0, column, row, groundU, groundV);
            EvilLandTileCorners(tile->uv1, column, row, maskU, maskV);
            tile->AllocVertices(4);
            m_tiles.push_back(tile);
        }
    return true;
}

void CEvilLandEffect::Update()
{
    for (CMultiTexParticle* tile : m_tiles)
        tile->scrollV += kEvilLandScroll;
}

void CEvilLandEffect::Render()
{
    if (m_tiles.empty())
        return;
    int cellX = 0, cellY = 0;
    CEffectEnvironment::Current().WorldToCell(m_position.x, m_position.z, &cellX, &cellY);
    const int half = m_colourParam / 2;
    for (CMultiTexParticle* tile : m_tiles)
        tile->DrawOnCell(tile->index + cellX - half, tile->group + cellY - half);
}

void CEvilLandEffect::Release()
{
    for (CMultiTexParticle* tile : m_tiles)
        FreeParticle(tile);
    m_tiles.clear();
}
