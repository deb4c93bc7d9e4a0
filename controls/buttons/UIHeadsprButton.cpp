#include "controls/buttons/UIHeadsprButton.h"

#include "resource/CActRes.h"
#include "resource/CMotion.h"

void UIHeadsprButton::OnDraw()
{
    Loaded res;
    if (!m_surface || !Load(res))
        return;
    const CMotion& motion = res.act->GetMotion(m_action, 0);
    if (motion.sprClips.size() > 1 && motion.sprClips[1].sprIndex != -1)
        DrawClip(res, motion.sprClips[1], 0, 0);
}
