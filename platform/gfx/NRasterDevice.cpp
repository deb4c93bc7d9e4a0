#include "platform/gfx/NRasterDevice.h"

#include "platform/gfx/ND3DTypes.h"

#include <cstring>

namespace platform
{

NRasterDevice::NRasterDevice()
{
    Reset();
}

void NRasterDevice::Reset()
{
    m_target = nullptr;
    m_depth = nullptr;
    m_viewport = NRect{};
    m_renderStates.fill(0);
    for (auto& t : m_stageStates)
        t.fill(0);
    for (auto& t : m_samplerStates)
        t.fill(0);
    m_textures.fill(nullptr);
    m_fvf = 0;
    m_inScene = false;
    m_failBeginScene = false;
    // Direct3D's documented defaults.
    m_renderStates[D3DRS_TEXTUREPERSPECTIVE] = 1;
    m_renderStates[D3DRS_ZENABLE] = 1;
    m_renderStates[D3DRS_ZWRITEENABLE] = 1;
    m_renderStates[D3DRS_SRCBLEND] = D3DBLEND_ONE;
    m_renderStates[D3DRS_DESTBLEND] = D3DBLEND_ZERO;
    m_renderStates[D3DRS_CULLMODE] = D3DCULL_CCW;
    m_renderStates[D3DRS_ZFUNC] = D3DCMP_LESSEQUAL;
    m_renderStates[D3DRS_ALPHAFUNC] = D3DCMP_ALWAYS;
    m_renderStates[D3DRS_FOGEND] = 0x3F800000; // 1.0f
    m_renderStates[D3DRS_FOGDENSITY] = 0x3F800000;
    m_renderStates[D3DRS_LIGHTING] = 1;
    m_renderStates[D3DRS_BLENDOP] = D3DBLENDOP_ADD;
    for (int s = 0; s < kStages; ++s)
    {
        auto& t = m_stageStates[static_cast<size_t>(s)];
        t[D3DTSS_COLOROP] = s == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE;
        t[D3DTSS_COLORARG1] = D3DTA_TEXTURE;
        t[D3DTSS_COLORARG2] = D3DTA_CURRENT;
        t[D3DTSS_ALPHAOP] = s == 0 ? D3DTOP_SELECTARG1 : D3DTOP_DISABLE;
        t[D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
        t[D3DTSS_ALPHAARG2] = D3DTA_CURRENT;
        t[D3DTSS_TEXCOORDINDEX] = static_cast<uint32_t>(s);
        auto& sm = m_samplerStates[static_cast<size_t>(s)];
        sm[D3DSAMP_ADDRESSU] = D3DTADDRESS_WRAP;
        sm[D3DSAMP_ADDRESSV] = D3DTADDRESS_WRAP;
        sm[D3DSAMP_MAGFILTER] = D3DTEXF_POINT;
        sm[D3DSAMP_MINFILTER] = D3DTEXF_POINT;
        sm[D3DSAMP_MIPFILTER] = D3DTEXF_NONE;
    }
}

void NRasterDevice::SetRenderTarget(NRasterSurface* target)
{
    m_target = target;
    m_viewport = target ? NRect{0, 0, target->Width(), target->Height()} : NRect{};
}

bool NRasterDevice::SetRenderState(uint32_t state, uint32_t value)
{
    if (state >= m_renderStates.size())
        return false;
    m_renderStates[state] = value;
    return true;
}

uint32_t NRasterDevice::GetRenderState(uint32_t state) const
{
    return state < m_renderStates.size() ? m_renderStates[state] : 0;
}

bool NRasterDevice::SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value)
{
    if (stage >= kStages || type >= D3DTSS_COUNT)
        return false;
    m_stageStates[stage][type] = value;
    return true;
}

uint32_t NRasterDevice::GetTextureStageState(uint32_t stage, uint32_t type) const
{
    return stage < kStages && type < D3DTSS_COUNT ? m_stageStates[stage][type] : 0;
}

bool NRasterDevice::SetSamplerState(uint32_t sampler, uint32_t type, uint32_t value)
{
    if (sampler >= kStages || type >= D3DSAMP_COUNT)
        return false;
    m_samplerStates[sampler][type] = value;
    return true;
}

uint32_t NRasterDevice::GetSamplerState(uint32_t sampler, uint32_t type) const
{
    return sampler < kStages && type < D3DSAMP_COUNT ? m_samplerStates[sampler][type] : 0;
}

bool NRasterDevice::SetTexture(uint32_t stage, const NRasterSurface* texture)
{
    if (stage >= kStages)
        return false;
    m_textures[stage] = texture;
    return true;
}

const NRasterSurface* NRasterDevice::GetTexture(uint32_t stage) const
{
    return stage < kStages ? m_textures[stage] : nullptr;
}

bool NRasterDevice::BeginScene()
{
    if (m_inScene || m_failBeginScene)
    {
        m_failBeginScene = false;
        return false;
    }
    m_inScene = true;
    return true;
}

bool NRasterDevice::EndScene()
{
    if (!m_inScene)
        return false;
    m_inScene = false;
    return true;
}

bool NRasterDevice::Clear(const NRect* rect, uint32_t flags, uint32_t argb, float z)
{
    NRect r = rect ? *rect : m_viewport;
    bool ok = true;
    if ((flags & D3DCLEAR_TARGET) && m_target)
        ok = m_target->Fill(&r, NPixel::FromArgb(m_target->Format(), argb)) && ok;
    if ((flags & D3DCLEAR_ZBUFFER) && m_depth)
        ok = m_depth->FillDepth(&r, z) && ok;
    return ok;
}

NRasterState NRasterDevice::BuildState() const
{
    NRasterState st;
    st.target = m_target;
    st.depth = m_depth;
    st.viewport = m_viewport;
    const auto& rs = m_renderStates;
    st.zEnable = rs[D3DRS_ZENABLE] != 0;
    st.zWrite = rs[D3DRS_ZWRITEENABLE] != 0;
    st.zFunc = rs[D3DRS_ZFUNC];
    st.alphaTest = rs[D3DRS_ALPHATESTENABLE] != 0;
    st.alphaFunc = rs[D3DRS_ALPHAFUNC];
    st.alphaRef = rs[D3DRS_ALPHAREF];
    st.blend = rs[D3DRS_ALPHABLENDENABLE] != 0;
    st.srcBlend = rs[D3DRS_SRCBLEND];
    st.destBlend = rs[D3DRS_DESTBLEND];
    st.blendOp = rs[D3DRS_BLENDOP];
    st.cullMode = rs[D3DRS_CULLMODE];
    st.fog = rs[D3DRS_FOGENABLE] != 0;
    st.fogColor = rs[D3DRS_FOGCOLOR];
    st.fogTableMode = rs[D3DRS_FOGTABLEMODE];
    std::memcpy(&st.fogStart, &rs[D3DRS_FOGSTART], 4);
    std::memcpy(&st.fogEnd, &rs[D3DRS_FOGEND], 4);
    st.colorKey = rs[D3DRS_COLORKEYENABLE] != 0;
    st.stageCount = 0;
    for (int s = 0; s < 2; ++s)
    {
        const auto& t = m_stageStates[static_cast<size_t>(s)];
        if (t[D3DTSS_COLOROP] == D3DTOP_DISABLE)
            break;
        const auto& sm = m_samplerStates[static_cast<size_t>(s)];
        NRasterState::Stage& out = st.stages[s];
        out.colorOp = t[D3DTSS_COLOROP];
        out.colorArg1 = t[D3DTSS_COLORARG1];
        out.colorArg2 = t[D3DTSS_COLORARG2];
        out.alphaOp = t[D3DTSS_ALPHAOP];
        out.alphaArg1 = t[D3DTSS_ALPHAARG1];
        out.alphaArg2 = t[D3DTSS_ALPHAARG2];
        out.texCoordIndex = t[D3DTSS_TEXCOORDINDEX];
        out.texture = m_textures[static_cast<size_t>(s)];
        out.addressU = sm[D3DSAMP_ADDRESSU];
        out.addressV = sm[D3DSAMP_ADDRESSV];
        out.borderColor = sm[D3DSAMP_BORDERCOLOR];
        out.magFilter = sm[D3DSAMP_MAGFILTER];
        out.minFilter = sm[D3DSAMP_MINFILTER];
        out.mipFilter = sm[D3DSAMP_MIPFILTER];
        st.stageCount = s + 1;
    }
    return st;
}

bool NRasterDevice::ReadVertex(uint32_t fvf, const uint8_t* p, NRasterVertex& out)
{
    std::memcpy(&out.x, p, 4);
    std::memcpy(&out.y, p + 4, 4);
    std::memcpy(&out.z, p + 8, 4);
    std::memcpy(&out.rhw, p + 12, 4);
    std::memcpy(&out.diffuse, p + 16, 4);
    std::memcpy(&out.specular, p + 20, 4);
    std::memcpy(&out.u[0], p + 24, 4);
    std::memcpy(&out.v[0], p + 28, 4);
    if (fvf == kFvfLmTLVertex)
    {
        std::memcpy(&out.u[1], p + 32, 4);
        std::memcpy(&out.v[1], p + 36, 4);
    }
    else
    {
        out.u[1] = out.u[0];
        out.v[1] = out.v[0];
    }
    return true;
}

bool NRasterDevice::Draw(uint32_t type, uint32_t fvf, const void* vertices, uint32_t vertexCount,
                         const uint16_t* indices, uint32_t indexCount)
{
    if (!vertices || vertexCount == 0 || (fvf != kFvfTLVertex && fvf != kFvfLmTLVertex) || type < D3DPT_POINTLIST ||
        type > D3DPT_TRIANGLEFAN)
        return false;
    const size_t stride = fvf == kFvfLmTLVertex ? 40 : 32;
    const uint8_t* base = static_cast<const uint8_t*>(vertices);
    const uint32_t count = indices && indexCount ? indexCount : vertexCount;
    if (indices && indexCount)
        for (uint32_t i = 0; i < indexCount; ++i)
            if (indices[i] >= vertexCount)
                return false;
    auto vertexAt = [&](uint32_t i) {
        NRasterVertex v;
        uint32_t at = indices && indexCount ? indices[i] : i;
        ReadVertex(fvf, base + at * stride, v);
        return v;
    };

    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ++m_draws;
    const NRasterState st = BuildState();
    uint64_t pixels = 0;
    switch (type)
    {
    case D3DPT_POINTLIST:
        for (uint32_t i = 0; i < count; ++i)
            pixels += NRasterizer::Point(st, vertexAt(i));
        break;
    case D3DPT_LINELIST:
        for (uint32_t i = 0; i + 1 < count; i += 2)
            pixels += NRasterizer::Line(st, vertexAt(i), vertexAt(i + 1));
        break;
    case D3DPT_LINESTRIP:
        for (uint32_t i = 0; i + 1 < count; ++i)
            pixels += NRasterizer::Line(st, vertexAt(i), vertexAt(i + 1));
        break;
    case D3DPT_TRIANGLELIST:
        for (uint32_t i = 0; i + 2 < count; i += 3)
            pixels += NRasterizer::Triangle(st, vertexAt(i), vertexAt(i + 1), vertexAt(i + 2));
        break;
    case D3DPT_TRIANGLESTRIP:
        // Every second triangle is reversed so that the whole strip keeps one winding.
        for (uint32_t i = 0; i + 2 < count; ++i)
        {
            if (i % 2 == 0)
                pixels += NRasterizer::Triangle(st, vertexAt(i), vertexAt(i + 1), vertexAt(i + 2));
            else
                pixels += NRasterizer::Triangle(st, vertexAt(i + 1), vertexAt(i), vertexAt(i + 2));
        }
        break;
    case D3DPT_TRIANGLEFAN:
    {
        NRasterVertex centre = vertexAt(0);
        for (uint32_t i = 1; i + 1 < count; ++i)
            pixels += NRasterizer::Triangle(st, centre, vertexAt(i), vertexAt(i + 1));
        break;
    }
    default:
        break;
    }
    m_pixels += pixels;
    return true;
}

} // namespace platform
