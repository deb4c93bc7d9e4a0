#include "effect/EffectUtility.h"

#include "3dlib/CTexture.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/CRenderer.h"
#include "actor/CGameActor.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CParticle.h"
#include "platform/text/Random.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// The angle of (x, y) as the effect formulas give it, with its answer for y < 0 left to
// the caller; 0 for the zero vector, whose direction is undefined.
float HalfTurnAngle(float x, float y)
{
    const float length = std::sqrt(x * x + y * y);
    if (!(length > 0.0f))
        return 0.0f;
    const float cosine = std::clamp(x / length, -1.0f, 1.0f);
    return std::acos(cosine) / kEffectPi * 180.0f;
}

CAbleToMakeEffect* AsCarrier(CGameObject* object)
{
    CGameActor* actor = object ? object->AsActor() : nullptr;
    return actor;
}

} // namespace

CAbleToMakeEffect* FindEffectOwner(int gid)
{
    CWorld* world = CEffectEnvironment::Current().GetWorld();
    if (!world || gid == 0)
        return nullptr;
    if (gid == g_sessionMgr.m_accountId)
        return AsCarrier(world->GetPlayer());
    if (CGameActor* actor = world->GetActorByAID(gid))
        return actor;
    return world->GetSkill(gid);
}

float ApplyOwnerBodyScale(const CAbleToMakeEffect& owner, float value)
{
    if (owner.objectFlags & kBodySizeFlag)
        value *= CEffectEnvironment::Current().GetOwnerFacts(owner).bodyScale;
    return value;
}

Vec3f GetPlayerPosition(Vec3f& out)
{
    out = Vec3f{};
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    CWorld* world = environment.GetWorld();
    if (!world)
        return out;
    if (const CAbleToMakeEffect* player = AsCarrier(world->GetPlayer()))
    {
        out = player->position;
        return out;
    }
    environment.CellToWorld(g_sessionMgr.m_playerStates[0], g_sessionMgr.m_playerStates[1], &out.x, &out.z);
    out.y = world->GetHeight(out.x, out.z);
    return out;
}

float GetVectorAngle(float x, float y)
{
    const float angle = HalfTurnAngle(x, y);
    return y < 0.0f ? 360.0f - angle : angle;
}

float GetScreenAngle(const Vec3f& a, const Vec3f& b, const Matrix* view)
{
    if (!g_renderer || !view)
        return 0.0f;
    float ax = 0, ay = 0, arhw = 0, bx = 0, by = 0, brhw = 0;
    g_renderer->ProjectVertex(a, *view, ax, ay, arhw);
    g_renderer->ProjectVertex(b, *view, bx, by, brhw);
    const float dx = bx - ax, dy = by - ay;
    if (!(std::sqrt(dx * dx + dy * dy) > 0.0f))
        return 0.0f;
    const float angle = HalfTurnAngle(dx, dy);
    return ay > by ? 360.0f - angle : angle;
}

float GetViewScreenAngle(const Vec3f& from, const Vec3f& to)
{
    const Matrix view = CEffectEnvironment::Current().GetViewMatrix();
    return GetScreenAngle(from, to, &view);
}

float GetSnappedScreenAngle(const Vec3f& a, const Vec3f& b)
{
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    Matrix view;
    environment.BuildViewMatrixAtLongitude(&view, 0.0f);
    const float angle = GetScreenAngle(a, b, &view);
    const int quarter = static_cast<int>(angle + 45.0f) / 90 * 90;
    float result = static_cast<float>(quarter) - environment.GetCameraLongitude();
    // A result below a full turn is lifted by one; the rotation draws the same either way.
    if (result < 360.0f)
        result += 360.0f;
    return result;
}

int RandomModulo(int n)
{
    const int draw = platform::Random::Next();
    return n == 0 ? 0 : draw % n;
}

float RandomRange(float a, float b)
{
    if (a == b)
        return a;
    // The grid starts at the first bound and runs upward over the width, whichever bound
    // is larger.
    const int first = static_cast<int>(a * 10.0f);
    const int second = static_cast<int>(b * 10.0f);
    const int n = std::abs(second - first) + 1;
    return static_cast<float>((first + platform::Random::Next() % n) * 0.1);
}

void RandomPointInDisc(float centreX, float centreZ, int64_t radius, float& x, float& z)
{
    const double u = platform::Random::Next() / 32767.0;
    const double v = platform::Random::Next() / 32767.0;
    const double d = std::sqrt(static_cast<float>(v)) * static_cast<double>(radius);
    const double angle = u * 2.0 * 3.141592653589;
    x = static_cast<float>(centreX + std::cos(angle) * d);
    z = static_cast<float>(centreZ + std::sin(angle) * d);
}

bool GetImageWindow(const CTexture* texture, ImageWindow& window)
{
    if (!texture || texture->textureWidth == 0 || texture->textureHeight == 0)
        return false;
    const float width = static_cast<float>(texture->textureWidth);
    const float height = static_cast<float>(texture->textureHeight);
    window.uLeft = g_texelOffsetU / width;
    window.uRight = (static_cast<float>(texture->imageWidth) + g_texelOffsetU) / width;
    window.vTop = g_texelOffsetV / height;
    window.vBottom = (static_cast<float>(texture->imageHeight) + g_texelOffsetV) / height;
    return true;
}

int ScriptValueToInt(double value)
{
    const auto narrowed = static_cast<float>(value);
    if (!(narrowed >= static_cast<float>(std::numeric_limits<int>::min()) &&
          narrowed < static_cast<float>(std::numeric_limits<int>::max())))
        return 0;
    return static_cast<int>(narrowed);
}

void DrawScreenFill(int x, int y, int width, int height, uint32_t argb)
{
    if ((argb >> 24) == 0 || !g_renderer)
        return;
    RenderPrimitive* quad = g_renderer->GetPooledQuad();
    const float left = static_cast<float>(x), top = static_cast<float>(y);
    const float right = static_cast<float>(x + width), bottom = static_cast<float>(y + height);
    const float xs[4] = {left, right, left, right};
    const float ys[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i)
    {
        quad->vertices[i] = TLVertex{xs[i], ys[i], 0.0f, 1.0f, argb, 0xFF000000u, 0.0f, 0.0f};
    }
    quad->texture = nullptr;
    quad->srcBlend = 5;  // source alpha
    quad->destBlend = 6; // inverse source alpha
    g_renderer->AddRP(quad, static_cast<uint32_t>(CParticle::kFlagsScreen));
}
