// Sparkles thrown around the master on the screen (a plain one, one tinted by a kind and
// the status raise and lower icons with theirs), the cloaking that darkens the master and
// the effect that lives as long as its own animation.

#include "3dlib/CTexture.h"
#include "3dlib/renderer/CRenderer.h"
#include "3dlib/renderer/RenderPrimitive.h"
#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"
#include "foundation/math/DegreeTables.h"

using routine_steps::R;

namespace screen_sparkles
{

constexpr int kSparkleLife = 50;
constexpr int kSparkleFade = 20;
constexpr float kSparkleAlpha = 200.0f;
constexpr int kIconFade = 15;
constexpr float kIconScale = 0.625f;
constexpr const char* kSparkleTexture = "effect\\ac_center2.tga";

// A channel of the plain sparkle: white, or grey two times in three.
int32_t GreyOrWhite()
{
    return R(3) != 0 ? 140 : 255;
}

} // namespace screen_sparkles

void CVelEffect::StoreMasterScreenPoint()
{
    if (!m_master || !g_renderer)
        return;
    TLVertex projected{};
    g_renderer->ProjectVertexTL(m_master->position, CEffectEnvironment::Current().GetViewMatrix(), projected);
    m_screenPos.x = projected.x;
    m_screenPos.y = projected.y;
}

// The sparkle of 813 and 847: a random bearing 3 to 9 out from the master, lifted by
// `lift`, laid on the screen, fading in and out over 20 frames of its 50.
static CEffectPrim* LaunchScreenSparkle(CVelEffect& effect, float lift, float scaleSpeed)
{
    CEffectPrim* prim = effect.LaunchPrim(16, 1, {screen_sparkles::kSparkleTexture}, 1);
    if (!prim)
        return nullptr;
    prim->duration = screen_sparkles::kSparkleLife;
    prim->transform.MakeRotateY(DegToRad(R(360)));
    CVelEffect::TransformPoint(&prim->relPos, Vec3f{0.0f, 0.0f, static_cast<float>(3 + R(7))},
                               prim->transform);
    prim->relPos.y -= lift;
    prim->transform.MakeRotateX(DegToRad(-90));
    prim->scaleSpeed = scaleSpeed;
    prim->width = static_cast<float>(30 + R(60)) / 10.0f;
    prim->size = 0.18f;
    prim->alpha = 0.0f;
    prim->maxAlpha = screen_sparkles::kSparkleAlpha;
    return prim;
}

// The fade of a sparkle, set once its colour is drawn.
static void FinishScreenSparkle(CEffectPrim& prim)
{
    prim.alphaSpeed = prim.maxAlpha / static_cast<float>(screen_sparkles::kSparkleFade);
    prim.fadeOutFrame = prim.duration - screen_sparkles::kSparkleFade;
    prim.segments[0].state = 0;
}

void CVelEffect::ProcessEffect813(int32_t /*unused*/)
{
    StoreMasterScreenPoint();
    FollowMaster();
    if (m_frame % 2 != 0)
        return;
    CEffectPrim* prim = LaunchScreenSparkle(*this, 20.0f, 0.015f);
    if (!prim)
        return;
    prim->red = screen_sparkles::GreyOrWhite();
    prim->green = screen_sparkles::GreyOrWhite();
    prim->blue = screen_sparkles::GreyOrWhite();
    FinishScreenSparkle(*prim);
}

void CVelEffect::ProcessEffect847(int8_t kind)
{
    StoreMasterScreenPoint();
    FollowMaster();
    if (m_frame % 2 != 0)
        return;
    CEffectPrim* prim = LaunchScreenSparkle(*this, 5.0f, -0.015f);
    if (!prim)
        return;
    if (kind == 2)
    {
        prim->red = R(256);
        prim->green = prim->red;
        prim->blue = 255;
    }
    else
    {
        prim->red = 255;
        prim->green = R(256);
        prim->blue = prim->green;
    }
    FinishScreenSparkle(*prim);
}

bool CVelEffect::ProcessIncAgility2288(int8_t kind, const char* textureName)
{
    StoreMasterScreenPoint();
    FollowMaster();
    const bool raise = kind == 1;
    if (m_frame == 0)
    {
        CEffectPrim* icon = LaunchPrim(0, 1, {textureName}, 1);
        if (!icon)
            return true;
        CTexture* texture = icon->textures[0];
        if (!texture)
            return false;
        icon->width = static_cast<float>(texture->GetWidth()) * screen_sparkles::kIconScale;
        icon->size = static_cast<float>(texture->GetHeight()) * screen_sparkles::kIconScale;
        icon->duration = m_duration;
        icon->segments[0].state = 99;
        icon->alpha = 0.0f;
        icon->maxAlpha = screen_sparkles::kSparkleAlpha;
        icon->alphaSpeed = screen_sparkles::kSparkleAlpha / static_cast<float>(screen_sparkles::kIconFade);
        icon->fadeOutFrame = icon->duration - screen_sparkles::kIconFade;
        // A launcher without frames gives the icon no shrink rather than a division by 0.
        const float perFrame = m_duration != 0 ? 1.0f / static_cast<float>(m_duration) : 0.0f;
        if (raise)
        {
            icon->scale = 1.5f;
            icon->scaleSpeed = 1.5f * perFrame * -1.2f;
            PlayEffectSound("effect\\EF_IncAgility.wav");
        }
        else
        {
            icon->relPos.y -= 80.0f;
            icon->angle = 180.0f;
            icon->scale = 1.0f;
            icon->scaleSpeed = -perFrame;
            PlayEffectSound("effect\\EF_DecAgility.wav");
        }
    }
    if (m_frame % 2 != 0)
        return true;
    CEffectPrim* prim = LaunchPrim(16, 1, {screen_sparkles::kSparkleTexture}, 1);
    if (!prim)
        return true;
    if (!prim->textures[0])
        return false;
    prim->duration = screen_sparkles::kSparkleLife;
    prim->segments[0].state = 99;
    prim->alpha = 0.0f;
    prim->maxAlpha = screen_sparkles::kSparkleAlpha;
    prim->alphaSpeed = screen_sparkles::kSparkleAlpha / static_cast<float>(screen_sparkles::kSparkleFade);
    prim->fadeOutFrame = screen_sparkles::kSparkleLife - screen_sparkles::kSparkleFade;
    prim->width = static_cast<float>(30 + R(60)) / 10.0f;
    prim->size = 0.18f;
    prim->transform.MakeRotateY(DegToRad(R(360)));
    TransformPoint(&prim->relPos, Vec3f{0.0f, 0.0f, static_cast<float>(2 + R(7))}, prim->transform);
    if (raise)
    {
        prim->transform.MakeRotateX(DegToRad(90));
        prim->scale = static_cast<float>(20 + R(50)) / 100.0f;
        prim->red = 0;
        prim->green = 255;
        prim->blue = 255;
    }
    else
    {
        prim->relPos.y -= 20.0f;
        prim->transform.MakeRotateX(DegToRad(-90));
        prim->scaleSpeed = 0.015f;
        prim->red = 255;
        prim->green = 0;
        prim->blue = 0;
    }
    return true;
}

void CVelEffect::ProcessAssasinCloaking()
{
    if (m_frame == 0)
        PlayEffectSound("effect\\assasin_cloaking.wav");
    // The actor puts its own colour back when this effect is unlinked from it.
    if (m_master)
        m_master->SetArgb(50, 0, 0, 0);
}

bool CVelEffect::ProcessEffect920()
{
    return ProcessStr();
}
