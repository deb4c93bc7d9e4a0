#include "resource/FuncRenderBodyLayer.h"

#include "foundation/lua/CLuaBridge.h"
#include "resource/CActRes.h"
#include "resource/CImfRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"
#include "resource/IBodyLayerActor.h"
#include "platform/text/CodePage.h"

#include <cmath>

namespace
{

constexpr float kTranslucentAlpha = 0.27450982f; // 70 / 255

bool IsAttackAction(int action)
{
    return (action >= 32 && action <= 39) || (action >= 80 && action <= 95);
}

bool IsDoramBodyJob(int job)
{
    return (job >= 4217 && job <= 4221) || job == 4308 || job == 4315;
}

// The option bit that shows a character with the orc's face.
constexpr uint32_t kOrcFaceBit = 0x800;

void ScaleAlpha(LayerQuad& quad, float factor)
{
    const auto alpha = static_cast<uint32_t>(static_cast<float>(quad.color >> 24) * factor);
    quad.color = (quad.color & 0x00FFFFFFu) | (alpha & 0xFF) << 24;
}

} // namespace

int FuncRenderBodyLayer::GetLayerAtDrawPosition(const CImfRes* imf, int position, int direction, int action,
                                                int motion)
{
    if (direction < 0 || direction > 7)
        return kNoLayer;
    const int c = direction >= 2 && direction <= 5 ? 8 - position : 17 - position;
    switch (c)
    {
    case 0:
    case 17:
        return 7;
    case 3:
    case 11:
        return 2;
    case 4:
    case 12:
        return 3;
    case 5:
    case 13:
        return 4;
    case 6:
    case 14:
        return 8;
    case 7:
    case 15:
        return 5;
    case 8:
    case 16:
        return 6;
    case 2:
    case 10:
    case 1:
    case 9: {
        const int priority = (c == 2 || c == 10) ? 0 : 1;
        const int layer = imf ? imf->GetLayerAtPriority(priority, action, motion) : -1;
        return layer >= 0 && layer < kLayerCount ? layer : kNoLayer;
    }
    default:
        return kNoLayer;
    }
}

int FuncRenderBodyLayer::Direction() const
{
    return m_actor->GetAction() - m_actor->GetBaseAction();
}

int FuncRenderBodyLayer::ItemOf(int layer) const
{
    const auto it = m_items.find(layer);
    return it == m_items.end() ? 0 : it->second;
}

void FuncRenderBodyLayer::Render(int copyFlag, int copyKind)
{
    if (!m_actor)
        return;
    m_copyFlag = copyFlag;
    m_copyKind = copyKind;
    m_specialView = m_headHidden = m_quadQueued = false;
    m_items = {{2, m_actor->GetHeadgearViewId(0)},
               {3, m_actor->GetHeadgearViewId(1)},
               {4, m_actor->GetHeadgearViewId(2)},
               {8, m_actor->GetGarmentId()}};
    LoadLayerPairs();
    if (m_actor->GetDisguiseJob() >= 1)
    {
        m_actor->DrawAsSingleSprite();
        return;
    }
    DrawGarment(0);
    m_imf = dynamic_cast<const CImfRes*>(CResMgr::GetInstance()->GetStr(m_actor->GetImfName()));
    m_actor->ResetBounds();

    const int action = m_actor->GetAction();
    const int motion = m_actor->GetMotion();
    const int direction = Direction();
    const int spriteJob = m_actor->GetSpriteJob();
    bool headSeen = false;
    bool bodyMoved = false;
    for (int position = 8; position >= 0; --position)
    {
        int layer = GetLayerAtDrawPosition(m_imf, position, direction, action, motion);
        if (layer == 1)
            headSeen = true;
        if (layer == 0 && headSeen)
        {
            layer = 4;
            bodyMoved = true;
        }
        else if (layer == 2)
        {
            layer = bodyMoved ? 0 : 4;
        }
        else if (layer == 4)
        {
            layer = 2;
        }

        if (layer == kNoLayer)
            continue;
        if (layer >= 5 && layer <= 7)
        {
            // Weapon, glow and shield show only in attack actions, and not even then
            // while the actor's state hides them.
            if (m_actor->IsWeaponHidden() || !IsAttackAction(action))
                continue;
            if (layer == 7 && (spriteJob == 4086 || spriteJob == 4087 || spriteJob == 4112))
                continue;
            if (layer != 7 && m_actor->IsMounted())
                continue;
        }
        if (layer >= 2 && layer <= 4 && m_headHidden)
            continue;
        if (layer == 8 && !m_actor->IsGarmentAsLayer())
            continue;
        DrawLayer(layer);
    }
    Flush();
    m_actor->FinishRender(m_quadQueued);
}

void FuncRenderBodyLayer::LoadLayerPairs()
{
    m_pairs.clear();
    for (int layer = 0; layer < kLayerCount; ++layer)
    {
        CSprRes* spr = m_actor->GetLayerSprRes(layer);
        CActRes* act = m_actor->GetLayerActRes(layer);
        if (spr && act)
            m_pairs[layer] = CSpriteResPair(spr, act);
    }
    const auto head = m_pairs.find(1);
    if (head != m_pairs.end())
    {
        const CMotion& motion = head->second.m_act->GetMotion(m_actor->GetAction(), m_actor->GetMotion());
        if (motion.GetClip(1).sprIndex == -1)
            m_headHidden = true;
    }
    if (m_actor->GetStateWord() & kOrcFaceBit)
    {
        const bool doram = IsDoramBodyJob(m_actor->GetJob());
        CResMgr* resources = CResMgr::GetInstance();
        auto* spr = dynamic_cast<CSprRes*>(resources->GetStr(
            platform::AcpLiteral(doram ? "이팩트\\orcface_doram.spr" : "이팩트\\orcface.spr")));
        auto* act = dynamic_cast<CActRes*>(resources->GetStr(
            platform::AcpLiteral(doram ? "이팩트\\orcface_doram.act" : "이팩트\\orcface.act")));
        if (spr && act)
            m_pairs[1] = CSpriteResPair(spr, act);
    }
    for (int layer = 2; layer <= 4; ++layer)
    {
        if (IsSpecialViewId(ItemOf(layer)))
        {
            m_specialView = true;
            break;
        }
    }
}

void FuncRenderBodyLayer::GetClipOffset(int layer, int motionIndex, float& x, float& y, float xZoom, float yZoom)
{
    x = y = 0.0f;
    const auto body = m_pairs.find(0);
    const auto head = m_pairs.find(1);
    const auto own = m_pairs.find(layer);
    const int action = m_actor->GetAction();
    if (layer == 1)
    {
        m_headOffsetX = m_headOffsetY = 0.0f;
        if (body == m_pairs.end() || head == m_pairs.end())
            return;
        const CMotion& b = body->second.m_act->GetMotion(action, m_actor->GetLayerMotion(0));
        const CMotion& h = head->second.m_act->GetMotion(action, motionIndex);
        if (!b.attachInfo.empty() && !h.attachInfo.empty() && b.attachInfo[0].attr == h.attachInfo[0].attr)
        {
            m_headOffsetX = static_cast<float>(b.attachInfo[0].x - h.attachInfo[0].x);
            m_headOffsetY = static_cast<float>(b.attachInfo[0].y - h.attachInfo[0].y);
        }
        x = m_headOffsetX;
        y = m_headOffsetY;
        return;
    }
    if (!(layer >= 2 && layer <= 4) && layer != 8)
        return;
    float ax = 0.0f;
    float ay = 0.0f;
    if (head != m_pairs.end() && own != m_pairs.end())
    {
        const CMotion& h = head->second.m_act->GetMotion(action, m_actor->GetLayerMotion(1));
        const CMotion& l = own->second.m_act->GetMotion(action, motionIndex);
        if (!h.attachInfo.empty() && !l.attachInfo.empty())
        {
            ax = static_cast<float>(h.attachInfo[0].x - l.attachInfo[0].x);
            ay = static_cast<float>(h.attachInfo[0].y - l.attachInfo[0].y);
        }
    }
    x = ax + m_headOffsetX;
    y = m_actor->IsRidingIgnoredLayer(ItemOf(layer)) ? m_actor->GetRidingLayerOffset() + ay : ay + m_headOffsetY;
    if (xZoom != 1.0f && xZoom != 0.0f)
        x /= xZoom;
    if (yZoom != 1.0f && yZoom != 0.0f)
        y /= yZoom;
}

void FuncRenderBodyLayer::DrawLayer(int layer)
{
    const auto pair = m_pairs.find(layer);
    if (pair == m_pairs.end())
        return;
    const CActRes& act = *pair->second.m_act;
    const CSprRes& spr = *pair->second.m_spr;
    const int action = m_actor->GetAction();
    if (action < 0 || action >= act.GetActionCount() || m_actor->GetMotion() >= act.GetMotionCount(action))
        return;
    int motionIndex = m_actor->GetLayerMotion(layer);

    if ((layer >= 2 && layer <= 4) || layer == 8)
    {
        const auto head = m_pairs.find(1);
        const int h = head == m_pairs.end() ? 0 : static_cast<int>(head->second.m_act->GetMotionList(action).size());
        const int n = static_cast<int>(act.GetMotionList(action).size());
        if (h > 0 && h < n && n % h == 0)
            motionIndex = (n / h) * m_actor->GetMotion();
        if (head != m_pairs.end())
            motionIndex = HeadSyncedMotion(*head->second.m_act, act, action, m_actor->GetMotion(), motionIndex);
    }
    const CMotion& motion = act.GetMotion(action, motionIndex);

    if (layer == 6 && motion.eventId != -1)
    {
        std::string text = act.GetEventName(motion.eventId);
        if (text.find(".wav") != std::string::npos)
            text.clear();
        m_actor->SetEventText(text);
    }

    const bool oneClip = layer != 7;
    const int chosen = layer == 1 || IsSpecialViewId(ItemOf(layer)) ? 1 : 0;
    const int clipCount = oneClip ? 1 : static_cast<int>(motion.sprClips.size());
    for (int i = 0; i < clipCount; ++i)
    {
        const CSprClip& clip = motion.GetClip(oneClip ? chosen : i);
        if (clip.sprIndex == -1)
            continue;
        const SprImg* image = spr.GetImage(clip.clipType, clip.sprIndex);
        if (!image)
            continue;
        float ox = 0.0f;
        float oy = 0.0f;
        GetClipOffset(layer, motionIndex, ox, oy, clip.xZoom, clip.yZoom);

        const int job = m_actor->GetJob();
        if (m_lua && IsDoramBodyJob(job))
        {
            int direction = Direction();
            if (m_actor->GetTurnState() == 1)
                ++direction;
            else if (m_actor->GetTurnState() == 2)
                --direction;
            if (direction == -1)
                direction = 7;
            else if (direction == 8)
                direction = 0;
            int dx = 0;
            int dy = 0;
            m_lua->CallFunc("OffsetItemPos_GetOffsetForDoram", "ddd>dd", ItemOf(layer), direction, m_actor->GetSex(),
                            &dx, &dy);
            ox += static_cast<float>(dx);
            oy += static_cast<float>(dy);
        }
        m_actor->ApplySway(layer, ox, oy);

        LayerQuad quad;
        if (!m_actor->MakeQuad(layer, *image, clip, ox, oy, quad))
            continue;
        if (layer == 0)
        {
            // The depth line through the body's top and bottom edges; a flat quad keeps
            // one depth rather than dividing by zero.
            const float dy = quad.y[2] - quad.y[0];
            if (std::fabs(dy) > 1e-6f)
            {
                m_depthSlope = (quad.z[2] - quad.z[0]) / dy;
                m_depthIntercept = (quad.z[0] + quad.z[2] - (quad.y[0] + quad.y[2]) * m_depthSlope) / 2.0f;
            }
            else
            {
                m_depthSlope = 0.0f;
                m_depthIntercept = (quad.z[0] + quad.z[2]) / 2.0f;
            }
        }
        if (m_actor->IsTranslucent())
            ScaleAlpha(quad, kTranslucentAlpha);
        if (layer == 1)
        {
            m_actor->SetHeadAnchor(static_cast<float>(clip.x) + m_headOffsetX,
                                   static_cast<float>(clip.y) + m_headOffsetY);
            if (m_specialView)
                continue;
        }

        const uint32_t* palette = nullptr;
        if (clip.clipType == CSprRes::kPaletteImage)
        {
            palette = spr.m_pal.data();
            if (layer == 0 && m_actor->GetBodyPaletteNumber() >= 1 && m_actor->GetBodyPalette())
                palette = m_actor->GetBodyPalette();
            if (layer == 1 && m_actor->GetHeadPaletteNumber() >= 1 && m_actor->GetHeadPalette())
                palette = m_actor->GetHeadPalette();
        }

        int flags = 257;
        if (layer == 2 || layer == 3 || layer == 8)
            flags = 1;
        else if (layer == 4)
            flags = m_actor->GetHeadgearViewId(2) == 185 ? 17 : 1;
        else if ((quad.color >> 24) == 255 && m_copyFlag == 1)
        {
            if (m_copyKind == 1 && layer == 5)
                flags = 5;
            else if (m_copyKind == 2 && (layer == 0 || layer == 1))
                flags = 17;
        }
        m_actor->BeforeLayerQuad(layer);
        if (layer <= 1)
            m_actor->ExtendBounds(quad);
        m_quadQueued = true;
        m_actor->FinishQuad(layer, quad);
        QueueQuad(layer, quad, *image, palette, flags);
        if (layer == 0)
        {
            m_actor->SetBodyRecord(flags, clip.x, clip.y);
            DrawGarment(1);
        }
    }
}

void FuncRenderBodyLayer::QueueQuad(int layer, const LayerQuad& quad, const SprImg& image, const uint32_t* palette,
                                    int renderFlags)
{
    const int item = ItemOf(layer);
    int priority = static_cast<int>(m_drawList.size()) + 1;
    if (item >= 1)
    {
        priority = -1;
        if (m_lua)
            m_lua->CallFunc("GetLayerPriority", "ddd>d", Direction(), layer, item, &priority);
        if (priority == -1)
            return;
    }
    m_drawList.emplace(priority, DrawEntry{quad, &image, palette, renderFlags});
}

int FuncRenderBodyLayer::HeadSyncedMotion(const CActRes& head, const CActRes& layer, int action, int headMotion,
                                          int fallback) const
{
    const int synced = m_actor->GetHeadSyncedMotion(head, layer, action, headMotion);
    return synced >= 0 && synced < layer.GetMotionCount(action) ? synced : fallback;
}

void FuncRenderBodyLayer::DrawGarment(int pass)
{
    const int garment = m_actor->GetGarmentId();
    if (garment <= 0 || m_actor->IsGarmentAsLayer() || m_actor->GetStateKind() == 3 || !m_actor->HasBodyRecord())
        return;
    if (pass != (m_actor->IsGarmentOnTop() ? 1 : 0))
        return;
    const int spriteJob = m_actor->GetSpriteJob();
    if (m_actor->GetSex() == 0 && (spriteJob == 4086 || spriteJob == 4087 || spriteJob == 4112))
        return;
    CSprRes* spr = m_actor->GetGarmentSprRes();
    CActRes* act = m_actor->GetGarmentActRes();
    if (!spr || !act)
        return;
    const int action = m_actor->GetAction();
    const bool still = (action >= 0 && action <= 7) || (action >= 16 && action <= 22);
    int motionIndex = still ? 0 : m_actor->GetMotion();
    if (const auto head = m_pairs.find(1); head != m_pairs.end())
        motionIndex = HeadSyncedMotion(*head->second.m_act, *act, action, motionIndex, motionIndex);
    const CMotion& motion = act->GetMotion(action, motionIndex);
    bool onTop = false;
    if (pass == 1 && m_lua)
        m_lua->CallFunc("IsTopLayer", "d>b", garment, &onTop);
    const int alpha = m_actor->GetGarmentAlpha();
    for (CSprClip clip : motion.sprClips)
    {
        if (clip.sprIndex == -1)
            continue;
        if (alpha >= 0)
            clip.color[3] = static_cast<uint8_t>(alpha > 255 ? 255 : alpha);
        const SprImg* image = spr->GetImage(clip.clipType, clip.sprIndex);
        LayerQuad quad;
        if (!image || !m_actor->MakeQuad(8, *image, clip, 0.0f, 0.0f, quad))
            continue;
        if (m_actor->IsTranslucent())
            ScaleAlpha(quad, kTranslucentAlpha);
        m_actor->FinishQuad(8, quad);
        const uint32_t* palette = clip.clipType == CSprRes::kPaletteImage ? spr->m_pal.data() : nullptr;
        if (onTop)
            m_drawList.emplace(kTopLayerPriority, DrawEntry{quad, image, palette, m_actor->GetBodyRenderFlags()});
        else
            QueueQuad(0, quad, *image, palette, m_actor->GetBodyRenderFlags());
        m_quadQueued = true;
    }
}

void FuncRenderBodyLayer::Flush()
{
    int index = 0;
    for (auto& [priority, entry] : m_drawList)
    {
        for (int corner = 0; corner < 4; ++corner)
            entry.quad.z[corner] = entry.quad.y[corner] * m_depthSlope + m_depthIntercept;
        m_actor->DrawQuad(entry.quad, *entry.image, entry.palette, entry.renderFlags, index++);
    }
    m_drawList.clear();
}
