#include "controls/pictures/UINpcSprWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UISpriteButton.h"
#include "controls/common/UIControlHooks.h"
#include "resource/CActRes.h"
#include "resource/CMotion.h"
#include "resource/CResMgr.h"
#include "resource/CSprClip.h"
#include "resource/CSprRes.h"
#include "resource/SprImg.h"

#include <utility>
#include <vector>

namespace
{

// The clips of action 0, frame 0 that have an image in the sprite.
std::vector<std::pair<const CSprClip*, const SprImg*>> StandingClips(const CActRes* act, const CSprRes* spr)
{
    std::vector<std::pair<const CSprClip*, const SprImg*>> out;
    if (!act || !spr)
        return out;
    for (const CSprClip& clip : act->GetMotion(0, 0).sprClips)
        if (clip.sprIndex != -1)
            if (const SprImg* image = spr->GetImage(clip.clipType, clip.sprIndex))
                out.emplace_back(&clip, image);
    return out;
}

} // namespace

bool UINpcSprWnd::LoadSprite(const std::string& name, int* width, int* height)
{
    CResMgr* res = CResMgr::GetInstance();
    const std::string stem = "npc\\" + name;
    m_act = res && res->IsExistStr(stem + ".act") ? dynamic_cast<CActRes*>(res->GetStr(stem + ".act")) : nullptr;
    m_spr = res && res->IsExistStr(stem + ".spr") ? dynamic_cast<CSprRes*>(res->GetStr(stem + ".spr")) : nullptr;
    const auto clips = StandingClips(m_act, m_spr);
    *width = clips.empty() ? 0 : clips.front().second->width;
    *height = clips.empty() ? 0 : clips.front().second->height;
    return !clips.empty();
}

void UINpcSprWnd::SetSprite(int width, int height, const std::string& name)
{
    int w = 0, h = 0;
    if (LoadSprite(name, &w, &h))
        Create(w, h);
    else
        Create(width, height);
}

void UINpcSprWnd::SetTarget(const std::string& name, int x, int y)
{
    m_targetName = name;
    m_targetX = x;
    m_targetY = y;
}

void UINpcSprWnd::OnDraw()
{
    ClearDC(0xFFFF00FF);
    if (m_parent)
        m_parent->Invalidate();
    if (!m_spr)
        return;
    for (const auto& [clip, image] : StandingClips(m_act, m_spr))
    {
        // The window takes the size of the picture it shows.
        if (image->width != m_width || image->height != m_height)
            Resize(image->width, image->height);
        UISpriteButton::DrawSpriteClip(*this, *m_spr, m_spr->m_pal.data(), *clip, 0, 0);
    }
}

void UINpcSprWnd::OnMouseShape(int /*x*/, int /*y*/)
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SetCursor(kHandCursor);
}

void UINpcSprWnd::OnLBtnUp(int /*x*/, int /*y*/)
{
    if (!m_targetName.empty() && g_uiControlHooks.navigateToMapPos)
        g_uiControlHooks.navigateToMapPos(m_targetName, m_targetX, m_targetY);
}
