#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CRenderSystem;
class CRenderer;
class CTexture;

// A scene with one of every kind of primitive the game queues: fogged light-mapped
// ground, opaque textured boxes, a colour-keyed grille, alpha-tested and two-pass translucent sprites,
// additive glows, a custom-blend layer and overlay quads. Its textures are made on the
// open render system; Queue puts one frame's primitives on the renderer.
class ReferenceScene
{
public:
    explicit ReferenceScene(CRenderSystem& system);
    ~ReferenceScene();
    ReferenceScene(const ReferenceScene&) = delete;
    ReferenceScene& operator=(const ReferenceScene&) = delete;

    // Sets the fog and the two-pass mode and queues every primitive of one frame.
    void Queue(CRenderer& renderer);
    // Queues, clears, draws and flips one frame; false when the scene did not begin.
    // Benchmarks alternate the background so that no tile repeats the frame before.
    static constexpr uint32_t kBackground = 0xFF6080A0;
    bool DrawFrame(CRenderer& renderer, uint32_t background = kBackground);

private:
    std::unique_ptr<CTexture> m_ground, m_lightmap, m_box, m_cutout, m_grille, m_sprite, m_glow, m_window;
};
