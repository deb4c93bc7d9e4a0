#include "effect/CEZ2STREffect.h"

#include "3dlib/renderer/CRenderer.h"
#include "actor/CAbleToMakeEffect.h"
#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/EffectClassTable.h"
#include "effect/EffectLua.h"
#include "effect/EffectUtility.h"
#include "effect/StrEffectIdSets.h"
#include "effect/StrEffectTables.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"

namespace
{

constexpr int kStartsHiddenId = 1194;     // shown while its owner is in state kind 2
constexpr int kFilePlayerId = 1412;       // plays the file SetStrFile names
constexpr int kAbyssSquareId = 2129;      // replays a sound every 64 ticks
constexpr int kAlwaysRideBaseId = 1817;   // placed at the unmounted height on any mount
constexpr uint32_t kTintStep = 0x02000000u;
constexpr uint32_t kTintMax = 0xAA000000u;

// A particle's play has run out of its time in ticks (a life of 0 never does).
bool LifeSpent(const CParticle& particle)
{
    return particle.lifeSeconds != 0.0f && !(particle.lifeSeconds * 60.0f > static_cast<float>(particle.age));
}

} // namespace

CEZ2STREffect::CEZ2STREffect()
    : m_strFileName(platform::AcpLiteral(kDefaultStrFile))
{
}

CEZ2STREffect::~CEZ2STREffect() = default;

bool CEZ2STREffect::IsHeadEffect() const
{
    return m_effectId >= kHatIdBase || StrEffectIdSets::Get().head.Contains(m_effectId);
}

bool CEZ2STREffect::IsOwnerAttachedId() const
{
    return StrEffectIdSets::Get().ownerAttached.Contains(m_effectId);
}

void CEZ2STREffect::SetCallback(ParticleSubmit submit)
{
    if (m_particle)
        m_particle->submit = std::move(submit);
}

bool CEZ2STREffect::Init()
{
    CEZ2STRParticle* particle = AllocEZ2STRParticle(m_position, CParticle::kFlagsEffect);
    if (!particle)
        return false;
    particle->ownerGid = m_ownerGid;
    const int hatIndex = m_effectId - kHatIdBase;
    if (IsHeadEffect())
    {
        m_isExclusive = true;
        particle->loop = true;
        particle->useOwnerScale = EffectLuaBool("IsAdjustSizeWhenShrinkState", hatIndex);
        m_adjustPositionWhenShrunk = EffectLuaBool("IsAdjustPositionWhenShrinkState", hatIndex);
    }
    const StrEffectIdSets& sets = StrEffectIdSets::Get();
    switch (m_effectId)
    {
    case kStartsHiddenId:
        particle->lifeSeconds = -1.0f;
        break;
    case 1772:
        AddCue(kCueSound, "effect\\AG_MYSTERY_ILLUSION.wav", 0, 0.0f);
        break;
    case 1776:
        AddCue(kCueSound, "effect\\AG_TORNADO_STORM.wav", 0, 0.0f);
        break;
    case 1808:
        AddCue(kCueSound, "effect\\CD_MEDIALE_VOTUM.wav", 0, 0.0f);
        break;
    default:
        break;
    }
    if (m_effectId == 1772 || m_effectId == 1776 || sets.loopSingle.Contains(m_effectId))
    {
        m_isExclusive = true;
        particle->loop = true;
    }
    else if (sets.loopOnly.Contains(m_effectId))
        particle->loop = true;
    if (m_instanceKey > 0)
        particle->loop = true;
    CParticle::SetUnitQuad(particle->corners);
    m_particle = particle;
    LoadStrForId(particle, m_effectId);
    m_lastCameraLongitude = CEffectEnvironment::Current().GetCameraLongitude();
    if (m_effectId >= kHatIdBase)
        m_attachedToHead = EffectLuaBool("IsAttachedToHead", hatIndex);
    return true;
}

void CEZ2STREffect::LoadStrForId(CEZ2STRParticle* particle, int effectId)
{
    if (!particle)
        return;
    if (effectId >= kHatIdBase)
    {
        std::string name;
        if (EffectLuaString("GetHatEfResName", effectId - kHatIdBase, name))
            particle->LoadStrFile(name);
        return;
    }
    if (effectId == kFilePlayerId)
        return particle->LoadStrFile(m_strFileName);
    StrFileChoice choice;
    if (!ChooseStrFile(effectId, CEffectEnvironment::Current().IsMinEffect(), choice))
        return;
    if (choice.minimalAware)
        particle->LoadStr(choice.path.c_str());
    else
        particle->LoadStrFile(choice.path);
}

void CEZ2STREffect::InitSound()
{
    if (m_effectId >= kHatIdBase)
    {
        if (m_particle && EffectLuaBool("IsRenderBeforeCharacter", m_effectId - kHatIdBase))
            m_particle->renderFlags = CParticle::kFlagsFloor;
        return;
    }
    ApplyStrSoundSettings(*this, m_particle);
}

void CEZ2STREffect::Update()
{
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    CEZ2STRParticle* particle = m_particle;
    if (m_turnWithCamera && particle)
    {
        const double longitude = environment.GetCameraLongitude();
        if (longitude != m_lastCameraLongitude)
        {
            double r = m_lastCameraLongitude - longitude + particle->rotation;
            if (r < 0.0)
                r += 360.0;
            else if (r > 360.0)
                r -= 360.0;
            particle->rotation = static_cast<float>(r);
            m_lastCameraLongitude = longitude;
        }
    }
    if (!particle)
        return;
    particle->position = m_position;

    CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid);
    if (m_effectId == kStartsHiddenId && owner && LifeSpent(*particle) &&
        environment.GetOwnerFacts(*owner).stateKind == 2)
    {
        particle->Restart();
        particle->lifeSeconds = 0.0f;
    }
    const bool placed = PlaceOnOwner(particle);
    particle->Update(0.0f, placed || m_effectId == kFilePlayerId ? 0.0f : kUnplacedLift, 0.0f);
    ++particle->age;

    if (m_effectId == kAbyssSquareId && particle->age >= 30 && (particle->age - 30) % 64 == 0)
    {
        // At the effect's position relative to the player, as every cue places its sound.
        Vec3f player;
        GetPlayerPosition(player);
        environment.PlayWave("effect\\ABC_ABYSS_SQUARE.wav", m_position.x - player.x, 0.0f, m_position.z - player.z);
    }

    if (!owner)
        return;
    const EffectOwnerFacts facts = environment.GetOwnerFacts(*owner);
    if (m_attachedToHead && facts.disguiseIndex <= 0)
    {
        float scale = CSessionMgr::GetJobBodyScale(facts.spriteJob);
        if (m_adjustPositionWhenShrunk)
            scale = ApplyOwnerBodyScale(*owner, scale);
        particle->cornerOffsetX = facts.headOffset[0] * scale;
        particle->cornerOffsetY = facts.headOffset[1] * scale;
    }
    particle->lift = owner->drawLift;
}

void CEZ2STREffect::Render()
{
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    if (IsHeadEffect() && IsHiddenByOwner())
        return;
    if (!m_particle)
        return;
    if (m_effectId == kStartsHiddenId && LifeSpent(*m_particle))
        return;
    if (StrEffectIdSets::Get().screenTint.Contains(m_effectId) && g_renderer)
    {
        m_screenTint = m_screenTint + kTintStep >= kTintMax ? kTintMax : m_screenTint + kTintStep;
        DrawScreenFill(0, 0, g_renderer->GetWidth(), g_renderer->GetHeight(), m_screenTint);
    }
    m_particle->Render(environment.GetViewMatrix());
}

bool CEZ2STREffect::IsAlive()
{
    if (IsHeadEffect() || StrEffectIdSets::Get().ownerBound.Contains(m_effectId))
        return IsOwnerAlive();
    // Without a particle nothing would ever end the effect: it ends at once.
    return m_particle && !LifeSpent(*m_particle);
}

void CEZ2STREffect::SetStartProgress(float fraction)
{
    if (m_particle)
        m_particle->FastForward(fraction);
}

void CEZ2STREffect::SetRepeatCount(int plays)
{
    if (m_particle)
        m_particle->repeatCount = plays - 1;
}

void CEZ2STREffect::SetStartDelay(int ms)
{
    if (m_particle)
        m_particle->startDelay = ms;
}

void CEZ2STREffect::SetStrFile(const char* name)
{
    m_strFileName = name ? name : "";
    FreeParticle(m_particle);
    m_particle = nullptr;
    Init();
}

void CEZ2STREffect::SetRenderFlags(int flags)
{
    if (m_particle)
        m_particle->renderFlags = flags;
}

void CEZ2STREffect::SetScreenOffset(float x, float y, float /*extra*/, bool attachToWindow, int windowId)
{
    if (!m_particle)
        return;
    m_particle->screenOffsetX = x;
    m_particle->screenOffsetY = y;
    if (attachToWindow)
    {
        m_particle->attachToWindow = true;
        m_particle->windowId = windowId;
    }
}

int CEZ2STREffect::GetFrame()
{
    return m_particle ? m_particle->frame : 0;
}

bool CEZ2STREffect::PlaceOnOwner(CEZ2STRParticle* particle)
{
    if (!particle || (!IsHeadEffect() && !IsOwnerAttachedId()))
        return false;
    CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid);
    if (!owner)
        return false;
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    const EffectOwnerFacts facts = environment.GetOwnerFacts(*owner);
    const float side = GetSideOffset(m_effectId, particle->filePath);
    float height = static_cast<float>(GetHeightOffset(m_effectId, owner));
    if (m_attachedToHead && CSessionMgr::IsDoramJob(facts.spriteJob))
        height -= 3.0f;
    float scale = CSessionMgr::GetJobBodyScale(facts.spriteJob);
    if ((owner->objectFlags & kBodySizeFlag) && m_adjustPositionWhenShrunk)
        scale = ApplyOwnerBodyScale(*owner, 1.0f) * scale;
    const float sx = scale * side;
    const float sy = scale * height;
    if (sx < 0.0f && sy < 0.0f)
        return false;
    const Matrix& view = environment.GetViewMatrix();
    Vec3f inView = view.TransformPoint(particle->position);
    inView.x += sx;
    inView.y -= sy;
    Matrix inverse;
    if (!inverse.MakeInverse(view))
        return false;
    particle->position = inverse.TransformPoint(inView);
    return true;
}

float CEZ2STREffect::GetSideOffset(int effectId, const std::string& strPath) const
{
    double value = StrEffectIdSets::SideOffset(effectId);
    if (strPath.find("strangelights") != std::string::npos || strPath.find("superstar") != std::string::npos)
        value = 5.0;
    else if (strPath.find("ljosalfar") != std::string::npos)
        value = 8.0;
    if (effectId >= kHatIdBase)
        value += EffectLuaDouble("GetHatEfPosX", effectId - kHatIdBase);
    return static_cast<float>(value);
}

int CEZ2STREffect::GetHeightOffset(int effectId, const CAbleToMakeEffect* owner) const
{
    bool ignoreRiding = false;
    if (effectId >= kHatIdBase)
        ignoreRiding = EffectLuaBool("IsIgnoredRidingState_Include_AttachedToHead", effectId - kHatIdBase);
    if (effectId == kAlwaysRideBaseId)
        ignoreRiding = true;
    int base = 0;
    if (owner)
    {
        const EffectOwnerFacts facts = CEffectEnvironment::Current().GetOwnerFacts(*owner);
        if (ignoreRiding)
            base = 18;
        else if (facts.generalMount)
            base = CSessionMgr::IsDoramJob(facts.spriteJob) ? 18 : 23;
        else
            base = 18 + facts.ridingType;
    }
    int height = base + StrEffectIdSets::HeightAdjustment(effectId);
    if (effectId >= kHatIdBase)
        height += EffectLuaInt("GetHatEfPos", effectId - kHatIdBase);
    return height - 7;
}
