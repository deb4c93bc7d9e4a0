#include "platform/gfx/NRasterDevice.h"

#include "platform/gfx/ND3DTypes.h"
#include "platform/gfx/NRasterOps.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <mutex>
#include <sched.h>
#include <thread>
#include <vector>

namespace platform
{
namespace
{

// Folds words into a frame's key. Each step is a bijection of the key for a given word
// and of the word for a given key, so two streams that differ in one word never meet,
// and the order of the words counts.
struct KeyMixer
{
    uint64_t key;
    void Add(uint64_t word) { key = (std::rotl(key, 23) ^ word) * 0x9E3779B97F4A7C15ull; }
    void AddFloat(float f) { Add(std::bit_cast<uint32_t>(f)); }
    void AddBytes(const void* data, size_t size)
    {
        const auto* p = static_cast<const uint8_t*>(data);
        Add(size);
        for (; size >= 8; p += 8, size -= 8)
        {
            uint64_t word;
            std::memcpy(&word, p, 8);
            Add(word);
        }
        uint64_t tail = 0;
        if (size > 0)
            std::memcpy(&tail, p, size);
        Add(tail);
    }
};


// Every live device, for ForgetSurface. Never destroyed: surfaces in static objects go
// away after the other statics. Lock order: this list, then a device's mutex.
struct DeviceList
{
    std::mutex mutex;
    std::vector<NRasterDevice*> devices;
};
DeviceList& Devices()
{
    static DeviceList* list = new DeviceList;
    return *list;
}

// Below this many pixels of queued boxes the tiles are drawn on the calling thread:
// waking the pool would cost more than it saves.
constexpr uint64_t kThreadedArea = 32 * 1024;

// The threads of a new device: the count set, else the processors this process may run on
// (a CPU mask from taskset or a container), not the machine's count: threads beyond them
// only take turns on the same cores.
int DefaultThreads(int set)
{
    if (set > 0)
        return set;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int usable = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                           ? CPU_COUNT(&allowed)
                           : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(usable, 1, 8);
}

// Whether the alpha the stages give is kAlpha (0 or 255) at every pixel: the first
// stage's current colour is the diffuse one, of that alpha when diffuseIs; an argument
// keeps it when it is the diffuse colour then, a texture factor of that alpha, a texture
// for which textureIs(stage) says so, or the current colour while it has it. Selecting
// keeps an argument's alpha; a modulation keeps 0 when either side is 0 (times two or four
// as well) and 255 when both are 255; any other operation might change it.
template <uint8_t kAlpha, typename TextureIs>
bool StagesKeepAlpha(const NRasterState& st, bool diffuseIs, TextureIs&& textureIs)
{
    bool current = diffuseIs;
    for (int i = 0; i < st.stageCount; ++i)
    {
        const NRasterState::Stage& s = st.stages[i];
        auto keeps = [&](uint32_t arg)
        {
            if (arg & D3DTA_COMPLEMENT)
                return false;
            switch (arg & D3DTA_SELECTMASK)
            {
            case D3DTA_DIFFUSE:
                return diffuseIs;
            case D3DTA_TFACTOR:
                return (st.textureFactor >> 24) == kAlpha;
            case D3DTA_TEXTURE:
                return textureIs(i);
            case D3DTA_SPECULAR:
                return false;
            default:
                return current;
            }
        };
        switch (s.alphaOp)
        {
        case D3DTOP_DISABLE:
            break;
        case D3DTOP_SELECTARG1:
        case D3DTOP_MODULATEALPHA_ADDCOLOR:
            current = keeps(s.alphaArg1);
            break;
        case D3DTOP_SELECTARG2:
            current = keeps(s.alphaArg2);
            break;
        case D3DTOP_MODULATE:
            current = kAlpha == 0 ? keeps(s.alphaArg1) || keeps(s.alphaArg2)
                                  : keeps(s.alphaArg1) && keeps(s.alphaArg2);
            break;
        case D3DTOP_MODULATE2X:
        case D3DTOP_MODULATE4X:
            if (kAlpha != 0)
                return false;
            current = keeps(s.alphaArg1) || keeps(s.alphaArg2);
            break;
        default:
            return false;
        }
    }
    return current;
}

// Whether the alpha test drops every pixel of a draw: it drops alpha 0, and the stages
// give alpha 0 everywhere because it comes from the vertices' diffuse colours (diffuseClear:
// all of alpha 0, which interpolate to 0) or from a texture factor of alpha 0, through
// operations that keep a 0. Such a draw writes no colour and no depth: the target is left
// as it is. Anything else (a texel, the specular colour, a complement) might not be 0.
// Whether the alpha test drops every pixel of a draw: it drops alpha 0, and the stages
// give alpha 0 everywhere because it comes from the vertices' diffuse colours (diffuseClear:
// all of alpha 0, which interpolate to 0) or from a texture factor of alpha 0, through
// operations that keep a 0. Such a draw writes no colour and no depth: the target is left
// as it is. Anything else (a texel, the specular colour, a complement) might not be 0.
bool AlphaTestDropsEveryPixel(const NRasterState& st, bool diffuseClear)
{
    if (!st.alphaTest || raster::Compare(st.alphaFunc, 0, static_cast<int>(st.alphaRef & 0xFF)))
        return false;
    return StagesKeepAlpha<0>(st, diffuseClear, [](int) { return false; });
}

// Whether every vertex of the buffer lies more than a pixel past one side of the area, so
// that no pixel of the area can be covered by a triangle, line or point between them
// (a vertex that is not a number lies past no side).
bool OutsideArea(const NRect& area, const uint8_t* vertices, uint32_t count, size_t stride)
{
    const float left = static_cast<float>(area.left) - 2.0f, right = static_cast<float>(area.right) + 1.0f;
    const float top = static_cast<float>(area.top) - 2.0f, bottom = static_cast<float>(area.bottom) + 1.0f;
    bool pastLeft = true, pastRight = true, pastTop = true, pastBottom = true;
    for (uint32_t i = 0; i < count && (pastLeft || pastRight || pastTop || pastBottom); ++i)
    {
        float x, y;
        std::memcpy(&x, vertices + static_cast<size_t>(i) * stride, 4);
        std::memcpy(&y, vertices + static_cast<size_t>(i) * stride + 4, 4);
        pastLeft = pastLeft && x < left;
        pastRight = pastRight && x > right;
        pastTop = pastTop && y < top;
        pastBottom = pastBottom && y > bottom;
    }
    return pastLeft || pastRight || pastTop || pastBottom;
}

// Whether every vertex of the buffer has a diffuse colour of the alpha.
bool DiffuseAlphaIs(const uint8_t* vertices, uint32_t count, size_t stride, uint8_t alpha)
{
    for (uint32_t i = 0; i < count; ++i)
        if (vertices[static_cast<size_t>(i) * stride + 19] != alpha) // the diffuse colour's alpha byte
            return false;
    return true;
}

// Whether every tap of a stage's texture reads a texel of alpha 255: every texel of every
// level is opaque (with the draw's colour key), and taps past the edges read texels or an
// opaque border. A stage without a texture reads opaque white.
bool TextureOpaque(const NRasterPipeline& p, const NRasterState& st, int stage)
{
    if (!p.needTexture[stage])
        return true;
    const NRasterState::Stage& s = st.stages[stage];
    for (const uint32_t mode : {s.addressU, s.addressV})
        if (mode != D3DTADDRESS_WRAP && mode != D3DTADDRESS_MIRROR && mode != D3DTADDRESS_CLAMP &&
            !(mode == D3DTADDRESS_BORDER && (s.borderColor >> 24) == 0xFF))
            return false;
    for (int level = 0; level < p.samplers[stage].count; ++level)
        if (!s.texture->Bounds(level, st.colorKey).opaque)
            return false;
    return true;
}

// Whether the stages give alpha 255 everywhere: it comes from vertices of diffuse alpha
// 255 (diffuseFull), the texture factor or opaque textures, through operations that keep
// a 255.
bool StagesGiveFullAlpha(const NRasterPipeline& p, const NRasterState& st, bool diffuseFull)
{
    return StagesKeepAlpha<0xFF>(st, diffuseFull, [&](int stage) { return TextureOpaque(p, st, stage); });
}

// Whether a draw writes every pixel it covers, with a colour that does not depend on what
// the target held there: no depth test stops it, the alpha test passes it and the blend
// (if any) takes the source alone, so that what was drawn there before no longer shows.
bool WritesOver(const NRasterPipeline& p, const NRasterState& st, bool diffuseFull)
{
    if (p.depthTest && p.zFunc != D3DCMP_ALWAYS)
        return false;
    bool needFull = false;
    if (st.blend)
    {
        if (st.blendOp != D3DBLENDOP_ADD)
            return false;
        const bool replace = st.srcBlend == D3DBLEND_ONE && st.destBlend == D3DBLEND_ZERO;
        const bool byAlpha = (st.srcBlend == D3DBLEND_SRCALPHA && st.destBlend == D3DBLEND_INVSRCALPHA) ||
                             st.srcBlend == D3DBLEND_BOTHSRCALPHA;
        if (!replace && !byAlpha)
            return false;
        needFull = byAlpha;
    }
    if (st.alphaTest && st.alphaFunc != D3DCMP_ALWAYS)
    {
        if (!raster::Compare(st.alphaFunc, 255, static_cast<int>(st.alphaRef & 0xFF)))
            return false;
        needFull = true;
    }
    return !needFull || StagesGiveFullAlpha(p, st, diffuseFull);
}

// The value of a triangle's edge at the pixel (x, y): the pixel is inside the edge when
// it is not negative.
int64_t EdgeAt(const NRasterTriangle& t, int i, int64_t x, int64_t y)
{
    return t.edgeDx[i] * (y * 256 - t.originY[i]) - t.edgeDy[i] * (x * 256 - t.originX[i]) + t.bias[i];
}

// Whether the four corner pixels of the rectangle are inside the edges the mask names;
// the edges are straight, so then every pixel of it is.
bool CornersInside(const NRasterTriangle& t, unsigned edges, const NRect& r)
{
    for (int i = 0; i < 3; ++i)
        if (edges & (1u << i))
            for (const int64_t y : {int64_t{r.top}, int64_t{r.bottom} - 1})
                for (const int64_t x : {int64_t{r.left}, int64_t{r.right} - 1})
                    if (EdgeAt(t, i, x, y) < 0)
                        return false;
    return true;
}

// Whether the two triangles draw every pixel of the rectangle between them: they share an
// edge, run along it the opposite ways (so that they lie on its two sides, and a pixel on
// it is drawn by the one whose edge the fill rule gives it to), and the rectangle lies
// inside the other four edges.
bool PairCovers(const NRasterTriangle& a, const NRasterTriangle& b, const NRect& r)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a.originX[i] == b.originX[j] + b.edgeDx[j] && a.originY[i] == b.originY[j] + b.edgeDy[j] &&
                b.originX[j] == a.originX[i] + a.edgeDx[i] && b.originY[j] == a.originY[i] + a.edgeDy[i])
                return CornersInside(a, 7u & ~(1u << i), r) && CornersInside(b, 7u & ~(1u << j), r);
    return false;
}

} // namespace

std::atomic<int> NRasterDevice::s_defaultThreads{0};
std::atomic<NRasterDevice::Path> NRasterDevice::s_defaultPath{NRasterDevice::Path::Binned};
std::atomic<NDrawCapture*> NRasterDevice::s_capture{nullptr};

NRasterDevice::NRasterDevice()
    : m_path(s_defaultPath.load()), m_workers(DefaultThreads(s_defaultThreads.load()))
{
    Reset();
    DeviceList& list = Devices();
    std::lock_guard<std::mutex> lock(list.mutex);
    list.devices.push_back(this);
}

NRasterDevice::~NRasterDevice()
{
    {
        DeviceList& list = Devices();
        std::lock_guard<std::mutex> lock(list.mutex);
        std::erase(list.devices, this);
    }
    Flush();
}

void NRasterDevice::ForgetSurface(const NRasterSurface* surface)
{
    if (!surface)
        return;
    DeviceList& list = Devices();
    std::lock_guard<std::mutex> lock(list.mutex);
    for (NRasterDevice* device : list.devices)
    {
        std::lock_guard<std::recursive_mutex> deviceLock(device->m_mutex);
        for (const NRasterSurface*& bound : device->m_textures)
            if (bound == surface)
                bound = nullptr;
        // Its queued work was settled before it went: only the pointers are left.
        if (device->m_target == surface)
            device->m_target = nullptr;
        if (device->m_depth == surface)
            device->m_depth = nullptr;
        if (device->m_queueTarget == surface)
            device->m_queueTarget = nullptr;
        if (device->m_queueDepth == surface)
            device->m_queueDepth = nullptr;
    }
}

void NRasterDevice::Reset()
{
    Flush();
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
    Flush();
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
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_textures[stage] = texture;
    return true;
}

const NRasterSurface* NRasterDevice::GetTexture(uint32_t stage) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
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
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    NRect r = rect ? *rect : m_viewport;
    if (NDrawCapture* capture = s_capture.load(std::memory_order_acquire); capture && m_target)
        capture->AddClear(m_target, r, flags, argb, z);
    NRasterSurface* target = (flags & D3DCLEAR_TARGET) ? m_target : nullptr;
    NRasterSurface* depth = (flags & D3DCLEAR_ZBUFFER) ? m_depth : nullptr;
    // Queued when the tiles of the current target cover everything it clears.
    const bool queued = m_path == Path::Binned && (target || depth) && m_target && m_target->IsValid() &&
                        (!depth || (depth->IsValid() && depth->Width() == m_target->Width() &&
                                    depth->Height() == m_target->Height()));
    if (queued)
    {
        UseSurfaces(m_target, depth ? depth : m_queueDepth);
        ClearRect c{r, target, target ? NPixel::FromArgb(target->Format(), argb) : 0u, depth, 0u};
        std::memcpy(&c.depthRaw, &z, 4);
        c.rect.left = std::max(c.rect.left, 0);
        c.rect.top = std::max(c.rect.top, 0);
        c.rect.right = std::min(c.rect.right, m_target->Width());
        c.rect.bottom = std::min(c.rect.bottom, m_target->Height());
        if (c.rect.IsEmpty())
            return true;
        if (target)
            Mark(target, true);
        if (depth)
            Mark(depth, true);
        KeyClear(c, flags, argb, z);
        m_clears.push_back(c);
        Bin(kClear | static_cast<uint32_t>(m_clears.size() - 1), c.rect.left, c.rect.top, c.rect.right - 1,
            c.rect.bottom - 1);
        return true;
    }
    Flush();
    // Written at once: neither this frame nor the tiles can be compared any more.
    m_frameKeyed = false;
    m_tileRecord.targetSerial = 0;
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
    if (NDrawCapture* capture = s_capture.load(std::memory_order_acquire); capture && capture->Recording())
    {
        std::vector<NRasterVertex> copy;
        copy.reserve(count);
        for (uint32_t i = 0; i < count; ++i)
            copy.push_back(vertexAt(i));
        capture->AddDraw(st, type, std::move(copy));
    }
    // A fading effect's quads at alpha 0 that the alpha test drops change nothing: they
    // are neither set up nor binned (the generic path still draws them, for comparison).
    if (m_path == Path::Binned && st.alphaTest &&
        AlphaTestDropsEveryPixel(st, DiffuseAlphaIs(base, vertexCount, stride, 0)))
        return true;
    // So are the map's ground squares past the screen's edges.
    if (m_path == Path::Binned && st.target && st.target->IsValid() &&
        OutsideArea(NRasterizer::DrawArea(st, nullptr), base, vertexCount, stride))
        return true;
    if (m_path == Path::Binned)
        return Queue(st, type, count, vertexAt, KeyDraw(st, type, fvf, vertices, vertexCount, indices, indexCount),
                     DiffuseAlphaIs(base, vertexCount, stride, 0xFF));
    Flush();
    m_frameKeyed = false;
    m_tileRecord.targetSerial = 0;
    // Drawn at once through the target's bits: anywhere in the viewport may change.
    if (st.target)
        st.target->MarkWritten(st.viewport);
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

uint64_t NRasterDevice::KeyDraw(const NRasterState& st, uint32_t type, uint32_t fvf, const void* vertices,
                                uint32_t vertexCount, const uint16_t* indices, uint32_t indexCount)
{
    KeyMixer k{1};
    k.Add(type);
    k.Add(fvf);
    k.Add(st.target ? st.target->Serial() : 0);
    k.Add(st.depth ? st.depth->Serial() : 0);
    k.Add(static_cast<uint32_t>(st.viewport.left));
    k.Add(static_cast<uint32_t>(st.viewport.top));
    k.Add(static_cast<uint32_t>(st.viewport.right));
    k.Add(static_cast<uint32_t>(st.viewport.bottom));
    k.Add(st.zEnable | st.zWrite << 1 | st.alphaTest << 2 | st.blend << 3 | st.fog << 4 | st.colorKey << 5);
    for (const uint32_t v : {st.zFunc, st.alphaFunc, st.alphaRef, st.srcBlend, st.destBlend, st.blendOp,
                             st.cullMode, st.fogColor, st.fogTableMode, st.textureFactor})
        k.Add(v);
    k.AddFloat(st.fogStart);
    k.AddFloat(st.fogEnd);
    k.Add(static_cast<uint32_t>(st.stageCount));
    for (int i = 0; i < st.stageCount; ++i)
    {
        const NRasterState::Stage& t = st.stages[i];
        for (const uint32_t v : {t.colorOp, t.colorArg1, t.colorArg2, t.alphaOp, t.alphaArg1, t.alphaArg2,
                                 t.texCoordIndex, t.addressU, t.addressV, t.borderColor, t.magFilter, t.minFilter,
                                 t.mipFilter})
            k.Add(v);
        k.Add(t.texture ? t.texture->Serial() : 0);
        k.Add(t.texture ? t.texture->Version() : 0);
    }
    const size_t stride = fvf == kFvfLmTLVertex ? 40 : 32;
    k.AddBytes(vertices, stride * vertexCount);
    if (indices)
        k.AddBytes(indices, sizeof(uint16_t) * indexCount);
    FrameCommand(k.key, false);
    return k.key;
}

void NRasterDevice::KeyClear(const ClearRect& c, uint32_t flags, uint32_t argb, float z)
{
    KeyMixer k{2};
    k.Add(c.target ? c.target->Serial() : 0);
    k.Add(c.depth ? c.depth->Serial() : 0);
    for (const int32_t v : {c.rect.left, c.rect.top, c.rect.right, c.rect.bottom})
        k.Add(static_cast<uint32_t>(v));
    k.Add(flags);
    k.Add(argb);
    k.AddFloat(z);
    m_clearKeys.push_back(k.key);
    FrameCommand(k.key, c.target && c.target == m_target && (c.depth || !m_depth) && c.rect.left == 0 &&
                            c.rect.top == 0 && c.rect.right == m_target->Width() &&
                            c.rect.bottom == m_target->Height());
}

void NRasterDevice::FrameCommand(uint64_t key, bool clearsAll)
{
    if (m_frameCommands++ == 0)
        m_frameCleared = clearsAll;
    KeyMixer k{m_frameKey};
    k.Add(key);
    m_frameKey = k.key;
}

bool NRasterDevice::StartsFromClear(int tile, const NRect& rect) const
{
    const std::vector<uint32_t>& bin = m_bins[static_cast<size_t>(tile)];
    if (bin.empty() || (bin.front() & kKindMask) != kClear)
        return false;
    const ClearRect& c = m_clears[bin.front() & ~kKindMask];
    return c.target == m_queueTarget && c.depth == m_queueDepth && c.rect.left <= rect.left &&
           c.rect.top <= rect.top && c.rect.right >= rect.right && c.rect.bottom >= rect.bottom;
}

void NRasterDevice::AddCommandKey(uint64_t& key, uint32_t command) const
{
    KeyMixer k{key};
    const uint32_t index = command & ~kKindMask;
    switch (command & kKindMask)
    {
    case kTriangle:
    {
        const DrawKey& d = m_drawKeys[m_triangles[index].draw];
        k.Add(d.key);
        k.Add(index - d.firstTriangle);
        break;
    }
    case kGeneric:
    {
        const DrawKey& d = m_drawKeys[m_generic[index].draw];
        k.Add(~d.key);
        k.Add(index - d.firstGeneric);
        break;
    }
    default:
        k.Add(m_clearKeys[index]);
        break;
    }
    key = k.key;
}

uint64_t NRasterDevice::TileKey(int tile, const NRect& rect) const
{
    // Only a tile that starts from a clear of all it holds gives the same pixels for the
    // same work whatever was there before.
    if (!StartsFromClear(tile, rect))
        return 0;
    uint64_t key = 3;
    for (const uint32_t command : m_bins[static_cast<size_t>(tile)])
        AddCommandKey(key, command);
    return key | 1;
}

bool NRasterDevice::TilesReusable(size_t tiles) const
{
    // The target and depth buffer hold what the recorded tiles drew, touched since only by
    // the work queued now (counted once in their versions).
    auto unchanged = [](const NRasterSurface* s, uint64_t serial, uint64_t version) {
        if (!s)
            return serial == 0;
        return s->Serial() == serial && s->Version() == version + (s->IsPendingWrite() ? 1 : 0);
    };
    const TileRecord& r = m_tileRecord;
    return m_queueTarget && r.targetSerial != 0 && r.keys.size() == tiles &&
           unchanged(m_queueTarget, r.targetSerial, r.targetVersion) &&
           unchanged(m_queueDepth, r.depthSerial, r.depthVersion);
}

bool NRasterDevice::RepeatsShownFrame(const NRasterSurface& target) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_frameKeyed || !m_frameCleared || m_shownSerial != target.Serial() || m_frameKey != m_shownKey)
        return false;
    if (m_queueTarget != &target && !(m_triangles.empty() && m_generic.empty() && m_clears.empty()))
        return false;
    // Queued drawing counts once in the version; anything more (drawing flushed into the
    // target, a write through a lock) changed what the target holds.
    return target.Version() == m_shownVersion + (target.IsPendingWrite() ? 1 : 0);
}

void NRasterDevice::DropRepeatedFrame(const NRasterSurface& target)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_queueTarget != &target)
    {
        Flush();
        return;
    }
    // The tiles still hold what they recorded: their surfaces stay comparable.
    const bool keep = TilesReusable(m_bins.size());
    EmptyQueue();
    if (keep)
        RecordVersions();
    else
        m_tileRecord.targetSerial = 0;
}

void NRasterDevice::RecordVersions()
{
    m_tileRecord.targetVersion = m_queueTarget ? m_queueTarget->Version() : 0;
    m_tileRecord.depthSerial = m_queueDepth ? m_queueDepth->Serial() : 0;
    m_tileRecord.depthVersion = m_queueDepth ? m_queueDepth->Version() : 0;
}

void NRasterDevice::FrameShown(const NRasterSurface& target)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_shownKey = m_frameKey;
    m_shownSerial = m_frameKeyed && m_frameCleared ? target.Serial() : 0;
    m_shownVersion = target.Version();
    m_frameKey = 0;
    m_frameKeyed = true;
    m_frameCommands = 0;
    m_frameCleared = false;
}

void NRasterDevice::UseSurfaces(NRasterSurface* target, NRasterSurface* depth)
{
    const bool sameSize = m_queueTarget && m_queueTarget == target &&
                          m_tilesX == (target->Width() + kTileSize - 1) / kTileSize &&
                          m_tilesY == (target->Height() + kTileSize - 1) / kTileSize;
    if (!sameSize || (depth && m_queueDepth && depth != m_queueDepth))
        Flush();
    if (m_queueTarget != target)
    {
        m_queueTarget = target;
        m_tilesX = (target->Width() + kTileSize - 1) / kTileSize;
        m_tilesY = (target->Height() + kTileSize - 1) / kTileSize;
        m_bins.resize(static_cast<size_t>(m_tilesX) * static_cast<size_t>(m_tilesY));
        m_tileWritten.assign(m_bins.size(), 0);
    }
    if (depth)
        m_queueDepth = depth;
}

void NRasterDevice::Mark(const NRasterSurface* surface, bool written)
{
    auto* s = const_cast<NRasterSurface*>(surface);
    if (!s->IsPending())
        m_marked.push_back(s);
    s->MarkPending(this, written);
}

void NRasterDevice::Bin(uint32_t command, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    const int32_t tx0 = left / kTileSize, tx1 = right / kTileSize;
    const int32_t ty0 = top / kTileSize, ty1 = bottom / kTileSize;
    for (int32_t ty = ty0; ty <= ty1; ++ty)
        for (int32_t tx = tx0; tx <= tx1; ++tx)
            m_bins[static_cast<size_t>(ty) * static_cast<size_t>(m_tilesX) + static_cast<size_t>(tx)].push_back(command);
    m_queuedArea += static_cast<uint64_t>(right - left + 1) * static_cast<uint64_t>(bottom - top + 1);
}

namespace
{

bool SameStage(const NRasterState::Stage& a, const NRasterState::Stage& b)
{
    return a.colorOp == b.colorOp && a.colorArg1 == b.colorArg1 && a.colorArg2 == b.colorArg2 &&
           a.alphaOp == b.alphaOp && a.alphaArg1 == b.alphaArg1 && a.alphaArg2 == b.alphaArg2 &&
           a.texCoordIndex == b.texCoordIndex && a.texture == b.texture && a.addressU == b.addressU &&
           a.addressV == b.addressV && a.borderColor == b.borderColor && a.magFilter == b.magFilter &&
           a.minFilter == b.minFilter && a.mipFilter == b.mipFilter;
}

// Every field a pipeline is prepared from (of the stages, those that run).
bool SameState(const NRasterState& a, const NRasterState& b)
{
    return a.target == b.target && a.depth == b.depth && a.viewport.left == b.viewport.left &&
           a.viewport.top == b.viewport.top && a.viewport.right == b.viewport.right &&
           a.viewport.bottom == b.viewport.bottom && a.zEnable == b.zEnable && a.zWrite == b.zWrite &&
           a.zFunc == b.zFunc && a.alphaTest == b.alphaTest && a.alphaFunc == b.alphaFunc &&
           a.alphaRef == b.alphaRef && a.blend == b.blend && a.srcBlend == b.srcBlend &&
           a.destBlend == b.destBlend && a.blendOp == b.blendOp && a.cullMode == b.cullMode && a.fog == b.fog &&
           a.fogColor == b.fogColor && a.fogTableMode == b.fogTableMode &&
           std::bit_cast<uint32_t>(a.fogStart) == std::bit_cast<uint32_t>(b.fogStart) &&
           std::bit_cast<uint32_t>(a.fogEnd) == std::bit_cast<uint32_t>(b.fogEnd) && a.colorKey == b.colorKey &&
           a.textureFactor == b.textureFactor && a.stageCount == b.stageCount &&
           (a.stageCount < 1 || SameStage(a.stages[0], b.stages[0])) &&
           (a.stageCount < 2 || SameStage(a.stages[1], b.stages[1]));
}

} // namespace

const NRasterPipeline* NRasterDevice::PreparePipeline(const NRasterState& st)
{
    // What of the surfaces a pipeline holds on to: where the target's and depth's pixels
    // lie, and which texels of each texture it read (a texture's version moves on with
    // every change of its pixels, colour key or levels).
    auto mark = [](const NRasterSurface* s, bool texture) {
        SurfaceMark m;
        if (!s)
            return m;
        m.serial = s->Serial();
        if (texture)
            m.version = s->Version();
        else
        {
            m.bits = s->DeviceBits();
            m.pitch = s->Pitch();
            m.width = s->Width();
            m.height = s->Height();
            m.format = s->Format();
        }
        return m;
    };
    // The stages past those that run hold nothing.
    auto texture = [&st](int i) { return i < st.stageCount ? st.stages[i].texture : nullptr; };
    const SurfaceMark marks[4] = {mark(st.target, false), mark(st.depth, false), mark(texture(0), true),
                                  mark(texture(1), true)};
    // Keyed without the textures' versions: a texture that changes every frame (a window
    // drawn again) takes the place its state had, so the states kept do not fill up with
    // its old versions and push out the rest.
    KeyMixer k{3};
    for (const SurfaceMark& m : marks)
        k.Add(m.serial);
    for (const uint32_t v : {st.zFunc, st.alphaFunc, st.alphaRef, st.srcBlend, st.destBlend, st.blendOp,
                             st.cullMode, st.fogColor, st.textureFactor, static_cast<uint32_t>(st.stageCount)})
        k.Add(v);
    for (int i = 0; i < std::min(st.stageCount, 2); ++i)
        for (const uint32_t v : {st.stages[i].colorOp, st.stages[i].alphaOp, st.stages[i].addressU,
                                 st.stages[i].addressV, st.stages[i].minFilter})
            k.Add(v);
    k.Add(st.zEnable | st.zWrite << 1 | st.alphaTest << 2 | st.blend << 3 | st.fog << 4 | st.colorKey << 5);
    const auto found = m_prepared.find(k.key);
    if (found != m_prepared.end() && SameState(found->second.state, st) &&
        std::equal(std::begin(marks), std::end(marks), std::begin(found->second.surfaces)))
        return &found->second.pipeline;
    NRasterPipeline prepared;
    if (!prepared.Prepare(st))
        return nullptr;
    // Preparing settles queued drawing into a texture, which moves its version on: the
    // pipeline holds the texels of the version after.
    PreparedState kept{st, {marks[0], marks[1], mark(texture(0), true), mark(texture(1), true)}, prepared};
    if (m_prepared.size() >= kPreparedStates)
        m_prepared.clear();
    ++m_preparedChanges;
    return &m_prepared.insert_or_assign(k.key, kept).first->second.pipeline;
}

template <typename VertexAt>
bool NRasterDevice::Queue(const NRasterState& st, uint32_t type, uint32_t count, VertexAt vertexAt, uint64_t key,
                          bool diffuseFull)
{
    // The pipeline as kept for the state; the queue takes its own copy of it below.
    const NRasterPipeline* prepared = PreparePipeline(st);
    if (!prepared)
        return true;
    const NRasterPipeline& pipeline = *prepared;
    UseSurfaces(st.target, pipeline.depthBits ? st.depth : nullptr);
    Mark(st.target, true);
    if (pipeline.depthBits)
        Mark(st.depth, pipeline.depthWrite);
    for (int i = 0; i < st.stageCount; ++i)
        if (pipeline.needTexture[i])
            Mark(st.stages[i].texture, false);
    // Draws in a row of one state (an effect's quads, one triangle a draw) share one copy
    // of its pipeline, while the kept one is the same as when it was copied.
    if (!(prepared == m_lastPrepared && m_preparedChanges == m_lastPreparedChanges && !m_pipelines.empty()))
    {
        m_pipelines.push_back(pipeline);
        m_states.push_back(st);
        m_lastPrepared = prepared;
        m_lastPreparedChanges = m_preparedChanges;
    }
    const auto pipelineIndex = static_cast<uint32_t>(m_pipelines.size() - 1);
    const uint32_t index = static_cast<uint32_t>(m_drawKeys.size());
    m_drawKeys.push_back({key, static_cast<uint32_t>(m_triangles.size()), static_cast<uint32_t>(m_generic.size()),
                          pipelineIndex, WritesOver(pipeline, st, diffuseFull)});

    auto triangle = [&](const NRasterVertex& a, const NRasterVertex& b, const NRasterVertex& c) {
        NRasterTriangle t;
        if (!m_pipelines[pipelineIndex].Setup(a, b, c, t))
            return;
        t.draw = index;
        // Pixels are sampled at whole coordinates, and one on a right or bottom edge is
        // left to the triangle beyond: only those from the first whole one at or past the
        // leftmost (topmost) corner to the last before the rightmost (bottommost) can be
        // covered. So a quad whose edge lies on a tile's edge is no work of the tile
        // beyond, whose key it would change.
        auto whole = [](int64_t fixed, bool up) {
            return up ? -((-fixed) >> 8) : fixed >> 8;
        };
        const int64_t left = std::min({t.originX[0], t.originX[1], t.originX[2]});
        const int64_t right = std::max({t.originX[0], t.originX[1], t.originX[2]});
        const int64_t top = std::min({t.originY[0], t.originY[1], t.originY[2]});
        const int64_t bottom = std::max({t.originY[0], t.originY[1], t.originY[2]});
        const auto x0 = static_cast<int32_t>(std::max<int64_t>(t.minX, whole(left, true)));
        const auto x1 = static_cast<int32_t>(std::min<int64_t>(t.maxX, whole(right - 1, false)));
        const auto y0 = static_cast<int32_t>(std::max<int64_t>(t.minY, whole(top, true)));
        const auto y1 = static_cast<int32_t>(std::min<int64_t>(t.maxY, whole(bottom - 1, false)));
        if (x0 > x1 || y0 > y1)
            return;
        m_triangles.push_back(t);
        Bin(kTriangle | static_cast<uint32_t>(m_triangles.size() - 1), x0, y0, x1, y1);
    };
    // Points and lines are few: they keep the generic path, clipped to each tile.
    auto generic = [&](int n, const NRasterVertex* v) {
        float left = v[0].x, right = v[0].x, top = v[0].y, bottom = v[0].y;
        for (int i = 0; i < n; ++i)
        {
            if (!NRasterizer::IsFinite(v[i]))
                return;
            left = std::min(left, v[i].x), right = std::max(right, v[i].x);
            top = std::min(top, v[i].y), bottom = std::max(bottom, v[i].y);
        }
        // Every pixel of a point or line lies within a pixel of its ends.
        const NRect& a = m_pipelines[pipelineIndex].area;
        const NRect box{std::max(a.left, static_cast<int32_t>(std::floor(left)) - 1),
                        std::max(a.top, static_cast<int32_t>(std::floor(top)) - 1),
                        std::min(a.right, static_cast<int32_t>(std::floor(right)) + 2),
                        std::min(a.bottom, static_cast<int32_t>(std::floor(bottom)) + 2)};
        if (box.IsEmpty())
            return;
        GenericPrimitive g{index, n, {}};
        for (int i = 0; i < n; ++i)
            g.v[i] = v[i];
        m_generic.push_back(g);
        Bin(kGeneric | static_cast<uint32_t>(m_generic.size() - 1), box.left, box.top, box.right - 1, box.bottom - 1);
    };
    switch (type)
    {
    case D3DPT_POINTLIST:
        for (uint32_t i = 0; i < count; ++i)
        {
            const NRasterVertex v[1] = {vertexAt(i)};
            generic(1, v);
        }
        break;
    case D3DPT_LINELIST:
    case D3DPT_LINESTRIP:
        for (uint32_t i = 0; i + 1 < count; i += type == D3DPT_LINELIST ? 2 : 1)
        {
            const NRasterVertex v[2] = {vertexAt(i), vertexAt(i + 1)};
            generic(2, v);
        }
        break;
    case D3DPT_TRIANGLELIST:
        for (uint32_t i = 0; i + 2 < count; i += 3)
            triangle(vertexAt(i), vertexAt(i + 1), vertexAt(i + 2));
        break;
    case D3DPT_TRIANGLESTRIP:
        // Every second triangle is reversed so that the whole strip keeps one winding.
        for (uint32_t i = 0; i + 2 < count; ++i)
        {
            if (i % 2 == 0)
                triangle(vertexAt(i), vertexAt(i + 1), vertexAt(i + 2));
            else
                triangle(vertexAt(i + 1), vertexAt(i), vertexAt(i + 2));
        }
        break;
    case D3DPT_TRIANGLEFAN:
    {
        const NRasterVertex centre = vertexAt(0);
        for (uint32_t i = 1; i + 1 < count; ++i)
            triangle(centre, vertexAt(i), vertexAt(i + 1));
        break;
    }
    default:
        break;
    }
    return true;
}

size_t NRasterDevice::FirstShown(int tile, const NRect& rect) const
{
    const std::vector<uint32_t>& bin = m_bins[static_cast<size_t>(tile)];
    auto holds = [&rect](const NRect& r)
    { return r.left <= rect.left && r.top <= rect.top && r.right >= rect.right && r.bottom >= rect.bottom; };
    for (size_t i = bin.size(); i-- > 0;)
    {
        const uint32_t index = bin[i] & ~kKindMask;
        switch (bin[i] & kKindMask)
        {
        case kClear:
            if (m_clears[index].target && holds(m_clears[index].rect))
                return i;
            break;
        case kTriangle:
        {
            const NRasterTriangle& t = m_triangles[index];
            const DrawKey& d = m_drawKeys[t.draw];
            if (!d.writesOver || !holds(m_pipelines[d.pipeline].area))
                break;
            if (CornersInside(t, 7u, rect))
                return i;
            // A quad: the triangle before of the same draw.
            if (i > 0 && (bin[i - 1] & kKindMask) == kTriangle)
            {
                const NRasterTriangle& before = m_triangles[bin[i - 1] & ~kKindMask];
                if (before.draw == t.draw && PairCovers(before, t, rect))
                    return i - 1;
            }
            break;
        }
        default:
            break;
        }
    }
    return 0;
}

void NRasterDevice::TileLayer::Copy(NRasterSurface* target, NRasterSurface* depth, const NRect& rect, bool save)
{
    auto rows = [&](NRasterSurface* s, std::vector<uint8_t>& kept)
    {
        if (!s)
            return;
        const size_t bytes = static_cast<size_t>(NPixel::BytesPerPixel(s->Format())) * static_cast<size_t>(rect.Width());
        kept.resize(bytes * static_cast<size_t>(rect.Height()));
        for (int32_t y = rect.top; y < rect.bottom; ++y)
        {
            uint8_t* row = s->DeviceBits() + static_cast<size_t>(y) * static_cast<size_t>(s->Pitch()) +
                           static_cast<size_t>(rect.left) * static_cast<size_t>(NPixel::BytesPerPixel(s->Format()));
            uint8_t* copy = kept.data() + static_cast<size_t>(y - rect.top) * bytes;
            if (save)
                std::memcpy(copy, row, bytes);
            else
                std::memcpy(row, copy, bytes);
        }
    };
    rows(target, colour);
    rows(depth, depthBytes);
}

void NRasterDevice::DrawTile(int tile, const NRect& rect)
{
    uint64_t written = 0;
    const std::vector<uint32_t>& bin = m_bins[static_cast<size_t>(tile)];
    // What lies under the last work that covers the whole tile with colours of its own
    // (a window's opaque piece) does not show: of it only depth is drawn.
    const size_t shown = FirstShown(tile, rect);
    // The map's ground under moving effects is the same work frame after frame: the tile
    // as the work it shares with the last flush left it is kept, and taken again while
    // that work stays the same (the tile starts from a clear, so it is the same pixels).
    TileLayer& layer = m_layers[static_cast<size_t>(tile)];
    const bool layered = StartsFromClear(tile, rect);
    size_t start = 0, same = 0;
    std::vector<uint64_t>& keys = layer.next;
    keys.clear();
    if (layered)
    {
        uint64_t key = 5;
        for (const uint32_t command : bin)
        {
            AddCommandKey(key, command);
            keys.push_back(key);
        }
        while (same < keys.size() && same < layer.keys.size() && keys[same] == layer.keys[same])
            ++same;
        const bool sameSurfaces = layer.targetSerial == m_queueTarget->Serial() &&
                                  layer.depthSerial == (m_queueDepth ? m_queueDepth->Serial() : 0) &&
                                  layer.rect.left == rect.left && layer.rect.top == rect.top &&
                                  layer.rect.right == rect.right && layer.rect.bottom == rect.bottom;
        if (layer.length > 0 && layer.length <= same && sameSurfaces)
        {
            layer.Copy(m_queueTarget, m_queueDepth, rect, false);
            start = layer.length;
        }
        else
            layer.length = 0;
    }
    else
        layer.length = 0;
    // Kept where the work has stayed the same for two flushes, so that effects that rest
    // for a frame do not move the kept pixels past work that changes in the next. Work
    // left undrawn under a window's piece keeps the tile from being kept past it.
    const size_t stable = std::min(same, layer.lastSame);
    layer.lastSame = same;
    size_t firstSkipped = bin.size();
    auto keep = [&](size_t at)
    {
        if (!layered || at != stable || at <= start || at > firstSkipped)
            return;
        layer.Copy(m_queueTarget, m_queueDepth, rect, true);
        layer.length = at;
        layer.targetSerial = m_queueTarget->Serial();
        layer.depthSerial = m_queueDepth ? m_queueDepth->Serial() : 0;
        layer.rect = rect;
    };
    for (size_t at = start; at < bin.size(); ++at)
    {
        keep(at);
        const uint32_t command = bin[at];
        const uint32_t index = command & ~kKindMask;
        const bool hidden = at < shown;
        switch (command & kKindMask)
        {
        case kTriangle:
        {
            const NRasterTriangle& t = m_triangles[index];
            const NRasterPipeline& pipeline = m_pipelines[m_drawKeys[t.draw].pipeline];
            if (!hidden || pipeline.depthWrite)
                written += pipeline.Draw(t, rect);
            else
                firstSkipped = std::min(firstSkipped, at);
            break;
        }
        case kGeneric:
        {
            const GenericPrimitive& g = m_generic[index];
            const NRasterState& st = m_states[m_drawKeys[g.draw].pipeline];
            if (hidden && !(st.zEnable && st.zWrite))
            {
                firstSkipped = std::min(firstSkipped, at);
                break;
            }
            if (g.count == 1)
                written += NRasterizer::Point(st, g.v[0], &rect);
            else if (g.count == 2)
                written += NRasterizer::Line(st, g.v[0], g.v[1], &rect);
            break;
        }
        default:
        {
            const ClearRect& c = m_clears[index];
            const NRect r{std::max(c.rect.left, rect.left), std::max(c.rect.top, rect.top),
                          std::min(c.rect.right, rect.right), std::min(c.rect.bottom, rect.bottom)};
            if (r.IsEmpty())
                break;
            auto fill = [&](NRasterSurface* s, uint32_t raw) {
                const int bytes = NPixel::BytesPerPixel(s->Format());
                for (int32_t y = r.top; y < r.bottom; ++y)
                {
                    uint8_t* row = s->DeviceBits() + static_cast<size_t>(y) * static_cast<size_t>(s->Pitch());
                    if (bytes == 4)
                        std::fill_n(reinterpret_cast<uint32_t*>(row) + r.left, r.Width(), raw);
                    else
                        std::fill_n(reinterpret_cast<uint16_t*>(row) + r.left, r.Width(), static_cast<uint16_t>(raw));
                }
            };
            if (c.target && !hidden)
                fill(c.target, c.raw);
            else if (c.target)
                firstSkipped = std::min(firstSkipped, at);
            if (c.depth)
                fill(c.depth, c.depthRaw);
            break;
        }
        }
    }
    keep(bin.size());
    layer.keys.swap(keys);
    m_tileWritten[static_cast<size_t>(tile)] = written;
}

void NRasterDevice::Flush()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_marked.empty() && m_triangles.empty() && m_generic.empty() && m_clears.empty())
        return;
    const int tiles = m_tilesX * m_tilesY;
    // A tile whose work is the same as when the target last took it, on pixels nothing
    // else touched since, already holds what drawing it would give.
    const bool reusable = TilesReusable(static_cast<size_t>(tiles));
    m_newTileKeys.assign(static_cast<size_t>(tiles), 0);
    m_tileReused.assign(static_cast<size_t>(tiles), 0);
    if (m_layers.size() != static_cast<size_t>(tiles))
        m_layers.assign(static_cast<size_t>(tiles), TileLayer{});
    auto job = [&](int tile) {
        const int32_t tx = tile % m_tilesX, ty = tile / m_tilesX;
        const NRect rect{tx * kTileSize, ty * kTileSize, std::min((tx + 1) * kTileSize, m_queueTarget->Width()),
                         std::min((ty + 1) * kTileSize, m_queueTarget->Height())};
        const auto at = static_cast<size_t>(tile);
        m_newTileKeys[at] = TileKey(tile, rect);
        if (reusable && m_newTileKeys[at] != 0 && m_newTileKeys[at] == m_tileRecord.keys[at])
        {
            m_tileReused[at] = 1;
            return;
        }
        DrawTile(tile, rect);
    };
    if (m_queuedArea >= kThreadedArea)
        m_workers.Run(tiles, job);
    else
        for (int tile = 0; tile < tiles; ++tile)
            job(tile);
    for (size_t i = 0; i < m_bins.size(); ++i)
    {
        m_pixels += m_tileWritten[i];
        m_tileWritten[i] = 0;
        m_tilesReused += m_tileReused[i];
        // A tile left as it was for a long while (a map at rest) gives back its kept pixels.
        TileLayer& layer = m_layers[i];
        layer.idle = m_tileReused[i] || m_bins[i].empty() ? layer.idle + 1 : 0;
        if (layer.idle == kIdleFlushes)
            layer = TileLayer{};
        // The target knows which of its tiles were drawn: the rest are shown as they were.
        if (m_queueTarget && !m_tileReused[i] && !m_bins[i].empty())
        {
            const int32_t tx = static_cast<int32_t>(i) % m_tilesX, ty = static_cast<int32_t>(i) / m_tilesX;
            m_queueTarget->MarkWritten(
                NRect{tx * kTileSize, ty * kTileSize, (tx + 1) * kTileSize, (ty + 1) * kTileSize});
        }
    }
    m_tileRecord.keys.swap(m_newTileKeys);
    m_tileRecord.targetSerial = m_queueTarget ? m_queueTarget->Serial() : 0;
    EmptyQueue();
    RecordVersions();
}

void NRasterDevice::EmptyQueue()
{
    for (std::vector<uint32_t>& bin : m_bins)
        bin.clear();
    for (NRasterSurface* s : m_marked)
        s->ClearPending();
    m_marked.clear();
    m_pipelines.clear();
    m_states.clear();
    m_lastPrepared = nullptr;
    m_triangles.clear();
    m_generic.clear();
    m_clears.clear();
    m_drawKeys.clear();
    m_clearKeys.clear();
    m_queuedArea = 0;
}

} // namespace platform
