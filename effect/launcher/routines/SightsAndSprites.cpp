// Animated sprites at the master: fire balls laid down on a circle around it with their
// shadows, their burst outward, and single sprites that play once or loop (a poison
// splash, a thunder cloud, a torch).

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RecipeSteps.h"
#include "effect/primitive/CEffectPrim.h"

namespace sights_and_sprites
{

using recipe::F;
using recipe::R;

constexpr const char* kSight = "이팩트\\Sight";
constexpr const char* kShadow = "Shadow";
// The actor message that ends one of the actor's effects by id.
constexpr int kEndEffectMsg = 109;
constexpr int kCirclingSight = 22;

// How a sprite laid down on the circle looks.
struct Laid
{
    float y;
    const char* sprite;
    int animDelay; // 0: the default
    float scale, scaleStep;
    float alpha, alphaStep;
    bool fades; // the fade leaves the last 6 frames
};

void LayDown(CVelEffect& effect, int duration, float s, float c, const Laid& look)
{
    CEffectPrim* p = effect.LaunchKind(5);
    if (!p)
        return;
    p->duration = duration;
    p->relPos = Vec3f{15.0f * s, look.y, -15.0f * c};
    recipe::Sprite(*p, look.sprite);
    if (look.animDelay > 0)
        p->frameInterval = look.animDelay;
    p->height = look.scale;
    p->heightSpeed = look.scaleStep;
    p->alpha = look.alpha;
    p->alphaSpeed = look.alphaStep;
    if (look.fades)
        p->fadeOutFrame = p->duration - 6;
    p->ResetSegments();
}

// A sprite flying out by its own velocity, at half speed from its switch frame on.
CEffectPrim* LaunchBurstSprite(CVelEffect& effect, int f)
{
    const Vec3f at = effect.m_master ? effect.m_master->position : effect.position;
    CEffectPrim* p = effect.LaunchKind(5, at.x, at.y, at.z);
    if (!p)
        return nullptr;
    p->duration = 85 - f;
    p->flags |= 0x400;
    return p;
}

void SetBurstFlight(CEffectPrim& p, int f, float s, float c)
{
    p.velocity.x = s;
    p.velocity.z = -c;
    p.switchVelocity.x = 0.5f * s;
    p.switchVelocity.z = -0.5f * c;
    p.switchFrame = 35 - f;
    p.switchAccel.x = -0.004f;
    p.switchAccel.z = 0.004f;
    p.fadeOutFrame = 65 - f;
}

} // namespace sights_and_sprites

void CVelEffect::ProcessEffect33()
{
    using namespace sights_and_sprites;
    FollowMaster();
    if (m_frame % 3 != 0)
        return;
    const int a = static_cast<int>(F(m_frame) / 1.3f * -5.0f);
    const float s = SinDeg(a);
    const float c = CosDeg(a);
    LayDown(*this, 25, s, c, Laid{-10.0f, "이팩트\\particle2", 0, 3.0f, -0.1f, 250.0f, -3.0f, true});
    LayDown(*this, 25, s, c, Laid{0.0f, kShadow, 2, 1.5f, -0.06f, 150.0f, -2.5f, true});
}

void CVelEffect::ProcessEffect601()
{
    LayCirclingSights(50.0f, false);
}

void CVelEffect::ProcessEffect22()
{
    LayCirclingSights(150.0f, true);
}

void CVelEffect::LayCirclingSights(float alpha, bool shadows)
{
    using namespace sights_and_sprites;
    FollowMaster();
    StoreMasterScreenPoint();
    if (m_frame % 2 != 0)
        return;
    const int a = m_frame * -5;
    const float s = SinDeg(a);
    const float c = CosDeg(a);
    LayDown(*this, 20, s, c, Laid{-20.0f, kSight, 3, 2.5f, -0.1f, alpha, -3.0f, false});
    if (shadows)
        LayDown(*this, 20, s, c, Laid{0.0f, kShadow, 2, 1.5f, -0.06f, 120.0f, -1.0f, false});
}

void CVelEffect::ProcessEffect62()
{
    using namespace sights_and_sprites;
    StoreMasterScreenPoint();
    if (m_frame == 0)
    {
        if (m_master)
            m_master->SendMsg(nullptr, kEndEffectMsg, kCirclingSight, 0, 0, 0);
        PlayEffectSound("effect\\wizard_sightrasher.wav");
    }
    const int f = m_frame;
    if (f % 5 == 0 && f < 20)
    {
        const float r = F(f / 5 + 5);
        for (int k = 0; k < 8; ++k)
        {
            const float s = SinDeg(k * -45);
            const float c = CosDeg(k * -45);
            CEffectPrim* p = LaunchBurstSprite(*this, f);
            if (!p)
                continue;
            p->relPos = Vec3f{r * s, F(f / 3 - 20), -r * c};
            p->frameInterval = R(2) + 3;
            p->height = 2.5f - F(f) / 10.0f;
            p->alpha = F((75 - f) * 2);
            p->accel = Vec3f{};
            SetBurstFlight(*p, f, s, c);
            p->switchVelocity.y = 0.0f;
            p->switchAccel.y = 0.0f;
            recipe::Sprite(*p, kSight);
            p->ResetSegments();
        }
        for (int k = 0; k < 8; ++k)
        {
            const float s = SinDeg(k * -45);
            const float c = CosDeg(k * -45);
            CEffectPrim* p = LaunchBurstSprite(*this, f);
            if (!p)
                continue;
            p->relPos = Vec3f{r * s, 0.0f, -r * c};
            p->frameInterval = 3;
            p->height = 1.0f - F(f) / 30.0f;
            p->alpha = F((75 - f) * 2);
            SetBurstFlight(*p, f, s, c);
            recipe::Sprite(*p, kShadow);
            p->ResetSegments();
        }
    }
    if (f != 10)
        return;
    CEffectPrim* p = LaunchKind(12);
    if (!p)
        return;
    p->duration = 30;
    p->tilt = 90.0f;
    p->radiusSpeed = 2.5f;
    p->radiusAccel = p->radiusSpeed / F(p->duration) / -1.5f;
    p->extentX = -10.0f;
    p->alpha = 150.0f;
    p->fadeOutFrame = p->duration - 10;
    p->ResetSegments();
    recipe::Textures(*p, {"effect\\ring_yellow.tga"});
}

void CVelEffect::ProcessEffect53()
{
    if (m_frame != 0)
        return;
    CEffectPrim* p = LaunchKind(5);
    if (!p)
        return;
    p->duration = m_duration;
    p->height = 1.5f;
    p->frameInterval = 2;
    p->flags |= 0x200;
    p->loopFrames = 0;
    recipe::Sprite(*p, "이팩트\\PoisonHit");
    p->ResetSegments();
}

void CVelEffect::ProcessEffect622()
{
    FollowMaster();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_ThunderStorm.wav");
    CEffectPrim* p = LaunchKind(5);
    if (!p)
        return;
    p->duration = m_duration;
    p->renderFlags |= 0x200;
    p->flags |= 0x200;
    p->relPos.y = -4.5f;
    p->frameInterval = 2;
    p->height = 2.5f;
    recipe::Sprite(*p, "이팩트\\썬더스톰");
    p->ResetSegments();
}

void CVelEffect::ProcessEffect47()
{
    FollowMaster();
    if (m_frame != 0)
        return;
    // The parameters come from message 46: a size of 0 or less and a delay below 1 are
    // taken as 1.
    if (!(m_params[0] > 0.0f))
        m_params[0] = 1.0f;
    if (!(m_params[1] >= 1.0f))
        m_params[1] = 1.0f;
    CEffectPrim* p = LaunchKind(5);
    if (!p)
        return;
    p->duration = m_duration;
    p->flags |= 0x200;
    p->relPos.y = -10.0f;
    p->height = m_params[0];
    p->frameInterval = recipe::ClampedInt(m_params[1]);
    recipe::Sprite(*p, "이팩트\\torch_01");
    p->ResetSegments();
}
