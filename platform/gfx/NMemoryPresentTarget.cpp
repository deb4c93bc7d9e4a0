#include "platform/gfx/NMemoryPresentTarget.h"

#include <algorithm>

namespace platform
{

bool NMemoryPresentTarget::Show(const NRasterSurface& frame, const NRect& source)
{
    if (!frame.IsValid())
        return false;
    NRect r{std::max(source.left, 0), std::max(source.top, 0), std::min(source.right, frame.Width()),
            std::min(source.bottom, frame.Height())};
    if (r.IsEmpty())
        return false;
    // The kept picture holds the frame surface (by serial) as it stood at its write count
    // when last shown: only the blocks the frame wrote since are compared and copied, as a
    // window is sent only what changed. Another surface or another part of it goes whole.
    const bool whole = frame.Serial() != m_frameSerial || r.left != m_source.left || r.top != m_source.top ||
                       r.right != m_source.right || r.bottom != m_source.bottom;
    m_frameWidth = r.Width();
    m_frameHeight = r.Height();
    m_frame.resize(static_cast<size_t>(m_frameWidth) * m_frameHeight);
    m_changed.clear();
    NRasterSurface::UpdateArgbBlocks(frame, r, m_frame.data(), static_cast<size_t>(m_frameWidth), kBlock, whole,
                                     m_changed, whole ? 0 : m_frameWrites);
    m_frameSerial = frame.Serial();
    m_frameWrites = frame.WriteCount();
    m_source = r;
    ++m_presents;
    return true;
}

} // namespace platform
