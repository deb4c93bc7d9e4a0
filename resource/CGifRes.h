#pragma once

#include "resource/CBitmapRes.h"
#include "resource/GifDecode.h"

#include <cstdint>
#include <vector>

// An animated GIF: every frame is composed at load time; Update (called every game
// frame through the manager's animated list) swaps the current picture when the frame's
// delay has passed.
class CGifRes : public CBitmapRes
{
public:
    CRes* Clone() const override { return new CGifRes; }
    void Reset() override;
    void Update() override;
    bool IsAnimated() override { return m_animated != 0; }
    bool LoadFromMemory(const char* name, const uint8_t* data, size_t size, int flag) override;

    // One white frame of that size.
    void MakeBlank(int width, int height);

    bool HasChanged() const { return m_changed != 0; }
    size_t GetFrameCount() const { return m_frames.size(); }
    uint16_t GetCurrentFrame() const { return m_current; }
    uint32_t GetLoopCount() const { return m_loopCount; }
    uint16_t GetFrameDelay(size_t frame) const { return frame < m_frames.size() ? m_frames[frame].delay : 0; }

private:
    std::vector<GifFrame> m_frames;
    uint32_t m_loopCount = 0;
    uint16_t m_current = 0;
    uint32_t m_lastSwitch = 0;
    uint8_t m_animated = 0;
    uint8_t m_changed = 0;
};
