#include "world/CLookLayerActor.h"

#include "3dlib/CTexture.h"
#include "3dlib/SpriteImageView.h"
#include "3dlib/renderer/CRenderer.h"
#include "3dlib/renderer/RenderPrimitive.h"
#include "foundation/lua/CLuaBridge.h"
#include "resource/CActRes.h"
#include "resource/CPaletteRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprClip.h"
#include "resource/CSprRes.h"
#include "resource/FuncRenderBodyLayer.h"
#include "resource/SprImg.h"
#include "session/CSessionMgr.h"
#include "world/WorldHooks.h"

#include <cmath>
#include <memory>
#include <utility>

namespace
{

// The stacking the figure takes when no data script gives one: body and head in the
// order they are drawn, then the headgear and the garment by layer. The other two
// functions the layer drawing may ask answer their neutral values.
const char* const kLookLayerFallbackScript = R"(
function GetLayerPriority(direction, layer, item)
    return 100 + layer
end
function IsTopLayer(item)
    return false
end
function OffsetItemPos_GetOffsetForDoram(item, direction, sex)
    return 0, 0
end
)";

CLuaBridge* LookLayerFallbackTable()
{
    static std::unique_ptr<CLuaBridge> table;
    if (!table)
    {
        table = std::make_unique<CLuaBridge>();
        table->Open();
        const std::string script(kLookLayerFallbackScript);
        table->RunBuffer(script.data(), static_cast<int>(script.size()));
    }
    return table->IsOpen() ? table.get() : nullptr;
}

template <typename T> T* LookLayerResource(const std::string& name)
{
    if (name.empty())
        return nullptr;
    CResMgr* resources = CResMgr::GetInstance();
    return resources ? dynamic_cast<T*>(resources->GetStr(name)) : nullptr;
}

const uint32_t* LookLayerPalette(const std::string& name)
{
    const auto* palette = LookLayerResource<CPaletteRes>(name);
    return palette ? palette->m_pal.data() : nullptr;
}

} // namespace

CLookLayerActor::CLookLayerActor(const SCharacterLook& look, int spriteJob, bool mounted)
    : m_look(look), m_spriteJob(spriteJob < 0 ? look.job : spriteJob), m_mounted(mounted)
{
    if (g_worldHooks.characterLayerNames)
        g_worldHooks.characterLayerNames(m_look, m_spriteJob, m_mounted, m_names);
    for (int layer = 0; layer < SCharacterLayerNames::kLayerCount; ++layer)
    {
        CSprRes* spr = LookLayerResource<CSprRes>(m_names.spr[layer]);
        CActRes* act = LookLayerResource<CActRes>(m_names.act[layer]);
        // A layer is drawn only with both of its files.
        if (spr && act)
        {
            m_spr[layer] = spr;
            m_act[layer] = act;
        }
    }
    m_bodyPalette = LookLayerPalette(m_names.bodyPalette);
    m_hairPalette = LookLayerPalette(m_names.hairPalette);
}

void CLookLayerActor::SetPose(int action, int motion)
{
    m_action = action < 0 ? 0 : action;
    m_motion = motion < 0 ? 0 : motion;
}

int CLookLayerActor::GetHeadSyncedMotion(const CActRes& head, const CActRes& layer, int action, int motion) const
{
    if (!m_hasAnimationStart)
        return -1;
    int frame = -1;
    const auto start = static_cast<int>(m_animationStart);
    return CSessionMgr::GetLayerFrame(&head, &layer, action, motion, start, &frame) ? frame : -1;
}

void CLookLayerActor::SetFeet(float x, float y, float scale)
{
    m_feetX = x;
    m_feetY = y;
    m_scale = scale;
}

void CLookLayerActor::RaiseLayer(int layer, float pixels)
{
    for (lcEntry& entry : m_entries)
        if (entry.layer == layer)
            for (float& y : entry.quad.y)
                y -= pixels;
}

const std::vector<CLookLayerActor::lcEntry>& CLookLayerActor::Compose(CLuaBridge* lua)
{
    m_entries.clear();
    m_imageLayers.clear();
    m_bodyFlags = -1;
    CLuaBridge* table = lua && lua->IsOpen() ? lua : LookLayerFallbackTable();
    FuncRenderBodyLayer(this, table).Render(0, 0);
    return m_entries;
}

int CLookLayerActor::GetBodyMotionCount(int action) const
{
    return m_act[0] && action >= 0 && action < m_act[0]->GetActionCount() ? m_act[0]->GetMotionCount(action)
                                                                          : 0;
}

float CLookLayerActor::GetBodyDelay(int action) const
{
    return m_act[0] && action >= 0 && action < m_act[0]->GetActionCount() ? m_act[0]->GetDelay(action) : 0.0f;
}

CSprRes* CLookLayerActor::GetLayerSprRes(int layer) const
{
    return layer >= 0 && layer < SCharacterLayerNames::kLayerCount ? m_spr[layer] : nullptr;
}

CActRes* CLookLayerActor::GetLayerActRes(int layer) const
{
    return layer >= 0 && layer < SCharacterLayerNames::kLayerCount ? m_act[layer] : nullptr;
}

int CLookLayerActor::GetHeadgearViewId(int slot) const
{
    return slot >= 0 && slot < 3 ? m_look.headgear[slot] : 0;
}

bool CLookLayerActor::MakeQuad(int layer, const SprImg& image, const CSprClip& clip, float offsetX,
                               float offsetY, LayerQuad& out)
{
    if (image.width <= 0 || image.height <= 0)
        return false;
    // The clip's corner (the action files keep it as the image's top left) and the
    // attach offset, which comes divided by the clip's zoom, from the feet.
    const float width = static_cast<float>(image.width * (image.halvedWidth + 1)) * clip.xZoom * m_scale;
    const float height = static_cast<float>(image.height * (image.halvedHeight + 1)) * clip.yZoom * m_scale;
    float left = m_feetX + (static_cast<float>(clip.x) + offsetX) * clip.xZoom * m_scale;
    float right = left + width;
    if (clip.flags & 1)
        std::swap(left, right);
    const float top = m_feetY + (static_cast<float>(clip.y) + offsetY) * clip.yZoom * m_scale;
    const float bottom = top + height;
    const float xs[4] = {left, right, left, right};
    const float ys[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i)
    {
        out.x[i] = xs[i];
        out.y[i] = ys[i];
        out.z[i] = 0.000001f;
    }
    out.color = static_cast<uint32_t>(clip.color[3]) << 24 | static_cast<uint32_t>(clip.color[0]) << 16 |
                static_cast<uint32_t>(clip.color[1]) << 8 | clip.color[2];
    m_imageLayers[&image] = layer;
    return true;
}

void CLookLayerActor::SetBodyRecord(int renderFlags, int /*x*/, int /*y*/)
{
    m_bodyFlags = renderFlags;
}

void CLookLayerActor::DrawQuad(const LayerQuad& quad, const SprImg& image, const uint32_t* palette,
                               int /*renderFlags*/, int /*index*/)
{
    // A figure is drawn plain: the body layer's draw styles belong to actors on the map.
    const auto it = m_imageLayers.find(&image);
    m_entries.push_back(lcEntry{it == m_imageLayers.end() ? -1 : it->second, quad, &image, palette});
}

bool CLookLayerActor::MakeVertices(const lcEntry& entry, TLVertex out[4], CTexture*& texture)
{
    texture = nullptr;
    if (!entry.image)
        return false;
    const SprImg& image = *entry.image;
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
    if (entry.palette)
    {
        if (!g_renderer)
            return false;
        CTextureAtlas& atlas = g_renderer->textureAtlas;
        AtlasCell cell;
        texture = atlas.FindSprite(&image, entry.palette, &cell);
        if (!texture)
            texture = atlas.AddSprite(
                &image, SpriteImageView{image.width, image.height, image.data.data(), image.data.size()},
                entry.palette, &cell);
        u0 = cell.u0, v0 = cell.v0, u1 = cell.u1, v1 = cell.v1;
    }
    else if (image.texture)
    {
        texture = image.texture;
        u1 = static_cast<float>(image.width) / static_cast<float>(texture->textureWidth);
        v1 = static_cast<float>(image.height) / static_cast<float>(texture->textureHeight);
    }
    if (!texture)
        return false;
    const float us[4] = {u0, u1, u0, u1};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i)
        out[i] = TLVertex{entry.quad.x[i],  entry.quad.y[i], entry.quad.z[i], 0.999999f,
                          entry.quad.color, 0xFF000000u,     us[i],           vs[i]};
    return true;
}
