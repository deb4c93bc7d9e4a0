#pragma once

#include "3dlib/renderer/RenderPrimitive.h"
#include "foundation/math/Matrix.h"
#include "foundation/math/Ray.h"
#include "foundation/math/Vec3f.h"
#include "platform/system/TestAccess.h"
#include "resource/C3dWorldRes.h"
#include "resource/PositionTrackV1.h"
#include "resource/RotationTrackV1.h"
#include "resource/ScaleTrackV1.h"

#include <cstdint>
#include <string>
#include <vector>

class C3dModelRes;
class C3dNodeRes;

// One model placed on the map by a world-file record: the model's node tree posed at
// the record's position, rotation and scale, its animation played as the record asks,
// its bounding box for picking, and its faces queued on the renderer every frame.
//
// The model resource is the resource manager's; it must outlive the actor.
class C3dActor
{
public:
    // Animation types of the world file.
    static constexpr int32_t kAnimOnce = 1;
    static constexpr int32_t kAnimLoop = 2;
    // A model marked as hiding the player draws with at most this alpha.
    static constexpr uint8_t kHidingAlpha = 0x80;

    C3dActor();
    ~C3dActor();
    C3dActor(const C3dActor&) = delete;
    C3dActor& operator=(const C3dActor&) = delete;

    // Places the model by the record. A record naming a node of the model places that
    // node's subtree only; any other name places the whole model. False without a model
    // of format 1 or 2.
    bool Build(const C3dWorldRes::lcModel& record, const C3dModelRes* model);

    // Moves the animation on by a tick of ms milliseconds at the record's speed. Type 1
    // plays once and holds its last frame, type 2 loops, others stand still.
    void Advance(float ms);
    // The animation time in the model's own unit (1.x key time, 2.x frames).
    float GetAnimTime() const;
    // The length of one play-through in milliseconds at speed 1; 0 when it never moves.
    float GetAnimDurationMs() const { return m_durationMs; }

    // The placed model's axis-aligned box in world space, at its rest pose. A model
    // without nodes or vertices, or of zero scale, has an empty box that nothing hits.
    bool HasBox() const { return m_hasBox; }
    const Vec3f& GetBoxMin() const { return m_boxMin; }
    const Vec3f& GetBoxMax() const { return m_boxMax; }

    // Marks the model as hiding the player when it may hide and the ray meets its box
    // within the ray's length (a ray that starts inside the box: leaves it within its
    // length); true when marked. The mark stays until ClearHiding.
    bool MarkIfHiding(const Ray& ray);
    void ClearHiding() { m_hiding = false; }
    bool IsHiding() const { return m_hiding; }
    void SetCanHide(bool canHide) { m_canHide = canHide; }
    bool CanHide() const { return m_canHide; }

    // Queues the visible faces of one frame on the renderer, translucent while hiding.
    void Render(const Matrix& view);

    const C3dWorldRes::lcModel& GetRecord() const { return m_record; }
    size_t GetNodeCount() const { return m_nodes.size(); }

private:
    template <class> friend struct ::TestAccess;

    struct Node
    {
        const C3dNodeRes* res = nullptr;
        int parent = -1; // index into m_nodes, -1 for a node posed on the placement
        bool v2 = false;
        // 1.x: keys the scene builds from the node's placement, and its rotation keys.
        PositionTrackV1 position;
        RotationTrackV1 rotation;
        ScaleTrackV1 scale;
        // 2.x: the node's transform relative to its parent's.
        Matrix base;
        Matrix world;
        std::vector<Vec3f> vertices;   // in world space
        std::vector<uint32_t> colours; // lit colour of each face corner (3 per face)
    };

    void AddNode(const C3dNodeRes* res, int parent);
    void Pose();
    void Light();
    void ComputeBox();
    bool NeedsLight() const;

    C3dWorldRes::lcModel m_record;
    const C3dModelRes* m_model = nullptr;
    int32_t m_format = 0;
    Matrix m_placement;
    std::vector<Node> m_nodes; // parents before their children
    size_t m_faceCount = 0;
    // This frame's screen vertices; room for every face is kept so that queued
    // primitives never see it move.
    std::vector<TLVertex> m_frame;

    float m_speed = 1.0f;
    float m_durationMs = 0.0f;
    float m_unitsPerMs = 0.0f; // the model's animation time unit per millisecond
    float m_elapsedMs = 0.0f;  // play time, the speed applied
    bool m_posed = false;
    bool m_lit = false;
    // What the colours were worked out with.
    Vec3f m_litDirection;
    float m_litTint[6] = {};

    // The box of the current pose, for leaving off-screen models out.
    Vec3f m_poseMin;
    Vec3f m_poseMax;
    bool m_hasBox = false;
    Vec3f m_boxMin;
    Vec3f m_boxMax;
    bool m_canHide = true;
    bool m_hiding = false;
};
