#include "resource/C3dAnimModelRes.h"

#include "resource/IModelTextureSource.h"
#include "tests/support/IModelTextureSourceAccess.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/RsxWriter.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

// Hands out stand-in texture pointers (never dereferenced) and counts uses by name.
class CountingTextures : public IModelTextureSource
{
public:
    CountingTextures() { m_previous = TestAccess<IModelTextureSource>::Install(this); }
    ~CountingTextures() override { TestAccess<IModelTextureSource>::Install(m_previous); }

    void Preload(const char* name) override { ++preloads[name]; }
    CTexture* Acquire(const char* name) override
    {
        ++uses[name];
        auto [it, added] = m_ids.emplace(name, m_ids.size());
        return reinterpret_cast<CTexture*>(&m_slots[it->second % kSlots]);
    }
    void Release(CTexture* texture) override
    {
        for (auto& [name, id] : m_ids)
            if (reinterpret_cast<CTexture*>(&m_slots[id % kSlots]) == texture)
                --uses[name];
    }
    CTexture* Of(const std::string& name) const
    {
        return reinterpret_cast<CTexture*>(const_cast<char*>(&m_slots[m_ids.at(name) % kSlots]));
    }

    std::map<std::string, int> preloads;
    std::map<std::string, int> uses;

private:
    static constexpr size_t kSlots = 64;
    char m_slots[kSlots] = {};
    std::map<std::string, size_t> m_ids;
    IModelTextureSource* m_previous = nullptr;
};

fixtures::RsxNode AnimNode(const std::string& name, const std::string& parent, int32_t vertices = 3,
                           int32_t texVertices = 3)
{
    fixtures::RsxNode n;
    n.name = name;
    n.parent = parent;
    n.vertexCount = vertices;
    n.texVertexCount = texVertices;
    n.faces = {fixtures::RsxFace{{0, 1, 2}, {2, 1, 0}}};
    return n;
}

bool AnimLoad(C3dAnimModelRes& model, const fixtures::RsxFile& file)
{
    const auto bytes = fixtures::RsxBytes(file);
    return model.LoadFromMemory(bytes.data(), bytes.size());
}

} // namespace

TEST(C3dAnimModelResTest, EveryFrameCarriesAVertexArrayAndTextureVerticesFollowTheSharedFlag)
{
    for (int32_t shared : {0, 1})
    {
        SCOPED_TRACE(shared);
        fixtures::RsxFile file;
        file.frameCount = 3;
        file.root = "body";
        fixtures::RsxNode node = AnimNode("body", "", 10, 4);
        node.sharedTexVertices = shared;
        node.faces = {fixtures::RsxFace{{0, 5, 9}, {3, 2, 1}}, fixtures::RsxFace{{9, 8, 7}, {0, 0, 0}}};
        file.nodes = {node};
        C3dAnimModelRes model;
        ASSERT_TRUE(AnimLoad(model, file));
        ASSERT_EQ(model.GetNodes().size(), 1u);
        const C3dAnimModelRes::lcNode& n = *model.GetNodes()[0];
        EXPECT_EQ(n.model, &model);
        ASSERT_EQ(n.frames.size(), 3u);
        for (int32_t f = 0; f < 3; ++f)
        {
            ASSERT_EQ(n.frames[f].vertices.size(), 30u); // 10 vertices of 12 bytes
            EXPECT_EQ(n.frames[f].vertices[0], fixtures::RsxVertexValue(f, 0, 0));
            EXPECT_EQ(n.frames[f].vertices[29], fixtures::RsxVertexValue(f, 9, 2));
            const auto& tex = n.frames[shared ? 0 : f].texVertices;
            ASSERT_EQ(tex.size(), 48u);
            EXPECT_EQ(tex[0], shared ? 0 : f); // a shared array is frame 0's
            EXPECT_EQ(n.frames[f].texVertices.empty(), shared && f > 0);
        }
        ASSERT_EQ(n.faces.size(), 2u);
        EXPECT_EQ(n.faces[0].vertex[1], 5);
        EXPECT_EQ(n.faces[0].texVertex[0], 3);
        EXPECT_EQ(n.faces[1].rest[11], 0xAB);
        EXPECT_EQ(n.faceScratch.size(), 24u);
        EXPECT_EQ(model.GetRootNodeNames(), std::vector<std::string>{"body"});
    }
}

TEST(C3dAnimModelResTest, HeaderValuesAreReadByVersion)
{
    struct Case
    {
        uint8_t major, minor;
        bool readsDE, readsF;
    };
    const Case cases[] = {{1, 1, false, false}, {1, 2, true, false}, {1, 3, true, true},
                          {1, 4, true, false},  {2, 3, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.major) << "." << int(c.minor));
        fixtures::RsxFile file;
        file.major = c.major;
        file.minor = c.minor;
        file.nodes = {AnimNode("a", "")};
        C3dAnimModelRes model;
        ASSERT_TRUE(AnimLoad(model, file));
        EXPECT_EQ(model.GetHeaderA(), 5u);
        EXPECT_EQ(model.GetFrameCount(), 1);
        EXPECT_EQ(model.GetHeaderC(), 6u);
        EXPECT_EQ(model.GetHeaderD(), c.readsDE ? 2.5f : 1.0f);
        EXPECT_EQ(model.GetHeaderE()[2], c.readsDE ? 9u : 0u);
        EXPECT_EQ(model.GetHeaderF(), c.readsF ? 42u : 255u);
        EXPECT_EQ(model.GetNodes().size(), 1u);
    }
}

TEST(C3dAnimModelResTest, LinksChildrenToTheFirstNodeOfTheParentName)
{
    fixtures::RsxFile file;
    file.root = "root";
    file.nodes = {AnimNode("arm", "root"), AnimNode("root", ""), AnimNode("hand", "arm"),
                  AnimNode("root", ""), AnimNode("stray", "nobody")};
    C3dAnimModelRes model;
    ASSERT_TRUE(AnimLoad(model, file));
    const auto& nodes = model.GetNodes();
    EXPECT_EQ(nodes[0]->parent, nodes[1].get());
    EXPECT_EQ(nodes[2]->parent, nodes[0].get());
    EXPECT_EQ(nodes[1]->parent, nullptr);
    EXPECT_EQ(nodes[4]->parent, nullptr); // a parent that names no node leaves a root
    EXPECT_EQ(nodes[1]->children, std::vector<C3dAnimModelRes::lcNode*>{nodes[0].get()});
    EXPECT_TRUE(nodes[3]->children.empty());
}

TEST(C3dAnimModelResTest, NodesHoldOneUseOfEachReferencedTextureUntilReset)
{
    CountingTextures textures;
    fixtures::RsxFile file;
    file.textures = {"skin.bmp", "eye.bmp"};
    fixtures::RsxNode a = AnimNode("a", "");
    a.textureRefs = {1, 0, 1};
    file.nodes = {a, AnimNode("b", "a")};
    {
        C3dAnimModelRes model;
        ASSERT_TRUE(AnimLoad(model, file));
        EXPECT_EQ(textures.preloads["skin.bmp"], 1);
        EXPECT_EQ(textures.preloads["eye.bmp"], 1);
        EXPECT_EQ(textures.uses["eye.bmp"], 2);
        EXPECT_EQ(textures.uses["skin.bmp"], 1);
        const auto& n = *model.GetNodes()[0];
        EXPECT_EQ(n.textureCount, 3);
        EXPECT_EQ(n.textures[0], textures.Of("eye.bmp"));
        EXPECT_EQ(n.textures[1], textures.Of("skin.bmp"));
        model.Reset();
        EXPECT_TRUE(model.GetNodes().empty());
        EXPECT_EQ(textures.uses["eye.bmp"], 0);
        ASSERT_TRUE(AnimLoad(model, file));
    }
    // Destroying a loaded model gives its uses back too.
    EXPECT_EQ(textures.uses["eye.bmp"], 0);
    EXPECT_EQ(textures.uses["skin.bmp"], 0);
}

TEST(C3dAnimModelResTest, RefusesDamagedFilesAsDataCorrupt)
{
    CountingTextures textures;
    struct Case
    {
        const char* what;
        fixtures::RsxFile file;
        size_t nodesKept;
    };
    auto base = [] {
        fixtures::RsxFile f;
        f.frameCount = 2;
        f.textures = {"skin.bmp"};
        f.nodes = {AnimNode("a", ""), AnimNode("b", "a")};
        f.nodes[1].textureRefs = {0};
        return f;
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, size_t kept, auto change) {
        fixtures::RsxFile f = base();
        change(f);
        cases.push_back({what, f, kept});
    };
    add("end marker", 2, [](auto& f) { f.nodes[1].endMarker = 0x12345679u; });
    add("start marker", 1, [](auto& f) { f.nodes[1].startMarker = 0; });
    add("texture reference past the list", 1, [](auto& f) { f.nodes[1].textureRefs = {1}; });
    add("negative texture reference", 1, [](auto& f) { f.nodes[1].textureRefs = {-1}; });
    add("face vertex past the vertices", 1, [](auto& f) { f.nodes[1].faces[0].vertex[2] = 3; });
    add("face texture vertex past the list", 1, [](auto& f) { f.nodes[1].faces[0].texVertex[0] = 3; });
    add("own parent", 2, [](auto& f) { f.nodes[1].parent = "b"; });
    add("parent cycle", 3, [](auto& f) {
        f.nodes[0].parent = "b";
        f.nodes.push_back(AnimNode("c", ""));
    });
    add("no frames", 0, [](auto& f) { f.frameCount = 0; });
    add("more nodes than the file holds", 2, [](auto& f) { f.nodeCountOverride = 3; });
    add("negative vertex count", 1, [](auto& f) {
        f.nodes[1].vertexCount = -1;
        f.nodes[1].faces.clear();
    });
    for (const Case& c : cases)
    {
        testsupport::MessageBoxRecorder boxes;
        C3dAnimModelRes model;
        EXPECT_FALSE(AnimLoad(model, c.file)) << c.what;
        EXPECT_EQ(model.GetNodes().size(), c.nodesKept) << c.what;
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.what;
        EXPECT_EQ(boxes.Boxes()[0].text, "data corrupt") << c.what;
        for (const auto& node : model.GetNodes())
            EXPECT_EQ(node->parent, nullptr) << c.what; // a refused tree is never linked
    }
    EXPECT_EQ(textures.uses["skin.bmp"], 0);
}

TEST(C3dAnimModelResTest, FrameTimesVertexCountThatOverflowsIsRefusedBeforeAllocating)
{
    // 2^30 frames of 2^30 vertices: the product of 12-byte records wraps 64 bits.
    fixtures::RsxFile file;
    file.frameCount = 1 << 30;
    file.nodes = {AnimNode("a", "", 0, 0)};
    file.nodes[0].faces.clear();
    auto bytes = fixtures::RsxBytes(file);
    // The writer wrote no vertex arrays (0 vertices); patch the count after the node's
    // names and texture count to a huge one.
    const size_t vertexCountAt = bytes.size() - 4 * 5;
    bytes[vertexCountAt + 3] = 0x40;
    testsupport::MessageBoxRecorder boxes;
    C3dAnimModelRes model;
    EXPECT_FALSE(model.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST(C3dAnimModelResTest, FramesOfNodesWithoutVerticesCannotOutnumberTheFileBytes)
{
    // Each node without vertices holds a record per frame that the file does not pay for.
    fixtures::RsxFile file;
    file.frameCount = 1 << 30;
    file.nodes = {AnimNode("a", "", 0, 0)};
    file.nodes[0].faces.clear();
    testsupport::MessageBoxRecorder boxes;
    C3dAnimModelRes model;
    EXPECT_FALSE(AnimLoad(model, file));
    EXPECT_EQ(boxes.Boxes().size(), 1u);

    // A few frames in a few such nodes are fine.
    file.frameCount = 4;
    file.root = "a";
    file.nodes = {AnimNode("a", "", 0, 0), AnimNode("b", "a", 0, 0)};
    file.nodes[0].faces.clear();
    file.nodes[1].faces.clear();
    ASSERT_TRUE(AnimLoad(model, file));
    EXPECT_EQ(model.GetNodes()[1]->frames.size(), 4u);
}

TEST(C3dAnimModelResTest, EveryTruncationIsRefusedWithoutReadingPastTheEnd)
{
    fixtures::RsxFile file;
    file.minor = 3;
    file.frameCount = 2;
    file.textures = {"skin.bmp"};
    file.nodes = {AnimNode("a", ""), AnimNode("b", "a")};
    file.nodes[1].textureRefs = {0};
    const auto bytes = fixtures::RsxBytes(file);
    testsupport::MessageBoxRecorder boxes;
    for (size_t cut = 0; cut < bytes.size(); ++cut)
    {
        C3dAnimModelRes model;
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(cut));
        EXPECT_FALSE(model.LoadFromMemory(part.data(), part.size())) << cut;
    }
    C3dAnimModelRes whole;
    EXPECT_TRUE(whole.LoadFromMemory(bytes.data(), bytes.size()));
}

TEST(C3dAnimModelResTest, MissingFileFailsQuietly)
{
    testsupport::MessageBoxRecorder boxes;
    C3dAnimModelRes model;
    EXPECT_FALSE(model.Load("model\\no-such-model.rsx"));
    EXPECT_TRUE(boxes.Boxes().empty());
}
