#include "resource/C3dModelResV1.h"

#include "foundation/file/CByteReader.h"
#include "foundation/shell/ErrorBox.h"
#include "resource/C3dNodeResV1.h"
#include "resource/FixedText.h"
#include "resource/ModelFileText.h"
#include "resource/ModelMeshReader.h"
#include "resource/ReadVec3.h"
#include "resource/RotationTrack.h"

namespace
{

// Name, parent name, texture count, offset matrix, placement, four counts.
constexpr size_t kModelV1SmallestNodeBytes = 40 + 40 + 4 + 48 + 12 + 4 + 12 + 12 + 4 * 4;

std::string ModelV1ReadName(CByteReader& in)
{
    return FixedText(in.Raw(C3dModelResV1::kNameBytes), C3dModelResV1::kNameBytes);
}

} // namespace

bool C3dModelResV1::Load(const char* fileName)
{
    return LoadFile(fileName);
}

bool C3dModelResV1::Parse(const uint8_t* data, size_t size, const char* fileName)
{
    CByteReader in(data, size);
    uint8_t major = 0;
    uint8_t minor = 0;
    if (!ReadHeader(in, fileName, major, minor))
        return false;
    if (major != 1 || minor > kNewestMinor)
    {
        ShowErrorBox(ModelFileText::UnsupportedVersion());
        return Refuse(fileName, "unsupported version");
    }

    int32_t animLength = 0;
    int32_t shading = 0;
    uint8_t alpha = 255;
    in.I32(animLength);
    in.I32(shading);
    if (minor >= 4)
        in.U8(alpha);
    in.Skip(16);
    int32_t textureCount = 0;
    in.I32(textureCount);
    if (!in.Ok() || (textureCount > 0 && static_cast<uint64_t>(textureCount) > in.Remaining() / kNameBytes))
        return Refuse(fileName, "texture list runs past the end of the file");
    m_animLength = animLength;
    m_shadingType = shading;
    m_alpha = alpha;

    std::vector<std::string> textureNames;
    for (int32_t i = 0; i < textureCount; ++i)
    {
        textureNames.push_back(ModelV1ReadName(in));
        if (textureNames.back().find(".bik") != std::string::npos)
            m_videoTextureNames.push_back(textureNames.back());
    }
    const std::string rootName = ModelV1ReadName(in);

    int32_t nodeCount = 0;
    in.I32(nodeCount);
    if (!in.Ok() ||
        (nodeCount > 0 && static_cast<uint64_t>(nodeCount) > in.Remaining() / kModelV1SmallestNodeBytes))
        return Refuse(fileName, "node list runs past the end of the file");
    for (int32_t n = 0; n < nodeCount; ++n)
    {
        auto node = std::make_unique<C3dNodeResV1>();
        node->model = this;
        node->alpha = m_alpha;
        node->name = ModelV1ReadName(in);
        node->parentName = ModelV1ReadName(in);
        int32_t refCount = 0;
        in.I32(refCount);
        if (!in.Ok() || (refCount > 0 && static_cast<uint64_t>(refCount) > in.Remaining() / 4))
            return Refuse(fileName, "texture references run past the end of the file");
        std::vector<int32_t> refs(refCount > 0 ? static_cast<size_t>(refCount) : 0);
        for (int32_t& ref : refs)
        {
            in.I32(ref);
            if (ref < 0 || ref >= textureCount)
                return Refuse(fileName, "node names a texture the model does not list");
        }
        for (int32_t ref : refs)
            node->AddTexture(textureNames[static_cast<size_t>(ref)].c_str());

        float m[12];
        for (float& f : m)
            in.F32(f);
        Matrix offset;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                offset.m[r][c] = m[r * 3 + c];
        node->position = ReadVec3(in);
        in.F32(node->rotationAngle);
        node->rotationAxis = ReadVec3(in);
        node->scale = ReadVec3(in);
        if (!in.Ok())
            return Refuse(fileName, "node runs past the end of the file");

        NodeMesh& mesh = *node->mesh;
        const char* why = ModelMeshReader::ReadVertices(in, mesh, &offset);
        if (!why)
            why = ModelMeshReader::ReadTexVertices(in, mesh, minor != 1);
        if (!why)
            why = ModelMeshReader::ReadFaces(in, mesh,
                                             minor == 1 ? ModelMeshReader::FaceLayout::kShort
                                                        : ModelMeshReader::FaceLayout::kFull);
        if (!why)
            why = ModelMeshReader::Finish(mesh, node->textures.size());
        if (why)
            return Refuse(fileName, why);

        std::vector<RotationKey> keys;
        if (!RotationTrack::Read(in, keys))
            return Refuse(fileName, "rotation keys run past the end of the file");
        for (const RotationKey& key : keys)
            node->rotationTrack.AddKey(key);
        AddNode(std::move(node));
    }

    if (!LinkNodes())
        return Refuse(fileName, "a node is its own ancestor");
    m_rootNames.push_back(rootName);

    int32_t boxCount = 0;
    in.I32(boxCount);
    if (!in.Ok())
        return Refuse(fileName, "volume box count missing");
    if (minor >= 2 && boxCount > 0)
    {
        const size_t boxBytes = minor >= 3 ? 40 : 36;
        if (static_cast<uint64_t>(boxCount) > in.Remaining() / boxBytes)
            return Refuse(fileName, "volume boxes run past the end of the file");
        m_volumeBoxes.resize(static_cast<size_t>(boxCount));
        for (C3dVolumeBox& box : m_volumeBoxes)
        {
            box.size = ReadVec3(in);
            box.position = ReadVec3(in);
            box.rotation = ReadVec3(in);
            if (minor >= 3)
            {
                in.I32(box.flag);
                if (box.flag == 0)
                {
                    box.size.x += 3.0f;
                    box.size.z += 3.0f;
                }
            }
        }
        if (!in.Ok())
            return Refuse(fileName, "volume boxes run past the end of the file");
    }
    m_modelName = fileName ? fileName : "";
    return true;
}
