// Things on the ground at the master or at the effect's spot: ice walls and storms of ice
// spikes, reticles and marks lying flat under the master (kept 2 units above the ground),
// a rippling pond and four pulsing glows around the master.

#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RecipeSteps.h"
#include "effect/primitive/CEffectPrim.h"
#include "platform/text/Random.h"

namespace ground_spikes_glows
{

using recipe::F;
using recipe::R;

constexpr int kWrapFrame = 9998;
constexpr const char* kLockOn = "effect\\LockOn128.tga";

// A spike's rotation: tilted by its pitch, turned by its yaw, and drawn with that copy.
void Orient(CEffectPrim& p)
{
    recipe::TiltedTurned(p, p.tilt, p.angle);
    p.auxTransform = p.transform;
}

// A flat panel under the master: turned by its yaw, lying by a roll of 90.
CEffectPrim* LaunchMark(CVelEffect& effect, float yaw, const char* texture)
{
    CEffectPrim* p = effect.LaunchKind(15);
    if (!p)
        return nullptr;
    p->duration = 9999;
    p->angle = yaw;
    p->spin = 90.0f;
    p->width = 4.0f;
    p->size = 4.0f;
    recipe::Textures(*p, {texture});
    return p;
}

} // namespace ground_spikes_glows

void CVelEffect::SnapToGround()
{
    position.y = CEffectEnvironment::Current().GetGroundHeight(position.x, position.z) - 2.0f;
}

void CVelEffect::ProcessEffect74()
{
    using namespace ground_spikes_glows;
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\wizard_icewall.wav");
    m_duration = 9999;
    for (int i : {-2, 0, 2})
    {
        CEffectPrim* p = LaunchKind(9);
        if (!p)
            continue;
        p->duration = m_duration;
        p->flags |= 0x1;
        const int b = R(360);
        p->relPos = Vec3f{0.0f, 30.0f, -(F(i) * CosDeg(b))};
        p->height = F(R(40) / 100) + 2.5f;
        p->size = F(R(100) + 300) / 10.0f;
        p->angle = F(R(360));
        p->tilt = F(R(6) + 87);
        p->stopFrame = 20;
        p->alpha = 200.0f;
        Orient(*p);
        p->scale = 3.0f;
        p->scaleSpeed = p->scale / 40.0f * -2.0f;
        p->fadeOutFrame = p->duration - 10;
        recipe::Textures(*p, {"effect\\ice.tga"});
    }
}

bool CVelEffect::ProcessEffect89()
{
    using namespace ground_spikes_glows;
    if (m_frame == 0)
        PlayEffectSound("effect\\wizard_stormgust.wav");
    if (!CEffectEnvironment::Current().IsMinEffect() && m_frame >= 31 && m_frame <= 150 && m_frame % 29 == 0)
    {
        for (int k = 0; k < 2; ++k)
        {
            const int r1 = platform::Random::Next();
            const int r2 = R(25);
            CEffectPrim* p = LaunchKind(9);
            if (!p)
                continue;
            p->duration = 215 - m_frame;
            p->flags |= 0x1;
            const int b = R(360);
            const float out = F(r2 + 3);
            p->relPos = Vec3f{SinDeg(b) * out, 20.0f, -CosDeg(b) * out};
            p->height = F(R(100) + 400) / 100.0f;
            p->size = 20.0f;
            p->angle = F(r1 % 360);
            p->tilt = 100.0f;
            Orient(*p);
            p->scale = 1.5f;
            p->scaleSpeed = 0.0f;
            p->alpha = 250.0f;
            p->stopFrame = 3;
            p->fadeOutFrame = p->duration - 10;
            recipe::Textures(*p, {"effect\\ice.tga"});
        }
    }
    return ProcessStr();
}

void CVelEffect::ProcessEffect60()
{
    FollowMaster();
    if (m_frame == 0)
    {
        for (float yaw : {0.0f, 45.0f})
        {
            CEffectPrim* p = LaunchKind(15);
            if (!p)
                continue;
            p->duration = m_duration;
            p->flags |= 0x800;
            p->angle = yaw;
            p->angleSpeed = 4.5f;
            p->spin = 90.0f;
            p->width = 30.0f;
            p->size = 30.0f;
            p->widthSpeed = -1.0f;
            p->sizeSpeed = -1.0f;
            p->switchFrame = 20;
            p->switchWidthSpeed = 0.0f;
            p->switchSizeSpeed = 0.0f;
            p->switchWidthAccel = 0.0f;
            p->switchSizeAccel = 0.0f;
            p->cycleLimit = 20;
            recipe::Colour(*p, 250, 150, 150);
            p->greenSpeed = -15;
            p->blueSpeed = -15;
            recipe::Textures(*p, {ground_spikes_glows::kLockOn});
        }
    }
    SnapToGround();
}

void CVelEffect::ProcessEffect160()
{
    using namespace ground_spikes_glows;
    FollowMaster();
    if (m_frame == kWrapFrame)
        m_frame = 0;
    if (m_frame == 0)
        if (CEffectPrim* p = LaunchMark(*this, 0.0f, "effect\\party.tga"))
            recipe::Colour(*p, 50, 50, 253);
    SnapToGround();
}

void CVelEffect::ProcessEffect159()
{
    using namespace ground_spikes_glows;
    FollowMaster();
    if (m_frame == kWrapFrame)
        m_frame = 0;
    if (m_frame == 0)
        if (CEffectPrim* p = LaunchMark(*this, 0.0f, kLockOn))
        {
            p->angleSpeed = 4.5f;
            if (m_level == 11)
                recipe::Colour(*p, 0, 250, 0);
            else
                recipe::Colour(*p, 250, (10 - m_level) * 25, (10 - m_level) * 25);
        }
    SnapToGround();
}

int CVelEffect::ProcessEffect48()
{
    using namespace ground_spikes_glows;
    if (m_frame == 0)
        for (int a = 0; a < 360; a += 45)
        {
            CEffectPrim* p = LaunchKind(15);
            if (!p)
                continue;
            p->flags = 0x2;
            p->duration = 130;
            recipe::Turned(*p, F(a) + 22.5f);
            p->relPos = recipe::M(*p, 0.0f, 0.0f, 12.2f) + Vec3f{0.0f, -2.0f, 0.0f};
            p->alpha = 120.0f;
            p->width = 5.0f;
            p->size = 2.7f;
            recipe::Textures(*p, {"effect\\pond_water.bmp"});
        }
    if (m_frame % 10 == 0)
        for (int a = 0; a < 360; a += 45)
        {
            CEffectPrim* p = LaunchKind(15);
            if (!p)
                continue;
            p->duration = 30;
            recipe::Turned(*p, F(a) + 22.5f);
            p->relPos = recipe::M(*p, 0.0f, 0.0f, 13.8f);
            p->alpha = 100.0f;
            p->fadeOutFrame = 0;
            p->width = 5.5f;
            p->size = 1.0f;
            recipe::Textures(*p, {"effect\\alpha_down.tga"});
        }
    if (m_frame % 20 == 0)
        if (CEffectPrim* p = LaunchKind(12))
        {
            p->duration = 25;
            p->radius = 13.0f;
            p->spreadAngle = 10.0f;
            p->height = 1.25f;
            p->tilt = 90.0f;
            recipe::Tilted(*p, 90.0f);
            p->radiusSpeed = 0.25f;
            p->radiusAccel = -(p->radiusSpeed / F(p->duration));
            p->alpha = 100.0f;
            p->fadeOutFrame = 0;
            p->ResetSegments();
            recipe::Textures(*p, {"effect\\alpha_center.tga"});
        }
    return 0;
}

bool CVelEffect::ProcessEffect1051()
{
    FollowMaster();
    if (m_frame != 0)
        return true;
    for (int a : {0, 90, 180, 270})
    {
        CEffectPrim* p = LaunchKind(171);
        if (!p)
            continue;
        p->renderFlags = 5;
        p->duration = m_duration;
        SPrimSegment& glow = p->segments[0];
        glow.state = 1; // the glow's run mode
        for (int k = 0; k < 6; ++k)
            glow.profile[k] = 0.0f; // its wobble phases
        glow.profile[6] = recipe::F(a); // its angle around the master
        glow.profile[7] = -8.0f;        // its height
        glow.profile[8] = glow.profile[9] = glow.profile[10] = 0.0f; // its pulse state
        glow.scale = 8.0f;               // its size
        glow.pointDone[0] = 1;           // its shape
        glow.alpha = 0;
        glow.frameCounter = 0; // its age
        recipe::Textures(*p, {"effect\\lg_kings_grace.tga"});
    }
    return true;
}
