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
    m_frameWidth = r.Width();
    m_frameHeight = r.Height();
    m_frame.resize(static_cast<size_t>(m_frameWidth) * m_frameHeight);
    NRasterSurface::CopyArgbRows(frame, r, m_frame.data());
    ++m_presents;
    return true;
}

} // namespace platform
