#include "resource/C3dGrannyModelRes.h"

#include "resource/CGrannyAnimBank.h"
#include "tests/support/IGrannyRuntimeAccess.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace
{

struct FakeMesh
{
    std::string name;
    bool rigid = true;
    std::vector<uint16_t> indices = {0, 1, 2};
    int32_t vertexCount = 3;
    std::vector<std::string> materials;
    int32_t firstGroup = 0;
    bool deformerFits = true;
    int32_t bone = 0;
};

// A skinned-model runtime whose files are named by their bytes: the test says what each
// file holds (textures, one model with meshes, animations) and counts what is read.
class FakeRuntime : public IGrannyRuntime
{
public:
    struct File
    {
        std::vector<GrannyTextureInfo> textures;
        std::vector<bool> alpha;
        std::vector<FakeMesh> meshes;
        int32_t bones = 4;
        int32_t animations = 0;
        bool hasModel = true;
    };

    FakeRuntime() { m_previous = TestAccess<IGrannyRuntime>::Install(this); }
    ~FakeRuntime() override
    {
        CGrannyAnimBank::Instance().Clear();
        TestAccess<IGrannyRuntime>::Install(m_previous);
    }

    bool IsAvailable() const override { return true; }
    bool VersionsMatch(int32_t major, int32_t minor, int32_t customization, int32_t build) override
    {
        return versionOk && major == 2 && minor == 1 && customization == 0 && build == 5;
    }
    GrannyHandle ReadEntireFileFromMemory(size_t size, const void* data) override
    {
        const std::string key(static_cast<const char*>(data), size);
        ++reads[key];
        auto found = files.find(key);
        return found == files.end() ? nullptr : &found->second;
    }
    bool GetFileInfo(GrannyHandle file, GrannyFileInfo& out) override
    {
        File& f = *static_cast<File*>(file);
        out = {};
        out.textures = f.textures;
        if (f.hasModel)
        {
            GrannyModelInfo model;
            model.model = &f;
            model.skeleton = &f.bones;
            model.boneCount = f.bones;
            for (FakeMesh& mesh : f.meshes)
                model.meshes.push_back(&mesh);
            out.models.push_back(model);
            out.skeletons.push_back(&f.bones);
        }
        for (int32_t i = 0; i < f.animations; ++i)
            out.animations.push_back(reinterpret_cast<char*>(&f) + 1 + i);
        return true;
    }
    bool TextureHasAlpha(GrannyHandle file, size_t texture) override
    {
        return static_cast<File*>(file)->alpha.at(texture);
    }
    bool CopyTextureImage(GrannyHandle file, size_t texture, int32_t stride, uint8_t* rgba) override
    {
        const GrannyTextureInfo& t = static_cast<File*>(file)->textures.at(texture);
        EXPECT_EQ(stride, t.width * 4);
        for (int32_t i = 0; i < t.width * t.height; ++i)
        {
            rgba[i * 4 + 0] = 0x11; // red
            rgba[i * 4 + 1] = 0x22;
            rgba[i * 4 + 2] = 0x33; // blue
            rgba[i * 4 + 3] = 0x44;
        }
        return true;
    }
    GrannyHandle InstantiateModel(GrannyHandle model) override { return model; }
    GrannyHandle GetSourceSkeleton(GrannyHandle instance) override { return &static_cast<File*>(instance)->bones; }
    int32_t GetSkeletonBoneCount(GrannyHandle skeleton) override { return *static_cast<int32_t*>(skeleton); }
    GrannyHandle NewWorldPose(int32_t bones) override
    {
        m_poses.emplace_back(static_cast<size_t>(bones) * 16, 0.0f);
        for (int32_t b = 0; b < bones; ++b)
            for (int k = 0; k < 16; ++k)
                m_poses.back()[static_cast<size_t>(b) * 16 + k] = static_cast<float>(b * 100 + k);
        return &m_poses.back();
    }
    GrannyHandle NewLocalPose(int32_t bones) override { return NewWorldPose(bones); }
    const float* GetWorldPoseComposites(GrannyHandle pose) override
    {
        return static_cast<std::vector<float>*>(pose)->data();
    }
    std::string GetMeshName(GrannyHandle mesh) override { return static_cast<FakeMesh*>(mesh)->name; }
    GrannyHandle NewMeshBinding(GrannyHandle mesh, GrannyHandle, GrannyHandle) override { return mesh; }
    const int32_t* GetMeshBindingToBoneIndices(GrannyHandle binding) override
    {
        return &static_cast<FakeMesh*>(binding)->bone;
    }
    int32_t GetMeshIndexCount(GrannyHandle mesh) override
    {
        return static_cast<int32_t>(static_cast<FakeMesh*>(mesh)->indices.size());
    }
    void CopyMeshIndices16(GrannyHandle mesh, uint16_t* out) override
    {
        const auto& indices = static_cast<FakeMesh*>(mesh)->indices;
        std::copy(indices.begin(), indices.end(), out);
    }
    int32_t GetMeshVertexCount(GrannyHandle mesh) override { return static_cast<FakeMesh*>(mesh)->vertexCount; }
    void CopyMeshVertices(GrannyHandle mesh, float* out) override
    {
        for (int32_t i = 0; i < static_cast<FakeMesh*>(mesh)->vertexCount * 8; ++i)
            out[i] = static_cast<float>(i);
    }
    bool MeshIsRigid(GrannyHandle mesh) override { return static_cast<FakeMesh*>(mesh)->rigid; }
    int32_t GetMeshMaterialCount(GrannyHandle mesh) override
    {
        return static_cast<int32_t>(static_cast<FakeMesh*>(mesh)->materials.size());
    }
    std::string GetMaterialDiffuseTextureName(GrannyHandle mesh, int32_t material) override
    {
        return static_cast<FakeMesh*>(mesh)->materials.at(static_cast<size_t>(material));
    }
    int32_t GetFirstTriangleGroupMaterial(GrannyHandle mesh) override { return static_cast<FakeMesh*>(mesh)->firstGroup; }
    GrannyHandle NewMeshDeformer(GrannyHandle mesh) override
    {
        return static_cast<FakeMesh*>(mesh)->deformerFits ? mesh : nullptr;
    }
    void DeformVertices(GrannyHandle, const int32_t*, const float*, int32_t vertexCount, GrannyHandle,
                        float* out) override
    {
        for (int32_t i = 0; i < vertexCount * 8; ++i)
            out[i] = -1.0f;
    }
    GrannyHandle PlayControlledAnimation(float startTime, GrannyHandle animation, GrannyHandle) override
    {
        EXPECT_EQ(startTime, 0.0f);
        played.push_back(animation);
        return &m_control;
    }
    void SetControlLoopCount(GrannyHandle, int32_t loops) override { lastLoops = loops; }
    void SetModelClock(GrannyHandle, float clock) override { lastClock = clock; }
    void SampleModelAnimations(GrannyHandle, int32_t bones, GrannyHandle) override { sampledBones = bones; }
    void BuildWorldPose(GrannyHandle, int32_t bones, GrannyHandle, GrannyHandle) override { builtBones = bones; }
    void FreeCompletedModelControls(GrannyHandle) override { ++freedCompleted; }

    bool versionOk = true;
    std::map<std::string, File> files;
    std::map<std::string, int> reads;
    std::vector<GrannyHandle> played;
    int32_t lastLoops = -1;
    float lastClock = -1.0f;
    int32_t sampledBones = -1;
    int32_t builtBones = -1;
    int freedCompleted = 0;

private:
    IGrannyRuntime* m_previous = nullptr;
    std::deque<std::vector<float>> m_poses;
    int m_control = 0;
};

// One file in the data folder per name; its bytes name the fake runtime's file record.
void Place(ScopedDataFolder& dir, FakeRuntime& rt, const std::string& path, const std::string& key,
           FakeRuntime::File file)
{
    std::string disk = "data/" + path;
    for (char& c : disk)
        if (c == '\\')
            c = '/';
    ASSERT_TRUE(dir.Write(disk, key));
    rt.files[key] = std::move(file);
}

} // namespace

TEST(C3dGrannyModelResTest, ModelNumberIsTheDigitAfterTheFirstUnderscoreFromZeroToNine)
{
    const std::pair<const char*, int> cases[] = {
        {"model\\3dmob\\monster_3.gr2", 3}, {"a_0.gr2", 0}, {"a_9x.gr2", 9}, {"a_10.gr2", -1},
        {"a_-1.gr2", -1},                   {"a_.gr2", -1}, {"nounderscore.gr2", -1}, {"a_b_2.gr2", -1},
        {"a_12345.gr2", -1}, // four digits are read: 1234, past the bank
    };
    for (auto [name, expected] : cases)
        EXPECT_EQ(C3dGrannyModelRes::ParseModelNumber(name), expected) << name;
}

TEST(C3dGrannyModelResTest, LoadsFailWithoutTheRuntime)
{
    testsupport::MessageBoxRecorder boxes;
    C3dGrannyModelRes model;
    EXPECT_FALSE(model.Load("model\\3dmob\\monster_3.gr2"));
    EXPECT_EQ(model.GetModelNumber(), 3);
    EXPECT_FALSE(model.Load("model\\3dmob\\monster_-1.gr2"));
    EXPECT_EQ(model.GetModelNumber(), -1);
    EXPECT_TRUE(boxes.Boxes().empty()); // reported once on the log, never as a box per model
}

TEST(C3dGrannyModelResTest, BankPathsByModelNumberAndSlot)
{
    CGrannyAnimBank& bank = CGrannyAnimBank::Instance();
    const std::tuple<int, int, const char*> cases[] = {
        {2, 3, "model\\3dmob_bone\\2_dead.gr2"}, {0, 1, "model\\3dmob_bone\\0_move.gr2"},
        {9, 4, "model\\3dmob_bone\\9_damage.gr2"}, {7, 2, "model\\3dmob_bone\\7_attack.gr2"},
        {10, 1, ""}, {-1, 1, ""}, {2, 5, ""}, {2, -1, ""},
    };
    for (auto [number, slot, expected] : cases)
        EXPECT_EQ(bank.PathFor(number, slot), expected) << number << "/" << slot;

    // Slot 0 is the model file named by the model number's job.
    EXPECT_EQ(bank.PathFor(2, 0), "");
    bank.SetJobNameSource([](int job) { return job == 1324 ? std::string("golem") : std::string(); });
    EXPECT_EQ(bank.PathFor(2, 0), "model\\3dmob\\golem.gr2");
    EXPECT_EQ(bank.PathFor(3, 0), "");
    bank.SetJobNameSource({});
    EXPECT_EQ(CGrannyAnimBank::JobOfModelNumber(5), 1000);
    EXPECT_EQ(CGrannyAnimBank::JobOfModelNumber(0), 1288);
}

TEST(C3dGrannyModelResTest, PlayAnimationLoadsASlotFileOnceAndReusesIt)
{
    FakeRuntime rt;
    ScopedDataFolder dir;
    FakeRuntime::File animation;
    animation.animations = 1;
    Place(dir, rt, "model\\3dmob\\golem_2.gr2", "golem", {});
    Place(dir, rt, "model\\3dmob_bone\\2_dead.gr2", "dead", animation);
    Place(dir, rt, "model\\3dmob\\imp_1.gr2", "imp", {});
    Place(dir, rt, "model\\3dmob_bone\\1_dead.gr2", "impdead", animation);

    C3dGrannyModelRes golem;
    ASSERT_TRUE(golem.Load("model\\3dmob\\golem_2.gr2"));
    int instance = 0;
    GrannyHandle control = golem.PlayAnimation(3, &instance, nullptr, 2);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(rt.lastLoops, 2);
    // The bank read the file, then read it again for its one animation.
    EXPECT_EQ(rt.reads["dead"], 2);
    EXPECT_EQ(CGrannyAnimBank::Instance().GetLastPath(), "model\\3dmob_bone\\2_dead.gr2");
    ASSERT_NE(golem.PlayAnimation(3, &instance, nullptr, 1), nullptr);
    EXPECT_EQ(rt.reads["dead"], 2);
    ASSERT_EQ(rt.played.size(), 2u);
    EXPECT_EQ(rt.played[0], rt.played[1]);
    // A control already running is only made active again.
    EXPECT_EQ(golem.PlayAnimation(4, &instance, control, 1), control);
    EXPECT_EQ(rt.played.size(), 2u);
    // No file for the slot: nothing.
    EXPECT_EQ(golem.PlayAnimation(1, &instance, nullptr, 1), nullptr);
    EXPECT_EQ(golem.PlayAnimation(5, &instance, nullptr, 1), nullptr);

    // Model number 1 never loads animation files, even when they are there.
    C3dGrannyModelRes imp;
    ASSERT_TRUE(imp.Load("model\\3dmob\\imp_1.gr2"));
    EXPECT_EQ(imp.PlayAnimation(3, &instance, nullptr, 1), nullptr);
    EXPECT_EQ(rt.reads["impdead"], 0);
}

TEST(C3dGrannyModelResTest, LoadMakesTexturesAndMatchesMaterialsByName)
{
    FakeRuntime rt;
    ScopedDataFolder dir;
    FakeRuntime::File file;
    file.textures = {{"skin.tga", 0, 1, 2, 2}, {"eyes.tga", 0, 1, 1, 1}, {"cube.dds", 1, 6, 4, 4}};
    file.alpha = {false, true, false};
    FakeMesh body;
    body.name = "body";
    body.materials = {"nothing.tga", "eyes.tga"};
    body.firstGroup = 1;
    FakeMesh hair;
    hair.name = "hair_pivot_a";
    hair.rigid = false;
    hair.vertexCount = 5;
    hair.materials = {"skin.tga"};
    FakeMesh hair2 = hair;
    hair2.name = "x_hair_pivot";
    file.meshes = {body, hair, hair2};
    Place(dir, rt, "model\\3dmob\\orc_4.gr2", "orc", file);

    testsupport::MessageBoxRecorder boxes;
    C3dGrannyModelRes model;
    ASSERT_TRUE(model.Load("model\\3dmob\\orc_4.gr2"));
    ASSERT_EQ(model.GetTextures().size(), 3u);
    EXPECT_EQ(model.GetTextures()[1].fileName, "eyes.tga");
    EXPECT_EQ(model.GetTextures()[2].texture, nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "This sample only works with single-image : ColorMapTextureType textures");

    const auto& meshes = model.GetBinding()->Meshes();
    ASSERT_EQ(meshes.size(), 3u);
    EXPECT_EQ(meshes[0].materialTextures, (std::vector<int32_t>{-1, 1}));
    EXPECT_EQ(meshes[1].materialTextures, (std::vector<int32_t>{0}));
    EXPECT_EQ(model.GetLargestBones(), 4);
    EXPECT_EQ(model.GetLargestDeformBytes(), 5 * 32);
    EXPECT_EQ(model.GetDeformFlag(), 4);
    EXPECT_NE(model.GetRigidVertices(0), nullptr);
    EXPECT_EQ(model.GetRigidVertices(1), nullptr);
    EXPECT_EQ(model.GetMeshTriangleCount(0), 1);
    EXPECT_EQ(model.GetMeshTriangleCount(7), 0);

    // The first mesh whose name holds "hair_pivot".
    C3dGrannyModelRes::lcHairPivot pivot;
    EXPECT_FALSE(model.FindHairPivot());
    model.SetHairPivot(&pivot);
    EXPECT_TRUE(model.FindHairPivot());
    EXPECT_EQ(pivot.meshIndex, 1);
}

TEST(C3dGrannyModelResTest, TexturePixelsSwapRedAndBlueAndAreOpaqueWithoutAlpha)
{
    const uint8_t rgba[] = {0x11, 0x22, 0x33, 0x44, 0xAA, 0xBB, 0xCC, 0x00};
    std::vector<uint32_t> out;
    C3dGrannyModelRes::RgbaToArgb(rgba, 2, true, out);
    EXPECT_EQ(out, (std::vector<uint32_t>{0x44112233u, 0x00AABBCCu}));
    C3dGrannyModelRes::RgbaToArgb(rgba, 2, false, out);
    EXPECT_EQ(out, (std::vector<uint32_t>{0xFF112233u, 0xFFAABBCCu}));
}

TEST(C3dGrannyModelResTest, BuildMeshRPFollowsTheBoneForRigidMeshesAndDeformsTheRest)
{
    FakeRuntime rt;
    ScopedDataFolder dir;
    FakeRuntime::File file;
    FakeMesh rigid;
    rigid.name = "hair_pivot";
    rigid.bone = 2;
    FakeMesh soft;
    soft.rigid = false;
    soft.indices = {0, 1, 2, 2, 1, 0};
    FakeMesh unfit = soft;
    unfit.deformerFits = false;
    file.meshes = {rigid, soft, unfit};
    Place(dir, rt, "model\\3dmob\\orc_4.gr2", "orc", file);

    testsupport::MessageBoxRecorder boxes;
    C3dGrannyModelRes model;
    ASSERT_TRUE(model.Load("model\\3dmob\\orc_4.gr2"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Granny didn't find a matching deformer for the vertex format used by mesh");

    C3dGrannyModelRes::lcHairPivot pivot;
    model.SetHairPivot(&pivot);
    CTexture* texture = nullptr;
    const uint16_t* indices = nullptr;
    int32_t triangles = 0;
    Matrix matrix;
    const float* vertices = model.BuildMeshRP(0, texture, indices, triangles, matrix, nullptr);
    ASSERT_NE(vertices, nullptr);
    EXPECT_EQ(vertices[9], 9.0f);
    EXPECT_EQ(triangles, 1);
    // The 4x3 part of bone 2's composite (the fake fills bone b, entry k with b*100+k).
    EXPECT_EQ(matrix.m[0][0], 200.0f);
    EXPECT_EQ(matrix.m[1][2], 206.0f);
    EXPECT_EQ(matrix.m[3][1], 213.0f);
    EXPECT_EQ(pivot.matrix.m[3][1], 213.0f);

    // Deformed meshes need the caller's buffer.
    EXPECT_EQ(model.BuildMeshRP(1, texture, indices, triangles, matrix, nullptr), nullptr);
    std::vector<float> target(static_cast<size_t>(model.GetLargestDeformBytes()) / 4, 0.0f);
    model.SetDeformTarget(target.data());
    EXPECT_EQ(model.BuildMeshRP(1, texture, indices, triangles, matrix, nullptr), target.data());
    EXPECT_EQ(triangles, 2);
    EXPECT_TRUE(matrix.IsIdentity());
    EXPECT_EQ(target[0], -1.0f);
    EXPECT_EQ(model.BuildMeshRP(2, texture, indices, triangles, matrix, nullptr), nullptr);
    EXPECT_EQ(model.BuildMeshRP(3, texture, indices, triangles, matrix, nullptr), nullptr);
}

TEST(C3dGrannyModelResTest, LoadFailuresShowWhy)
{
    FakeRuntime rt;
    ScopedDataFolder dir;
    Place(dir, rt, "model\\3dmob\\ok_1.gr2", "ok", {});
    ASSERT_TRUE(dir.Write("data/model/3dmob/junk_1.gr2", "junk"));
    struct Case
    {
        const char* name;
        bool versionOk;
        const char* box;
    };
    const Case cases[] = {
        {"model\\3dmob\\ok_1.gr2", false, "doesn't match the .h file used during compilation"},
        {"model\\3dmob\\gone_1.gr2", true, "Cannot find File : model\\3dmob\\gone_1.gr2"},
        {"model\\3dmob\\junk_1.gr2", true, "Unable to load file .gr2 (C3dGrannyModelRes :: Load)"},
        {"model\\3dmob\\nonumber.gr2", true, nullptr},
    };
    for (const Case& c : cases)
    {
        rt.versionOk = c.versionOk;
        testsupport::MessageBoxRecorder boxes;
        C3dGrannyModelRes model;
        EXPECT_FALSE(model.Load(c.name)) << c.name;
        if (c.box)
        {
            ASSERT_EQ(boxes.Boxes().size(), 1u) << c.name;
            EXPECT_EQ(boxes.Boxes()[0].text, c.box);
        }
        else
            EXPECT_TRUE(boxes.Boxes().empty()) << c.name;
    }
}

TEST(C3dGrannyModelResTest, ScreenRectProjectsTheBoundingSphere)
{
    C3dGrannyModelRes model;
    model.SetRadii(20.0f, 10.0f);
    C3dGrannyModelRes::lcScreen screen{500.0f, 500.0f, 320.0f, 240.0f, 640, 480};
    Matrix world;
    world.MakeTranslate(0.0f, 0.0f, 100.0f);
    const Matrix view; // identity
    C3dGrannyModelRes::lcScreenRect rect;

    // Camera level with the model: the vertical radius is the second one.
    ASSERT_TRUE(model.GetScreenRect(rect, view, world, Vec3f(0.0f, 0.0f, 0.0f), screen));
    const float halfWidth = std::sqrt(20.0f * 20.0f * 0.5f);
    EXPECT_NEAR(rect.q, 0.01f, 1e-6f);
    EXPECT_NEAR(rect.left, -halfWidth * 5.0f + 320.0f, 1e-3f);
    EXPECT_NEAR(rect.right, halfWidth * 5.0f + 320.0f, 1e-3f);
    EXPECT_NEAR(rect.top, -std::sqrt(50.0f) * 5.0f + 240.0f, 1e-3f);

    // Looking down at 0.6 of the distance: r = 10 - (10 - 20) * 0.6 = 16.
    ASSERT_TRUE(model.GetScreenRect(rect, view, world, Vec3f(0.0f, 30.0f, 140.0f), screen));
    EXPECT_NEAR(rect.bottom, std::sqrt(16.0f * 16.0f * 0.5f) * 5.0f + 240.0f, 1e-3f);

    // Far to the right and below the screen: no rectangle; off to one side only: still one.
    struct Case
    {
        float x, y;
        bool expected;
    };
    const Case cases[] = {{400.0f, 300.0f, false}, {400.0f, 0.0f, true}, {0.0f, 300.0f, true}, {40.0f, 40.0f, true}};
    for (const Case& c : cases)
    {
        world.MakeTranslate(c.x, c.y, 100.0f);
        EXPECT_EQ(model.GetScreenRect(rect, view, world, Vec3f(0.0f, 0.0f, 0.0f), screen), c.expected)
            << c.x << "," << c.y;
    }
    // Behind the eye.
    world.MakeTranslate(0.0f, 0.0f, -5.0f);
    EXPECT_FALSE(model.GetScreenRect(rect, view, world, Vec3f(0.0f, 0.0f, 0.0f), screen));
}

TEST(C3dGrannyModelResTest, UpdatePoseSamplesNoMoreBonesThanThePoseHolds)
{
    FakeRuntime rt;
    ScopedDataFolder dir;
    FakeRuntime::File small;
    small.bones = 3;
    FakeMesh big;
    big.indices.assign(3 * (C3dGrannyModelRes::kTooManyTriangles + 1), 0);
    small.meshes = {big};
    Place(dir, rt, "model\\3dmob\\imp_5.gr2", "imp", small);
    FakeRuntime::File large;
    large.bones = 40;
    Place(dir, rt, "model\\3dmob\\ogre_6.gr2", "ogre", large);

    testsupport::MessageBoxRecorder boxes;
    C3dGrannyModelRes imp;
    ASSERT_TRUE(imp.Load("model\\3dmob\\imp_5.gr2"));
    // A mesh past the triangle limit is reported and still loaded.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "too many vertex granny model!");
    EXPECT_EQ(imp.GetMeshTriangleCount(0), C3dGrannyModelRes::kTooManyTriangles + 1);

    C3dGrannyModelRes ogre;
    ASSERT_TRUE(ogre.Load("model\\3dmob\\ogre_6.gr2"));
    // An instance of the bigger skeleton posed through the smaller model.
    const GrannyHandle pose = imp.UpdatePose(1.5f, &rt.files["ogre"]);
    EXPECT_EQ(pose, imp.GetBinding()->GetWorldPose());
    EXPECT_EQ(rt.lastClock, 1.5f);
    EXPECT_EQ(rt.sampledBones, 3);
    EXPECT_EQ(rt.builtBones, 3);
    EXPECT_EQ(rt.freedCompleted, 1);
    EXPECT_EQ(C3dGrannyModelRes().UpdatePose(1.0f, &rt.files["ogre"]), nullptr);
}
