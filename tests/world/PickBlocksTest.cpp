#include "resource/C3dAttr.h"
#include "tests/support/SceneFixture.h"
#include "tests/world/C3dGroundAccess.h"
#include "world/C3dActor.h"
#include "world/C3dGround.h"
#include "world/CPickTree.h"
#include "world/CWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <utility>

namespace
{

struct Box
{
    double lo[3];
    double hi[3];
};

// Double-precision slab test of the ray from its origin up to maxT.
bool RayMeets(const Ray& ray, const Box& box, double maxT)
{
    double nearT = 0.0, farT = maxT;
    const double o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const double d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    for (int a = 0; a < 3; ++a)
    {
        if (d[a] == 0.0)
        {
            if (o[a] < box.lo[a] || o[a] > box.hi[a])
                return false;
            continue;
        }
        double t0 = (box.lo[a] - o[a]) / d[a], t1 = (box.hi[a] - o[a]) / d[a];
        if (t0 > t1)
            std::swap(t0, t1);
        nearT = std::max(nearT, t0);
        farT = std::min(farT, t1);
    }
    return nearT <= farT;
}

Box ModelBox(const C3dActor& model)
{
    return {{model.GetBoxMin().x, model.GetBoxMin().y, model.GetBoxMin().z},
            {model.GetBoxMax().x, model.GetBoxMax().y, model.GetBoxMax().z}};
}

// A 40 x 36 cell map of random heights with a dozen box models, some tall, some off the map.
class PickBlocks : public ::testing::Test
{
protected:
    PickBlocks() : rng(2024)
    {
        std::uniform_real_distribution<float> height(-10.0f, 10.0f);
        std::vector<float> grid(21 * 19);
        for (float& h : grid)
            h = height(rng);
        EXPECT_TRUE(scene::LoadGround(
            scene::FlatGround(20, 18, [&](int x, int z) { return grid[z * 21 + x]; }), gnd));
        scene::AttrFromGround(gnd, attr);
        EXPECT_TRUE(scene::LoadModel(scene::BoxModel(3.0f, 6.0f), box));
        auto ground = std::make_unique<C3dGround>();
        EXPECT_TRUE(ground->Build(gnd));
        world.SetGround(std::move(ground));
        world.SetAttr(&attr);
        std::uniform_real_distribution<float> x(-95.0f, 95.0f), z(-85.0f, 85.0f), tall(1.0f, 6.0f);
        for (int i = 0; i < 12; ++i)
        {
            const Vec3f scale{1.0f, i % 3 == 0 ? tall(rng) : 1.0f, 1.0f};
            auto model = std::make_unique<C3dActor>();
            EXPECT_TRUE(
                model->Build(scene::Record({x(rng), height(rng), z(rng)}, 0, 1.0f, scale, 15.0f * i), &box));
            world.AddModel(std::move(model));
        }
        // Off the map, and of zero scale: in no block.
        for (const auto& [where, scale] :
             {std::pair{Vec3f{300, 0, 0}, Vec3f{1, 1, 1}}, std::pair{Vec3f{}, Vec3f{}}})
        {
            auto model = std::make_unique<C3dActor>();
            EXPECT_TRUE(model->Build(scene::Record(where, 0, 1.0f, scale), &box));
            world.AddModel(std::move(model));
        }
    }

    // The blocks worked out cell by cell: their rectangles, the corner heights of every
    // cell in them and the boxes of the models overlapping them.
    std::vector<std::pair<std::array<int, 4>, Box>> BruteForceBlocks(bool withModels) const
    {
        std::vector<std::pair<std::array<int, 4>, Box>> blocks;
        const int w = attr.GetWidth(), h = attr.GetHeight();
        for (int r0 = 0; r0 < h; r0 += 16)
            for (int c0 = 0; c0 < w; c0 += 16)
            {
                const std::array<int, 4> rect{c0, r0, std::min(c0 + 15, w - 1), std::min(r0 + 15, h - 1)};
                Box b{{(c0 - w / 2) * 5.0, 1e9, (r0 - h / 2) * 5.0},
                      {(rect[2] + 1 - w / 2) * 5.0, -1e9, (rect[3] + 1 - h / 2) * 5.0}};
                for (int row = rect[1]; row <= rect[3]; ++row)
                    for (int col = rect[0]; col <= rect[2]; ++col)
                        for (float corner : attr.GetCell(col, row)->h)
                        {
                            b.lo[1] = std::min<double>(b.lo[1], corner);
                            b.hi[1] = std::max<double>(b.hi[1], corner);
                        }
                if (withModels)
                    for (const auto& model : world.GetModels())
                    {
                        if (!model->HasBox())
                            continue;
                        const Box m = ModelBox(*model);
                        if (m.lo[0] > b.hi[0] || m.hi[0] < b.lo[0] || m.lo[2] > b.hi[2] || m.hi[2] < b.lo[2])
                            continue;
                        b.lo[1] = std::min(b.lo[1], m.lo[1]);
                        b.hi[1] = std::max(b.hi[1], m.hi[1]);
                    }
                blocks.emplace_back(rect, b);
            }
        return blocks;
    }

    Ray RandomRay()
    {
        std::uniform_real_distribution<float> spread(-150.0f, 150.0f), lift(-120.0f, -5.0f),
            aim(-80.0f, 80.0f), level(-12.0f, 12.0f);
        Ray ray;
        ray.origin = {spread(rng), lift(rng), spread(rng)};
        ray.direction = (Vec3f{aim(rng), level(rng), aim(rng)} - ray.origin).Normalized();
        return ray;
    }

    std::mt19937 rng;
    CGndRes gnd;
    C3dAttr attr;
    C3dModelResV1 box;
    CWorld world;
};

} // namespace

TEST_F(PickBlocks, EveryModelIsFiledInTheBlocksItOverlaps)
{
    const CPickTree& tree = world.GetPickTree();
    ASSERT_EQ(tree.GetBlocks().size(), 3u * 3u);
    const auto expected = BruteForceBlocks(true);
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const CPickTree::lcBlock& block = tree.GetBlocks()[i];
        EXPECT_EQ(block.attr, &attr);
        EXPECT_EQ((std::array<int, 4>{block.firstCol, block.firstRow, block.lastCol, block.lastRow}),
                  expected[i].first);
        EXPECT_NEAR(block.min.y, expected[i].second.lo[1], 1e-4);
        EXPECT_NEAR(block.max.y, expected[i].second.hi[1], 1e-4);
        for (const auto& model : world.GetModels())
        {
            const bool filed = std::count(block.models.begin(), block.models.end(), model.get()) == 1;
            bool overlaps = model->HasBox();
            if (overlaps)
            {
                const Box m = ModelBox(*model);
                const Box& b = expected[i].second;
                overlaps =
                    !(m.lo[0] > b.hi[0] || m.hi[0] < b.lo[0] || m.lo[2] > b.hi[2] || m.hi[2] < b.lo[2]);
            }
            EXPECT_EQ(filed, overlaps) << "block " << i;
        }
    }
    const C3dActor* offMap = world.GetModels()[12].get();
    for (const CPickTree::lcBlock& block : tree.GetBlocks())
        EXPECT_EQ(std::count(block.models.begin(), block.models.end(), offMap), 0);
}

TEST_F(PickBlocks, CollectedBlocksAreTheOnesABruteForceTestFinds)
{
    CPickTree bareTree;
    bareTree.Build(&attr, {});
    const CPickTree& groundOnly = bareTree;
    const auto withModels = BruteForceBlocks(true);
    const auto bare = BruteForceBlocks(false);
    int crossed = 0;
    for (int n = 0; n < 400; ++n)
    {
        const Ray ray = RandomRay();
        for (const auto& [tree, expected] :
             {std::pair{&world.GetPickTree(), &withModels}, std::pair{&groundOnly, &bare}})
        {
            std::vector<const CPickTree::lcBlock*> out{nullptr};
            world.CollectPickBlocks(ray, *tree, out);
            std::set<std::array<int, 4>> got, want;
            for (const CPickTree::lcBlock* block : out)
                got.insert({block->firstCol, block->firstRow, block->lastCol, block->lastRow});
            for (const auto& [rect, b] : *expected)
                if (RayMeets(ray, b, 1e30))
                    want.insert(rect);
            EXPECT_EQ(got, want) << "ray " << n;
            crossed += static_cast<int>(got.size());
        }
    }
    EXPECT_GT(crossed, 400);
}

TEST_F(PickBlocks, OccludersAreTheModelsAndCellsOfTheCrossedBlocksWithinTheLimit)
{
    C3dGround& ground = *world.GetGround();
    int models = 0, tiles = 0;
    for (int n = 0; n < 150; ++n)
    {
        const Ray ray = RandomRay();
        const float limit = std::uniform_real_distribution<float>(20.0f, 200.0f)(rng);
        world.MarkOccluders(ray, limit, true);

        std::vector<const CPickTree::lcBlock*> blocks;
        world.CollectPickBlocks(ray, blocks);
        std::set<const C3dActor*> expectedModels;
        std::set<std::pair<int, int>> expectedTiles;
        for (const CPickTree::lcBlock* block : blocks)
        {
            for (const C3dActor* model : block->models)
                if (RayMeets(ray, ModelBox(*model), limit))
                    expectedModels.insert(model);
            for (int row = block->firstRow; row <= block->lastRow; ++row)
                for (int col = block->firstCol; col <= block->lastCol; ++col)
                {
                    const float d = attr.IntersectRay(ray, col, row);
                    if (d >= 0.0f && d < limit)
                        expectedTiles.insert({col / 2, row / 2});
                }
        }
        for (const auto& model : world.GetModels())
        {
            EXPECT_EQ(model->IsHiding(), expectedModels.count(model.get()) == 1) << "ray " << n;
            models += model->IsHiding();
        }
        for (int y = 0; y < ground.GetHeight(); ++y)
            for (int x = 0; x < ground.GetWidth(); ++x)
            {
                EXPECT_EQ(TestAccess<C3dGround>::IsTileMarked(ground, x, y), expectedTiles.count({x, y}) == 1)
                    << "ray " << n;
                tiles += TestAccess<C3dGround>::IsTileMarked(ground, x, y);
            }
    }
    EXPECT_GT(models, 5);
    EXPECT_GT(tiles, 50);
    // Without the ground option only models are marked, and the marks of the last ray go.
    world.MarkOccluders(Ray{{0, -500, 0}, {0, 1, 0}, 0}, 1000.0f, false);
    for (int y = 0; y < ground.GetHeight(); ++y)
        for (int x = 0; x < ground.GetWidth(); ++x)
            EXPECT_FALSE(TestAccess<C3dGround>::IsTileMarked(ground, x, y));
}

TEST_F(PickBlocks, TheTreeFollowsTheWorldsMapAndModels)
{
    EXPECT_EQ(world.GetPickTree().GetBlocks().size(), 9u);
    C3dAttr small;
    small.Create(17, 3);
    world.SetAttr(&small);
    ASSERT_EQ(world.GetPickTree().GetBlocks().size(), 2u);
    EXPECT_EQ(world.GetPickTree().GetBlocks()[1].lastCol, 16);
    EXPECT_EQ(world.GetPickTree().GetBlocks()[1].lastRow, 2);
    world.ClearModels();
    for (const CPickTree::lcBlock& block : world.GetPickTree().GetBlocks())
        EXPECT_TRUE(block.models.empty());
    world.SetAttr(nullptr);
    EXPECT_TRUE(world.GetPickTree().GetBlocks().empty());
    std::vector<const CPickTree::lcBlock*> out;
    world.CollectPickBlocks(Ray{{0, -10, 0}, {0, 1, 0}, 0}, out);
    EXPECT_TRUE(out.empty());
}

TEST_F(PickBlocks, HeightsAreReachedThroughTheWorld)
{
    EXPECT_FLOAT_EQ(world.GetHeight(3.0f, -7.0f), attr.GetHeight(3.0f, -7.0f));
    EXPECT_EQ(world.GetHeight(1000.0f, 0.0f), 0.0f);
    world.SetAttr(nullptr);
    EXPECT_EQ(world.GetHeight(3.0f, -7.0f), 0.0f);
}
