#include "resource/CGndRes.h"

#include "foundation/file/CByteReader.h"
#include "foundation/file/CFile.h"
#include "resource/FixedText.h"

#include <cstring>

namespace
{

bool ReadWaterSettings(CByteReader& in, CGndRes::lcWaterSettings& out)
{
    CGndRes::lcWaterSettings s;
    in.F32(s.level);
    in.I32(s.type);
    in.F32(s.waveHeight);
    in.F32(s.waveSpeed);
    in.F32(s.wavePitch);
    in.I32(s.textureCycle);
    if (!in.Ok())
        return false;
    out = s;
    return true;
}

// A count read from the file that must lie in 0..limit.
bool GndCountFits(int32_t count, int64_t limit)
{
    return count >= 0 && count <= limit;
}

} // namespace

bool CGndRes::Load(const char* fileName)
{
    CFile file;
    if (!fileName || !file.Open(fileName, CFile::kModeRead))
        return false;
    return LoadFromMemory(reinterpret_cast<const uint8_t*>(file.GetBuffer()), file.GetSize());
}

void CGndRes::Reset()
{
    m_textureNames.clear();
    m_lightmapOffset = 0;
    m_faceOffset = 0;
    m_cellOffset = 0;
    m_lightmapCount = 0;
    m_faceCount = 0;
    m_width = 0;
    m_height = 0;
    m_waterAcross = 0;
    m_waterDown = 0;
    m_waterLevels.clear();
    m_waterPlanes.clear();
    m_file.clear();
}

bool CGndRes::LoadFromMemory(const uint8_t* data, size_t size)
{
    Reset();
    if (data && size)
        m_file.assign(data, data + size);
    if (Parse())
        return true;
    Reset();
    return false;
}

bool CGndRes::Parse()
{
    CByteReader in(m_file.data(), m_file.size());
    const uint8_t* magic = in.Raw(4);
    if (!magic || std::memcmp(magic, "ORGN", 4) != 0)
        return false;
    m_loaded = true;
    if (!in.U8(m_major) || !in.U8(m_minor) || m_major != 1 || m_minor < 7)
        return false;

    int32_t width = 0;
    int32_t height = 0;
    int32_t textureCount = 0;
    int32_t nameLength = 0;
    in.I32(width);
    in.I32(height);
    in.F32(m_cellSize);
    in.I32(textureCount);
    in.I32(nameLength);
    if (!in.Ok() || width < 0 || height < 0 || int64_t{width} * height > kMaxCells)
        return false;
    if (!GndCountFits(nameLength, 4096) || !GndCountFits(textureCount, static_cast<int64_t>(in.Remaining())))
        return false;
    if (static_cast<uint64_t>(textureCount) * static_cast<uint64_t>(nameLength) > in.Remaining())
        return false;
    for (int32_t i = 0; i < textureCount; ++i)
        m_textureNames.push_back(FixedText(in.Raw(static_cast<size_t>(nameLength)), static_cast<size_t>(nameLength)));

    int32_t lightmaps = 0;
    in.I32(lightmaps);
    in.Skip(12);
    if (!in.Ok() || !GndCountFits(lightmaps, static_cast<int64_t>(in.Remaining() / kLightmapBytes)))
        return false;
    m_lightmapOffset = in.Position();
    in.Skip(static_cast<size_t>(lightmaps) * kLightmapBytes);

    int32_t faces = 0;
    in.I32(faces);
    if (!in.Ok() || !GndCountFits(faces, static_cast<int64_t>(in.Remaining() / kFaceBytes)))
        return false;
    m_faceOffset = in.Position();
    in.Skip(static_cast<size_t>(faces) * kFaceBytes);
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    m_cellOffset = in.Position();
    if (!in.Skip(cells * kCellBytes))
        return false;
    m_lightmapCount = lightmaps;
    m_faceCount = faces;
    m_width = width;
    m_height = height;

    // A face may name a texture or a light map the lists lack: the file still loads, and the
    // ground leaves such a face out when it draws.

    if (m_minor < 8)
        return true;
    lcWaterSettings block;
    if (m_minor == 8 || m_minor == 9)
    {
        if (!ReadWaterSettings(in, block))
            return false;
    }
    int32_t across = 0;
    int32_t down = 0;
    in.I32(across);
    in.I32(down);
    if (!in.Ok() || across < 0 || down < 0)
        return false;
    const uint64_t planes = static_cast<uint64_t>(across) * static_cast<uint64_t>(down);
    m_waterAcross = across;
    m_waterDown = down;
    if (m_minor == 8)
    {
        if (planes > in.Remaining() / 4)
            return false;
        m_waterSettings = block;
        m_waterLevels.resize(static_cast<size_t>(planes));
        m_waterPlanes.resize(static_cast<size_t>(planes));
        for (size_t i = 0; i < planes; ++i)
        {
            in.F32(m_waterLevels[i]);
            m_waterPlanes[i].settings = block;
            m_waterPlanes[i].settings.level = m_waterLevels[i];
        }
    }
    else if (m_minor == 9)
    {
        if (planes > in.Remaining() / kWaterBlockBytes)
            return false;
        m_waterPlanes.resize(static_cast<size_t>(planes));
        m_waterLevels.resize(static_cast<size_t>(planes));
        for (size_t i = 0; i < planes; ++i)
        {
            ReadWaterSettings(in, m_waterPlanes[i].settings);
            m_waterLevels[i] = m_waterPlanes[i].settings.level;
        }
    }
    return in.Ok();
}

const std::string& CGndRes::GetTextureName(int index) const
{
    static const std::string kNone;
    if (index < 0 || index >= static_cast<int>(m_textureNames.size()))
        return kNone;
    return m_textureNames[static_cast<size_t>(index)];
}

bool CGndRes::GetLightmap(int index, uint8_t* destination) const
{
    if (!destination || index < 0 || index >= m_lightmapCount)
        return false;
    std::memcpy(destination, m_file.data() + m_lightmapOffset + static_cast<size_t>(index) * kLightmapBytes,
                kLightmapBytes);
    return true;
}

bool CGndRes::GetFace(int index, lcFace& out) const
{
    if (!HasFace(index))
        return false;
    CByteReader in(m_file.data() + m_faceOffset + static_cast<size_t>(index) * kFaceBytes, kFaceBytes);
    for (float& u : out.u)
        in.F32(u);
    for (float& v : out.v)
        in.F32(v);
    in.I16(out.texture);
    in.U16(out.lightmap);
    in.Bytes(out.colour, 4);
    return in.Ok();
}

bool CGndRes::GetCell(int column, int row, lcCell& out) const
{
    if (column < 0 || row < 0 || column >= m_width || row >= m_height)
        return false;
    const size_t index = static_cast<size_t>(row) * static_cast<size_t>(m_width) + static_cast<size_t>(column);
    CByteReader in(m_file.data() + m_cellOffset + index * kCellBytes, kCellBytes);
    for (float& h : out.h)
        in.F32(h);
    for (int32_t& f : out.face)
        in.I32(f);
    return in.Ok();
}
