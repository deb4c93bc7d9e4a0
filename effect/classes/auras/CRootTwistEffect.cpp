#include "effect/classes/auras/CRootTwistEffect.h"

#include "effect/CSpriteParticle.h"
#include "effect/classes/common/SpriteCompanions.h"

CRootTwistEffect::CRootTwistEffect() : CEffect(kEffectId) {}

bool CRootTwistEffect::Init()
{
    m_duration = 9999;
    CSpriteParticle* root = TakeEffectSprite(*this, 257, 0, "이팩트\\su_sv_roottwist\\su_sv_roottwist.spr",
                                             "이팩트\\su_sv_roottwist\\su_sv_roottwist.act");
    if (!root)
        return true;
    root->styleFlags |= CParticle::kStyleClipColours;
    root->frameDelay = 8.0f;
    root->depthBias = 0.00015f;
    root->playMode = CSpriteParticle::PLAY_LOOP;
    m_sprites.push_back(root);
    return true;
}

void CRootTwistEffect::InitSound()
{
    if (m_effectId == kEffectId)
        AddCue(kCueSound, "effect\\su_roottwist.wav", 0, 0.0f);
}

void CRootTwistEffect::Update()
{
    // At the owner's feet, 3 units below its place.
    for (CSpriteParticle* root : m_sprites)
    {
        root->position = m_position + Vec3f{0.0f, 3.0f, 0.0f};
        ++root->age;
    }
}

void CRootTwistEffect::Render()
{
    for (CSpriteParticle* root : m_sprites)
        root->Render();
}

void CRootTwistEffect::Release()
{
    FreeEffectSprites(m_sprites);
}
