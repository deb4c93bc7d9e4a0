#include "windows/hud/UIMonsterDisplayWnd.h"

#include "controls/buttons/UISpriteButton.h"
#include "resource/CActRes.h"
#include "resource/CMotion.h"
#include "resource/CResMgr.h"
#include "resource/CSprClip.h"
#include "resource/CSprRes.h"
#include "resource/SprImg.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

bool UIMonsterDisplayWnd::IsSafeSpriteName(const std::string& name)
{
    if (name.empty() || name.find("..") != std::string::npos)
        return false;
    for (unsigned char ch : name)
        if (ch == '\\' || ch == '/' || ch == ':' || ch < 0x20)
            return false;
    return true;
}

std::vector<UIMonsterDisplayWnd::ClipBox> UIMonsterDisplayWnd::PlaceClips(const std::vector<ClipBox>& clips)
{
    std::vector<ClipBox> placed;
    if (clips.empty())
        return placed;
    const auto left = std::min_element(clips.begin(), clips.end(), [](const ClipBox& p, const ClipBox& q) { return p.x < q.x; });
    const auto top = std::min_element(clips.begin(), clips.end(), [](const ClipBox& p, const ClipBox& q) { return p.y < q.y; });
    const int sx = -left->x, dx = (kBoxWidth - left->width) / 2;
    const int sy = -top->y, dy = (kBoxHeight - top->height) / 2;
    for (const ClipBox& c : clips)
    {
        ClipBox p;
        p.x = std::max(0, c.x + dx + sx);
        p.y = std::max(0, c.y + dy + sy);
        p.width = p.x + c.width <= kBoxWidth ? c.width : kBoxWidth - p.x;
        p.height = p.y + c.height <= kBoxHeight ? c.height : kBoxHeight - p.y;
        placed.push_back(p);
    }
    return placed;
}

void UIMonsterDisplayWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddCloseButton("", 0);
}

void UIMonsterDisplayWnd::OnDraw()
{
    DrawTitleBar(true, "", m_width);
    FillRect(0, 17, m_width, m_height - 38, SkinColorChip(2, 2));
    if (!IsSafeSpriteName(m_picture))
        return;
    const std::string stem = "npc\\" + m_picture;
    CResMgr* res = CResMgr::GetInstance();
    if (!res || !res->IsExistStr(stem + ".spr") || !res->IsExistStr(stem + ".act"))
        return;
    const auto* spr = dynamic_cast<CSprRes*>(res->GetStr(stem + ".spr"));
    const auto* act = dynamic_cast<CActRes*>(res->GetStr(stem + ".act"));
    if (!spr || !act)
        return;
    const CMotion& motion = act->GetMotion(0, 0);
    std::vector<const CSprClip*> drawn;
    std::vector<ClipBox> boxes;
    for (const CSprClip& clip : motion.sprClips)
        if (const SprImg* image = clip.sprIndex < 0 ? nullptr : spr->GetImage(clip.clipType, clip.sprIndex))
        {
            drawn.push_back(&clip);
            boxes.push_back({clip.x, clip.y, image->width, image->height});
        }
    const std::vector<ClipBox> placed = PlaceClips(boxes);
    for (size_t i = 0; i < drawn.size(); ++i)
        UISpriteButton::DrawSpriteClip(*this, *spr, spr->m_pal.data(), *drawn[i], placed[i].x, placed[i].y,
                                       kBoxWidth, kBoxHeight);
}

int64_t UIMonsterDisplayWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgSetSprite:
        m_picture = a ? reinterpret_cast<const char*>(a) : "";
        Invalidate();
        g_windowMgr.BringToTop(this);
        return 0;
    case kMsgControl:
        if (a == kCloseButtonId)
        {
            g_windowMgr.DeleteWindow(WID_MONSTER_DISPLAY);
            return 0;
        }
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
