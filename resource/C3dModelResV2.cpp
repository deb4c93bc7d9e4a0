#include "resource/C3dModelResV2.h"

#include "foundation/file/CByteReader.h"
#include "resource/C3dNodeResV2.h"
#include "resource/ModelMeshReader.h"
#include "resource/RotationTrack.h"
#include "resource/VectorTrack.h"

#include <algorithm>

namespace
{

// Name and parent name lengths, texture count, transform, four counts of the mesh and
// tracks; the smallest a node can be.
constexpr size_t kModelV2SmallestNodeBytes = 4 + 4 + 4 + 48 + 3 * 4 + 3 * 4;

// A length-prefixed string: the bytes past the first kMaxStringBytes are skipped, and
// the text ends at its first 0 byte as it would in the 40-byte buffer. A length of 0 or
// less holds no bytes. False when the bytes are not there.
bool ReadString(CByteReader& in, std::string& out)
{
    out.clear();
    int32_t length = 0;
    if (!in.I32(length))
        return false;
    if (length <= 0)
        return true;
    const uint8_t* p = in.Raw(static_cast<size_t>(length));
    if (!p)
        return false;
    size_t kept = 0;
    const size_t limit = std::min<size_t>(static_cast<size_t>(length), C3dModelResV2::kMaxStringBytes);
    while (kept < limit && p[kept] != 0)
        ++kept;
    out.assign(reinterpret_cast<const char*>(p), kept);
    return true;
}

void ReadVecKeys(const std::vector<VectorKey>& keys, VectorTrackV2& track)
{
    for (const VectorKey& key : keys)
        track.AddKey(key);
}

} // namespace

bool C3dModelResV2::Load(const char* fileName)
{
    return LoadFile(fileName);
}

bool C3dModelResV2::Parse(const uint8_t* data, size_t size, const char* fileName)
{
    CByteReader in(data, size);
    uint8_t major = 0;
    uint8_t minor = 0;
    if (!ReadHeader(in, fileName, major, minor))
        return false;
    if (minor < 1 || minor > 3)
        return true; // nothing of other minors is read

    int32_t animLength = 0;
    int32_t shading = 0;
    uint8_t alpha = 255;
    float frameRate = 0.0f;
    in.I32(animLength);
    in.I32(shading);
    in.U8(alpha);
    in.F32(frameRate);
    if (!in.Ok())
        return Refuse(fileName, "header runs past the end of the file");
    m_animLength = animLength;
    m_shadingType = shading;
    m_alpha = alpha;
    m_frameRate = frameRate;

    std::vector<std::string> textureNames;
    if (minor < 3)
    {
        int32_t count = 0;
        in.I32(count);
        if (!in.Ok() || (count > 0 && static_cast<uint64_t>(count) > in.Remaining() / 4))
            return Refuse(fileName, "texture list runs past the end of the file");
        textureNames.resize(count > 0 ? static_cast<size_t>(count) : 0);
        for (std::string& name : textureNames)
            if (!ReadString(in, name))
                return Refuse(fileName, "texture list runs past the end of the file");
    }

    int32_t rootCount = 0;
    in.I32(rootCount);
    if (!in.Ok() || (rootCount > 0 && static_cast<uint64_t>(rootCount) > in.Remaining() / 4))
        return Refuse(fileName, "root node names run past the end of the file");
    for (int32_t i = 0; i < rootCount; ++i)
    {
        std::string name;
        if (!ReadString(in, name))
            return Refuse(fileName, "root node names run past the end of the file");
        m_rootNames.push_back(std::move(name));
    }

    int32_t nodeCount = 0;
    in.I32(nodeCount);
    if (!in.Ok() ||
        (nodeCount > 0 && static_cast<uint64_t>(nodeCount) > in.Remaining() / kModelV2SmallestNodeBytes))
        return Refuse(fileName, "node list runs past the end of the file");
    for (int32_t n = 0; n < nodeCount; ++n)
    {
        auto node = std::make_unique<C3dNodeResV2>();
        node->model = this;
        if (!ReadString(in, node->name) || !ReadString(in, node->parentName))
            return Refuse(fileName, "node name runs past the end of the file");

        int32_t textureCount = 0;
        in.I32(textureCount);
        if (!in.Ok() || (textureCount > 0 && static_cast<uint64_t>(textureCount) > in.Remaining() / 4))
            return Refuse(fileName, "node textures run past the end of the file");
        if (minor < 3)
        {
            std::vector<int32_t> refs(textureCount > 0 ? static_cast<size_t>(textureCount) : 0);
            for (int32_t& ref : refs)
            {
                in.I32(ref);
                if (ref < 0 || static_cast<size_t>(ref) >= textureNames.size())
                    return Refuse(fileName, "node names a texture the model does not list");
            }
            for (int32_t ref : refs)
                node->AddTexture(textureNames[static_cast<size_t>(ref)].c_str());
        }
        else
        {
            for (int32_t i = 0; i < textureCount; ++i)
            {
                std::string name;
                if (!ReadString(in, name))
                    return Refuse(fileName, "node textures run past the end of the file");
                node->AddTexture(name.c_str());
            }
        }

        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                in.F32(node->transform.m[r][c]);
        if (!in.Ok())
            return Refuse(fileName, "node runs past the end of the file");

        NodeMesh& mesh = *node->mesh;
        const char* why = ModelMeshReader::ReadVertices(in, mesh, nullptr);
        if (!why)
            why = ModelMeshReader::ReadTexVertices(in, mesh, true);
        if (!why)
            why = ModelMeshReader::ReadFaces(in, mesh,
                                             minor == 1 ? ModelMeshReader::FaceLayout::kFull
                                                        : ModelMeshReader::FaceLayout::kSized);
        if (!why)
            why = ModelMeshReader::Finish(mesh, node->textures.size());
        if (why)
            return Refuse(fileName, why);

        std::vector<VectorKey> scaleKeys;
        std::vector<VectorKey> positionKeys;
        if (!VectorTrack::Read(in, scaleKeys) || !RotationTrack::Read(in, node->rotationTrack.Keys()) ||
            !VectorTrack::Read(in, positionKeys))
            return Refuse(fileName, "key tracks run past the end of the file");
        ReadVecKeys(scaleKeys, node->scaleTrack);
        ReadVecKeys(positionKeys, node->positionTrack);

        if (minor == 3)
        {
            int32_t animCount = 0;
            in.I32(animCount);
            if (!in.Ok())
                return Refuse(fileName, "texture animations run past the end of the file");
            for (int32_t i = 0; i < animCount; ++i)
            {
                int32_t textureIndex = 0;
                TextureAnimTrack track;
                if (!in.I32(textureIndex) || !track.Read(in))
                    return Refuse(fileName, "texture animations run past the end of the file");
                node->textureAnims[textureIndex] = std::move(track);
            }
        }
        AddNode(std::move(node));
    }

    if (!LinkNodes())
        return Refuse(fileName, "a node is its own ancestor");

    int32_t boxCount = 0;
    in.I32(boxCount);
    if (!in.Ok())
        return Refuse(fileName, "volume box count missing");
    if (boxCount > 0)
    {
        if (static_cast<uint64_t>(boxCount) > in.Remaining() / kVolumeBoxBytes)
            return Refuse(fileName, "volume boxes run past the end of the file");
        m_volumeBoxes.resize(static_cast<size_t>(boxCount));
        for (C3dVolumeBox& box : m_volumeBoxes)
        {
            for (Vec3f* v : {&box.size, &box.position, &box.rotation})
            {
                in.F32(v->x);
                in.F32(v->y);
                in.F32(v->z);
            }
            in.Skip(kVolumeBoxBytes - 40); // the scene's working space
            in.I32(box.flag);
        }
        if (!in.Ok())
            return Refuse(fileName, "volume boxes run past the end of the file");
    }
    m_modelName = fileName ? fileName : "";
    return true;
}
