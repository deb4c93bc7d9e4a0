#include "resource/C3dModelRes.h"

#include "foundation/file/CFile.h"
#include "foundation/shell/ErrorBox.h"
#include "resource/ModelFileText.h"
#include "resource/NodeTree.h"

#include <cstdio>
#include <cstring>

C3dModelRes::~C3dModelRes()
{
    C3dModelRes::Reset();
}

void C3dModelRes::Reset()
{
    // Children point at siblings in the list; drop the links before the nodes.
    for (auto& node : m_nodes)
    {
        node->parent = nullptr;
        node->children.clear();
    }
    m_nodes.clear();
    m_rootNames.clear();
    m_meshByName.clear();
    m_volumeBoxes.clear();
    m_videoTextureNames.clear();
}

C3dNodeRes* C3dModelRes::FindNode(const char* nodeName) const
{
    if (!nodeName)
        return nullptr;
    for (const auto& node : m_nodes)
        if (node->name == nodeName)
            return node.get();
    return nullptr;
}

void C3dModelRes::ForEachRootName(const std::function<void(const std::string&)>& callback) const
{
    if (!callback)
        return;
    for (const std::string& name : m_rootNames)
        callback(name);
}

void C3dModelRes::RegisterVideoTextures(float x, float y, float z, const VideoTextureSink& sink) const
{
    if (!sink)
        return;
    for (const std::string& name : m_videoTextureNames)
        sink(name, Vec3f{x, y, z});
}

void C3dModelRes::AddNode(std::unique_ptr<C3dNodeRes> node)
{
    m_meshByName[node->name] = node->mesh.get();
    m_nodes.push_back(std::move(node));
}

bool C3dModelRes::LinkNodes()
{
    return NodeTree::LinkNodes(m_nodes);
}

bool C3dModelRes::Refuse(const char* fileName, const char* why)
{
    m_loadError = why;
    std::fprintf(stderr, "ResourceError : %s refused: %s\n", fileName ? fileName : "", why);
    return false;
}

bool C3dModelRes::LoadFile(const char* fileName)
{
    CFile file;
    if (!fileName || !file.Open(fileName, CFile::kModeRead))
        return false;
    return LoadFromMemory(reinterpret_cast<const uint8_t*>(file.GetBuffer()), file.GetSize(), fileName);
}

bool C3dModelRes::LoadFromMemory(const uint8_t* data, size_t size, const char* fileName)
{
    Reset();
    m_loadError.clear();
    if (Parse(data, size, fileName))
        return true;
    Reset();
    return false;
}

bool C3dModelRes::Parse(const uint8_t*, size_t, const char*)
{
    return false;
}

bool C3dModelRes::ReadHeader(CByteReader& in, const char* fileName, uint8_t& major, uint8_t& minor)
{
    const uint8_t* magic = in.Raw(4);
    if (!magic || std::memcmp(magic, "ORSM", 4) != 0)
    {
        ShowErrorBox(ModelFileText::NotAModel());
        return Refuse(fileName, "not a model file");
    }
    in.U8(major);
    in.U8(minor);
    if (!in.Ok())
        return Refuse(fileName, "version missing");
    m_formatVersion = major;
    return true;
}
