#include "3dlib/ViewGlobals.h"
#include "3dlib/renderer/CRenderer.h"
#include "resource/C3dAttr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/SceneFixture.h"
#include "tests/world/C3dGroundAccess.h"
#include "world/C3dActor.h"
#include "world/C3dGround.h"
#include "world/CActorPickNode.h"
#include "world/CGameObject.h"
#include "world/CView.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

// An object with a place that writes its name into a log when drawn and answers a pick
// box when it has one.
class PlacedObject : public CGameObject
{
public:
    explicit PlacedObject(int id, std::vector<std::string>* log = nullptr) : m_log(log) { aid = id; }

    void Render(const Matrix&) override
    {
        if (onRender)
            onRender();
        if (m_log)
            m_log->push_back("object " + std::to_string(aid));
    }
    bool GetPosition(Vec3f& out) const override
    {
        out = position;
        return true;
    }
    bool GetPickEntry(CActorPickNode::lcPick& out) const override
    {
        if (!pickable)
            return false;
        const int32_t id = out.objectId;
        out = pick;
        out.objectId = id;
        return true;
    }

    Vec3f position;
    bool pickable = false;
    CActorPickNode::lcPick pick;
    std::function<void()> onRender;

private:
    std::vector<std::string>* m_log;
};

class ViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_worldHooks = WorldHooks{};
        g_isFixedCamera = false;
        g_maxCameraDistance = kMaxCameraDistanceZoomOut;
    }
    void TearDown() override
    {
        g_worldHooks = WorldHooks{};
        g_isFixedCamera = false;
        g_maxCameraDistance = kMaxCameraDistanceNormal;
        g_actorPickNode = CActorPickNode{};
    }

    // Makes the world's player an object standing at the point.
    PlacedObject* MakePlayer(CWorld& world, const Vec3f& at)
    {
        g_worldHooks.makePlayer = [] { return new PlacedObject(1); };
        auto* player = static_cast<PlacedObject*>(world.CreatePlayer());
        player->position = at;
        return player;
    }
};

float After(float start, float target, int n)
{
    return target - (target - start) * std::pow(0.9f, static_cast<float>(n));
}

void ExpectSameMatrix(const Matrix& a, const Matrix& b, float tolerance = 1e-5f)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(a.m[r][c], b.m[r][c], tolerance * std::max(1.0f, std::fabs(b.m[r][c]))) << r << "," << c;
}

TEST_F(ViewTest, EveryCurrentValueClosesATenthOfItsGapPerUpdate)
{
    CWorld world;
    PlacedObject* player = MakePlayer(world, {10.0f, -4.0f, 30.0f});
    CView view(&world);
    view.ResetCamera();
    EXPECT_EQ(view.GetLatitude(), -45.0f);
    EXPECT_EQ(view.GetLongitude(), 0.0f);
    EXPECT_EQ(view.GetDistance(), 300.0f);
    EXPECT_EQ(view.GetCurrentFocus(), (Vec3f{10.0f, -4.0f, 30.0f}));

    player->position = {-50.0f, 6.0f, 90.0f};
    view.SetTargetLatitude(-60.0f);
    view.SetTargetLongitude(100.0f);
    view.SetTargetDistance(420.0f);
    for (int n = 1; n <= 25; ++n)
    {
        view.OnUpdate();
        SCOPED_TRACE(n);
        EXPECT_NEAR(view.GetLatitude(), After(-45.0f, -60.0f, n), 1e-3f);
        EXPECT_NEAR(view.GetLongitude(), After(0.0f, 100.0f, n), 1e-3f);
        EXPECT_NEAR(view.GetDistance(), After(300.0f, 420.0f, n), 1e-3f);
        EXPECT_NEAR(view.GetCurrentFocus().x, After(10.0f, -50.0f, n), 1e-3f);
        EXPECT_NEAR(view.GetCurrentFocus().y, After(-4.0f, 6.0f, n), 1e-3f);
        EXPECT_NEAR(view.GetCurrentFocus().z, After(30.0f, 90.0f, n), 1e-3f);
    }
    // Targets themselves never move.
    EXPECT_EQ(view.GetTargetDistance(), 420.0f);
    EXPECT_EQ(view.GetFocus(), (Vec3f{-50.0f, 6.0f, 90.0f}));
}

// The game mode bounds the target distance (a sitting rider's reaches three times the
// outdoor limit); the view follows whatever target it is given.
TEST_F(ViewTest, TheDistanceFollowsATargetPastTheOutdoorLimit)
{
    CView view;
    view.SetDistance(300.0f);
    view.SetTargetDistance(1200.0f);
    view.OnUpdate();
    EXPECT_EQ(view.GetTargetDistance(), 1200.0f);
    EXPECT_NEAR(view.GetDistance(), 300.0f + (1200.0f - 300.0f) * 0.1f, 1e-3f);
    view.SetTargetDistance(350.0f);
    view.OnUpdate();
    EXPECT_EQ(view.GetTargetDistance(), 350.0f);
}

TEST_F(ViewTest, TheFixedCameraPutsTheFocusOnThePlayerAtOnce)
{
    CWorld world;
    PlacedObject* player = MakePlayer(world, {});
    CView view(&world);
    view.ResetCamera();
    view.SetTargetLatitude(-30.0f);
    g_isFixedCamera = true;
    player->position = {25.0f, -2.0f, -40.0f};
    view.OnUpdate();
    EXPECT_EQ(view.GetCurrentFocus(), player->position);
    // The angles and the distance still ease.
    EXPECT_NEAR(view.GetLatitude(), -43.5f, 1e-4f);
    // Without a player the focus stays on its last target.
    world.ClearObjects();
    view.OnUpdate();
    EXPECT_EQ(view.GetCurrentFocus(), (Vec3f{25.0f, -2.0f, -40.0f}));
}

TEST_F(ViewTest, LongitudeTurnsTheShortWayAndStaysInItsRange)
{
    CView view;
    struct Case
    {
        float start, target, afterOne;
    } cases[] = {
        {350.0f, 10.0f, 352.0f}, {10.0f, 350.0f, 8.0f}, {5.0f, 725.0f, 5.0f},
        {0.0f, -90.0f, 351.0f},  {90.0f, 270.0f, 72.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.start);
        view.SetLongitude(c.start);
        view.SetTargetLongitude(c.target);
        view.OnUpdate();
        EXPECT_NEAR(view.GetLongitude(), c.afterOne, 1e-3f);
        for (int i = 0; i < 200; ++i)
        {
            view.OnUpdate();
            ASSERT_GE(view.GetLongitude(), 0.0f);
            ASSERT_LT(view.GetLongitude(), 360.0f);
        }
    }
    // Latitudes past the poles hold at them; nothing that is no number gets in.
    view.SetTargetLatitude(-130.0f);
    EXPECT_EQ(view.GetTargetLatitude(), -90.0f);
    view.SetLatitude(95.0f);
    EXPECT_EQ(view.GetLatitude(), 90.0f);
    view.SetTargetLongitude(NAN);
    EXPECT_EQ(view.GetTargetLongitude(), 0.0f);
    view.SetLongitude(-1e-7f);
    EXPECT_LT(view.GetLongitude(), 360.0f);
}

TEST_F(ViewTest, TheOrbitLooksAtTheFocusAsTheGroundAndModelsExpect)
{
    RenderRig rig(2, 320, 240);
    ASSERT_EQ(rig.result, S_OK);
    CView view;
    view.SetCurrentFocus({12.0f, -3.0f, 7.0f});
    for (float latitude : {-20.0f, -45.0f, -75.0f})
        for (float longitude : {0.0f, 45.0f, 200.0f, 315.0f})
        {
            SCOPED_TRACE(std::to_string(latitude) + " " + std::to_string(longitude));
            view.SetLatitude(latitude);
            view.SetLongitude(longitude);
            // The same matrix as the look-at the models' culling was made for.
            Matrix lookAt;
            lookAt.MakeLookAt(view.GetEye(), view.GetCurrentFocus(), {0.0f, 1.0f, 0.0f});
            ExpectSameMatrix(view.GetViewMatrix(), lookAt);
            EXPECT_NEAR((view.GetEye() - view.GetCurrentFocus()).Length(), view.GetDistance(), 1e-3f);
            // A negative latitude lifts the eye (y is negative up).
            EXPECT_LT(view.GetEye().y, view.GetCurrentFocus().y);

            // The focus is at the screen's centre; an object facing angle -longitude faces
            // the viewer (it steps down the screen), and directions run clockwise: facing
            // 90 degrees less steps left.
            const float a = -longitude * 3.14159265f / 180.0f, b = a - 3.14159265f / 2.0f;
            float x = 0, y = 0, rhw = 0, x2 = 0, y2 = 0, rhw2 = 0;
            rig.renderer->ProjectVertex(view.GetCurrentFocus(), view.GetViewMatrix(), x, y, rhw);
            EXPECT_NEAR(x, 160.0f, 1e-2f);
            EXPECT_NEAR(y, 120.0f, 1e-2f);
            rig.renderer->ProjectVertex(view.GetCurrentFocus() + Vec3f{std::sin(a), 0.0f, -std::cos(a)} * 10.0f,
                                        view.GetViewMatrix(), x2, y2, rhw2);
            EXPECT_NEAR(x2, 160.0f, 1e-2f);
            EXPECT_GT(y2, 121.0f);
            EXPECT_GT(rhw2, rhw);
            rig.renderer->ProjectVertex(view.GetCurrentFocus() + Vec3f{std::sin(b), 0.0f, -std::cos(b)} * 10.0f,
                                        view.GetViewMatrix(), x2, y2, rhw2);
            EXPECT_LT(x2, 159.0f);
            EXPECT_NEAR(y2, 120.0f, 1e-2f);
        }
}

TEST_F(ViewTest, TheMatrixAtAnotherLongitudeIsThatLongitudesCamera)
{
    CView view;
    view.SetCurrentFocus({-7.0f, 2.0f, 40.0f});
    view.SetLatitude(-52.0f);
    view.SetDistance(333.0f);
    view.SetLongitude(123.0f);
    view.StartShake(true, 1, 2.0f, 1.0f, 1.0f);
    view.OnUpdate(); // shaken: the other longitude shakes alike
    Matrix same;
    view.BuildViewMatrixAtLongitude(&same, view.GetLongitude());
    ExpectSameMatrix(same, view.GetViewMatrix(), 0.0f);
    view.BuildViewMatrixAtLongitude(&same, view.GetLongitude() + 360.0f);
    ExpectSameMatrix(same, view.GetViewMatrix(), 1e-4f);

    Matrix other;
    view.BuildViewMatrixAtLongitude(&other, 30.0f);
    const Vec3f offset = view.GetShakeOffset();
    CView turned;
    turned.SetCurrentFocus(view.GetCurrentFocus());
    turned.SetLatitude(view.GetLatitude());
    turned.SetDistance(view.GetDistance());
    turned.SetLongitude(30.0f);
    // Unshaken, the two differ by the shake's offset only, in view space.
    Matrix unshaken = turned.GetViewMatrix();
    for (int c = 0; c < 3; ++c)
        unshaken.m[3][c] -= (c == 0 ? offset.x : c == 1 ? offset.y : offset.z);
    ExpectSameMatrix(other, unshaken, 1e-3f);
    view.BuildViewMatrixAtLongitude(nullptr, 0.0f);
}

TEST_F(ViewTest, AShakeLastsItsCodesLengthAndFadesWithinItsAmplitudes)
{
    struct Case
    {
        int code;
        int ms;
    } cases[] = {{1, 200}, {0, 650}, {2, 650}, {100, 650}, {649, 650}, {650, 650}, {1000, 1000}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        CView view;
        view.SetFocus({3.0f, 0.0f, 3.0f});
        view.SetCurrentFocus({3.0f, 0.0f, 3.0f});
        view.OnUpdate();
        const Matrix still = view.GetViewMatrix();
        view.StartShake(true, c.code, 1.0f, 0.24f, 0.2f);
        EXPECT_EQ(view.GetShakeDurationMs(), c.ms);
        const int ticks = (c.ms + 15) / 16;
        bool moved = false;
        for (int t = 1; t < ticks; ++t)
        {
            view.OnUpdate();
            const float fade = 1.0f - 16.0f * static_cast<float>(t) / static_cast<float>(c.ms);
            const Vec3f& o = view.GetShakeOffset();
            ASSERT_LE(std::fabs(o.x), 1.0f * fade + 1e-6f);
            ASSERT_LE(std::fabs(o.y), 0.24f * fade + 1e-6f);
            ASSERT_LE(std::fabs(o.z), 0.2f * fade + 1e-6f);
            moved = moved || o.x != 0.0f;
            // The eye moves by the offset, across, down and along the view.
            const Vec3f shift = view.GetEye() - (view.GetCurrentFocus() - view.GetCameraRotation().GetRow(2) * 300.0f);
            EXPECT_NEAR(shift.Dot(view.GetCameraRotation().GetRow(0)), o.x, 1e-3f);
            EXPECT_NEAR(shift.Dot(view.GetCameraRotation().GetRow(1)), o.y, 1e-3f);
        }
        EXPECT_TRUE(moved);
        EXPECT_TRUE(view.IsShaking());
        view.OnUpdate();
        EXPECT_FALSE(view.IsShaking());
        ExpectSameMatrix(view.GetViewMatrix(), still, 0.0f);
    }
    // Off stops a running shake at once; the amplitudes can change while it runs.
    CView view;
    view.StartShake(true, 1000, 5.0f, 5.0f, 5.0f);
    view.SetShakeAmplitude(0.0f, 0.0f, 0.0f);
    view.OnUpdate();
    EXPECT_EQ(view.GetShakeOffset(), Vec3f{});
    view.StartShake(false, 1000, 5.0f, 5.0f, 5.0f);
    EXPECT_FALSE(view.IsShaking());
}

TEST_F(ViewTest, SpriteFactorsFollowTheCameraDistance)
{
    RenderRig rig(2, 640, 600);
    ASSERT_EQ(rig.result, S_OK);
    const float reset = g_spriteFactorX; // the renderer's reset: 0.16 / 1.25
    EXPECT_NEAR(reset, 0.128f, 1e-6f);
    CView view;
    EXPECT_NEAR(g_spriteFactorX, reset, 1e-6f);
    view.SetDistance(150.0f);
    EXPECT_NEAR(view.GetZoomFactor(), 2.0f, 1e-6f);
    EXPECT_NEAR(g_spriteFactorX, 2.0f * reset, 1e-6f);
    view.SetTargetDistance(400.0f);
    for (int i = 0; i < 300; ++i)
        view.OnUpdate();
    EXPECT_NEAR(g_spriteFactorX, 0.75f * reset, 1e-5f);
    EXPECT_EQ(g_spriteFactorY, g_spriteFactorX);
}

// A sloped, rolling map of attribute cells only: the picking needs no ground.
class ViewSlopedMap
{
public:
    ViewSlopedMap(int width, int height)
    {
        attr.Create(width, height);
        auto h = [](int gx, int gz) { return -0.6f * gx + 0.3f * gz + 2.0f * std::sin(gx * 0.5f) * std::cos(gz * 0.4f); };
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col)
            {
                C3dAttr::lcCell* cell = attr.GetCell(col, row);
                cell->h[0] = h(col, row);
                cell->h[1] = h(col + 1, row);
                cell->h[2] = h(col, row + 1);
                cell->h[3] = h(col + 1, row + 1);
            }
        world.SetAttr(&attr);
    }

    Vec3f CellCentre(int col, int row) const
    {
        const float x = static_cast<float>((col - attr.GetWidth() / 2) * 5) + 2.5f;
        const float z = static_cast<float>((row - attr.GetHeight() / 2) * 5) + 2.5f;
        return {x, attr.GetHeight(x, z), z};
    }

    C3dAttr attr;
    CWorld world;
};

TEST_F(ViewTest, PickingTheProjectedCentreOfACellGivesThatCell)
{
    RenderRig rig(2, 320, 240);
    ASSERT_EQ(rig.result, S_OK);
    ViewSlopedMap map(40, 36);
    CView view(&map.world);
    view.SetCurrentFocus({3.0f, 0.0f, -4.0f});
    int checked = 0;
    for (float latitude : {-35.0f, -45.0f, -70.0f})
        for (float longitude : {0.0f, 45.0f, 160.0f, 290.0f})
        {
            view.SetLatitude(latitude);
            view.SetLongitude(longitude);
            view.SetDistance(latitude < -50.0f ? 200.0f : 160.0f);
            for (int row = 0; row < 36; ++row)
                for (int col = 0; col < 40; ++col)
                {
                    float x = 0, y = 0, rhw = 0;
                    rig.renderer->ProjectVertex(map.CellCentre(col, row), view.GetViewMatrix(), x, y, rhw);
                    if (!(rhw > 0.0f) || x < 0.0f || y < 0.0f || x >= 320.0f || y >= 240.0f)
                        continue;
                    int cx = -1, cy = -1;
                    ASSERT_TRUE(view.PickCellAt(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                                                &cx, &cy))
                        << latitude << " " << longitude << " " << col << "," << row;
                    ASSERT_EQ(cx, col) << latitude << " " << longitude << " row " << row;
                    ASSERT_EQ(cy, row) << latitude << " " << longitude << " col " << col;
                    ++checked;
                }
        }
    EXPECT_GT(checked, 1000);
}

TEST_F(ViewTest, APickThatMeetsNoCellLeavesItsOutputs)
{
    RenderRig rig(2, 320, 240);
    ASSERT_EQ(rig.result, S_OK);
    ViewSlopedMap map(8, 8);
    CView view(&map.world);
    // Looking up from high above the map: the cells behind the eye are no pick.
    view.SetCurrentFocus({0.0f, -100.0f, 0.0f});
    view.SetLatitude(10.0f);
    view.SetDistance(400.0f);
    int cx = -7, cy = -7;
    EXPECT_FALSE(view.PickCellAt(160, 20, &cx, &cy));
    EXPECT_EQ(cx, -7);
    EXPECT_EQ(cy, -7);
    // Without a world or a renderer there is nothing to pick.
    CView alone;
    EXPECT_FALSE(alone.PickCellAt(160, 120, &cx, &cy));
    g_renderer = nullptr;
    EXPECT_FALSE(view.PickCellAt(160, 120, &cx, &cy));
    Ray ray;
    EXPECT_FALSE(view.ScreenToRay(1, 1, ray));
    g_renderer = rig.renderer;
}

// A map with ground, one box and the player behind the box as seen from the camera.
class DrawnMap
{
public:
    DrawnMap()
    {
        EXPECT_TRUE(scene::LoadGround(scene::SmallMapGround(), m_gnd));
        scene::AttrFromGround(m_gnd, m_attr);
        // A tall one: it hides a player standing 24 units behind it.
        EXPECT_TRUE(scene::LoadModel(scene::BoxModel(3.0f, 40.0f), m_boxModel));
        auto ground = std::make_unique<C3dGround>();
        EXPECT_TRUE(ground->Build(m_gnd));
        world.SetGround(std::move(ground));
        world.SetAttr(&m_attr);
        auto model = std::make_unique<C3dActor>();
        EXPECT_TRUE(model->Build(scene::Record({0.0f, 0.0f, -20.0f}), &m_boxModel));
        box = world.AddModel(std::move(model));
    }

    CWorld world;
    C3dActor* box = nullptr;

private:
    CGndRes m_gnd;
    C3dAttr m_attr;
    C3dModelResV1 m_boxModel;
};

TEST_F(ViewTest, AFrameDrawsSceneObjectsInOrderEffectsOnceThenTheRoute)
{
    RenderRig rig(2, 320, 240);
    ASSERT_EQ(rig.result, S_OK);
    scene::SceneImages images;
    DrawnMap map;
    CRenderer& r = *rig.renderer;
    std::vector<std::string> log;
    auto hidingFaces = [&r] {
        size_t count = 0;
        for (const auto& [key, p] : r.twoPassList)
            count += (p->vertices[0].diffuse >> 24) == C3dActor::kHidingAlpha ? 1 : 0;
        return count;
    };
    PlacedObject* player = MakePlayer(map.world, {0.0f, 0.0f, 4.0f});
    size_t groundAtPlayer = 0, modelAtPlayer = 0;
    player->onRender = [&] {
        groundAtPlayer = r.groundList.size() + r.groundMultiTexList.size() + r.lightmapList.size();
        modelAtPlayer = hidingFaces();
    };
    for (int id : {30, 10, 20})
        map.world.AddGameObject(new PlacedObject(id, &log));
    const Matrix* effectsView = nullptr;
    g_worldHooks.renderEffects = [&](const Matrix& v) {
        log.push_back("effects");
        effectsView = &v;
    };
    g_worldHooks.drawRouteOnGround = [&](const Matrix&) { log.push_back("route"); };

    CView view(&map.world);
    view.ResetCamera();
    view.OnRender();
    EXPECT_EQ(log, (std::vector<std::string>{"object 30", "object 10", "object 20", "effects", "route"}));
    EXPECT_EQ(effectsView, &view.GetViewMatrix());
    // The ground and the model were queued before the first object drew. The box stands
    // between the camera and the player: it was drawn translucent.
    EXPECT_GT(groundAtPlayer, 0u);
    EXPECT_GT(modelAtPlayer, 0u);
    EXPECT_TRUE(map.box->IsHiding());
    EXPECT_TRUE(r.opaqueList.empty());
    r.ClearRenderLists();
    map.world.OnFrameFlushed();

    // The player steps out from behind it: the next frame draws it whole again.
    player->position = {30.0f, 0.0f, 4.0f};
    view.SetCurrentFocus(player->position);
    view.OnRender();
    EXPECT_FALSE(map.box->IsHiding());
    EXPECT_FALSE(r.opaqueList.empty());
    EXPECT_EQ(hidingFaces(), 0u);
    r.ClearRenderLists();
    map.world.OnFrameFlushed();
}

TEST_F(ViewTest, GroundCellsHideThePlayerOnlyWithTheGroundOption)
{
    RenderRig rig(2, 320, 240);
    ASSERT_EQ(rig.result, S_OK);
    scene::SceneImages images;
    DrawnMap map;
    map.world.ClearModels();
    // Seen low from beyond the map's far corner, the plateau there stands in front of
    // the player.
    MakePlayer(map.world, {5.0f, 0.0f, 5.0f});
    CView view(&map.world);
    view.ResetCamera();
    view.SetLongitude(225.0f);
    view.SetLatitude(-20.0f);
    view.SetDistance(80.0f);
    auto marked = [&map] {
        int count = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                count += TestAccess<C3dGround>::IsTileMarked(*map.world.GetGround(), x, y) ? 1 : 0;
        return count;
    };
    view.MarkPlayerOccluders();
    EXPECT_EQ(marked(), 0);
    view.SetGroundOccluders(true);
    view.MarkPlayerOccluders();
    EXPECT_GT(marked(), 0);
}

TEST_F(ViewTest, DrawnObjectsFileTheirPickBoxesByIdAndTheNearestWins)
{
    CWorld world;
    CView view(&world);
    g_actorPickNode.SetArea(0, 0, 0, 320, 240);
    auto add = [&world](int id, float left, float top, float right, float bottom, float rhw, int kind) {
        auto* object = new PlacedObject(id);
        object->pickable = true;
        object->pick.left = left;
        object->pick.top = top;
        object->pick.right = right;
        object->pick.bottom = bottom;
        object->pick.rhw = rhw;
        object->pick.kind = kind;
        object->pick.jobOrUnit = id + 1000;
        object->pick.pvp = id % 2;
        world.AddGameObject(object);
        return object;
    };
    add(1, 10, 10, 60, 90, 0.010f, CActorPickNode::kActor);
    add(2, 40, 20, 100, 80, 0.020f, CActorPickNode::kGroundItem); // nearer, overlaps 1
    add(3, 40, 20, 100, 80, 0.020f, CActorPickNode::kSkillUnit);  // as near as 2, drawn later
    add(4, 200, 200, 400, 400, 0.5f, CActorPickNode::kOwnedObject);
    add(5, 500, 500, 510, 510, 0.5f, CActorPickNode::kActor); // outside the area: not filed
    world.AddGameObject(new PlacedObject(6));                 // draws, but is never picked
    view.OnRender();
    EXPECT_EQ(g_actorPickNode.GetCount(), 4u);

    struct Case
    {
        float x, y;
        int id; // 0: nothing
    } cases[] = {{15, 15, 1}, {45, 30, 3}, {99, 79, 3}, {100, 80, 3}, {101, 50, 0},
                 {250, 230, 4}, {319, 239, 4}, {320, 239, 0}, {505, 505, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        CActorPickNode::lcPick pick;
        ASSERT_EQ(g_actorPickNode.Pick(c.x, c.y, pick), c.id != 0);
        if (c.id == 0)
            continue;
        EXPECT_EQ(pick.objectId, c.id);
        EXPECT_EQ(pick.jobOrUnit, c.id + 1000);
        EXPECT_EQ(pick.pvp, c.id % 2);
    }
    CActorPickNode::lcPick pick;
    ASSERT_TRUE(g_actorPickNode.Pick(45, 30, pick));
    EXPECT_EQ(pick.kind, CActorPickNode::kSkillUnit);

    // The per-frame clear empties it; a pick then finds nothing.
    g_actorPickNode.Clear();
    EXPECT_EQ(g_actorPickNode.GetCount(), 0u);
    EXPECT_FALSE(g_actorPickNode.Pick(15, 15, pick));
    // Broken boxes are never filed.
    CActorPickNode::lcPick broken;
    broken.right = NAN;
    g_actorPickNode.Add(broken);
    broken = {};
    broken.left = 10;
    broken.right = 5;
    g_actorPickNode.Add(broken);
    EXPECT_EQ(g_actorPickNode.GetCount(), 0u);
    world.OnFrameFlushed();
}

} // namespace
