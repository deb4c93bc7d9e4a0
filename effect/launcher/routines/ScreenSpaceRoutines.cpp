// Effects drawn on the screen around the master's projected point (explosions, blowing
// sand, growing and shrinking discs, ray bursts) and the panel of the player's status
// icons at the screen's edge.

#include "3dlib/CTexMgr.h"
#include "3dlib/renderer/CRenderer.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RecipeSteps.h"
#include "effect/primitive/CEffectPrim.h"
#include "session/CSessionMgr.h"
#include "ui/InterfaceStyle.h"

#include <cstdio>
#include <string>

namespace screen_space_routines
{

using recipe::F;
using recipe::R;

constexpr const char* kAlphaDown = "effect\\alpha_down.tga";
constexpr int kPanelPasses = 6;
constexpr int kRecordedIcons = 99;
// The status whose icon stands for another one.
constexpr int kSharedIconStatus = 42;
constexpr int kSharedIconShownAs = 12;

// The growing screen disc of the stone curse.
void LaunchCurseDisc(CVelEffect& effect, int duration)
{
    CEffectPrim* p = effect.LaunchKind(4);
    if (!p)
        return;
    p->duration = duration;
    p->relPos.y = -20.0f;
    p->spreadAngle = 10.0f;
    p->extentX = 10.0f;
    p->radiusSpeed = 7.0f;
    p->radiusAccel = p->radiusSpeed / F(p->duration + 40) * -2.0f;
    p->fadeOutFrame = 0;
    recipe::Textures(*p, {"effect\\alpha_center.tga"});
}

// The icon pitch, half size, first point and icons per column or row of the panel.
struct PanelLayout
{
    bool rows;
    int pitch;
    int half;
    int x0, y0;
    int perLine;
};

PanelLayout LayoutFor(int width, int height, bool rows)
{
    if (!rows)
        return PanelLayout{false, 35, 16, width - 32, 149, (height - 268) / 35};
    const int wide = width > 1400 ? 1 : 0;
    const int pitch = 4 * wide + 28 + wide + 1;
    const int half = static_cast<int>(static_cast<float>(4 * wide + 28) * 0.5f);
    return PanelLayout{true, pitch, half, width - half - 150 + pitch, half + 16, (width - pitch - 390) / pitch};
}

bool AlreadyShown(int id, int count)
{
    const auto& shown = g_sessionMgr.m_shownStatusIcons;
    for (int i = 0; i < count; ++i)
        if (shown[static_cast<size_t>(i)] == id)
            return true;
    return false;
}

} // namespace screen_space_routines

void CVelEffect::ProcessEffect32()
{
    StoreMasterScreenPoint();
    if (m_frame > 14)
        return;
    if (m_frame == 0)
        PlayEffectSound("effect\\EF_NapalmBeat.wav");
    using recipe::F;
    using recipe::R;
    CEffectPrim* p = LaunchKind(0);
    if (!p)
        return;
    p->duration = 30;
    const float r = F(R(50) + 10);
    const int a = R(360);
    p->relPos = Vec3f{SinDeg(a) * r, -CosDeg(a) * r - 20.0f, 0.0f};
    const float s = F(R(40) + 20);
    p->size = s;
    p->width = s;
    p->alpha = 0.0f;
    p->alphaSpeed = p->maxAlpha / 10.0f;
    p->fadeOutFrame = recipe::FadeLast(*p, 3);
    p->loopFrames = 0;
    p->frameInterval = 2;
    p->AllocTextures(8);
    for (int i = 0; i < 8; ++i)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "effect\\폭발%d.TGA", i + 1);
        p->textures[static_cast<size_t>(i)] = LoadRoutineTexture(name);
    }
}

void CVelEffect::ProcessEffect46()
{
    using recipe::F;
    using recipe::R;
    StoreMasterScreenPoint();
    if (m_frame >= 60 || m_frame % 2 != 0)
        return;
    CEffectPrim* p = LaunchKind(0);
    if (!p)
        return;
    p->flags = 0x8;
    p->duration = m_duration - R(100);
    p->scale = F(R(300) + 260) / 100.0f;
    p->angle = F(R(15) + 130);
    p->width = 30.0f;
    p->size = 30.0f;
    const int x = R(640) - 500;
    const int y = R(50) - 240;
    p->relPos = Vec3f{F(x), F(y), 0.0f};
    p->stopFrame = R(10) + 10;
    p->alpha = 128.0f;
    p->fadeOutFrame = recipe::FadeLast(*p, 3);
    recipe::Textures(*p, {"effect\\sand1.bmp"});
    p->segments[0].state = 0;
}

void CVelEffect::ProcessEffect128()
{
    if (m_frame == 0)
        PlayEffectSound("effect\\black_overthrust.wav");
    StoreMasterScreenPoint();
    if (m_frame != 0)
        return;
    m_duration = 9999;
    PlayEffectSound("effect\\EF_StoneCurse.wav");
    screen_space_routines::LaunchCurseDisc(*this, 40);
}

void CVelEffect::ProcessEffect121()
{
    StoreMasterScreenPoint();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_StoneCurse.wav");
    screen_space_routines::LaunchCurseDisc(*this, m_duration);
}

void CVelEffect::ProcessEffect40()
{
    using namespace screen_space_routines;
    StoreMasterScreenPoint();
    if (m_frame == 30)
    {
        PlayEffectSound("effect\\EF_Signum.wav");
        PlayEffectSound("effect\\EF_Bash.wav");
        recipe::LaunchBashDisc(*this, true);
        recipe::LaunchScreenRays(*this, recipe::ScreenRays{20, 35, {25, 15, 10.0f}, {60, 30, 1.0f}, {35, 95, 10.0f},
                                                           200.0f, false, false, false});
    }
    ProcessStr();
}

void CVelEffect::ProcessEffect215()
{
    using namespace screen_space_routines;
    StoreMasterScreenPoint();
    if (m_frame == 0)
        recipe::LaunchScreenRays(*this, recipe::ScreenRays{20, 40, {25, 5, 10.0f}, {40, 20, 1.0f}, {30, 20, 10.0f},
                                                           200.0f, true, false, false});
    if (m_frame == 35 && m_master)
        m_master->SendMsg(nullptr, 63, 0, 0, 0);
}

void CVelEffect::ProcessEffect82()
{
    using namespace screen_space_routines;
    if (m_frame == 37)
        PlayEffectSound("effect\\EF_Bash.wav");
    StoreMasterScreenPoint();
    if (m_frame == 0)
    {
        if (CEffectPrim* p = LaunchKind(4))
        {
            p->radius = 370.0f;
            p->radiusSpeed = -(p->radius / 20.0f);
            p->duration = 20;
            p->flags |= 0x1;
            p->relPos.y = -40.0f;
            p->alpha = 0.0f;
            p->maxAlpha = 130.0f;
            p->alphaSpeed = p->maxAlpha / 6.0f;
            p->fadeOutFrame = p->duration - 10;
            recipe::Textures(*p, {kAlphaDown});
        }
        recipe::LaunchScreenRays(*this, recipe::ScreenRays{5, 20, {25, 5, 10.0f}, {30, 350, 1.0f}, {30, 150, -10.0f},
                                                           150.0f, true, true, false});
    }
    FollowMaster();
    if (m_frame != 50)
        return;
    CEffectPrim* p = LaunchKind(15);
    if (!p)
        return;
    p->duration = 30;
    p->spin = 90.0f;
    p->widthSpeed = 1.5f;
    p->sizeSpeed = 1.5f;
    p->relPos.y = -7.0f;
    p->widthAccel = p->widthSpeed / 10.0f;
    p->sizeAccel = p->sizeSpeed / 10.0f;
    p->alpha = 150.0f;
    p->fadeOutFrame = p->duration - 10;
    p->switchFrame = 15;
    p->switchWidthSpeed = 0.5f;
    p->switchWidthAccel = -1.0f / 30.0f;
    p->switchSizeSpeed = 0.5f;
    p->switchSizeAccel = -1.0f / 30.0f;
    p->ResetSegments();
    recipe::Textures(*p, {"effect\\ring_liner.tga"});
}

void CVelEffect::ProcessEffect164()
{
    if (!g_renderer)
        return;
    if (m_frame == kRestartFrame)
        m_frame = 0;
    if (m_level != 0)
    {
        m_level = 0;
        m_frame = 0;
        HandleMsg(nullptr, MSG_PRIM, 100, 0, 0);
    }
    if (m_frame == 0)
        BuildStatusPanel(g_renderer->GetWidth(), g_renderer->GetHeight());
}

void CVelEffect::BuildStatusPanel(int width, int height)
{
    using namespace screen_space_routines;
    auto& shown = g_sessionMgr.m_shownStatusIcons;
    shown.fill(-1);
    int count = 0;
    const PanelLayout layout = LayoutFor(width, height, InterfaceStyle::IsNew());
    int xo = 0;
    int yo = 0;
    int n = 0;
    for (int pass = 0; pass < kPanelPasses; ++pass)
    {
        // The list is copied: the name lookup may run Lua, which must not see it change
        // under the walk.
        const std::vector<CSessionMgr::PlayerStatus> statuses = g_sessionMgr.m_playerStatusList;
        for (const CSessionMgr::PlayerStatus& status : statuses)
        {
            int id = status.statusId;
            const char* name = g_sessionMgr.GetEFSTImgFileName(id, pass);
            if (id == kSharedIconStatus)
                id = kSharedIconShownAs;
            if (!name || AlreadyShown(id, count))
                continue;
            const std::string iconName = name;
            CEffectPrim* p = LaunchKind(0);
            if (p)
            {
                p->renderFlags = 0x201;
                p->useRenderFlags = 1;
                p->flags = 0x4;
                p->duration = 99999999;
                p->width = F(layout.half);
                p->size = F(layout.half);
            }
            if (!layout.rows)
            {
                if (n < layout.perLine)
                    yo += layout.pitch;
                else
                {
                    xo += layout.pitch;
                    yo = layout.pitch;
                    n = 0;
                }
            }
            else if (n < layout.perLine)
                xo += layout.pitch;
            else
            {
                xo = layout.pitch;
                yo += layout.pitch;
                n = 0;
            }
            if (p)
            {
                p->relPos = Vec3f{F(layout.x0 - xo), F(layout.y0 + yo), 0.0f};
                p->position = p->relPos;
                p->segments[0].state = CEffectPrim::kRunStatusIcon;
                p->segments[0].angleStep = static_cast<int16_t>(id);
                p->AllocTextures(2);
                p->textures[0] = g_texMgr.GetTexture(iconName.c_str(), false, false, true, false);
                p->textures[1] = LoadRoutineTexture("effect\\white02.bmp");
            }
            if (count < kRecordedIcons)
            {
                shown[static_cast<size_t>(count)] = id;
                ++count;
                ++n;
            }
        }
    }
}
