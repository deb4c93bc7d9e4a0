#pragma once

#include "foundation/math/Vec3f.h"
#include "world/IWorldVideoList.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CVideoTexture;

// The map's looping videos, one per texture name (names compared byte for byte, so a
// name that differs in case makes a second video), newest last. Every tick each video's
// next frame goes into the texture of its name and its sound follows the local player.
class CVideoTextureList final : public IWorldVideoList
{
public:
    // Where the local player stands; false when there is none.
    using ListenerSource = std::function<bool(Vec3f& position)>;

    CVideoTextureList();
    ~CVideoTextureList() override;

    // A placed model shows the video of that name at that position: the video is opened
    // (once per name) and the position added as one of its sound sources.
    void Register(const std::string& textureName, const Vec3f& position) override;
    void UpdateAll() override;
    void Clear() override;

    // The record of the name, opened (looping by loopMode) and added when it is new;
    // null when the name is empty or the video does not open.
    CVideoTexture* GetOrCreate(const std::string& name, int loopMode);
    void SetListenerSource(ListenerSource source) { m_listener = std::move(source); }

    const std::vector<std::unique_ptr<CVideoTexture>>& GetVideos() const { return m_videos; }

private:
    std::vector<std::unique_ptr<CVideoTexture>> m_videos;
    ListenerSource m_listener;
};
