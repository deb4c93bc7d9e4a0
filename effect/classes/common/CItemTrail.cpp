#include "effect/classes/common/CItemTrail.h"

#include "effect/CParticle.h"

void CItemTrail::Follow(CParticle& copy)
{
    m_alpha -= copy.index == 1 ? kFirstCopyFade : kCopyFade;
    copy.alpha = m_alpha;
    copy.angle = m_angle;
}
