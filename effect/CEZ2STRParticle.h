#pragma once

#include "effect/CParticle.h"
#include "resource/CEZeffectRes.h"

#include <cstdint>
#include <string>

// The particle that plays one STR animation clip: up to 60 layers, each a textured quad
// whose state the clip's keys set (kind 0) or add to (any other kind) frame by frame,
// laid out in a 640 x 480 frame whose point (320, 240) sits on the anchor. An effect
// loads a file, calls Update once per game tick and Render once per drawn frame, and
// writes the play options directly. The clip stays locked while the particle holds it.
class CEZ2STRParticle : public CParticle
{
public:
    static constexpr int kMaxLayers = 128;
    // The depth every layer vertex is drawn at (the float of these bits, about 3.1e-5).
    static constexpr uint32_t kLayerDepthBits = 0x38021CC8u;
    // Milliseconds one update stands for.
    static constexpr int kUpdateMs = 16;

    // A layer's state: the 29 values of a key (frame and kind unused).
    using LayerState = CEZeffectRes::lcKeyFrame;

    CEZ2STRParticle(const Vec3f& position, int renderFlags);
    ~CEZ2STRParticle() override;

    // Back to the constructor's state but the file names and the sound-loop flag; the
    // held clip is unlocked.
    void Reset();

    // Loads the file, or its "min_" variant when the minimal-effect setting is on and the
    // variant exists.
    void LoadStr(const char* path);
    // folder\name.str -> folder\min_name.str when the name is letters, digits and '_'
    // with ".str" and that file exists; otherwise the path unchanged.
    static std::string GetMinEffectPath(const std::string& path);
    // Swaps the held clip for the file's and restarts; without a clip nothing plays.
    void LoadStrFile(const std::string& path);
    // A new pass from frame 0.
    void Restart();
    // One frame; false without a clip or once the play has ended (life becomes -1).
    // dx and dy move the anchor on the screen.
    bool Update(float dx, float dy, float dz);
    // Queues the layers whose key was applied in the last update (never layer 0).
    void Render(const Matrix& view);
    // Plays that part of the clip's frames at once.
    void FastForward(float fraction);

    CEZeffectRes* GetClip() const { return clip; }
    const LayerState& GetLayerState(int layer) const { return layerState[layer]; }
    bool IsLayerDrawn(int layer) const { return layerDrawn[layer] != 0; }
    int GetKeyIndex(int layer) const { return keyIndex[layer]; }

    int32_t finishedLayers = 0;
    int32_t layersToFinish = 0;
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    int32_t frame = 0;
    bool loop = false;
    std::string filePath;
    std::string folder;
    bool timed = false;
    int32_t timeBudget = 0;
    int32_t repeatCount = 0;
    int32_t startDelay = 0;
    float rotation = 0.0f;
    float zoom = 1.0f;
    float alphaFactor = 1.0f;
    int32_t windowId = -1;
    bool attachToWindow = false;
    bool visible = true;
    float screenOffsetX = 0.0f;
    float screenOffsetY = 0.0f;
    bool useOwnerScale = false;
    int32_t ownerGid = 0;
    float cornerOffsetX = 0.0f;
    float cornerOffsetY = 0.0f;
    int64_t lift = 0;
    bool mirror = false;
    bool soundLoop = false;

private:
    void ClearPlayState();
    void ReleaseClip();
    bool EndPlay();
    void UpdateLayer(int layer);
    void ApplyKey(int layer, int index, int startKeyFrame);
    void DrawLayer(int layer, const Matrix& view);

    CEZeffectRes* clip = nullptr;
    // The resource generation the clip was locked in (see ResourceGeneration).
    uint32_t clipGeneration = 0;
    LayerState layerState[kMaxLayers] = {};
    uint8_t layerDrawn[kMaxLayers] = {};
    int32_t keyIndex[kMaxLayers] = {};
};
