#include "actor/CActorFade.h"

#include "actor/ActorHooks.h"
#include "actor/CRenderObject.h"

#include <algorithm>

void CActorFade::Colour(CRenderObject& object, int red, int green, int blue)
{
    object.SetArgb(kStartAlpha, red, green, blue);
    m_alpha = kStartAlpha;
}

void CActorFade::SetAlpha(CRenderObject& object, int alpha)
{
    m_alpha = std::clamp(alpha, 0, 255);
    object.SetArgb(m_alpha, -1, -1, -1);
}

bool CActorFade::Step(CRenderObject& object)
{
    const int ticks = g_actorHooks.elapsedTicks ? std::max(0, g_actorHooks.elapsedTicks()) : 1;
    SetAlpha(object, m_alpha - ticks * kFadePerTick);
    return m_alpha > 0;
}
