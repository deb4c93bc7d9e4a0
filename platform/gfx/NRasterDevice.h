#pragma once

#include "platform/gfx/NDrawCapture.h"
#include "platform/gfx/NRasterPipeline.h"
#include "platform/gfx/NRasterSurface.h"
#include "platform/gfx/NRasterWorkers.h"
#include "platform/gfx/NRasterizer.h"
#include "platform/system/TestAccess.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace platform
{

// The software drawing device: render target and depth buffer, the Direct3D render,
// texture-stage and sampler states (numbered as Direct3D numbers them) and the draw
// calls of pre-transformed vertices. Both back-ends drive one of these.
//
// Draws and clears are queued: each draw picks its pixel pipeline once, its triangles
// are set up and sorted into screen tiles, and the tiles are drawn on a pool of
// threads when anything needs the pixels (a surface the work touches is read, written
// or locked, the target changes, or the counters are asked for). Within a tile the
// work runs in queue order, so the image is the same for any number of threads.
class NRasterDevice final : private NRasterSettler
{
public:
    static constexpr int kStages = 8;
    static constexpr int kTileSize = 64;
    // Where texels are sampled, in texels from their top-left corner: their centres.
    static constexpr float kTexelCentre = 0.5f;

    enum class Path
    {
        Binned,  // queued, tiled, specialised per draw
        Generic, // at once, every pixel interpreting the whole state (for comparison)
    };

    NRasterDevice();
    ~NRasterDevice();
    NRasterDevice(const NRasterDevice&) = delete;
    NRasterDevice& operator=(const NRasterDevice&) = delete;

    // Threads that draw the tiles, the caller included: the processors the process may
    // run on (at most 8) when the device was made.
    int Threads() const { return m_workers.Threads(); }
    // The path the device draws on (Binned).
    Path GetPath() const { return m_path; }

    // Draws everything queued.
    void Flush();

    // Back to Direct3D's default states, no target, no textures.
    void Reset();

    void SetRenderTarget(NRasterSurface* target);
    NRasterSurface* RenderTarget() const { return m_target; }
    void SetDepthBuffer(NRasterSurface* depth) { m_depth = depth; }
    NRasterSurface* DepthBuffer() const { return m_depth; }
    // Drawing is clipped to the viewport; setting a target resets it to the whole target.
    void SetViewport(const NRect& viewport) { m_viewport = viewport; }
    NRect Viewport() const { return m_viewport; }

    // States outside their tables are refused (false) and change nothing.
    bool SetRenderState(uint32_t state, uint32_t value);
    uint32_t GetRenderState(uint32_t state) const;
    bool SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value);
    uint32_t GetTextureStageState(uint32_t stage, uint32_t type) const;
    bool SetSamplerState(uint32_t sampler, uint32_t type, uint32_t value);
    uint32_t GetSamplerState(uint32_t sampler, uint32_t type) const;
    bool SetTexture(uint32_t stage, const NRasterSurface* texture);
    const NRasterSurface* GetTexture(uint32_t stage) const;
    // Called by every surface as it goes away: each device that still has it set as a
    // texture, target or depth buffer drops it, so no later draw can touch a freed one.
    static void ForgetSurface(const NRasterSurface* surface);
    void SetFVF(uint32_t fvf) { m_fvf = fvf; }
    uint32_t FVF() const { return m_fvf; }

    bool BeginScene();
    bool EndScene();
    bool InScene() const { return m_inScene; }

    // flags: D3DCLEAR_TARGET / ZBUFFER / STENCIL; rect null clears the viewport.
    bool Clear(const NRect* rect, uint32_t flags, uint32_t argb, float z);

    // Draws vertexCount vertices (or indexCount 16-bit indices into them) of the given
    // primitive type; fvf is 0x1C4 (32-byte vertices) or 0x2C4 (40-byte vertices).
    // Index values past the vertices and unknown formats or types are refused.
    bool Draw(uint32_t primitiveType, uint32_t fvf, const void* vertices, uint32_t vertexCount,
              const uint16_t* indices, uint32_t indexCount);

    // Number of pixels written and draw calls made since construction.
    uint64_t PixelsWritten()
    {
        Flush();
        return m_pixels;
    }
    uint64_t DrawCalls() const { return m_draws; }
    // Tiles left as they were because their work repeated, since construction.
    uint64_t TilesReused() const { return m_tilesReused; }

    // Work that repeats what a target already holds is not drawn again. Every queued
    // clear and draw has a key: its rectangle and values, or its states, vertices and
    // indices and the versions of the textures it samples.
    //
    // Tiles: a tile whose queued work starts with a clear of the whole tile (colour and
    // depth) and is, key for key, the work it took at the target's last flush is left as
    // it is, when nothing but the queued work touched the target and depth buffer since.
    //
    // Frames: the keys of everything queued since FrameShown make the frame's key. A
    // frame that starts with a clear of the whole target repeats the shown one when its
    // key is the same and nothing but its own queued work touched the target since:
    // drawing it would give the same pixels again. Work done at once (the generic path)
    // leaves the frame and the tiles unrepeatable.
    bool RepeatsShownFrame(const NRasterSurface& target) const;
    // Drops the queued work of a frame that repeats the shown one: the target keeps the
    // shown picture. Work for another target is drawn as usual.
    void DropRepeatedFrame(const NRasterSurface& target);
    // The target's picture has been shown; the next frame's key starts.
    void FrameShown(const NRasterSurface& target);

    // Guards texture uploads from a loading thread against drawing.
    std::recursive_mutex& Mutex() { return m_mutex; }

    // Makes the next BeginScene fail, for tests of the recovery paths.
    void FailNextBeginScene() { m_failBeginScene = true; }

private:
    template <class> friend struct ::TestAccess;

    // Queued work, by kind: the low bits of a tile's entry are the index.
    enum Command : uint32_t
    {
        kTriangle = 0u << 30,
        kGeneric = 1u << 30,
        kClear = 2u << 30,
        kKindMask = 3u << 30,
    };
    struct GenericPrimitive
    {
        uint32_t draw; // its key and state by m_drawKeys
        int count;         // 1 point, 2 line, 3 triangle
        NRasterVertex v[3];
    };
    struct ClearRect
    {
        NRect rect;
        NRasterSurface* target; // null: depth only
        uint32_t raw;
        NRasterSurface* depth;  // null: colour only
        uint32_t depthRaw;
    };

    void Settle() override { Flush(); }
    // The key of a draw or a clear, also folded into the frame's key.
    uint64_t KeyDraw(const NRasterState& st, uint32_t type, uint32_t fvf, const void* vertices, uint32_t vertexCount,
                     const uint16_t* indices, uint32_t indexCount);
    void KeyClear(const ClearRect& c, uint32_t flags, uint32_t argb, float z);
    void FrameCommand(uint64_t key, bool clearsAll);
    // The key of a tile's queued work; 0 when it does not start with a clear of the tile.
    uint64_t TileKey(int tile, const NRect& rect) const;
    // Whether the tile's queued work starts with a clear of the whole tile, colour and depth.
    bool StartsFromClear(int tile, const NRect& rect) const;
    // Folds the key of one queued command into a key.
    void AddCommandKey(uint64_t& key, uint32_t command) const;
    bool TilesReusable(size_t tiles) const;
    // The target's and depth buffer's versions as the recorded tiles left them.
    void RecordVersions();
    NRasterState BuildState() const;
    static bool ReadVertex(uint32_t fvf, const uint8_t* p, NRasterVertex& out);
    // Starts queuing for this target and depth buffer (flushing work for others).
    void UseSurfaces(NRasterSurface* target, NRasterSurface* depth);
    void Mark(const NRasterSurface* surface, bool written);
    void Bin(uint32_t command, int32_t left, int32_t top, int32_t right, int32_t bottom);
    void DrawTile(int tile, const NRect& rect);
    // The position in the tile's work of the last that covers the whole tile with colours
    // of its own (a clear, or a triangle or quad of a draw that writes over), or 0.
    size_t FirstShown(int tile, const NRect& rect) const;
    // Forgets the queued work without drawing it.
    void EmptyQueue();
    template <typename VertexAt>
    // diffuseFull: every vertex has a diffuse alpha of 255.
    bool Queue(const NRasterState& st, uint32_t type, uint32_t count, VertexAt vertexAt, uint64_t key,
               bool diffuseFull);

    // What the tests and benchmarks choose: the threads (0: the processors) and the path
    // of new devices, and a capture every device also hands its clears and draws to while
    // it records (null: none).
    static std::atomic<int> s_defaultThreads;
    static std::atomic<Path> s_defaultPath;
    static std::atomic<NDrawCapture*> s_capture;

    Path m_path = Path::Binned;
    NRasterWorkers m_workers;
    NRasterSurface* m_queueTarget = nullptr;
    NRasterSurface* m_queueDepth = nullptr;
    int32_t m_tilesX = 0, m_tilesY = 0;
    std::vector<std::vector<uint32_t>> m_bins;
    std::vector<uint64_t> m_tileWritten;
    std::vector<NRasterPipeline> m_pipelines;
    // Pipelines prepared for the states drawn lately, kept across frames: a state drawn
    // again into the same surfaces, with textures that did not change since, takes its
    // pipeline as it was prepared. Emptied when it grows past kPreparedStates.
    struct SurfaceMark
    {
        uint64_t serial = 0, version = 0;
        const uint8_t* bits = nullptr;
        int32_t pitch = 0, width = 0, height = 0;
        NPixelFormat format = NPixelFormat::Unknown;
        bool operator==(const SurfaceMark&) const = default;
    };
    struct PreparedState
    {
        NRasterState state;
        SurfaceMark surfaces[4]; // target, depth, the stages' textures
        NRasterPipeline pipeline;
    };
    static constexpr size_t kPreparedStates = 256;
    std::unordered_map<uint64_t, PreparedState> m_prepared;
    // The pipeline kept for the state (prepared now when none is), valid until the next
    // call; null when the state cannot be drawn.
    const NRasterPipeline* PreparePipeline(const NRasterState& st);
    // Counts the changes to m_prepared; with the pipeline the last queued draw copied, it
    // tells whether the next draw's pipeline is that copy.
    uint64_t m_preparedChanges = 0;
    const NRasterPipeline* m_lastPrepared = nullptr;
    uint64_t m_lastPreparedChanges = 0;
    std::vector<NRasterState> m_states;
    std::vector<NRasterTriangle> m_triangles;
    std::vector<GenericPrimitive> m_generic;
    std::vector<ClearRect> m_clears;
    std::vector<NRasterSurface*> m_marked;
    // The keys of the queued draws (by draw, with where their primitives start and their
    // pipeline and state in m_pipelines and m_states) and clears.
    struct DrawKey
    {
        uint64_t key;
        uint32_t firstTriangle, firstGeneric;
        uint32_t pipeline;
        bool writesOver; // writes every pixel it covers with colours that do not depend on the target's
    };
    std::vector<DrawKey> m_drawKeys;
    std::vector<uint64_t> m_clearKeys;
    // The tiles' keys at the last flush, the surfaces they drew into and those surfaces'
    // versions after it; a target serial of 0 records nothing.
    struct TileRecord
    {
        uint64_t targetSerial = 0, targetVersion = 0;
        uint64_t depthSerial = 0, depthVersion = 0;
        std::vector<uint64_t> keys;
    };
    TileRecord m_tileRecord;
    // For each tile: the keys of its work at the last flush, each of the work up to that
    // command, and the tile's pixels and depth as the first `length` commands of that
    // work left them (0: none kept), in the surfaces of those serials.
    struct TileLayer
    {
        std::vector<uint64_t> keys, next;
        size_t length = 0;
        size_t lastSame = 0; // how much of the work at the last flush was the same as before
        uint32_t idle = 0;   // flushes in a row that left the tile as it was
        uint64_t targetSerial = 0, depthSerial = 0;
        NRect rect;
        std::vector<uint8_t> colour, depthBytes;
        // Keeps the rectangle of the surfaces (save) or puts it back.
        void Copy(NRasterSurface* target, NRasterSurface* depth, const NRect& rect, bool save);
    };
    std::vector<TileLayer> m_layers;
    static constexpr uint32_t kIdleFlushes = 120;
    std::vector<uint64_t> m_newTileKeys;
    std::vector<uint8_t> m_tileReused;
    uint64_t m_tilesReused = 0;
    uint64_t m_queuedArea = 0; // pixels of the queued boxes, to decide on threads

    NRasterSurface* m_target = nullptr;
    NRasterSurface* m_depth = nullptr;
    NRect m_viewport;
    std::array<uint32_t, 256> m_renderStates{};
    std::array<std::array<uint32_t, 33>, kStages> m_stageStates{};
    std::array<std::array<uint32_t, 14>, kStages> m_samplerStates{};
    std::array<const NRasterSurface*, kStages> m_textures{};
    uint32_t m_fvf = 0;
    bool m_inScene = false;
    bool m_failBeginScene = false;
    uint64_t m_pixels = 0;
    uint64_t m_draws = 0;
    // The key of the frame being queued and of the frame on screen, with the target that
    // showed it (by serial) and the target's version once shown.
    uint64_t m_frameKey = 0;
    bool m_frameKeyed = true;
    uint32_t m_frameCommands = 0;
    bool m_frameCleared = false; // the frame's first command clears the whole target
    uint64_t m_shownKey = 0;
    uint64_t m_shownSerial = 0;
    uint64_t m_shownVersion = 0;
    mutable std::recursive_mutex m_mutex;
};

} // namespace platform
