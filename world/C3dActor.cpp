#include "world/C3dActor.h"

#include "3dlib/renderer/CRenderer.h"
#include "foundation/math/RayTests.h"
#include "resource/C3dModelRes.h"
#include "resource/C3dModelResV1.h"
#include "resource/C3dModelResV2.h"
#include "resource/C3dNodeResV1.h"
#include "resource/C3dNodeResV2.h"
#include "maps/CWeatherMgr.h"
#include "world/SceneGeometry.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

namespace
{

constexpr float kActorDegreesToRadians = 3.141592f / 180.0f;

bool Finite(const Vec3f& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

uint8_t ToByte(float v)
{
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// 1.x tracks leave the caller's matrix alone at or past their last key; the scene holds
// the last key there instead, so a model that played once keeps its last pose and not
// its rest pose.
void EvaluateRotationV1(const RotationTrackV1& track, int time, Matrix& out)
{
    const auto& keys = track.GetKeys();
    if (keys.size() >= 2 && time >= keys.back().frame)
        out.MakeRotateQuaternion(keys.back());
    else
        track.Evaluate(time, out);
}

void EvaluatePositionV1(const PositionTrackV1& track, int time, Matrix& out)
{
    const auto& keys = track.GetKeys();
    if (keys.size() >= 2 && time >= keys.back().frame)
        out.MakeTranslate(keys.back().x, keys.back().y, keys.back().z);
    else
        track.Evaluate(time, out);
}

} // namespace

C3dActor::C3dActor() = default;

C3dActor::~C3dActor() = default;

bool C3dActor::Build(const C3dWorldRes::lcModel& record, const C3dModelRes* model)
{
    m_nodes.clear();
    m_frame.clear();
    m_faceCount = 0;
    m_hasBox = false;
    m_posed = m_lit = m_hiding = false;
    m_elapsedMs = 0.0f;
    m_durationMs = m_unitsPerMs = 0.0f;
    m_record = record;
    m_model = model;
    m_format = model ? model->GetFormatVersion() : 0;
    if (m_format != 1 && m_format != 2)
    {
        m_model = nullptr;
        return false;
    }

    m_placement.MakeScale(record.scale.x, record.scale.y, record.scale.z);
    m_placement.AppendRotateX(record.rotation.x * kActorDegreesToRadians);
    m_placement.AppendRotateY(record.rotation.y * kActorDegreesToRadians);
    m_placement.AppendRotateZ(record.rotation.z * kActorDegreesToRadians);
    m_placement.AppendTranslate(record.position);

    m_speed = record.animSpeed > 0.0f && record.animSpeed <= 100.0f ? record.animSpeed : 1.0f;
    if (m_format == 1)
    {
        // 1.x keys count in milliseconds.
        const auto* v1 = dynamic_cast<const C3dModelResV1*>(model);
        m_unitsPerMs = 1.0f;
        m_durationMs = v1 ? static_cast<float>(std::max(v1->GetAnimLength(), 0)) : 0.0f;
    }
    else if (const auto* v2 = dynamic_cast<const C3dModelResV2*>(model);
             v2 && v2->GetFrameRate() > 0.0f && std::isfinite(v2->GetFrameRate()))
    {
        m_unitsPerMs = v2->GetFrameRate() / 1000.0f;
        m_durationMs = static_cast<float>(std::max(v2->GetAnimLength(), 0)) / m_unitsPerMs;
    }
    if (!std::isfinite(m_durationMs) || (record.animType != kAnimOnce && record.animType != kAnimLoop))
        m_durationMs = 0.0f;

    // The named node's subtree, or every tree of the model; parents come first. A 2.x
    // model's trees start at the nodes its root names name, in their order: a node whose
    // parent is missing is no tree of its own unless the file lists it.
    std::vector<const C3dNodeRes*> roots;
    const C3dNodeRes* named = record.nodeName.empty() ? nullptr : model->FindNode(record.nodeName.c_str());
    if (named)
        roots.push_back(named);
    else if (m_format == 2)
        model->ForEachRootName([&](const std::string& name) {
            if (const C3dNodeRes* root = model->FindNode(name.c_str()))
                roots.push_back(root);
        });
    else
        for (const auto& node : model->GetNodes())
            if (!node->parent)
                roots.push_back(node.get());
    std::unordered_set<const C3dNodeRes*> seen;
    std::vector<std::pair<const C3dNodeRes*, int>> stack;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        stack.emplace_back(*it, -1);
    while (!stack.empty())
    {
        const auto [res, parent] = stack.back();
        stack.pop_back();
        if (!seen.insert(res).second)
            continue;
        AddNode(res, parent);
        const int index = static_cast<int>(m_nodes.size()) - 1;
        for (auto child = res->children.rbegin(); child != res->children.rend(); ++child)
            stack.emplace_back(*child, index);
    }
    m_frame.reserve(m_faceCount * 3);
    Pose();
    ComputeBox();
    return true;
}

void C3dActor::AddNode(const C3dNodeRes* res, int parent)
{
    Node node;
    node.res = res;
    node.parent = parent;
    if (const auto* v1 = dynamic_cast<const C3dNodeResV1*>(res))
    {
        // The scene's keys: the node's position and scale, and its rotation when the
        // file gives no rotation keys.
        node.rotation = v1->rotationTrack;
        if (node.rotation.GetKeys().empty())
            node.rotation.AddAxisAngleKey(0, v1->rotationAxis.x, v1->rotationAxis.y, v1->rotationAxis.z,
                                          v1->rotationAngle);
        node.position = v1->positionTrack;
        if (node.position.GetKeys().empty())
            node.position.AddKey(0, v1->position.x, v1->position.y, v1->position.z);
        node.scale.AddKey(0, v1->scale.x, v1->scale.y, v1->scale.z, v1->rotationAxis.x, v1->rotationAxis.y,
                          v1->rotationAxis.z, v1->rotationAngle);
    }
    else if (const auto* v2 = dynamic_cast<const C3dNodeResV2*>(res))
    {
        node.v2 = true;
        node.base = v2->transform;
        if (const auto* parentRes = dynamic_cast<const C3dNodeResV2*>(v2->parent))
        {
            Matrix inverse;
            inverse.MakeInverse(parentRes->transform);
            node.base.Multiply(v2->transform, inverse);
        }
    }
    if (res->mesh)
    {
        node.vertices.resize(res->mesh->vertices.size());
        node.colours.resize(res->mesh->faces.size() * 3, 0xFFFFFFu);
        m_faceCount += res->mesh->faces.size();
    }
    m_nodes.push_back(std::move(node));
}

float C3dActor::GetAnimTime() const
{
    return m_elapsedMs * m_unitsPerMs;
}

void C3dActor::Advance(float ms)
{
    if (!(m_durationMs > 0.0f) || !(ms > 0.0f) || !std::isfinite(ms))
        return;
    const float before = m_elapsedMs;
    const float elapsed = m_elapsedMs + ms * m_speed;
    m_elapsedMs =
        m_record.animType == kAnimOnce ? std::min(elapsed, m_durationMs) : std::fmod(elapsed, m_durationMs);
    if (m_elapsedMs != before)
        m_posed = false;
}

void C3dActor::Pose()
{
    const float time = GetAnimTime();
    const int wholeTime = static_cast<int>(time);
    m_poseMin = {999999.0f, 999999.0f, 999999.0f};
    m_poseMax = {-999999.0f, -999999.0f, -999999.0f};
    for (Node& node : m_nodes)
    {
        Matrix local;
        if (node.v2)
        {
            const auto* v2 = static_cast<const C3dNodeResV2*>(node.res);
            v2->scaleTrack.EvaluateScale(time, local);
            v2->rotationTrack.Evaluate(time, node.base, local);
            v2->positionTrack.EvaluatePosition(time, node.base, local);
        }
        else
        {
            Matrix scale, rotation, translation;
            node.scale.Evaluate(scale);
            EvaluateRotationV1(node.rotation, wholeTime, rotation);
            EvaluatePositionV1(node.position, wholeTime, translation);
            local.Multiply(scale, rotation);
            local.Multiply(local, translation);
        }
        node.world.Multiply(local,
                            node.parent >= 0 ? m_nodes[static_cast<size_t>(node.parent)].world : m_placement);
        if (!node.res->mesh)
            continue;
        const std::vector<Vec3f>& source = node.res->mesh->vertices;
        for (size_t i = 0; i < source.size(); ++i)
        {
            const Vec3f p = node.world.TransformPoint(source[i]);
            node.vertices[i] = p;
            m_poseMin = {std::min(m_poseMin.x, p.x), std::min(m_poseMin.y, p.y), std::min(m_poseMin.z, p.z)};
            m_poseMax = {std::max(m_poseMax.x, p.x), std::max(m_poseMax.y, p.y), std::max(m_poseMax.z, p.z)};
        }
    }
    m_posed = true;
    m_lit = false; // the normals turned with the nodes
}

void C3dActor::ComputeBox()
{
    const Vec3f& s = m_record.scale;
    const bool zeroScale =
        !(std::fabs(s.x) > 0.0f && std::fabs(s.y) > 0.0f && std::fabs(s.z) > 0.0f) || !Finite(s);
    m_hasBox = !zeroScale && m_poseMin.x <= m_poseMax.x && Finite(m_poseMin) && Finite(m_poseMax);
    m_boxMin = m_hasBox ? m_poseMin : Vec3f{};
    m_boxMax = m_hasBox ? m_poseMax : Vec3f{};
}

bool C3dActor::MarkIfHiding(const Ray& ray)
{
    if (!m_canHide || !m_hasBox)
        return false;
    // The slab test of the math library over the model's box, whose axes are the world's:
    // the box must be entered within the ray's length, or left within it when the ray
    // starts inside.
    OrientedBox box;
    box.centre = (m_boxMin + m_boxMax) * 0.5f;
    const Vec3f half = (m_boxMax - m_boxMin) * 0.5f;
    box.extent[0] = half.x;
    box.extent[1] = half.y;
    box.extent[2] = half.z;
    box.axis[0] = {1.0f, 0.0f, 0.0f};
    box.axis[1] = {0.0f, 1.0f, 0.0f};
    box.axis[2] = {0.0f, 0.0f, 1.0f};
    if (!IntersectRayBox(ray, box))
        return false;
    m_hiding = true;
    return true;
}

bool C3dActor::NeedsLight() const
{
    if (!m_lit)
        return true;
    const Vec3f direction = g_renderer
                                ? -Vec3f{g_renderer->light.direction[0], g_renderer->light.direction[1],
                                         g_renderer->light.direction[2]}
                                : Vec3f{};
    if (!(direction == m_litDirection))
        return true;
    if (!CWeatherMgr::GetModelTintFlag())
        return false;
    const CWeatherMgr::lcTint& current = CWeatherMgr::GetCurrentTint();
    const CWeatherMgr::lcTint output = CWeatherMgr::GetOutputTint();
    const float tint[6] = {current.r, current.g, current.b, output.r, output.g, output.b};
    return !std::equal(tint, tint + 6, m_litTint);
}

void C3dActor::Light()
{
    // The world file's light, as handed to the renderer (which keeps it negated), turned
    // by the weather: colour = output tint + current tint x max(0, normal . direction),
    // the output tint being the current tint times the map's ambient base.
    const Vec3f direction = g_renderer
                                ? -Vec3f{g_renderer->light.direction[0], g_renderer->light.direction[1],
                                         g_renderer->light.direction[2]}
                                : Vec3f{};
    const CWeatherMgr::lcTint current = CWeatherMgr::GetCurrentTint();
    const CWeatherMgr::lcTint output = CWeatherMgr::GetOutputTint();
    const int32_t shading = m_model ? m_model->GetShadingType() : 0;
    auto lit = [&](const Vec3f& normal, const Matrix& world)
    {
        const float k = std::max(0.0f, world.TransformVector(normal).Normalized().Dot(direction));
        return uint32_t{ToByte(output.r + current.r * k)} << 16 |
               uint32_t{ToByte(output.g + current.g * k)} << 8 | ToByte(output.b + current.b * k);
    };
    for (Node& node : m_nodes)
    {
        const NodeMesh* mesh = node.res->mesh.get();
        if (!mesh)
            continue;
        for (size_t f = 0; f < mesh->faces.size(); ++f)
            for (int c = 0; c < 3; ++c)
            {
                uint32_t colour = 0xFFFFFFu;
                if (shading == 1 && f < mesh->faceNormals.size())
                    colour = lit(mesh->faceNormals[f], node.world);
                else if (shading == 2 && f * 3 + c < mesh->cornerNormals.size())
                    colour = lit(mesh->cornerNormals[f * 3 + c], node.world);
                node.colours[f * 3 + c] = colour;
            }
    }
    m_litDirection = direction;
    const float tint[6] = {current.r, current.g, current.b, output.r, output.g, output.b};
    std::copy(tint, tint + 6, m_litTint);
    m_lit = true;
}

void C3dActor::Render(const Matrix& view)
{
    if (!g_renderer || !m_model || !m_hasBox)
        return;
    CRenderer& r = *g_renderer;
    if (!m_posed)
        Pose();
    if (NeedsLight())
        Light();
    if (!BoxMayShow(r, view, m_poseMin, m_poseMax))
        return;
    m_frame.clear();
    for (const Node& node : m_nodes)
    {
        const NodeMesh* mesh = node.res->mesh.get();
        if (!mesh)
            continue;
        const uint32_t alpha = m_hiding ? std::min(node.res->alpha, kHidingAlpha) : node.res->alpha;
        const uint32_t flags = alpha < 255 ? static_cast<uint32_t>(RPF_ALPHA) : 0u;
        const std::vector<CTexture*>& textures = node.res->textures;
        RenderPrimitive* batch = nullptr;
        auto flush = [&]()
        {
            if (batch && batch->vertexCount > 0)
                r.AddRP(batch, flags);
            batch = nullptr;
        };
        for (size_t f = 0; f < mesh->faces.size(); ++f)
        {
            const NodeMeshFace& face = mesh->faces[f];
            // Indices come from the file: a face reaching outside its tables is not drawn.
            if (face.texture >= textures.size())
                continue;
            Vec3f points[3];
            const NodeMeshTexVertex* tex[3];
            bool inside = true;
            for (int c = 0; c < 3 && inside; ++c)
            {
                inside =
                    face.vertex[c] < node.vertices.size() && face.texVertex[c] < mesh->texVertices.size();
                if (inside)
                {
                    points[c] = node.vertices[face.vertex[c]];
                    tex[c] = &mesh->texVertices[face.texVertex[c]];
                }
            }
            TLVertex v[3];
            if (!inside || !ProjectPoints(r, view, points, 3, v))
                continue;
            // One-sided faces show their front only: the ground's winding.
            if (!face.twoSided && !(ScreenWinding(v[0], v[1], v[2]) < 0.0f))
                continue;
            CTexture* texture = textures[face.texture];
            if (batch && batch->texture != texture)
                flush();
            if (!batch)
            {
                batch = r.GetPooledRP();
                batch->vertices = m_frame.data() + m_frame.size();
                batch->texture = texture;
            }
            for (int c = 0; c < 3; ++c)
            {
                v[c].diffuse = alpha << 24 | node.colours[f * 3 + c];
                v[c].specular = 0xFF000000u;
                v[c].u = tex[c]->u;
                v[c].v = tex[c]->v;
                m_frame.push_back(v[c]);
            }
            batch->vertexCount += 3;
        }
        flush();
    }
}
