#include "actor/CPcBodyLayer.h"

#include "actor/CPc.h"
#include "session/CSessionMgr.h"
#include "world/SCharacterLook.h"

CSprRes* CPcBodyLayer::GetLayerSprRes(int layer) const
{
    return m_pc.GetLayerSprRes(layer);
}

CActRes* CPcBodyLayer::GetLayerActRes(int layer) const
{
    return m_pc.GetLayerActRes(layer);
}

std::string CPcBodyLayer::GetImfName() const
{
    return m_pc.GetSpriteNames().layerOffsets;
}

int CPcBodyLayer::GetDisguiseJob() const
{
    return m_pc.GetDisguiseJob();
}

void CPcBodyLayer::DrawAsSingleSprite()
{
    m_pc.RenderSingleSprite(m_view);
}

int CPcBodyLayer::GetAction() const
{
    return m_pc.actionIndex;
}

int CPcBodyLayer::GetBaseAction() const
{
    return m_pc.baseAction;
}

int CPcBodyLayer::GetMotion() const
{
    return m_pc.motionIndex;
}

int CPcBodyLayer::GetHeadSyncedMotion(const CActRes& head, const CActRes& layer, int action, int motion) const
{
    int frame = -1;
    const auto startTime = static_cast<int>(m_pc.GetMotionStartTime());
    return CSessionMgr::GetLayerFrame(&head, &layer, action, motion, startTime, &frame) ? frame : -1;
}

int CPcBodyLayer::GetJob() const
{
    return m_pc.GetJob();
}

int CPcBodyLayer::GetSpriteJob() const
{
    return m_pc.GetSpriteJob();
}

int CPcBodyLayer::GetSex() const
{
    return m_pc.sex;
}

int CPcBodyLayer::GetHeadgearViewId(int slot) const
{
    return slot >= 0 && slot < 3 ? m_pc.GetLook().headgear[slot] : 0;
}

int CPcBodyLayer::GetGarmentId() const
{
    return m_pc.GetLook().robe;
}

uint32_t CPcBodyLayer::GetStateWord() const
{
    return m_pc.option;
}

int CPcBodyLayer::GetStateKind() const
{
    return m_pc.GetStateKind();
}

bool CPcBodyLayer::IsWeaponHidden() const
{
    return m_pc.weaponHidden != 0;
}

bool CPcBodyLayer::IsMounted() const
{
    return m_pc.GetMountFlag() != 0;
}

bool CPcBodyLayer::IsGarmentAsLayer() const
{
    return m_pc.garmentAsLayer != 0;
}

bool CPcBodyLayer::IsGarmentOnTop() const
{
    return m_pc.IsGarmentOnTop();
}

bool CPcBodyLayer::IsTranslucent() const
{
    return m_pc.isFaded == 1;
}

int CPcBodyLayer::GetBodyPaletteNumber() const
{
    return m_pc.GetLook().bodyPalette;
}

int CPcBodyLayer::GetHeadPaletteNumber() const
{
    return m_pc.GetLook().hairPalette;
}

const uint32_t* CPcBodyLayer::GetBodyPalette() const
{
    return m_pc.GetBodyPaletteColours();
}

const uint32_t* CPcBodyLayer::GetHeadPalette() const
{
    return m_pc.GetHairPaletteColours();
}

bool CPcBodyLayer::MakeQuad(int /*layer*/, const SprImg& image, const CSprClip& clip, float offsetX, float offsetY,
                            LayerQuad& out)
{
    return m_pc.RenderSprite(image, clip, offsetX, offsetY, out);
}

void CPcBodyLayer::SetBodyRecord(int renderFlags, int x, int y)
{
    m_pc.bodyRecord[0] = renderFlags;
    m_pc.bodyRecord[1] = x;
    m_pc.bodyRecord[2] = y;
}

bool CPcBodyLayer::HasBodyRecord() const
{
    return !(m_pc.bodyRecord[0] == -1 && m_pc.bodyRecord[1] == -1 && m_pc.bodyRecord[2] == -1);
}

int CPcBodyLayer::GetBodyRenderFlags() const
{
    return m_pc.bodyRecord[0];
}

CSprRes* CPcBodyLayer::GetGarmentSprRes() const
{
    return m_pc.GetLayerSprRes(CPc::LAYER_ROBE);
}

CActRes* CPcBodyLayer::GetGarmentActRes() const
{
    return m_pc.GetLayerActRes(CPc::LAYER_ROBE);
}

void CPcBodyLayer::SetEventText(const std::string& text)
{
    // Kept like the 128-byte text it was: an empty one leaves the last.
    constexpr size_t kEventTextMax = 127;
    if (!text.empty())
        m_pc.eventText = text.substr(0, kEventTextMax);
}

void CPcBodyLayer::DrawQuad(const LayerQuad& quad, const SprImg& image, const uint32_t* palette, int renderFlags,
                            int index)
{
    m_pc.DrawLayerQuad(quad, image, palette, renderFlags, index);
}

void CPcBodyLayer::BeforeLayerQuad(int /*layer*/)
{
    m_pc.SendMsg(&m_pc, CPc::MSG_LAYER_QUAD, CPc::kLayerQuadValue);
}

bool CPcBodyLayer::IsRidingIgnoredLayer(int itemId) const
{
    return m_pc.IsRidingIgnoredLayer(itemId);
}

float CPcBodyLayer::GetRidingLayerOffset() const
{
    return static_cast<float>(m_pc.GetRidingLayerOffset());
}

void CPcBodyLayer::ApplySway(int layer, float& x, float& y) const
{
    m_pc.ApplySway(layer, x, y);
}

void CPcBodyLayer::ResetBounds()
{
    m_pc.ResetDrawBounds();
}

void CPcBodyLayer::ExtendBounds(const LayerQuad& quad)
{
    m_pc.bounds.Extend(quad);
}

void CPcBodyLayer::SetHeadAnchor(float x, float y)
{
    m_pc.SetHeadAnchor(x, y);
}

void CPcBodyLayer::FinishRender(bool quadQueued)
{
    m_pc.FinishDraw(quadQueued);
}

int CPcBodyLayer::GetGarmentAlpha() const
{
    return g_sessionMgr.GetTransparentItemAlpha(m_pc.GetLook().robe);
}
