#include "world/FuncDrawWNDChar.h"

#include "3dlib/CDCBitmap.h"
#include "3dlib/renderer/CRenderer.h"
#include "3dlib/renderer/RenderPrimitive.h"
#include "foundation/lua/CLuaBridge.h"
#include "platform/time/Clock.h"
#include "resource/SprImg.h"
#include "resource/SpriteRle.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "world/CLookLayerActor.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// Animation frames count in ticks of 24 ms times the action's delay.
constexpr float kDrawWndCharTickMs = 24.0f;

uint32_t DrawWndCharOpaque(uint32_t a1r5g5b5)
{
    return 0xFF000000u | ((a1r5g5b5 >> 10) & 0x1F) << 19 | ((a1r5g5b5 >> 5) & 0x1F) << 11 |
           (a1r5g5b5 & 0x1F) << 3;
}

} // namespace

FuncDrawWNDChar::FuncDrawWNDChar(UIWindow* window, int x, int y, int sex, int job, int job2, int bodyStyle,
                                 int hairStyle, int headgearLow, int headgearTop, int headgearMid,
                                 int garment, int /*flag1*/, int flag2, int clothesColour, int hairColour,
                                 int action, int frame, uint32_t startTime)
    : m_window(window), m_x(x), m_y(y), m_displayJob(job2), m_mounted(flag2 != 0),
      m_action(action), m_frame(frame), m_startTime(startTime)
{
    m_look.job = job;
    m_look.sex = sex;
    m_look.bodyStyle = bodyStyle;
    m_look.hairStyle = hairStyle;
    m_look.headgear[0] = headgearLow;
    m_look.headgear[1] = headgearTop;
    m_look.headgear[2] = headgearMid;
    m_look.robe = garment;
    m_look.bodyPalette = clothesColour;
    m_look.hairPalette = hairColour;
}

FuncDrawWNDChar::~FuncDrawWNDChar() = default;

void FuncDrawWNDChar::Draw(bool scaled)
{
    SCharacterLook look = m_look;
    look.job = m_displayJob;
    m_figure = std::make_unique<CLookLayerActor>(look, m_displayJob, m_mounted);

    // The motion runs on from the given frame with the animation clock.
    const int action = std::max(0, m_action);
    int motion = std::max(0, m_frame);
    const int motions = m_figure->GetBodyMotionCount(action);
    const float delay = m_figure->GetBodyDelay(action);
    if (delay > 0.0f)
        motion += static_cast<int>(static_cast<float>(platform::Clock::Milliseconds() - m_startTime) /
                                   (kDrawWndCharTickMs * delay));
    if (motions > 0)
        motion %= motions;
    m_figure->SetPose(action, motion);
    m_figure->SetAnimationStart(m_startTime);

    const float scale = scaled ? CSessionMgr::GetJobBodyScale(m_displayJob) : 1.0f;
    m_figure->SetFeet(static_cast<float>(m_x), static_cast<float>(m_y), scale);
    CLuaBridge* table = m_layerTable ? m_layerTable : g_sessionMgr.m_sessionLua;
    m_figure->Compose(table && table->IsOpen() ? table : nullptr);
    if (m_raise != 0)
        m_figure->RaiseLayer(m_raisedLayer, static_cast<float>(m_raise));
    if (!m_window)
        return;
    if (scaled)
        QueueQuads();
    else
        PaintCanvas();
}

void FuncDrawWNDChar::QueueQuads()
{
    if (!g_renderer)
        return;
    const float dx = static_cast<float>(m_window->m_x);
    const float dy = static_cast<float>(m_window->m_y);
    for (const CLookLayerActor::lcEntry& entry : m_figure->GetEntries())
    {
        TLVertex vertices[4];
        CTexture* texture = nullptr;
        if (!CLookLayerActor::MakeVertices(entry, vertices, texture))
            continue;
        RenderPrimitive* quad = g_renderer->GetPooledQuad();
        for (int i = 0; i < 4; ++i)
        {
            vertices[i].x += dx;
            vertices[i].y += dy;
            quad->vertices[i] = vertices[i];
        }
        quad->texture = texture;
        m_window->m_spriteQuads.push_back(quad);
    }
}

void FuncDrawWNDChar::PaintCanvas()
{
    CDCBitmap* canvas = m_window->m_surface;
    if (!canvas || !canvas->bits)
        return;
    const auto canvasW = static_cast<int32_t>(canvas->width);
    const auto canvasH = static_cast<int32_t>(canvas->height);
    std::vector<uint8_t> indexes;
    for (const CLookLayerActor::lcEntry& entry : m_figure->GetEntries())
    {
        const SprImg& image = *entry.image;
        const LayerQuad& q = entry.quad;
        const bool mirror = q.x[0] > q.x[1];
        const float left = std::min(q.x[0], q.x[1]);
        const auto x0 = static_cast<int32_t>(std::floor(left + 0.5f));
        const auto y0 = static_cast<int32_t>(std::floor(q.y[0] + 0.5f));
        const auto w = static_cast<int32_t>(std::lround(std::fabs(q.x[1] - q.x[0])));
        const auto h = static_cast<int32_t>(std::lround(q.y[2] - q.y[0]));
        int32_t srcW = image.width;
        int32_t srcH = image.height;
        if (entry.palette)
        {
            indexes.assign(static_cast<size_t>(srcW) * static_cast<size_t>(srcH), 0);
            if (srcW <= 0 || srcH <= 0 ||
                !ExpandSpriteRle(image.data.data(), image.data.size(), indexes.data(), indexes.size()))
                continue;
        }
        else
        {
            srcW = image.fullWidth;
            srcH = image.fullHeight;
            if (srcW <= 0 || srcH <= 0 ||
                image.pixels.size() < static_cast<size_t>(srcW) * static_cast<size_t>(srcH))
                continue;
        }
        if (w <= 0 || h <= 0)
            continue;
        // Nearest texel of the image for each covered pixel; halved images double up.
        for (int32_t j = 0; j < h; ++j)
        {
            const int32_t y = y0 + j;
            if (y < 0 || y >= canvasH)
                continue;
            const int32_t sy = static_cast<int32_t>(static_cast<int64_t>(j) * srcH / h);
            for (int32_t i = 0; i < w; ++i)
            {
                const int32_t x = x0 + i;
                if (x < 0 || x >= canvasW)
                    continue;
                int32_t sx = static_cast<int32_t>(static_cast<int64_t>(i) * srcW / w);
                if (mirror)
                    sx = srcW - 1 - sx;
                uint32_t& pixel =
                    canvas->bits[static_cast<size_t>(y) * canvas->width + static_cast<size_t>(x)];
                const size_t at =
                    static_cast<size_t>(sy) * static_cast<size_t>(srcW) + static_cast<size_t>(sx);
                if (entry.palette)
                {
                    const uint8_t index = indexes[at];
                    const uint32_t colour = entry.palette[index];
                    // Index 0 and the key colour (alpha bit clear) are holes.
                    if (index != 0 && (colour & 0x8000u) != 0)
                        pixel = DrawWndCharOpaque(colour);
                }
                else if ((image.pixels[at] >> 24) != 0)
                {
                    pixel = CDCBitmap::Blend(image.pixels[at], pixel);
                }
            }
        }
        canvas->dirty = 1;
    }
}
