#include "world/CCharacterRender.h"

#include "3dlib/renderer/CRenderer.h"
#include "3dlib/renderer/RenderPrimitive.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/math/Matrix.h"
#include "session/CSessionMgr.h"
#include "world/CLookLayerActor.h"

namespace
{

constexpr float kCharacterRenderPi = 3.141592f;

// The index of each headgear place in the look's headgear layers 2, 3 and 4.
constexpr int kCharacterRenderHeadgearSlot[3] = {1, 2, 0}; // upper, middle, lower

} // namespace

struct CCharacterRender::lcQuad
{
    RenderPrimitive primitive;
    TLVertex vertices[4] = {};
};

CCharacterRender::CCharacterRender(int32_t w, int32_t h) : width(w), height(h) {}

CCharacterRender::~CCharacterRender() = default;

void CCharacterRender::SetLook(const PreviewLook& preview)
{
    position = {preview.x, preview.y, preview.z};
    job = preview.job;
    sex = preview.sex;
    look.hairStyle = preview.values[0];
    look.weapon = preview.values[1];
    look.shield = preview.values[2];
    look.headgear[0] = preview.values[3];
    look.headgear[1] = preview.values[4];
    look.headgear[2] = preview.values[5];
    look.hairPalette = preview.values[6];
    look.bodyPalette = preview.values[7];
    SetRobe(preview.robe);
}

void CCharacterRender::CopyLook(const SCharacterLook& playerLook, int32_t spriteJob)
{
    look = playerLook;
    job = spriteJob;
    sex = playerLook.sex;
    SetRobe(playerLook.robe);
}

void CCharacterRender::SetRobe(int32_t robeViewId)
{
    robe = robeViewId;
    look.robe = robeViewId;
    bool overHelm = false;
    CLuaBridge* table = LayerTable();
    if (robeViewId > 0 && table)
        table->CallFunc("IsTopLayer", "d>b", robeViewId, &overHelm);
    robeOverHelm = overHelm;
}

int32_t CCharacterRender::GetHeadgear(HeadgearPlace place) const
{
    return look.headgear[kCharacterRenderHeadgearSlot[place]];
}

void CCharacterRender::SetHeadgear(HeadgearPlace place, int32_t viewId)
{
    look.headgear[kCharacterRenderHeadgearSlot[place]] = viewId;
}

CLuaBridge* CCharacterRender::LayerTable() const
{
    CLuaBridge* table = m_layerTable ? m_layerTable : g_sessionMgr.m_sessionLua;
    return table && table->IsOpen() ? table : nullptr;
}

void CCharacterRender::GetFeetPoint(float& x, float& y) const
{
    const float viewportW = static_cast<float>(width) + offsetX;
    const float viewportH = static_cast<float>(height) + offsetY;
    x = viewportW * 0.5f;
    y = viewportH * 0.5f;
    if (!g_renderer)
        return;
    // The eye orbits the target: turned about x by the pitch, then about y by the yaw.
    Matrix turn;
    turn.MakeRotateX(pitch / 180.0f * kCharacterRenderPi);
    turn.AppendRotateY(yaw / 180.0f * kCharacterRenderPi);
    const Vec3f eye = turn.TransformPoint(Vec3f{0.0f, 0.0f, -distance});
    Matrix view;
    view.MakeLookAt(eye, target, up);
    float rhw = 0.0f;
    g_renderer->ProjectVertexCentered(position, view, x, y, rhw, static_cast<int32_t>(viewportW),
                                      static_cast<int32_t>(viewportH));
}

void CCharacterRender::BuildPrimitives(std::vector<RenderPrimitive*>& out)
{
    SCharacterLook figureLook = look;
    figureLook.job = job;
    figureLook.sex = sex;
    CLookLayerActor figure(figureLook, job);
    figure.SetGarmentOnTop(robeOverHelm);
    figure.SetPose(direction & 7, 0);
    float x = 0.0f;
    float y = 0.0f;
    GetFeetPoint(x, y);
    figure.SetFeet(x, y, CSessionMgr::GetJobBodyScale(job));

    m_quads.clear();
    for (const CLookLayerActor::lcEntry& entry : figure.Compose(LayerTable()))
    {
        auto quad = std::make_unique<lcQuad>();
        CTexture* texture = nullptr;
        if (!CLookLayerActor::MakeVertices(entry, quad->vertices, texture))
            continue;
        quad->primitive.vertices = quad->vertices;
        quad->primitive.vertexCount = 4;
        quad->primitive.primitiveType = 5; // a strip of two triangles
        quad->primitive.texture = texture;
        out.push_back(&quad->primitive);
        m_quads.push_back(std::move(quad));
    }
}
