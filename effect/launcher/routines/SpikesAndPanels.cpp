// Things raised from the ground: clusters and lines of earth or ice spikes, and upright
// panels that make walls, boxes, marks and rising glows.

#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RecipeSteps.h"
#include "effect/primitive/CEffectPrim.h"

#include <algorithm>
#include <cstdio>

namespace spikes_and_panels
{

using recipe::F;
using recipe::R;

constexpr const char* kStone = "effect\\stone.bmp";
constexpr const char* kIce = "effect\\ice.tga";
// A spike's step that slows it to a stop over twice its life.
constexpr float kSlowingStep = -2.0f;

// The first half of a spike: its life, the stop flag, its place and size. Its turn and
// tilt come next (Aim), then its speed.
CEffectPrim* LaunchSpike(CVelEffect& effect, int duration, const Vec3f& offset, float width, float length)
{
    CEffectPrim* p = effect.LaunchKind(9);
    if (!p)
        return nullptr;
    p->duration = duration;
    p->flags |= 0x1;
    p->relPos = offset;
    p->height = width;
    p->size = length;
    return p;
}

// The spike's turn (random unless given) and tilt, kept for its drawing.
void Aim(CEffectPrim& p, float pitch, float yaw)
{
    p.angle = yaw;
    p.tilt = pitch;
    recipe::TiltedTurned(p, p.tilt, p.angle);
    p.auxTransform = p.transform;
}
void AimRandom(CEffectPrim& p, int pitchRange, int pitchBase)
{
    const int yaw = R(360);
    const int pitch = R(pitchRange) + pitchBase;
    Aim(p, F(pitch), F(yaw));
}

// The speed, its step and the stop frame.
void Move(CEffectPrim& p, float speed, float step, int stopFrame)
{
    p.scale = speed;
    p.scaleSpeed = step;
    p.stopFrame = stopFrame;
}
// The same with a step that slows the spike over twice its life.
void MoveSlowing(CEffectPrim& p, float speed, int stopFrame)
{
    Move(p, speed, speed / recipe::DivisorF(p.duration) * kSlowingStep, stopFrame);
}

// Four walls of panels around the master that grow and shrink in turns of 50 frames.
struct PanelBox
{
    float r, r2;
    float width1, width2;
    float height;
    bool fadesIn;
    float alpha;
    int fadeBack; // the fade starts this many frames before the end
    const char* texture;
};

void LaunchPanelBox(CVelEffect& effect, const PanelBox& box, int duration)
{
    const int a = effect.MasterBackAngle();
    const Matrix turn = recipe::Turn(F(a));
    for (float s : {1.0f, -1.0f})
        for (int wall = 0; wall < 2; ++wall)
        {
            CEffectPrim* p = effect.LaunchKind(15);
            if (!p)
                continue;
            p->flags = 0x28;
            p->reversePeriod = 50;
            p->sizeSpeed = 0.25f;
            if (wall == 0)
            {
                p->relPos = turn.TransformPoint(Vec3f{0.0f, 0.0f, box.r * s});
                p->angle = F(a + 90);
                p->width = box.width1;
            }
            else
            {
                p->relPos = turn.TransformPoint(Vec3f{box.r2 * s, 0.0f, 0.0f});
                p->angle = F(a);
                p->width = box.width2;
            }
            p->size = box.height;
            if (box.fadesIn)
            {
                p->alpha = 0.0f;
                p->maxAlpha = 180.0f;
                p->alphaSpeed = p->maxAlpha / 6.0f;
            }
            else
                p->alpha = box.alpha;
            p->duration = duration;
            p->fadeOutFrame = p->duration - box.fadeBack;
            recipe::Textures(*p, {box.texture});
        }
}

} // namespace spikes_and_panels

void CVelEffect::ProcessEffect79(int8_t variant)
{
    using namespace spikes_and_panels;
    if (m_frame != 0)
        return;
    const char* texture = kStone;
    if (variant == 2)
    {
        char sound[64];
        std::snprintf(sound, sizeof(sound), "effect\\EF_IceArrow%d.wav", R(3) + 1);
        PlayEffectSound(sound);
        texture = kIce;
    }
    else
        PlayEffectSound("effect\\wizard_earthspike.wav");
    Quake(1);
    CEffectEnvironment::Current().SendShakeStrengths(1.0f, 0.24f, 0.2f);
    {
        const float width = F(R(50) + 300) / 100.0f;
        if (CEffectPrim* p = LaunchSpike(*this, 240, Vec3f{0.0f, 10.0f, 0.0f}, width, 18.0f))
        {
            p->flags = 0x3;
            AimRandom(*p, 20, 80);
            Move(*p, 1.0f, 0.01f, 15);
            p->alpha = 250.0f;
            p->switchFrame = 12;
            p->switchScale = -1.2f;
            p->switchScaleSpeed = 0.0f;
            p->fadeOutFrame = p->duration - 10;
            recipe::Textures(*p, {texture});
        }
    }
    for (int k = 60; k <= 360; k += 60)
    {
        const int b = R(k);
        const int around = R(360);
        const Vec3f offset{3.5f * SinDeg(around), 20.0f, -3.5f * CosDeg(around)};
        const float width = F(R(100) + 400) / 100.0f;
        CEffectPrim* p = LaunchSpike(*this, 240, offset, width, 20.0f);
        if (!p)
            continue;
        Aim(*p, 100.0f, F(std::min(360, k - 60 + b)));
        Move(*p, 1.5f, 0.0f, 2);
        p->alpha = 250.0f;
        p->fadeOutFrame = p->duration - 10;
        recipe::Textures(*p, {texture});
    }
}

void CVelEffect::ProcessEffect732()
{
    using namespace spikes_and_panels;
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\wizard_icewall.wav");
    m_duration = 9999;
    for (int i : {-2, 0, 2})
    {
        const int b = R(360);
        const Vec3f offset{0.0f, 30.0f, -F(i) * CosDeg(b)};
        const float width = 2.5f + F(R(40)) / 100.0f;
        const float length = F(R(100) + 300) / 10.0f;
        CEffectPrim* p = LaunchSpike(*this, m_duration, offset, width, length);
        if (!p)
            continue;
        AimRandom(*p, 6, 87);
        p->stopFrame = 20;
        p->alpha = 200.0f;
        Move(*p, 3.0f, 3.0f / 40.0f * -2.0f, 20);
        p->fadeOutFrame = p->duration - 10;
        recipe::Textures(*p, {kStone});
    }
}

void CVelEffect::ProcessEffect28()
{
    using namespace spikes_and_panels;
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_FrostDiver2.wav");
    for (int i = 0; i < 8; ++i)
    {
        const int g = R(360);
        const int c = R(4);
        const float o = F(c + 1) / 10.0f;
        const Vec3f offset{SinDeg(g) * o, 30.0f, -CosDeg(g) * o};
        const float width = F(R(250) + 100) / 100.0f;
        const float length = F(R(100) + 200) / 10.0f;
        CEffectPrim* p = LaunchSpike(*this, 40, offset, width, length);
        if (!p)
            continue;
        AimRandom(*p, 20, 80);
        MoveSlowing(*p, 3.0f, 20);
        p->alpha = 200.0f;
        p->fadeOutFrame = p->duration - 10;
        recipe::Textures(*p, {kIce});
    }
}

void CVelEffect::ProcessEffect27(int8_t variant)
{
    if (CEffectEnvironment::Current().IsMinEffect())
        return;
    WalkSpikeLine(false, variant);
}

void CVelEffect::ProcessEffect123()
{
    WalkSpikeLine(true, 0);
}

void CVelEffect::WalkSpikeLine(bool stones, int8_t variant)
{
    using namespace spikes_and_panels;
    if (m_frame == 0)
    {
        if (stones)
            PlayEffectSound("effect\\EF_FrostDiver.wav");
        FaceTo(m_targetPos.x, m_targetPos.z);
        const Matrix turn = recipe::Turn(-angle);
        if (stones)
        {
            m_targetPos2 = turn.TransformPoint(Vec3f{0.0f, 0.0f, 2.0f});
            m_targetPos3 = m_targetPos3 - m_targetPos2;
        }
        else
        {
            m_targetPos2 = turn.TransformPoint(Vec3f{0.0f, 0.0f, 5.0f});
            m_targetPos3 = m_targetPos3 - m_targetPos2;
            m_targetPos2 = turn.TransformPoint(Vec3f{0.0f, 0.0f, 2.0f});
        }
    }
    if (m_hitFlag == 0 && (!stones || m_frame % 3 == 0))
    {
        const Vec3f point = position + m_targetPos3;
        const float dx = point.x - m_targetPos.x;
        const float dz = point.z - m_targetPos.z;
        if (dx * dx + dz * dz <= 2.5f * 2.5f)
            m_hitFlag = 1;
        CEffectPrim* p = nullptr;
        if (stones)
        {
            const float width = F(R(40) + 60) / 100.0f;
            p = LaunchSpike(*this, 40, Vec3f{0.0f, 20.0f, 0.0f} + m_targetPos3, width, 10.0f);
            if (p)
            {
                AimRandom(*p, 30, 75);
                MoveSlowing(*p, 3.0f, 6);
                recipe::Textures(*p, {kStone});
            }
        }
        else
        {
            const int g = R(360);
            const float o = F(R(10) + 5) / 10.0f;
            const Vec3f offset = Vec3f{SinDeg(g) * o, 30.0f, -CosDeg(g) * o} + m_targetPos3;
            const float width = F(R(40) + 60) / 100.0f;
            const float length = F(R(30) + 150) / 10.0f;
            p = LaunchSpike(*this, 40, offset, width, length);
            if (p)
            {
                p->segments[0].pointDone[0] = variant == 3 ? 3 : 0;
                AimRandom(*p, 30, 75);
                MoveSlowing(*p, 3.0f, 20);
                recipe::Textures(*p, {kIce});
            }
        }
    }
    if (m_hitFlag == 0)
        m_targetPos3 = m_targetPos3 - m_targetPos2;
}

void CVelEffect::ProcessEffect132()
{
    using namespace spikes_and_panels;
    if (m_frame != 0)
        return;
    static const Vec3f kOffsets[3] = {{0.0f, 40.0f, -12.0f}, {12.0f, 40.0f, 6.0f}, {-12.0f, 40.0f, 6.0f}};
    for (int i = 0; i < 3; ++i)
    {
        m_duration = 1000;
        CEffectPrim* p = LaunchSpike(*this, 1000, kOffsets[i], 0.9f, 25.0f);
        if (!p)
            continue;
        p->renderFlags |= 0x200;
        Aim(*p, 75.0f, F(720 - 120 * i));
        Move(*p, 3.5f, 0.001f, 10);
        recipe::Textures(*p, {kStone});
    }
}

void CVelEffect::ProcessEffect142()
{
    using namespace spikes_and_panels;
    FollowMaster();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\wizard_earthspike.wav");
    Quake(0);
    m_duration += 50;
    for (int z = -10; z <= 10; z += 5)
        for (int x = -10; x <= 10; x += 5)
        {
            const int duration = R(30) + m_duration - 10;
            const float width = F(R(50) + 300) / 100.0f;
            const float length = F(R(60) + 1) / 10.0f + 9.0f;
            CEffectPrim* p = LaunchSpike(*this, duration, Vec3f{F(x), 10.0f, F(z)}, width, length);
            if (!p)
                continue;
            p->flags = 0x3;
            AimRandom(*p, 20, 80);
            p->switchVelocity.y = -1.0f;
            p->switchAccel.y = -0.01f;
            Move(*p, 1.0f, 0.01f, 14);
            p->switchFrame = 11;
            p->switchScale = -1.2f;
            p->switchScaleSpeed = 0.0f;
            recipe::Textures(*p, {kStone});
        }
}

void CVelEffect::ProcessEffect137()
{
    if (m_frame != 0)
        return;
    m_duration = 9999;
    spikes_and_panels::LaunchPanelBox(
        *this, {2.5f, 2.5f, 2.5f, 2.5f, 15.0f, false, 180.0f, 35, "effect\\magic_green.tga"}, 9999);
}

void CVelEffect::ProcessEffect114()
{
    if (m_frame != 0)
        return;
    m_duration = 9999;
    spikes_and_panels::LaunchPanelBox(*this, {5.0f, 5.0f, 5.0f, 5.0f, 15.0f, true, 0.0f, 35, "effect\\magic_violet.tga"},
                                      9999);
}

bool CVelEffect::ProcessEffect13()
{
    if (m_frame == 0)
    {
        PlayEffectSound("effect\\EF_GlassWall.wav");
        spikes_and_panels::LaunchPanelBox(
            *this, {2.6f, 3.0f, 3.0f, 2.6f, 40.0f, true, 0.0f, 6, "effect\\ring_blue.tga"}, m_duration);
    }
    ProcessStr();
    return m_frame != m_duration;
}

void CVelEffect::ProcessEffect196()
{
    if (m_frame != 0)
        return;
    CEffectPrim* p = LaunchKind(15);
    if (!p)
        return;
    p->duration = 9999;
    p->angle = 0.0f;
    p->angleSpeed = 4.5f;
    p->relPos.y = -30.0f;
    p->width = 4.0f;
    p->size = 4.0f;
    recipe::Textures(*p, {"effect\\curse.bmp"});
}

void CVelEffect::ProcessEffect118()
{
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\wizard_fire_ivy.wav");
    CEffectPrim* p = LaunchKind(15);
    if (!p)
        return;
    p->duration = m_duration;
    p->flags = 0x140;
    p->renderFlags |= 0x2;
    p->width = 3.5f;
    p->size = 3.5f;
    p->velocity.y = -(25.0f / recipe::DivisorF(p->duration));
    p->relPos.y = -5.0f;
    recipe::Textures(*p, {"effect\\fire_ivy.bmp"});
}

void CVelEffect::ProcessEffect119(int8_t variant)
{
    if (m_frame != 0)
        return;
    switch (variant)
    {
    case 0:
        PlayEffectSound("effect\\hunter_detecting.wav");
        break;
    case 2:
        PlayEffectSound("effect\\priest_benedictio.wav");
        break;
    case 4:
        PlayEffectSound("effect\\cru_grand cross.wav");
        break;
    case 5:
        PlayEffectSound("effect\\ANALYZE.wav");
        break;
    default:
        break;
    }
    CEffectPrim* p = LaunchKind(15);
    if (!p)
        return;
    p->duration = 57;
    p->widthSpeed = 1.5f;
    p->sizeSpeed = 1.5f;
    p->widthAccel = p->widthSpeed / 14.0f;
    p->sizeAccel = p->sizeSpeed / 14.0f;
    p->spin = 90.0f;
    const bool early = variant == 3 || variant == 6;
    p->switchFrame = early ? 10 : 17;
    p->fadeOutFrame = early ? 30 : 40;
    switch (variant)
    {
    case 4:
        recipe::Colour(*p, 255, 140, 140);
        break;
    case 5:
        recipe::Colour(*p, 210, 250, 210);
        break;
    case 6:
        recipe::Colour(*p, 10, 10, 10);
        break;
    case 7:
        recipe::Colour(*p, 250, 210, 140);
        break;
    case 8:
        recipe::Colour(*p, 140, 255, 140);
        break;
    default:
        break;
    }
    p->switchWidthSpeed = 0.1f;
    p->switchSizeSpeed = 0.1f;
    p->switchWidthAccel = 0.1f / 30.0f;
    p->switchSizeAccel = 0.1f / 30.0f;
    p->relPos.y = -5.0f;
    recipe::Textures(*p, {"effect\\fashasha.tga"});
}
