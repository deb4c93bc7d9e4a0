#include "effect/classes/auras/CBrisingamenEffect.h"

#include "actor/CAbleToMakeEffect.h"
#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CSpriteParticle.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"
#include "platform/text/CodePage.h"

namespace
{

constexpr const char* kBrisingamenSprite = "이팩트\\brisingamen\\brisingamen.spr";
constexpr const char* kBrisingamenAction = "이팩트\\brisingamen\\brisingamen.act";
constexpr const char* kBrisingamenAuraFile = "brisingamen\\brisingamen.str";
constexpr int kBrisingamenAllocKind = 512;
constexpr int kBrisingamenDrawKind = 257;
constexpr float kBrisingamenDepthBias = 0.00035f;
constexpr float kBrisingamenFrameTicks = 6.0f;
constexpr float kBrisingamenAuraLift = 7.5f;

} // namespace

CBrisingamenEffect::CBrisingamenEffect() : CEffect(1193) {}

bool CBrisingamenEffect::Init()
{
    if (CSpriteParticle* sprite = AllocSpriteParticle(m_position, kBrisingamenAllocKind))
    {
        sprite->ownerEffectId = m_effectId;
        sprite->index = 1;
        sprite->group = 0;
        sprite->state = 1;
        sprite->SetSprite(platform::AcpLiteral(kBrisingamenSprite).c_str());
        sprite->SetAction(platform::AcpLiteral(kBrisingamenAction).c_str());
        sprite->styleFlags |= CParticle::kStyleClipColours;
        sprite->playMode = CSpriteParticle::PLAY_LOOP;
        sprite->alpha = 255;
        sprite->frameDelay = kBrisingamenFrameTicks;
        sprite->renderFlags = kBrisingamenDrawKind;
        sprite->depthBias = kBrisingamenDepthBias;
        m_auraSprite = sprite;
    }
    if (CEZ2STRParticle* aura = AllocEZ2STRParticle(m_position, str_steps::kUpper))
    {
        CParticle::SetUnitQuad(aura->corners);
        aura->LoadStrFile(kBrisingamenAuraFile);
        aura->loop = true;
        m_aura = aura;
    }
    return true;
}

void CBrisingamenEffect::Update()
{
    CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid);
    if (!owner)
        return;
    if (m_auraSprite)
    {
        if (CEffectEnvironment::Current().GetOwnerFacts(*owner).stateKind == kStillState)
        {
            m_auraSprite->actionIndex = 1;
            m_auraSprite->motionIndex = owner->direction % 8;
        }
        else
        {
            ++m_auraSprite->age;
            m_auraSprite->actionIndex = 0;
        }
        m_auraSprite->position = m_position;
    }
    if (m_aura)
    {
        m_aura->position = str_steps::LiftInView(m_position, kBrisingamenAuraLift);
        str_steps::Step(m_aura);
        ++m_aura->age;
    }
}

void CBrisingamenEffect::Render()
{
    CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid);
    if (!owner || CEffectEnvironment::Current().GetOwnerFacts(*owner).stateKind == kHiddenState)
        return;
    if (m_auraSprite)
        m_auraSprite->Render();
    str_steps::Draw(m_aura);
}

void CBrisingamenEffect::Release()
{
    FreeParticle(m_auraSprite);
    m_auraSprite = nullptr;
    str_steps::Free(m_aura);
}
