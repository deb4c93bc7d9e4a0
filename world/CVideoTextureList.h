#pragma once

#include "foundation/math/Vec3f.h"
#include "world/IWorldVideoList.h"

#include <string>
#include <vector>

// The map's video list as the world keeps it until the video player fills it in: the
// names of the video textures its models use and where each model stands. No video is
// decoded here, so UpdateAll has nothing to copy.
class CVideoTextureList final : public IWorldVideoList
{
public:
    struct lcEntry
    {
        std::string textureName;
        Vec3f position;
    };

    void Register(const std::string& textureName, const Vec3f& position) override;
    void UpdateAll() override {}
    void Clear() override { m_entries.clear(); }

    const std::vector<lcEntry>& GetEntries() const { return m_entries; }

private:
    std::vector<lcEntry> m_entries;
};
