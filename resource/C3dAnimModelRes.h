#pragma once

#include "resource/CRes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CTexture;

// A vertex-animated model ("rsx"): a tree of named nodes, each carrying one whole vertex
// array per animation frame (and texture vertices per frame, or once for all frames).
// The loader keeps what it reads; drawing is the scene's business.
class C3dAnimModelRes : public CRes
{
public:
    static constexpr uint32_t kMarker = 0x12345678u;
    static constexpr size_t kNameBytes = 40;
    static constexpr size_t kVertexBytes = 12;
    static constexpr size_t kFaceBytes = 24;
    static constexpr size_t kFaceScratchBytes = 12;

    struct lcFace
    {
        uint16_t vertex[3] = {};
        uint16_t texVertex[3] = {};
        uint8_t rest[12] = {}; // kept as read
    };

    struct lcFrame
    {
        std::vector<float> vertices;      // x, y, z per vertex
        std::vector<uint8_t> texVertices; // 12 bytes per texture vertex, kept as read
    };

    struct lcNode
    {
        lcNode() = default;
        // Gives back the use held on each texture.
        ~lcNode();
        lcNode(const lcNode&) = delete;
        lcNode& operator=(const lcNode&) = delete;

        std::string name;
        std::string parentName;
        C3dAnimModelRes* model = nullptr;
        lcNode* parent = nullptr;
        std::vector<lcNode*> children;
        int32_t vertexCount = 0;
        int32_t texVertexCount = 0;
        int32_t faceCount = 0;
        int32_t textureCount = 0;
        std::vector<CTexture*> textures; // one use held on each
        std::vector<lcFrame> frames;
        std::vector<lcFace> faces;
        std::vector<uint8_t> faceScratch;
        // 0: every frame has its own texture vertices; otherwise only frame 0 has them.
        int32_t sharedTexVertices = 0;
    };

    C3dAnimModelRes() = default;
    ~C3dAnimModelRes() override;

    CRes* Clone() const override { return new C3dAnimModelRes(); }
    bool Load(const char* fileName) override;
    void Reset() override;

    // Parses a whole file held in memory; false (with "data corrupt" for a damaged body)
    // when the file is damaged. Nodes read before the damage stay until Reset.
    bool LoadFromMemory(const uint8_t* data, size_t size);

    const std::vector<std::unique_ptr<lcNode>>& GetNodes() const { return m_nodes; }
    const std::vector<std::string>& GetRootNodeNames() const { return m_rootNames; }
    uint8_t GetMajorVersion() const { return m_major; }
    uint8_t GetMinorVersion() const { return m_minor; }
    int32_t GetFrameCount() const { return m_frameCount; }
    uint32_t GetHeaderA() const { return m_headerA; }
    uint32_t GetHeaderC() const { return m_headerC; }
    float GetHeaderD() const { return m_headerD; }
    const uint32_t* GetHeaderE() const { return m_headerE; }
    uint32_t GetHeaderF() const { return m_headerF; }
    const std::string& GetModelName() const { return m_modelName; }

private:
    bool Corrupt();
    bool LinkTree();

    std::vector<std::unique_ptr<lcNode>> m_nodes;
    std::vector<std::string> m_rootNames;
    std::string m_modelName;
    uint8_t m_major = 0;
    uint8_t m_minor = 0;
    uint32_t m_headerA = 2;
    int32_t m_frameCount = 0;
    uint32_t m_headerC = 0;
    float m_headerD = 1.0f;
    uint32_t m_headerE[3] = {0, 0, 0};
    uint32_t m_headerF = 255;
};
