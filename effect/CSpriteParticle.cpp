#include "effect/CSpriteParticle.h"

#include "3dlib/CTexture.h"
#include "3dlib/CTextureAtlas.h"
#include "3dlib/renderer/CRenderer.h"
#include "effect/CEffectEnvironment.h"
#include "effect/EffectUtility.h"
#include "resource/CActRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"

#include <algorithm>
#include <utility>

namespace
{

// The texture of a sheet image and the part of it the image covers: its own texture,
// or its cell in the renderer's shared atlas of palette frames.
CTexture* ImageTexture(const SprImg& image, const uint32_t* palette, float& u0, float& v0, float& u1, float& v1)
{
    if (image.texture)
    {
        const CTexture* t = image.texture;
        u0 = v0 = 0.0f;
        u1 = static_cast<float>(t->imageWidth) / static_cast<float>(std::max<uint32_t>(1, t->textureWidth));
        v1 = static_cast<float>(t->imageHeight) / static_cast<float>(std::max<uint32_t>(1, t->textureHeight));
        return image.texture;
    }
    if (!palette || image.data.empty())
        return nullptr;
    CTextureAtlas& atlas = g_renderer->textureAtlas;
    AtlasCell cell;
    CTexture* texture = atlas.FindSprite(&image, palette, &cell);
    if (!texture)
        texture = atlas.AddSprite(
            &image, SpriteImageView{image.width, image.height, image.data.data(), image.data.size()}, palette, &cell);
    u0 = cell.u0;
    v0 = cell.v0;
    u1 = cell.u1;
    v1 = cell.v1;
    return texture;
}

// Swaps the held resource of one kind for the named one, keeping the lock count right.
template <typename T> void Replace(T*& held, const char* name)
{
    if (held)
        held->Unlock();
    held = name ? dynamic_cast<T*>(CResMgr::GetInstance()->Get(name)) : nullptr;
    if (held)
        held->Lock();
}

} // namespace

CSpriteParticle::CSpriteParticle(const Vec3f& startPosition, int flags)
    : CParticle(startPosition, flags)
{
}

CSpriteParticle::~CSpriteParticle()
{
    ReleaseResources();
}

void CSpriteParticle::ReleaseResources()
{
    if (sprite)
        sprite->Unlock();
    if (action)
        action->Unlock();
    sprite = nullptr;
    action = nullptr;
}

void CSpriteParticle::Reset()
{
    CParticle::Reset();
    ReleaseResources();
    std::fill(std::begin(effectWords), std::end(effectWords), 0);
    frameDelay = 0.0f;
    effectFloat3 = 0.0f;
    actionIndex = 0;
    motionIndex = 0;
    playMode = PLAY_LOOP;
}

void CSpriteParticle::SetSprite(const char* name)
{
    Replace(sprite, name);
}

void CSpriteParticle::SetAction(const char* name)
{
    Replace(action, name);
}

void CSpriteParticle::Render()
{
    if (!sprite || !action || !g_renderer)
        return;
    if (playMode != PLAY_FROZEN)
    {
        const int count = action->GetMotionCount(actionIndex);
        const int64_t delay = static_cast<int64_t>(frameDelay);
        if (delay == 0 || (age >= delay && age % delay == 0))
            ++motionIndex;
        if (motionIndex >= count)
        {
            if (playMode == PLAY_LOOP)
                motionIndex = 0;
            else if (playMode == PLAY_ONCE)
            {
                lifeSeconds = -1.0f;
                return;
            }
            else if (playMode == PLAY_HOLD)
                motionIndex = count - 1;
        }
    }

    CEffectEnvironment& environment = CEffectEnvironment::Current();
    const Matrix view = environment.GetViewMatrix();
    float px = 0, py = 0, rhw = 0;
    g_renderer->ProjectVertex(position, view, px, py, rhw);
    const float spriteScale = g_renderer->GetSpriteScale(rhw);

    // The billboard: the particle's own scale and angle, tilted and turned with the
    // camera, at the particle's position, then its local transform.
    Matrix billboard, step;
    billboard.MakeScale(size, size, 1.0f);
    billboard.AppendRotateZ(EffectRadians(angle));
    billboard.AppendRotateX(EffectRadians(environment.GetCameraLatitude()));
    billboard.AppendRotateY(EffectRadians(environment.GetCameraLongitude()));
    billboard.AppendTranslate(position);
    step = billboard;
    billboard.Multiply(step, transform);

    const CMotion& motion = action->GetMotion(actionIndex, motionIndex);
    const uint32_t* palette = sprite->m_pal.data();
    for (size_t k = 0; k < motion.sprClips.size(); ++k)
    {
        const CSprClip& clip = motion.sprClips[k];
        const SprImg* image = clip.sprIndex < 0 ? nullptr : sprite->GetImage(clip.clipType, clip.sprIndex);
        if (!image)
            continue;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        CTexture* texture = ImageTexture(*image, palette, u0, v0, u1, v1);
        if (clip.flags & 1)
            std::swap(u0, u1);
        SetQuadColorAndUV(corners, v1, v0, u0, u1);

        RenderPrimitive* primitive = g_renderer->GetPooledQuad();
        std::copy(std::begin(corners), std::end(corners), primitive->vertices);
        primitive->texture = texture;
        if (styleFlags & kStyleClipColours)
        {
            const int a = static_cast<int>(alpha / 255.0f * (clip.color[3] / 255.0f) * 255.0f) & 0xFF;
            const uint32_t colour = static_cast<uint32_t>(a) << 24 | uint32_t{clip.color[0]} << 16 |
                                    uint32_t{clip.color[1]} << 8 | clip.color[2];
            for (int i = 0; i < 4; ++i)
                primitive->vertices[i].diffuse = colour;
        }

        // The clip's own frame: its zoom at this depth, its angle and its offset.
        const float sx = clip.xZoom * spriteScale / (g_renderer->focalX * rhw);
        const float sy = clip.yZoom * spriteScale / (g_renderer->focalY * rhw);
        const float halfWidth = static_cast<float>(image->width) * 0.5f;
        const float halfHeight = static_cast<float>(image->height) * 0.5f;
        Matrix local;
        local.MakeScale(sx * halfWidth, sy * halfHeight, 1.0f);
        local.AppendRotateZ(EffectRadians(static_cast<float>(clip.angle)));
        local.AppendTranslate({(static_cast<float>(clip.x) + halfWidth) * sx,
                               (static_cast<float>(clip.y) + halfHeight) * sy, 0.0f});
        Matrix full;
        full.Multiply(local, billboard);
        for (int i = 0; i < 4; ++i)
        {
            const Vec3f point = full.TransformPoint({corners[i].x, corners[i].y, corners[i].z});
            g_renderer->ProjectVertexTL(point, view, primitive->vertices[i]);
        }
        const float bias = static_cast<float>(k) * 0.00001f + depthBias;
        if (bias != 0.0f)
            for (int i = 0; i < 4; ++i)
            {
                primitive->vertices[i].rhw += bias;
                primitive->vertices[i].z = CalcZFromRhw(primitive->vertices[i].rhw);
            }
        primitive->srcBlend = 5;
        primitive->destBlend = renderFlags == kFlagsEffect ? 2 : 6;
        g_renderer->AddRP(primitive, static_cast<uint32_t>(renderFlags));
    }
}
