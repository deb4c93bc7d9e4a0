#pragma once

#include "resource/CRes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The ground file of a map: a grid of cells with corner heights and up to three textured
// faces each, the small light maps that light them, and the map's water planes. The file
// is kept whole; faces, cells and light maps are read from it on demand.
class CGndRes : public CRes
{
public:
    static constexpr size_t kLightmapBytes = 256;
    static constexpr size_t kFaceBytes = 40;
    static constexpr size_t kCellBytes = 28;
    static constexpr size_t kWaterBlockBytes = 24;
    static constexpr int64_t kMaxCells = int64_t{1} << 24;

    struct lcFace
    {
        float u[4] = {};
        float v[4] = {};
        int16_t texture = 0;
        uint16_t lightmap = 0;
        uint8_t colour[4] = {};
    };

    struct lcCell
    {
        float h[4] = {};
        // Top face, the side towards the next row, the side towards the next column; an
        // index outside the face list means the cell has no such face.
        int32_t face[3] = {-1, -1, -1};
    };

    struct lcWaterSettings
    {
        float level = 0.0f;
        int32_t type = 0;
        float waveHeight = 1.0f;
        float waveSpeed = 2.0f;
        float wavePitch = 50.0f;
        int32_t textureCycle = 3;
    };

    struct lcWaterPlane
    {
        lcWaterSettings settings;
        // Filled in by the scene.
        uint32_t scene[3] = {0, 0, 0};
    };

    CGndRes() = default;

    CRes* Clone() const override { return new CGndRes(); }
    bool Load(const char* fileName) override;
    void Reset() override;

    // Parses a whole ground file held in memory; false for a file that is not one, of an
    // unsupported version, or whose sections do not fit in it.
    bool LoadFromMemory(const uint8_t* data, size_t size);

    bool IsLoaded() const { return m_loaded; }
    uint8_t GetMajorVersion() const { return m_major; }
    uint8_t GetMinorVersion() const { return m_minor; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    float GetCellSize() const { return m_cellSize; }
    int GetTextureCount() const { return static_cast<int>(m_textureNames.size()); }
    const std::string& GetTextureName(int index) const;
    int GetLightmapCount() const { return m_lightmapCount; }
    int GetFaceCount() const { return m_faceCount; }

    // Copies light map number index (256 bytes); false when there is none.
    bool GetLightmap(int index, uint8_t* destination) const;
    // A face by index; false when the index is outside the face list.
    bool GetFace(int index, lcFace& out) const;
    // A cell by column and row; false outside the grid.
    bool GetCell(int column, int row, lcCell& out) const;
    bool HasFace(int32_t index) const { return index >= 0 && index < m_faceCount; }

    const lcWaterSettings& GetWaterSettings() const { return m_waterSettings; }
    int GetWaterAcross() const { return m_waterAcross; }
    int GetWaterDown() const { return m_waterDown; }
    const std::vector<float>& GetWaterLevels() const { return m_waterLevels; }
    const std::vector<lcWaterPlane>& GetWaterPlanes() const { return m_waterPlanes; }

private:
    bool Parse();

    std::vector<uint8_t> m_file;
    bool m_loaded = false;
    uint8_t m_major = 0;
    uint8_t m_minor = 0;
    int m_width = 0;
    int m_height = 0;
    float m_cellSize = 10.0f;
    int m_lightmapCount = 0;
    int m_faceCount = 0;
    std::vector<std::string> m_textureNames;
    size_t m_lightmapOffset = 0;
    size_t m_faceOffset = 0;
    size_t m_cellOffset = 0;
    lcWaterSettings m_waterSettings;
    int m_waterAcross = 0;
    int m_waterDown = 0;
    std::vector<float> m_waterLevels;
    std::vector<lcWaterPlane> m_waterPlanes;
};
