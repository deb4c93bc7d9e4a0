#include "platform/gfx/NDrawCapture.h"

#include "platform/gfx/NRasterOps.h"

#include <utility>

namespace platform
{

void NDrawCapture::Begin()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recording = true;
    m_targetSerial = 0;
    m_width = m_height = 0;
    m_format = NPixelFormat::Unknown;
    m_skipped = 0;
    m_commands.clear();
    m_draws.clear();
    m_clears.clear();
    m_textures.clear();
    m_known.clear();
}

void NDrawCapture::End()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recording = false;
}

bool NDrawCapture::Recording() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_recording;
}

bool NDrawCapture::Accept(const NRasterSurface* target)
{
    if (!m_recording || !target || !target->IsValid())
        return false;
    if (m_targetSerial == 0)
    {
        m_targetSerial = target->Serial();
        m_width = target->Width();
        m_height = target->Height();
        m_format = target->Format();
    }
    if (target->Serial() != m_targetSerial)
    {
        ++m_skipped;
        return false;
    }
    return true;
}

void NDrawCapture::AddClear(const NRasterSurface* target, const NRect& rect, uint32_t flags, uint32_t argb, float z)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!Accept(target))
        return;
    m_commands.push_back({true, static_cast<uint32_t>(m_clears.size())});
    m_clears.push_back({rect, flags, argb, z});
}

int NDrawCapture::TextureIndex(const NRasterSurface* texture, bool keyed)
{
    for (const Known& k : m_known)
        if (k.surface == texture && k.serial == texture->Serial() && k.version == texture->Version() &&
            k.keyed == keyed)
            return k.index;
    Texture copy;
    for (int32_t l = 0; l < texture->LevelCount(); ++l)
    {
        Texture::Level level;
        level.width = texture->Width(l);
        level.height = texture->Height(l);
        const uint32_t* texels = texture->Texels(l, keyed);
        level.texels.assign(texels, texels + static_cast<size_t>(level.width) * static_cast<size_t>(level.height));
        copy.levels.push_back(std::move(level));
    }
    const int index = static_cast<int>(m_textures.size());
    m_textures.push_back(std::move(copy));
    m_known.push_back({texture, texture->Serial(), texture->Version(), keyed, index});
    return index;
}

void NDrawCapture::AddDraw(const NRasterState& state, uint32_t primitiveType, std::vector<NRasterVertex> vertices)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!Accept(state.target))
        return;
    Draw d;
    d.state = state;
    d.state.target = nullptr;
    d.state.depth = nullptr;
    d.primitiveType = primitiveType;
    d.vertices = std::move(vertices);
    for (int i = 0; i < state.stageCount && i < 2; ++i)
    {
        const NRasterState::Stage& s = state.stages[i];
        d.state.stages[i].texture = nullptr;
        if (s.texture && s.texture->IsValid() &&
            raster::UsesTexture(s.colorOp, s.colorArg1, s.colorArg2, s.alphaOp, s.alphaArg1, s.alphaArg2))
            d.texture[i] = TextureIndex(s.texture, state.colorKey);
    }
    m_commands.push_back({false, static_cast<uint32_t>(m_draws.size())});
    m_draws.push_back(std::move(d));
}

} // namespace platform
