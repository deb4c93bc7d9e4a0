#pragma once

#include "platform/gfx/NPixelFormat.h"

#include <cstdint>
#include <vector>

namespace platform
{

enum NBltFlags : uint32_t
{
    NBLT_SRCCOLORKEY = 0x1, // source pixels equal to the source key are skipped
    NBLT_LINEAR = 0x2,      // stretches filter bilinearly instead of taking the nearest pixel
};

// Work a device has queued but not yet drawn. A surface that queued work reads or
// writes asks for it to be finished (settled) before anyone else touches its pixels.
class NRasterSettler
{
public:
    virtual void Settle() = 0;

protected:
    ~NRasterSettler() = default;
};

// A picture in memory: a colour or depth image with an optional mip chain. Surfaces are
// the back buffer, depth buffer, off-screen pictures and textures of the software
// device alike; nothing here is ever "lost".
class NRasterSurface
{
public:
    struct LockInfo
    {
        uint8_t* bits = nullptr;
        int32_t pitch = 0;
        int32_t width = 0;
        int32_t height = 0;
        int32_t bitsPerPixel = 0;
    };

    NRasterSurface() = default;
    ~NRasterSurface();
    NRasterSurface(const NRasterSurface&) = delete;
    NRasterSurface& operator=(const NRasterSurface&) = delete;

    // levels 0 asks for the whole chain down to 1 x 1. Sizes outside 1..16384 fail.
    bool Create(int32_t width, int32_t height, NPixelFormat format, int32_t levels = 1);
    void Release();

    bool IsValid() const { return !m_levels.empty(); }
    NPixelFormat Format() const { return m_format; }
    int32_t LevelCount() const { return static_cast<int32_t>(m_levels.size()); }
    int32_t Width(int32_t level = 0) const;
    int32_t Height(int32_t level = 0) const;
    int32_t Pitch(int32_t level = 0) const;
    const uint8_t* Bits(int32_t level = 0) const;

    // A rectangle inside the level, or the whole level for null. Fails when the
    // level is already locked or the rectangle does not fit.
    bool Lock(const NRect* rect, LockInfo& out, int32_t level = 0);
    bool Unlock(int32_t level = 0);
    bool IsLocked(int32_t level = 0) const;

    // Source colour key in the surface's raw pixel value.
    void SetColorKey(bool enabled, uint32_t rawKey);
    bool HasColorKey() const { return m_hasKey; }
    uint32_t ColorKey() const { return m_key; }

    uint32_t GetRaw(int32_t x, int32_t y, int32_t level = 0) const;
    void SetRaw(int32_t x, int32_t y, uint32_t raw, int32_t level = 0);
    uint32_t GetArgb(int32_t x, int32_t y, int32_t level = 0) const
    {
        return NPixel::ToArgb(m_format, GetRaw(x, y, level));
    }
    void SetArgb(int32_t x, int32_t y, uint32_t argb, int32_t level = 0);

    // Fills with a raw pixel value (for depth surfaces: the bits of a float).
    bool Fill(const NRect* rect, uint32_t raw, int32_t level = 0);
    bool FillDepth(const NRect* rect, float depth);

    // Copies (and converts) src's rectangle into dst's rectangle, stretching when the
    // sizes differ. Rectangles are clipped to the surfaces keeping the scale; null
    // means the whole level. Fails only for invalid surfaces or empty rectangles.
    bool Blt(const NRect* dstRect, const NRasterSurface& src, const NRect* srcRect, uint32_t flags = 0,
             int32_t dstLevel = 0, int32_t srcLevel = 0);

    // Rebuilds levels 1.. from level 0 with a 2 x 2 box filter, each from the one above.
    void GenerateMips();

    // The rectangle (inside level 0) as opaque 0xFFRRGGBB rows, for showing a frame.
    static void CopyArgbRows(const NRasterSurface& frame, const NRect& rect, uint32_t* out);
    // The rectangle written the same way into a picture that holds an earlier frame (out,
    // the rectangle's size, pitch pixels a row), only where it differs from what the
    // picture holds: square blocks of block pixels from the rectangle's corner are compared
    // and those that differ written, or all of them when whole is set. The blocks written
    // are added to changed, relative to the rectangle, runs of them along a row of blocks
    // joined into one. Only blocks the frame wrote after its write count was writtenSince
    // are compared: the picture already holds the others (0 compares every block).
    static void UpdateArgbBlocks(const NRasterSurface& frame, const NRect& rect, uint32_t* out, size_t pitch,
                                 int32_t block, bool whole, std::vector<NRect>& changed,
                                 uint64_t writtenSince = 0);

    // Which parts of level 0 were written, in square tiles of kWrittenTile pixels: every
    // write stamps the tiles it touched with the next write count. Every access above that
    // writes stamps what it wrote; a device that writes through DeviceBits stamps what it
    // drew with MarkWritten. A surface made again has all its tiles written.
    static constexpr int32_t kWrittenTile = 64;
    void MarkWritten(const NRect& rect);
    uint64_t WriteCount() const { return m_writeCount; }
    // Some tile the rectangle (of level 0) overlaps was written after the write count since.
    bool WrittenSince(const NRect& rect, uint64_t since) const;

    // For the device that draws with this surface. Queued work marks the surface; every
    // other access above settles that work first. DeviceBits skips the settling.
    // written: the queued work draws into this surface (its texels go stale).
    void MarkPending(NRasterSettler* settler, bool written)
    {
        m_pending = settler;
        if (written && !m_pendingWrite)
        {
            m_pendingWrite = true;
            ++m_version;
        }
    }
    void ClearPending()
    {
        m_pending = nullptr;
        m_pendingWrite = false;
    }
    bool IsPending() const { return m_pending != nullptr; }
    // Queued work draws into this surface.
    bool IsPendingWrite() const { return m_pendingWrite; }
    // What the pixels are at: the serial tells surfaces apart (a surface made where a
    // freed one stood included), the version grows with every change of the pixels or
    // of the colour key, queued drawing into the surface counted once until it is drawn.
    uint64_t Serial() const { return m_serial; }
    uint64_t Version() const { return m_version; }
    uint8_t* DeviceBits(int32_t level = 0);
    const uint8_t* DeviceBits(int32_t level = 0) const;
    // The level as 0xAARRGGBB texels, width x height without padding, converted once
    // after every change; keyed replaces texels equal to the colour key with 0. The
    // pointer stays valid until the surface changes.
    const uint32_t* Texels(int32_t level, bool keyed) const;
    // Where a level's texels (as Texels gives them) can show: the smallest rectangles
    // holding every texel whose alpha is not 0 and every texel whose colour is not black,
    // empty when there is none, and whether every texel's alpha is 255. Worked out once
    // after every change, with the texels.
    struct TexelBounds
    {
        NRect alpha, colour;
        bool opaque = false;
    };
    const TexelBounds& Bounds(int32_t level, bool keyed) const;

private:
    struct Level
    {
        int32_t width = 0;
        int32_t height = 0;
        int32_t pitch = 0;
        bool locked = false;
        NRect lockRect;
        std::vector<uint8_t> bits;
    };

    static uint64_t NextSerial();
    const Level* GetLevel(int32_t level) const;
    Level* GetLevel(int32_t level);
    // Finishes queued work before the pixels are read or written; Touch also marks the
    // converted texels stale and stamps what of level 0 is written (all of it for null).
    void Settle() const
    {
        if (m_pending)
            m_pending->Settle();
    }
    void Touch(int32_t level = 0, const NRect* written = nullptr)
    {
        Settle();
        ++m_version;
        if (level == 0)
            MarkWritten(written ? *written : NRect{0, 0, kMaxSide, kMaxSide});
    }
    static constexpr int32_t kMaxSide = 16384;

    NPixelFormat m_format = NPixelFormat::Unknown;
    std::vector<Level> m_levels;
    bool m_hasKey = false;
    uint32_t m_key = 0;
    NRasterSettler* m_pending = nullptr;
    bool m_pendingWrite = false;
    uint64_t m_version = 1;
    uint64_t m_serial = NextSerial();
    // Converted texels per level, plain and keyed, and the version they were made from.
    mutable std::vector<std::vector<uint32_t>> m_texels[2];
    mutable uint64_t m_texelVersion[2] = {0, 0};
    // The bounds of every level, plain and keyed, and the version they were found in.
    mutable std::vector<TexelBounds> m_bounds[2];
    mutable uint64_t m_boundsVersion[2] = {0, 0};
    // The write count each tile of level 0 was last written at, a row of tiles after another.
    std::vector<uint64_t> m_tileWrites;
    int32_t m_tilesX = 0;
    uint64_t m_writeCount = 0;
};

} // namespace platform
