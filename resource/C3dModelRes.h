#pragma once

#include "foundation/file/CByteReader.h"
#include "foundation/math/Vec3f.h"
#include "resource/C3dNodeRes.h"
#include "resource/C3dVolumeBox.h"
#include "resource/CRes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class NodeMesh;

// A model placed on maps: a tree of named nodes with their meshes and textures, the
// model's volume boxes and the names of its video textures. The two file formats load
// into the two derived classes; the scene picks its actor kind by GetFormatVersion.
class C3dModelRes : public CRes
{
public:
    // Called with each video texture name and the world position of a placed model.
    using VideoTextureSink = std::function<void(const std::string& textureName, const Vec3f& position)>;

    C3dModelRes() = default;
    ~C3dModelRes() override;

    bool Load(const char*) override { return false; }
    void Reset() override;

    // Parses a whole model file held in memory; fileName becomes the model name. False
    // (the model left empty) for a file that is not a model of the class's format or
    // cannot be used.
    bool LoadFromMemory(const uint8_t* data, size_t size, const char* fileName);

    // The first node of exactly that name (case-sensitive), or null.
    C3dNodeRes* FindNode(const char* nodeName) const;
    void ForEachRootName(const std::function<void(const std::string&)>& callback) const;
    // Hands every video texture name, in order, with the placement position to the sink
    // (the world's video texture manager, which adds the position to that video).
    void RegisterVideoTextures(float x, float y, float z, const VideoTextureSink& sink) const;

    int32_t GetFormatVersion() const { return m_formatVersion; }
    const std::vector<std::unique_ptr<C3dNodeRes>>& GetNodes() const { return m_nodes; }
    const std::vector<std::string>& GetRootNames() const { return m_rootNames; }
    // The mesh of the last node of each name.
    const std::map<std::string, NodeMesh*>& GetMeshes() const { return m_meshByName; }
    const std::vector<C3dVolumeBox>& GetVolumeBoxes() const { return m_volumeBoxes; }
    const std::string& GetModelName() const { return m_modelName; }
    int32_t GetShadingType() const { return m_shadingType; }
    uint8_t GetAlpha() const { return m_alpha; }
    const std::vector<std::string>& GetVideoTextureNames() const { return m_videoTextureNames; }
    // Why the last load refused the file; empty after a successful load.
    const std::string& GetLoadError() const { return m_loadError; }

protected:
    // Reads the file through the file access and parses it; false when it cannot be
    // opened (nothing shown) or parsed.
    bool LoadFile(const char* fileName);
    // Parses the format after the model was emptied.
    virtual bool Parse(const uint8_t* data, size_t size, const char* fileName);
    // Reads and checks the magic, showing the box when it is wrong, and the two version
    // bytes; the major is stored as the format version.
    bool ReadHeader(CByteReader& in, const char* fileName, uint8_t& major, uint8_t& minor);
    // Appends the node and files its mesh under its name (a later node of the same name
    // takes the entry).
    void AddNode(std::unique_ptr<C3dNodeRes> node);
    // Sets every node's parent and children from the parent names. A parent name that
    // names no node leaves the node without a parent. False when a node would be its own
    // ancestor.
    bool LinkNodes();
    // Records why the file is refused and writes it to the debug trace; returns false.
    bool Refuse(const char* fileName, const char* why);

    int32_t m_formatVersion = 0;
    std::vector<std::unique_ptr<C3dNodeRes>> m_nodes;
    std::vector<std::string> m_rootNames;
    std::map<std::string, NodeMesh*> m_meshByName;
    std::vector<C3dVolumeBox> m_volumeBoxes;
    std::string m_modelName;
    int32_t m_shadingType = 0;
    uint8_t m_alpha = 255;
    std::vector<std::string> m_videoTextureNames;
    std::string m_loadError;
};
