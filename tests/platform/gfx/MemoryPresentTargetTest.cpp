// The frame a client without a display keeps is what it drew: presented frame after frame
// by the drawing device, it holds every pixel a fresh present of the same frame holds,
// while a present copies only the blocks drawn since the last one.

#include "platform/gfx/ND3DTypes.h"
#include "platform/gfx/NMemoryPresentTarget.h"
#include "platform/gfx/NRasterDevice.h"
#include "platform/gfx/NRasterSurface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace memory_present
{

using namespace platform;

constexpr int32_t kWidth = 4 * NRasterDevice::kTileSize;  // four blocks across
constexpr int32_t kHeight = 3 * NRasterDevice::kTileSize; // three down

struct Rig
{
    NRasterSurface front, back, depth;
    NRasterDevice dev;

    explicit Rig(NPixelFormat format)
    {
        front.Create(kWidth, kHeight, format);
        back.Create(kWidth, kHeight, format);
        depth.Create(kWidth, kHeight, NPixelFormat::D32F);
        dev.SetDepthBuffer(&depth);
    }

    void Fill(NRasterSurface& target, const NRect* rect, uint32_t argb)
    {
        dev.SetRenderTarget(&target);
        dev.SetDepthBuffer(&depth);
        dev.Clear(rect, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, argb, 1.0f);
    }
};

std::string Name(const NRect& r)
{
    return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + "}";
}

std::string Names(const std::vector<NRect>& rects)
{
    std::string out;
    for (const NRect& r : rects)
        out += Name(r);
    return out;
}

TEST(NMemoryPresentTarget, EachFrameDrawnAndPresentedShowsAsAFreshPresentOfItAndCopiesOnlyTheDrawnBlocks)
{
    const NRect whole{0, 0, kWidth, kHeight};
    const NRect inner{10, 20, kWidth - 30, kHeight - 5};
    struct Step
    {
        const char* what;
        std::function<void(Rig&)> draw;
        // Which surface and part of it is presented.
        bool front;
        NRect source;
        // The blocks the present changed, relative to the source; nullptr: any (a frame
        // that comes whole).
        const char* changed;
    };
    const NRect corner{70, 80, 90, 100};
    const NRect edge{kWidth - 3, kHeight - 2, kWidth, kHeight};
    const NRect across{60, 10, 70, 12};
    const NRect dot{200, 150, 202, 152};
    const std::vector<Step> steps = {
        {"the first frame", [](Rig& r) { r.Fill(r.front, nullptr, 0xFF203040); }, true, whole, nullptr},
        {"a few pixels of one block", [&](Rig& r) { r.Fill(r.front, &corner, 0xFFFF8000); }, true, whole,
         "{64,64,128,128}"},
        {"nothing drawn", [](Rig&) {}, true, whole, ""},
        {"the last, corner block", [&](Rig& r) { r.Fill(r.front, &edge, 0xFF00FF00); }, true, whole,
         "{192,128,256,192}"},
        {"two blocks side by side", [&](Rig& r) { r.Fill(r.front, &across, 0xFF0000FF); }, true, whole,
         "{0,0,128,64}"},
        {"the other surface", [](Rig& r) { r.Fill(r.back, nullptr, 0xFF808080); }, false, whole, nullptr},
        {"the first again, drawn on meanwhile", [&](Rig& r) { r.Fill(r.front, &corner, 0xFF123456); }, true, whole,
         nullptr},
        {"a part of it", [&](Rig& r) { r.Fill(r.front, &corner, 0xFF654321); }, true, inner, nullptr},
        {"the same part, drawn in one block", [&](Rig& r) { r.Fill(r.front, &dot, 0xFFABCDEF); }, true, inner,
         "{128,128,192,167}"},
    };
    for (NPixelFormat format : {NPixelFormat::X8R8G8B8, NPixelFormat::R5G6B5})
    {
        Rig rig(format);
        NMemoryPresentTarget target(kWidth, kHeight);
        for (const Step& step : steps)
        {
            SCOPED_TRACE(std::string(step.what) + (format == NPixelFormat::R5G6B5 ? ", 16-bit" : ", 32-bit"));
            step.draw(rig);
            const NRasterSurface& frame = step.front ? rig.front : rig.back;
            ASSERT_TRUE(target.Show(frame, step.source));
            NMemoryPresentTarget fresh(kWidth, kHeight);
            ASSERT_TRUE(fresh.Show(frame, step.source));
            ASSERT_EQ(target.FrameWidth(), step.source.Width());
            ASSERT_EQ(target.FrameHeight(), step.source.Height());
            EXPECT_TRUE(target.Frame() == fresh.Frame());
            if (step.changed)
                EXPECT_EQ(Names(target.LastChanged()), step.changed);
        }
    }
}

} // namespace memory_present
