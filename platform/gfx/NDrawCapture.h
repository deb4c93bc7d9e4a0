#pragma once

#include "platform/gfx/NRasterizer.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace platform
{

// A frame's drawing as a device received it: clears, and draws with their decoded state,
// their vertices in drawing order and copies of the textures they sample (every level,
// colour key applied). Another renderer can replay it to draw the same frame, and
// benchmarks do so to compare renderers on the same work.
class NDrawCapture
{
public:
    struct Texture
    {
        struct Level
        {
            int32_t width = 0, height = 0;
            std::vector<uint32_t> texels; // A8R8G8B8, rows top to bottom
        };
        std::vector<Level> levels;
    };
    struct Draw
    {
        NRasterState state;      // surfaces nulled: the target is the frame's, textures below
        int texture[2] = {-1, -1}; // index into Textures(), -1 for none
        uint32_t primitiveType = 0;
        std::vector<NRasterVertex> vertices; // indices resolved
    };
    struct Clear
    {
        NRect rect;
        uint32_t flags = 0, argb = 0;
        float z = 0.0f;
    };
    struct Command
    {
        bool clear = false;
        uint32_t index = 0; // into Clears() or Draws()
    };

    // Starts recording: forgets what was recorded.
    void Begin();
    // Stops recording; later calls record nothing.
    void End();
    bool Recording() const;

    // Called by the device for what it draws into target while recording.
    void AddClear(const NRasterSurface* target, const NRect& rect, uint32_t flags, uint32_t argb, float z);
    void AddDraw(const NRasterState& state, uint32_t primitiveType, std::vector<NRasterVertex> vertices);

    // The size and format of the first target drawn to; commands for other targets are
    // counted and left out.
    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    NPixelFormat Format() const { return m_format; }
    uint32_t Skipped() const { return m_skipped; }

    const std::vector<Command>& Commands() const { return m_commands; }
    const std::vector<Draw>& Draws() const { return m_draws; }
    const std::vector<Clear>& Clears() const { return m_clears; }
    const std::vector<Texture>& Textures() const { return m_textures; }

private:
    bool Accept(const NRasterSurface* target);
    int TextureIndex(const NRasterSurface* texture, bool keyed);

    struct Known
    {
        const NRasterSurface* surface;
        uint64_t serial, version;
        bool keyed;
        int index;
    };
    mutable std::mutex m_mutex;
    bool m_recording = false;
    uint64_t m_targetSerial = 0;
    int32_t m_width = 0, m_height = 0;
    NPixelFormat m_format = NPixelFormat::Unknown;
    uint32_t m_skipped = 0;
    std::vector<Command> m_commands;
    std::vector<Draw> m_draws;
    std::vector<Clear> m_clears;
    std::vector<Texture> m_textures;
    std::vector<Known> m_known;
};

} // namespace platform
