// GIF image: the first byte's low bit asks for the emblem-size check; the rest is the
// file. Every frame is stepped through once.
#include "fuzz/FuzzTargets.h"
#include "fuzz/ImageTarget.h"
#include "resource/CGifRes.h"

namespace gif_fuzz
{
namespace
{

// Canvases up to the decoder's limit are valid but take seconds to fill under the
// sanitizers; the limit itself is still reached with many frames of a smaller canvas.
constexpr uint32_t kMaxCanvas = 1u << 22;

} // namespace

VELKARIS_FUZZ_TARGET(gif)
{
    if (size < 1)
        return 0;
    auto u16 = [data](size_t at) { return static_cast<uint32_t>(data[at] | data[at + 1] << 8); };
    if (size >= 11 && u16(7) * u16(9) > kMaxCanvas)
        return 0;
    CGifRes image;
    FuzzImage(image, "fuzz.gif", data + 1, size - 1, data[0] & 1);
    for (size_t frame = 0; frame < image.GetFrameCount(); ++frame)
        (void)image.GetFrameDelay(frame);
    return 0;
}

} // namespace gif_fuzz
