#include "platform/gfx/NRasterSurface.h"

#include "platform/gfx/NRasterDevice.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace platform
{
namespace
{

uint32_t LoadRaw(const uint8_t* p, int bytes) { return NPixel::Load(p, bytes); }
void StoreRaw(uint8_t* p, int bytes, uint32_t raw) { NPixel::Store(p, bytes, raw); }

uint32_t LerpArgb(uint32_t a, uint32_t b, uint32_t t256)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        uint32_t ca = (a >> shift) & 0xFF;
        uint32_t cb = (b >> shift) & 0xFF;
        out |= ((ca * (256 - t256) + cb * t256 + 128) >> 8) << shift;
    }
    return out;
}

} // namespace

uint64_t NRasterSurface::NextSerial()
{
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

NRasterSurface::~NRasterSurface()
{
    // Queued work drawing with this surface finishes first; then no device keeps it.
    Settle();
    NRasterDevice::ForgetSurface(this);
}

bool NRasterSurface::Create(int32_t width, int32_t height, NPixelFormat format, int32_t levels)
{
    Release();
    int bytes = NPixel::BytesPerPixel(format);
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || bytes == 0 || levels < 0)
        return false;
    int32_t w = width;
    int32_t h = height;
    for (int32_t i = 0; levels == 0 || i < levels; ++i)
    {
        Level level;
        level.width = w;
        level.height = h;
        level.pitch = w * bytes;
        level.bits.assign(static_cast<size_t>(level.pitch) * static_cast<size_t>(h), 0);
        m_levels.push_back(std::move(level));
        if (w == 1 && h == 1)
            break;
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    m_format = format;
    m_tilesX = (width + kWrittenTile - 1) / kWrittenTile;
    m_tileWrites.assign(static_cast<size_t>(m_tilesX) * static_cast<size_t>((height + kWrittenTile - 1) / kWrittenTile),
                        0);
    MarkWritten(NRect{0, 0, width, height});
    return true;
}

void NRasterSurface::MarkWritten(const NRect& rect)
{
    const Level* l = GetLevel(0);
    if (!l)
        return;
    const NRect r{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, l->width),
                  std::min(rect.bottom, l->height)};
    if (r.IsEmpty())
        return;
    const uint64_t stamp = ++m_writeCount;
    for (int32_t ty = r.top / kWrittenTile; ty <= (r.bottom - 1) / kWrittenTile; ++ty)
        for (int32_t tx = r.left / kWrittenTile; tx <= (r.right - 1) / kWrittenTile; ++tx)
            m_tileWrites[static_cast<size_t>(ty) * static_cast<size_t>(m_tilesX) + static_cast<size_t>(tx)] = stamp;
}

bool NRasterSurface::WrittenSince(const NRect& rect, uint64_t since) const
{
    const Level* l = GetLevel(0);
    if (!l)
        return false;
    const NRect r{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, l->width),
                  std::min(rect.bottom, l->height)};
    if (r.IsEmpty())
        return false;
    for (int32_t ty = r.top / kWrittenTile; ty <= (r.bottom - 1) / kWrittenTile; ++ty)
        for (int32_t tx = r.left / kWrittenTile; tx <= (r.right - 1) / kWrittenTile; ++tx)
            if (m_tileWrites[static_cast<size_t>(ty) * static_cast<size_t>(m_tilesX) + static_cast<size_t>(tx)] > since)
                return true;
    return false;
}

void NRasterSurface::Release()
{
    Touch();
    m_levels.clear();
    m_tileWrites.clear();
    m_tilesX = 0;
    m_format = NPixelFormat::Unknown;
}

const NRasterSurface::Level* NRasterSurface::GetLevel(int32_t level) const
{
    if (level < 0 || level >= LevelCount())
        return nullptr;
    return &m_levels[static_cast<size_t>(level)];
}

NRasterSurface::Level* NRasterSurface::GetLevel(int32_t level)
{
    if (level < 0 || level >= LevelCount())
        return nullptr;
    return &m_levels[static_cast<size_t>(level)];
}

int32_t NRasterSurface::Width(int32_t level) const
{
    const Level* l = GetLevel(level);
    return l ? l->width : 0;
}

int32_t NRasterSurface::Height(int32_t level) const
{
    const Level* l = GetLevel(level);
    return l ? l->height : 0;
}

int32_t NRasterSurface::Pitch(int32_t level) const
{
    const Level* l = GetLevel(level);
    return l ? l->pitch : 0;
}

const uint8_t* NRasterSurface::Bits(int32_t level) const
{
    Settle();
    return DeviceBits(level);
}

uint8_t* NRasterSurface::DeviceBits(int32_t level)
{
    Level* l = GetLevel(level);
    return l ? l->bits.data() : nullptr;
}

const uint8_t* NRasterSurface::DeviceBits(int32_t level) const
{
    const Level* l = GetLevel(level);
    return l ? l->bits.data() : nullptr;
}

const uint32_t* NRasterSurface::Texels(int32_t level, bool keyed) const
{
    const Level* l = GetLevel(level);
    if (!l)
        return nullptr;
    if (m_pending && m_pendingWrite)
        Settle();
    keyed = keyed && m_hasKey;
    // 32-bit ARGB levels already are in the layout (rows are never padded).
    if (m_format == NPixelFormat::A8R8G8B8 && !keyed)
        return reinterpret_cast<const uint32_t*>(l->bits.data());
    const int k = keyed ? 1 : 0;
    if (m_texelVersion[k] != m_version)
    {
        const int bytes = NPixel::BytesPerPixel(m_format);
        m_texels[k].resize(m_levels.size());
        for (size_t i = 0; i < m_levels.size(); ++i)
        {
            const Level& from = m_levels[i];
            std::vector<uint32_t>& to = m_texels[k][i];
            to.resize(static_cast<size_t>(from.width) * from.height);
            for (int32_t y = 0; y < from.height; ++y)
            {
                const uint8_t* row = from.bits.data() + static_cast<size_t>(y) * from.pitch;
                uint32_t* out = to.data() + static_cast<size_t>(y) * from.width;
                for (int32_t x = 0; x < from.width; ++x)
                {
                    const uint32_t raw = LoadRaw(row + static_cast<size_t>(x) * bytes, bytes);
                    out[x] = keyed && raw == m_key ? 0u : NPixel::ToArgb(m_format, raw);
                }
            }
        }
        m_texelVersion[k] = m_version;
    }
    return m_texels[k][static_cast<size_t>(level)].data();
}

const NRasterSurface::TexelBounds& NRasterSurface::Bounds(int32_t level, bool keyed) const
{
    static const TexelBounds kNone{};
    if (!GetLevel(level))
        return kNone;
    keyed = keyed && m_hasKey;
    const int k = keyed ? 1 : 0;
    // Texels settles queued drawing into the surface, which moves the version on.
    const uint32_t* first = Texels(0, keyed);
    if (m_boundsVersion[k] != m_version || m_bounds[k].size() != m_levels.size())
    {
        m_bounds[k].assign(m_levels.size(), TexelBounds{});
        for (size_t i = 0; i < m_levels.size(); ++i)
        {
            const uint32_t* texels = i == 0 ? first : Texels(static_cast<int32_t>(i), keyed);
            const int32_t w = m_levels[i].width, h = m_levels[i].height;
            NRect alpha{w, h, 0, 0}, colour{w, h, 0, 0};
            uint32_t allAlpha = 0xFF000000u;
            auto take = [](NRect& r, int32_t x, int32_t y) {
                r.left = std::min(r.left, x);
                r.right = std::max(r.right, x + 1);
                r.top = std::min(r.top, y);
                r.bottom = std::max(r.bottom, y + 1);
            };
            for (int32_t y = 0; y < h; ++y)
            {
                const uint32_t* row = texels + static_cast<size_t>(y) * static_cast<size_t>(w);
                for (int32_t x = 0; x < w; ++x)
                {
                    if ((row[x] >> 24) != 0)
                        take(alpha, x, y);
                    if ((row[x] & 0x00FFFFFFu) != 0)
                        take(colour, x, y);
                    allAlpha &= row[x];
                }
            }
            m_bounds[k][i] = TexelBounds{alpha.IsEmpty() ? NRect{} : alpha, colour.IsEmpty() ? NRect{} : colour,
                                         w > 0 && h > 0 && allAlpha == 0xFF000000u};
        }
        m_boundsVersion[k] = m_version;
    }
    return m_bounds[k][static_cast<size_t>(level)];
}

bool NRasterSurface::Lock(const NRect* rect, LockInfo& out, int32_t level)
{
    Touch(level, rect);
    out = LockInfo{};
    Level* l = GetLevel(level);
    if (!l || l->locked)
        return false;
    NRect r = rect ? *rect : NRect{0, 0, l->width, l->height};
    if (r.left < 0 || r.top < 0 || r.right > l->width || r.bottom > l->height || r.IsEmpty())
        return false;
    int bytes = NPixel::BytesPerPixel(m_format);
    l->locked = true;
    l->lockRect = r;
    out.bits = l->bits.data() + static_cast<size_t>(r.top) * l->pitch + static_cast<size_t>(r.left) * bytes;
    out.pitch = l->pitch;
    out.width = r.Width();
    out.height = r.Height();
    out.bitsPerPixel = bytes * 8;
    return true;
}

bool NRasterSurface::Unlock(int32_t level)
{
    Level* l = GetLevel(level);
    // What was written through the lock is stamped again: a frame shown while the
    // rectangle was locked may not hold it yet.
    Touch(level, l && l->locked ? &l->lockRect : nullptr);
    if (!l || !l->locked)
        return false;
    l->locked = false;
    return true;
}

bool NRasterSurface::IsLocked(int32_t level) const
{
    const Level* l = GetLevel(level);
    return l && l->locked;
}

void NRasterSurface::SetColorKey(bool enabled, uint32_t rawKey)
{
    Touch();
    m_hasKey = enabled;
    m_key = rawKey;
}

uint32_t NRasterSurface::GetRaw(int32_t x, int32_t y, int32_t level) const
{
    Settle();
    const Level* l = GetLevel(level);
    if (!l || x < 0 || y < 0 || x >= l->width || y >= l->height)
        return 0;
    int bytes = NPixel::BytesPerPixel(m_format);
    return LoadRaw(l->bits.data() + static_cast<size_t>(y) * l->pitch + static_cast<size_t>(x) * bytes, bytes);
}

void NRasterSurface::SetRaw(int32_t x, int32_t y, uint32_t raw, int32_t level)
{
    const NRect pixel{x, y, x + 1, y + 1};
    Touch(level, &pixel);
    Level* l = GetLevel(level);
    if (!l || x < 0 || y < 0 || x >= l->width || y >= l->height)
        return;
    int bytes = NPixel::BytesPerPixel(m_format);
    StoreRaw(l->bits.data() + static_cast<size_t>(y) * l->pitch + static_cast<size_t>(x) * bytes, bytes, raw);
}

void NRasterSurface::SetArgb(int32_t x, int32_t y, uint32_t argb, int32_t level)
{
    SetRaw(x, y, NPixel::FromArgb(m_format, argb), level);
}

bool NRasterSurface::Fill(const NRect* rect, uint32_t raw, int32_t level)
{
    Touch(level, rect);
    Level* l = GetLevel(level);
    if (!l)
        return false;
    NRect r = rect ? *rect : NRect{0, 0, l->width, l->height};
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, l->width);
    r.bottom = std::min(r.bottom, l->height);
    if (r.IsEmpty())
        return rect != nullptr;
    int bytes = NPixel::BytesPerPixel(m_format);
    for (int32_t y = r.top; y < r.bottom; ++y)
    {
        uint8_t* row = l->bits.data() + static_cast<size_t>(y) * l->pitch + static_cast<size_t>(r.left) * bytes;
        if (bytes == 4)
        {
            uint32_t* p = reinterpret_cast<uint32_t*>(row);
            std::fill(p, p + r.Width(), raw);
        }
        else
        {
            uint16_t* p = reinterpret_cast<uint16_t*>(row);
            std::fill(p, p + r.Width(), static_cast<uint16_t>(raw));
        }
    }
    return true;
}

bool NRasterSurface::FillDepth(const NRect* rect, float depth)
{
    uint32_t raw;
    std::memcpy(&raw, &depth, 4);
    return Fill(rect, raw);
}

bool NRasterSurface::Blt(const NRect* dstRect, const NRasterSurface& src, const NRect* srcRect, uint32_t flags,
                         int32_t dstLevel, int32_t srcLevel)
{
    Touch(dstLevel, dstRect);
    src.Settle();
    Level* d = GetLevel(dstLevel);
    const Level* s = src.GetLevel(srcLevel);
    if (!d || !s)
        return false;
    NRect dr = dstRect ? *dstRect : NRect{0, 0, d->width, d->height};
    NRect sr = srcRect ? *srcRect : NRect{0, 0, s->width, s->height};
    if (dr.IsEmpty() || sr.IsEmpty())
        return false;
    // Keep the source inside its surface; the destination is clipped pixel by pixel.
    if (sr.left < 0 || sr.top < 0 || sr.right > s->width || sr.bottom > s->height)
    {
        NRect cut{std::max(sr.left, 0), std::max(sr.top, 0), std::min(sr.right, s->width),
                  std::min(sr.bottom, s->height)};
        if (cut.IsEmpty())
            return false;
        // Move the destination edges with the source edges, at the same scale.
        double scaleX = static_cast<double>(dr.Width()) / sr.Width();
        double scaleY = static_cast<double>(dr.Height()) / sr.Height();
        dr = NRect{dr.left + static_cast<int32_t>(std::lround((cut.left - sr.left) * scaleX)),
                   dr.top + static_cast<int32_t>(std::lround((cut.top - sr.top) * scaleY)),
                   dr.right - static_cast<int32_t>(std::lround((sr.right - cut.right) * scaleX)),
                   dr.bottom - static_cast<int32_t>(std::lround((sr.bottom - cut.bottom) * scaleY))};
        sr = cut;
        if (dr.IsEmpty())
            return false;
    }
    const int x0 = std::max(dr.left, 0);
    const int y0 = std::max(dr.top, 0);
    const int x1 = std::min(dr.right, d->width);
    const int y1 = std::min(dr.bottom, d->height);
    if (x0 >= x1 || y0 >= y1)
        return true;

    const NPixelFormat sf = src.m_format;
    const int sb = NPixel::BytesPerPixel(sf);
    const int db = NPixel::BytesPerPixel(m_format);
    const bool keyed = (flags & NBLT_SRCCOLORKEY) && src.m_hasKey;
    const uint32_t key = src.m_key;
    const bool sameSize = dr.Width() == sr.Width() && dr.Height() == sr.Height();

    if (sameSize && !keyed && sf == m_format && &src != this)
    {
        for (int y = y0; y < y1; ++y)
        {
            const uint8_t* sp = s->bits.data() + static_cast<size_t>(sr.top + y - dr.top) * s->pitch +
                                static_cast<size_t>(sr.left + x0 - dr.left) * sb;
            uint8_t* dp = d->bits.data() + static_cast<size_t>(y) * d->pitch + static_cast<size_t>(x0) * db;
            std::memmove(dp, sp, static_cast<size_t>(x1 - x0) * db);
        }
        return true;
    }

    // A blit of a surface onto itself reads from a copy.
    std::vector<uint8_t> copy;
    const uint8_t* sbits = s->bits.data();
    if (&src == this && srcLevel == dstLevel)
    {
        copy = s->bits;
        sbits = copy.data();
    }
    auto fetch = [&](int x, int y) { return LoadRaw(sbits + static_cast<size_t>(y) * s->pitch + static_cast<size_t>(x) * sb, sb); };

    const bool linear = (flags & NBLT_LINEAR) && !sameSize;
    for (int y = y0; y < y1; ++y)
    {
        uint8_t* dp = d->bits.data() + static_cast<size_t>(y) * d->pitch + static_cast<size_t>(x0) * db;
        for (int x = x0; x < x1; ++x, dp += db)
        {
            uint32_t argb;
            if (linear)
            {
                double fx = (x - dr.left + 0.5) * sr.Width() / dr.Width() - 0.5 + sr.left;
                double fy = (y - dr.top + 0.5) * sr.Height() / dr.Height() - 0.5 + sr.top;
                fx = std::clamp(fx, static_cast<double>(sr.left), static_cast<double>(sr.right - 1));
                fy = std::clamp(fy, static_cast<double>(sr.top), static_cast<double>(sr.bottom - 1));
                int ix = static_cast<int>(fx);
                int iy = static_cast<int>(fy);
                int ix1 = std::min(ix + 1, sr.right - 1);
                int iy1 = std::min(iy + 1, sr.bottom - 1);
                uint32_t tx = static_cast<uint32_t>((fx - ix) * 256.0 + 0.5);
                uint32_t ty = static_cast<uint32_t>((fy - iy) * 256.0 + 0.5);
                uint32_t top = LerpArgb(NPixel::ToArgb(sf, fetch(ix, iy)), NPixel::ToArgb(sf, fetch(ix1, iy)), tx);
                uint32_t bot = LerpArgb(NPixel::ToArgb(sf, fetch(ix, iy1)), NPixel::ToArgb(sf, fetch(ix1, iy1)), tx);
                argb = LerpArgb(top, bot, ty);
            }
            else
            {
                int sx = sr.left + static_cast<int>((2LL * (x - dr.left) + 1) * sr.Width() / (2LL * dr.Width()));
                int sy = sr.top + static_cast<int>((2LL * (y - dr.top) + 1) * sr.Height() / (2LL * dr.Height()));
                uint32_t raw = fetch(sx, sy);
                if (keyed && raw == key)
                    continue;
                if (sf == m_format)
                {
                    StoreRaw(dp, db, raw);
                    continue;
                }
                argb = NPixel::ToArgb(sf, raw);
            }
            StoreRaw(dp, db, NPixel::FromArgb(m_format, argb));
        }
    }
    return true;
}

void NRasterSurface::GenerateMips()
{
    Touch();
    for (int32_t i = 1; i < LevelCount(); ++i)
    {
        const Level& up = m_levels[static_cast<size_t>(i - 1)];
        const Level& down = m_levels[static_cast<size_t>(i)];
        for (int32_t y = 0; y < down.height; ++y)
        {
            for (int32_t x = 0; x < down.width; ++x)
            {
                int32_t x0 = std::min(2 * x, up.width - 1), x1 = std::min(2 * x + 1, up.width - 1);
                int32_t y0 = std::min(2 * y, up.height - 1), y1 = std::min(2 * y + 1, up.height - 1);
                uint32_t p[4] = {GetArgb(x0, y0, i - 1), GetArgb(x1, y0, i - 1), GetArgb(x0, y1, i - 1),
                                 GetArgb(x1, y1, i - 1)};
                uint32_t out = 0;
                for (int shift = 0; shift < 32; shift += 8)
                {
                    uint32_t sum = 0;
                    for (uint32_t v : p)
                        sum += (v >> shift) & 0xFF;
                    out |= ((sum + 2) / 4) << shift;
                }
                SetArgb(x, y, out, i);
            }
        }
    }
}

void NRasterSurface::CopyArgbRows(const NRasterSurface& frame, const NRect& rect, uint32_t* out)
{
    frame.Settle();
    const Level* l = frame.GetLevel(0);
    if (!l)
        return;
    const int bytes = NPixel::BytesPerPixel(frame.m_format);
    const size_t width = static_cast<size_t>(rect.Width());
    for (int32_t y = rect.top; y < rect.bottom; ++y, out += width)
    {
        const uint8_t* row = l->bits.data() + static_cast<size_t>(y) * l->pitch + static_cast<size_t>(rect.left) * bytes;
        if (bytes == 4)
        {
            std::memcpy(out, row, width * 4);
            for (size_t x = 0; x < width; ++x)
                out[x] |= 0xFF000000u;
        }
        else
        {
            for (size_t x = 0; x < width; ++x)
                out[x] = NPixel::ToArgb(frame.m_format, NPixel::Load(row + x * 2, 2)) | 0xFF000000u;
        }
    }
}

void NRasterSurface::UpdateArgbBlocks(const NRasterSurface& frame, const NRect& rect, uint32_t* out, size_t pitch,
                                      int32_t block, bool whole, std::vector<NRect>& changed, uint64_t writtenSince)
{
    frame.Settle();
    const Level* l = frame.GetLevel(0);
    if (!l || block <= 0 || rect.left < 0 || rect.top < 0 || rect.right > l->width || rect.bottom > l->height)
        return;
    const int bytes = NPixel::BytesPerPixel(frame.m_format);
    const NPixelFormat format = frame.m_format;
    auto sourceRow = [&](int32_t x, int32_t y) {
        return l->bits.data() + static_cast<size_t>(y) * l->pitch + static_cast<size_t>(x) * bytes;
    };
    // A row of the frame against the picture's, pixel by pixel as the picture shows them
    // (opaque), read in place: no copy of the frame is made to compare it.
    auto rowDiffers = [&](const uint8_t* row, const uint32_t* shown, int32_t width) {
        uint32_t differ = 0;
        if (bytes == 4)
        {
            for (int32_t i = 0; i < width; ++i)
            {
                uint32_t pixel;
                std::memcpy(&pixel, row + static_cast<size_t>(i) * 4, 4);
                differ |= (pixel | 0xFF000000u) ^ shown[i];
            }
        }
        else
        {
            for (int32_t i = 0; i < width; ++i)
                differ |= (NPixel::ToArgb(format, NPixel::Load(row + static_cast<size_t>(i) * 2, 2)) | 0xFF000000u) ^
                          shown[i];
        }
        return differ != 0;
    };
    auto copyRow = [&](const uint8_t* row, uint32_t* shown, int32_t width) {
        if (bytes == 4)
        {
            std::memcpy(shown, row, static_cast<size_t>(width) * 4);
            for (int32_t i = 0; i < width; ++i)
                shown[i] |= 0xFF000000u;
        }
        else
        {
            for (int32_t i = 0; i < width; ++i)
                shown[i] = NPixel::ToArgb(format, NPixel::Load(row + static_cast<size_t>(i) * 2, 2)) | 0xFF000000u;
        }
    };
    for (int32_t by = 0; by < rect.Height(); by += block)
    {
        const int32_t rows = std::min(block, rect.Height() - by);
        NRect run{};
        for (int32_t bx = 0; bx < rect.Width(); bx += block)
        {
            const int32_t width = std::min(block, rect.Width() - bx);
            bool differs = whole;
            // A block nothing wrote since the picture took the frame still holds it.
            const bool written =
                whole || writtenSince == 0 ||
                frame.WrittenSince(NRect{rect.left + bx, rect.top + by, rect.left + bx + width, rect.top + by + rows},
                                   writtenSince);
            for (int32_t y = by; y < by + rows && !differs && written; ++y)
                differs = rowDiffers(sourceRow(rect.left + bx, rect.top + y),
                                     out + static_cast<size_t>(y) * pitch + static_cast<size_t>(bx), width);
            if (differs)
            {
                for (int32_t y = by; y < by + rows; ++y)
                    copyRow(sourceRow(rect.left + bx, rect.top + y),
                            out + static_cast<size_t>(y) * pitch + static_cast<size_t>(bx), width);
                if (!run.IsEmpty() && run.right == bx)
                    run.right = bx + width;
                else
                {
                    if (!run.IsEmpty())
                        changed.push_back(run);
                    run = NRect{bx, by, bx + width, by + rows};
                }
            }
        }
        if (!run.IsEmpty())
            changed.push_back(run);
    }
}

} // namespace platform
