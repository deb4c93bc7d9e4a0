#include "resource/C3dAnimModelRes.h"

#include "foundation/file/CByteReader.h"
#include "foundation/file/CFile.h"
#include "foundation/shell/ErrorBox.h"
#include "resource/FixedText.h"
#include "resource/IModelTextureSource.h"
#include "resource/NodeTree.h"

namespace
{

std::string AnimModelReadName(CByteReader& in)
{
    return FixedText(in.Raw(C3dAnimModelRes::kNameBytes), C3dAnimModelRes::kNameBytes);
}

// Whether count records of recordBytes each can still be read, without overflowing.
bool Fits(const CByteReader& in, uint64_t count, uint64_t recordBytes)
{
    return recordBytes == 0 || count <= in.Remaining() / recordBytes;
}

} // namespace

C3dAnimModelRes::lcNode::~lcNode()
{
    for (CTexture* texture : textures)
        IModelTextureSource::Current().Release(texture);
}

C3dAnimModelRes::~C3dAnimModelRes()
{
    Reset();
}

void C3dAnimModelRes::Reset()
{
    m_nodes.clear();
}

bool C3dAnimModelRes::Corrupt()
{
    ShowErrorBox("data corrupt");
    return false;
}

bool C3dAnimModelRes::Load(const char* fileName)
{
    CFile file;
    if (!fileName || !file.Open(fileName, CFile::kModeRead))
        return false;
    return LoadFromMemory(reinterpret_cast<const uint8_t*>(file.GetBuffer()), file.GetSize());
}

bool C3dAnimModelRes::LoadFromMemory(const uint8_t* data, size_t size)
{
    Reset();
    m_rootNames.clear();
    m_headerA = 2;
    m_frameCount = 0;
    m_headerC = 0;
    m_headerD = 1.0f;
    m_headerE[0] = m_headerE[1] = m_headerE[2] = 0;
    m_headerF = 255;

    CByteReader in(data, size);
    in.Skip(4); // magic, not compared
    in.U8(m_major);
    in.U8(m_minor);
    if (m_major == 1 && m_minor >= 2)
    {
        in.F32(m_headerD);
        for (uint32_t& e : m_headerE)
            in.U32(e);
    }
    if (m_major == 1 && m_minor == 3)
        in.U32(m_headerF);
    in.U32(m_headerA);
    in.I32(m_frameCount);
    in.U32(m_headerC);
    in.Skip(16);
    int32_t textureCount = 0;
    in.I32(textureCount);
    if (!in.Ok() || m_frameCount < 0 || textureCount < 0 || !Fits(in, static_cast<uint64_t>(textureCount), kNameBytes))
        return Corrupt();

    std::vector<std::string> textureNames;
    textureNames.reserve(static_cast<size_t>(textureCount));
    for (int32_t i = 0; i < textureCount; ++i)
    {
        textureNames.push_back(AnimModelReadName(in));
        IModelTextureSource::Current().Preload(textureNames.back().c_str());
    }
    const std::string rootName = AnimModelReadName(in);
    int32_t nodeCount = 0;
    in.I32(nodeCount);
    if (!in.Ok() || nodeCount < 0)
        return Corrupt();

    // A node without vertices costs nothing in the file but still a record per frame in
    // memory; in a real model the records of all nodes never outnumber the file's bytes.
    uint64_t frameRecords = 0;
    for (int32_t n = 0; n < nodeCount; ++n)
    {
        auto node = std::make_unique<lcNode>();
        node->model = this;
        uint32_t marker = 0;
        if (!in.U32(marker) || marker != kMarker)
            return Corrupt();
        node->name = AnimModelReadName(in);
        node->parentName = AnimModelReadName(in);

        in.I32(node->textureCount);
        if (!in.Ok() || node->textureCount < 0 || !Fits(in, static_cast<uint64_t>(node->textureCount), 4))
            return Corrupt();
        node->textures.reserve(static_cast<size_t>(node->textureCount));
        for (int32_t t = 0; t < node->textureCount; ++t)
        {
            int32_t index = -1;
            // A reference outside the model's texture list has no texture to draw with.
            if (!in.I32(index) || index < 0 || index >= textureCount)
                return Corrupt();
            node->textures.push_back(IModelTextureSource::Current().Acquire(textureNames[static_cast<size_t>(index)].c_str()));
        }

        // Every node carries one vertex array per frame; frame count x vertex count x 12
        // must fit in what is left of the file before anything is allocated.
        in.I32(node->vertexCount);
        if (!in.Ok() || m_frameCount < 1 || node->vertexCount < 0 ||
            !Fits(in, static_cast<uint64_t>(m_frameCount), uint64_t{static_cast<uint32_t>(node->vertexCount)} * kVertexBytes))
            return Corrupt();
        frameRecords += static_cast<uint64_t>(m_frameCount);
        if (frameRecords > size)
            return Corrupt();
        node->frames.resize(static_cast<size_t>(m_frameCount));
        for (lcFrame& frame : node->frames)
        {
            frame.vertices.resize(static_cast<size_t>(node->vertexCount) * 3);
            for (float& value : frame.vertices)
                in.F32(value);
        }

        in.I32(node->texVertexCount);
        in.I32(node->sharedTexVertices);
        const uint64_t texArrays = node->sharedTexVertices == 0 ? static_cast<uint64_t>(m_frameCount) : 1;
        if (!in.Ok() || node->texVertexCount < 0 ||
            !Fits(in, texArrays, uint64_t{static_cast<uint32_t>(node->texVertexCount)} * kVertexBytes))
            return Corrupt();
        const size_t texBytes = static_cast<size_t>(node->texVertexCount) * kVertexBytes;
        for (uint64_t a = 0; a < texArrays; ++a)
        {
            std::vector<uint8_t>& array = node->frames[static_cast<size_t>(a)].texVertices;
            array.resize(texBytes);
            in.Bytes(array.data(), texBytes);
        }

        in.I32(node->faceCount);
        if (!in.Ok() || node->faceCount < 0 || !Fits(in, static_cast<uint64_t>(node->faceCount), kFaceBytes))
            return Corrupt();
        node->faces.resize(static_cast<size_t>(node->faceCount));
        for (lcFace& face : node->faces)
        {
            for (uint16_t& v : face.vertex)
                in.U16(v);
            for (uint16_t& t : face.texVertex)
                in.U16(t);
            in.Bytes(face.rest, sizeof face.rest);
            // Faces index the node's own arrays; one outside them would be read past the end.
            for (int k = 0; k < 3; ++k)
                if (face.vertex[k] >= node->vertexCount || face.texVertex[k] >= node->texVertexCount)
                    return Corrupt();
        }
        node->faceScratch.resize(static_cast<size_t>(node->faceCount) * kFaceScratchBytes);
        m_nodes.push_back(std::move(node));

        if (!in.U32(marker) || marker != kMarker)
            return Corrupt();
    }

    if (!LinkTree())
        return Corrupt();
    m_rootNames.push_back(rootName);
    return true;
}

bool C3dAnimModelRes::LinkTree()
{
    // A refused tree keeps no links, so nothing can walk a ring of parents.
    return NodeTree::LinkNodes(m_nodes);
}
