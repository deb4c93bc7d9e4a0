#include "tests/support/ReferenceScene.h"

#include "3dlib/CRenderSystem.h"
#include "3dlib/CTexture.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/ScreenQuad.h"
#include "3dlib/renderer/CRenderer.h"
#include "platform/gfx/ND3DTypes.h"

#include <cmath>

namespace
{

std::unique_ptr<CTexture> MakeTexture(CRenderSystem& system, int size, int format, uint32_t (*texel)(int, int, int))
{
    std::unique_ptr<CTexture> t(system.CreateTexture(size, size, format, 0, 0));
    if (!t)
        return t;
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[static_cast<size_t>(y) * size + x] = texel(x, y, size);
    t->Update(0, 0, size, size, pixels.data(), false, 0);
    return t;
}

uint32_t Checker(int x, int y, int)
{
    return ((x / 8 + y / 8) % 2) ? 0xFF5A8C3C : 0xFF7AA650;
}

uint32_t Lightmap(int x, int y, int size)
{
    // Colour to add in RGB, the shade of the ground below in alpha.
    const uint32_t shade = static_cast<uint32_t>(128 + 127 * x / (size - 1));
    const uint32_t warm = static_cast<uint32_t>(40 * y / (size - 1));
    return shade << 24 | warm << 16 | (warm / 2) << 8;
}

uint32_t Box(int x, int y, int size)
{
    const bool edge = x == 0 || y == 0 || x == size - 1 || y == size - 1;
    return edge ? 0xFF202020 : 0xFF000000u | static_cast<uint32_t>(0x80 + x * 4) << 16 | 0x4000u |
                                  static_cast<uint32_t>(0x20 + y * 4);
}

uint32_t Cutout(int x, int y, int size)
{
    const int dx = x - size / 2, dy = y - size / 2;
    // A cross-shaped leaf: magenta is transparent.
    return (std::abs(dx) < 4 || std::abs(dy) < 4) ? 0xFF30A030 : 0xFFFF00FF;
}

uint32_t Grille(int x, int y, int)
{
    // A lattice of bars with magenta windows: the colour key of R5G6B5 textures.
    return (x % 8 < 3 || y % 8 < 3) ? 0xFF8C6A48 : 0xFFFF00FF;
}

uint32_t Sprite(int x, int y, int size)
{
    const float dx = static_cast<float>(x - size / 2) / (size / 2), dy = static_cast<float>(y - size / 2) / (size / 2);
    const float d = std::sqrt(dx * dx + dy * dy);
    const uint32_t alpha = d >= 1.0f ? 0 : static_cast<uint32_t>(255 * (1.0f - d));
    return alpha << 24 | 0xE0C0A0;
}

uint32_t Glow(int x, int y, int size)
{
    const float dx = static_cast<float>(x - size / 2) / (size / 2), dy = static_cast<float>(y - size / 2) / (size / 2);
    const float d = std::sqrt(dx * dx + dy * dy);
    const uint32_t v = d >= 1.0f ? 0 : static_cast<uint32_t>(255 * (1.0f - d) * (1.0f - d));
    return 0xFF000000u | (v / 4) << 16 | (v / 2) << 8 | v;
}

uint32_t Window(int x, int y, int size)
{
    const bool frame = x < 2 || y < 2 || x >= size - 2 || y >= size - 2;
    return frame ? 0xFFE0E0F0 : 0xC0283048u + static_cast<uint32_t>(y / 4);
}

void SetQuad(TLVertex* v, float x0, float y0, float x1, float y1, float rhw, uint32_t diffuse)
{
    const float z = CalcZFromRhw(rhw);
    const float xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    const float us[4] = {0, 1, 0, 1}, vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
        v[i] = TLVertex{xs[i], ys[i], z, rhw, diffuse, 0xFF000000, us[i], vs[i]};
}

} // namespace

ReferenceScene::ReferenceScene(CRenderSystem& system)
{
    m_ground = MakeTexture(system, 64, PF_R5G6B5, Checker);
    m_lightmap = MakeTexture(system, 16, PF_A4R4G4B4, Lightmap);
    m_box = MakeTexture(system, 32, PF_R5G6B5, Box);
    m_cutout = MakeTexture(system, 32, PF_A1R5G5B5, Cutout);
    m_grille = MakeTexture(system, 32, PF_R5G6B5, Grille);
    m_sprite = MakeTexture(system, 32, PF_A4R4G4B4, Sprite);
    m_glow = MakeTexture(system, 32, PF_A8R8G8B8, Glow);
    m_window = MakeTexture(system, 64, PF_A8R8G8B8, Window);
}

ReferenceScene::~ReferenceScene() = default;

void ReferenceScene::Queue(CRenderer& r)
{
    const float w = static_cast<float>(r.GetWidth()), h = static_cast<float>(r.GetHeight());
    g_fogStart = 0.05f;
    g_fogEnd = 0.6f;
    g_fogColor = 0xFF8898B0;
    g_fogDensity = 0.0f;
    r.twoPassAlpha = 1;
    r.SetFog(true);

    // Ground: rows from the horizon (far) to the bottom of the screen (near), each quad
    // with the base texture and the lightmap, wound counter-clockwise.
    const int rows = 12, cols = 8;
    const float horizon = h * 0.35f;
    auto rowY = [&](int i) { return horizon + (h - horizon) * static_cast<float>(i) / rows; };
    auto rowRhw = [&](int i) { return 1.0f / (1000.0f - 960.0f * static_cast<float>(i) / rows); };
    for (int i = 0; i < rows; ++i)
    {
        for (int j = 0; j < cols; ++j)
        {
            LmRenderPrimitive* q = r.GetPooledLmQuad();
            const float x0 = w * static_cast<float>(j) / cols, x1 = w * static_cast<float>(j + 1) / cols;
            const float y0 = rowY(i), y1 = rowY(i + 1);
            const float q0 = rowRhw(i), q1 = rowRhw(i + 1);
            const float u0 = static_cast<float>(j), u1 = static_cast<float>(j + 1);
            const float v0 = static_cast<float>(i) * 2, v1 = static_cast<float>(i + 1) * 2;
            // top-left, bottom-left, top-right, bottom-right
            q->vertices[0] = LmTLVertex{x0, y0, CalcZFromRhw(q0), q0, 0xFFFFFFFF, 0xFF000000, u0, v0, 0.1f, 0.1f};
            q->vertices[1] = LmTLVertex{x0, y1, CalcZFromRhw(q1), q1, 0xFFFFFFFF, 0xFF000000, u0, v1, 0.1f, 0.9f};
            q->vertices[2] = LmTLVertex{x1, y0, CalcZFromRhw(q0), q0, 0xFFFFFFFF, 0xFF000000, u1, v0, 0.9f, 0.1f};
            q->vertices[3] = LmTLVertex{x1, y1, CalcZFromRhw(q1), q1, 0xFFFFFFFF, 0xFF000000, u1, v1, 0.9f, 0.9f};
            q->texture0 = m_ground.get();
            q->texture1 = m_lightmap.get();
            r.AddLmRP(q);
        }
    }

    // Opaque boxes standing on the ground, nearer ones lower and larger.
    for (int i = 0; i < 4; ++i)
    {
        RenderPrimitive* q = r.GetPooledQuad();
        const float rhw = 1.0f / (600.0f - 130.0f * static_cast<float>(i));
        const float size = w * (0.03f + 0.015f * static_cast<float>(i));
        const float cx = w * (0.15f + 0.22f * static_cast<float>(i)), base = horizon + (h - horizon) * 0.2f * i;
        SetQuad(q->vertices, cx - size, base - size, cx + size, base + size * 0.4f, rhw, 0xFFFFFFFF);
        q->texture = m_box.get();
        r.AddRP(q, i % 2 ? static_cast<uint32_t>(RPF_WRAP) : 0u);
    }

    // An opaque grille whose magenta windows are the R5G6B5 colour key: DirectX 7 keys
    // them out while its device still has colour keying on, DirectX 9 draws them.
    {
        RenderPrimitive* q = r.GetPooledQuad();
        SetQuad(q->vertices, w * 0.02f, h * 0.5f, w * 0.2f, h * 0.8f, 1.0f / 250.0f, 0xFFFFFFFF);
        q->texture = m_grille.get();
        r.AddRP(q, 0);
    }

    // Alpha-tested leaves in front of the boxes.
    for (int i = 0; i < 3; ++i)
    {
        RenderPrimitive* q = r.GetPooledQuad();
        const float x = w * (0.25f + 0.25f * static_cast<float>(i));
        SetQuad(q->vertices, x - w * 0.06f, h * 0.45f, x + w * 0.06f, h * 0.62f, 1.0f / 150.0f, 0xFFFFFFFF);
        q->texture = m_cutout.get();
        r.AddRP(q, RPF_ALPHA | RPF_ALPHATEST);
    }

    // Two-pass translucent sprites, overlapping in depth.
    for (int i = 0; i < 4; ++i)
    {
        RenderPrimitive* q = r.GetPooledQuad();
        const float x = w * (0.2f + 0.18f * static_cast<float>(i)), y = h * (0.55f + 0.05f * static_cast<float>(i % 2));
        SetQuad(q->vertices, x - w * 0.08f, y - h * 0.1f, x + w * 0.08f, y + h * 0.1f,
                1.0f / (400.0f - 50.0f * static_cast<float>(i)), 0xFFFFFFFF);
        q->texture = m_sprite.get();
        q->cutout = static_cast<uint8_t>(i == 3);
        r.AddRP(q, RPF_ALPHA);
    }

    // Additive glows, one of them over everything.
    for (int i = 0; i < 3; ++i)
    {
        RenderPrimitive* q = r.GetPooledQuad();
        const float x = w * (0.3f + 0.2f * static_cast<float>(i));
        SetQuad(q->vertices, x - w * 0.1f, h * 0.3f, x + w * 0.1f, h * 0.5f, 1.0f / 200.0f, 0xFFFFC080);
        q->texture = m_glow.get();
        r.AddRP(q, RPF_ALPHA | RPF_ADDITIVE | (i == 2 ? static_cast<uint32_t>(RPF_NOZTEST) : 0u));
    }

    // A custom blend layer: the texture added to the diffuse colour, multiplied into
    // the frame.
    RenderPrimitive* tint = r.GetPooledQuad();
    SetQuad(tint->vertices, w * 0.05f, h * 0.7f, w * 0.45f, h * 0.95f, 1.0f / 50.0f, 0xFF404040);
    tint->texture = m_box.get();
    tint->textureBlendMode = 3;
    tint->srcBlend = platform::D3DBLEND_DESTCOLOR;
    tint->destBlend = platform::D3DBLEND_ZERO;
    r.AddRP(tint, RPF_ALPHA | RPF_CUSTOMBLEND);

    // The interface on top: a window, a fade bar and a line.
    m_window->SetImageSize(64, 64);
    DrawTextureImage(w * 0.6f, h * 0.05f, w * 0.35f, h * 0.3f, 0xFFFFFFFF, m_window.get());
    DrawColorRect(0, static_cast<int32_t>(h) - 12, static_cast<int32_t>(w), 12, 0x80000000);
    DrawLine(w * 0.05f, h * 0.1f, w * 0.5f, h * 0.25f, 2, nullptr, 0xFFFFE040);
}

bool ReferenceScene::DrawFrame(CRenderer& r, uint32_t background)
{
    r.SetBackgroundColor(background);
    r.ClearBackground();
    Queue(r);
    if (!r.DrawScene())
        return false;
    r.Flip(false);
    return true;
}
