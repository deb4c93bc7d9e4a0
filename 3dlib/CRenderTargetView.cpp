#include "3dlib/CRenderTargetView.h"

#include "3dlib/CTexture.h"
#include "3dlib/renderer/CRenderer.h"

#include <algorithm>
#include <iterator>

RenderTargetWindowHooks g_renderTargetWindowHooks;

namespace
{

CRenderTargetView* g_openWindow = nullptr;

} // namespace

CRenderTargetView* CRenderTargetView::OpenWindow()
{
    return g_openWindow;
}

CRenderTargetView::~CRenderTargetView()
{
    if (g_openWindow == this)
        g_openWindow = nullptr;
    for (IPreviewEffect* effect : effects)
        effect->Kill(true);
    effects.clear();
    m_character.reset();
    primitives.clear();
    collected.clear();
    delete texture;
}

void CRenderTargetView::OnCreate(int32_t w, int32_t h)
{
    width = w;
    height = h;
    g_openWindow = this;
    if (g_renderTargetWindowHooks.makeCharacter)
        m_character = g_renderTargetWindowHooks.makeCharacter(w, h);
    PreviewLook look;
    look.job = 4073;
    look.sex = 1;
    const int32_t values[8] = {1, 0, 0, 1267, 495, 873, 4, 0};
    std::copy(std::begin(values), std::end(values), look.values);
    look.robe = 17;
    if (m_character)
        m_character->SetLook(look);
    // Without the effect the window shows the character alone.
    IPreviewEffect* effect = g_renderTargetWindowHooks.launchEffect
                                 ? g_renderTargetWindowHooks.launchEffect(kEffectId, look.x, look.y, look.z)
                                 : nullptr;
    if (effect)
    {
        effect->SetPrimitiveCallback(&CRenderTargetView::CollectEffectPrimitive);
        effects.push_back(effect);
    }
}

void CRenderTargetView::OnDraw()
{
    primitives.clear();
    const float xs[4] = {0, static_cast<float>(width), 0, static_cast<float>(width)};
    const float ys[4] = {0, 0, static_cast<float>(height), static_cast<float>(height)};
    for (int i = 0; i < 4; ++i)
        m_backgroundVertices[i] = TLVertex{xs[i], ys[i], 0.0f, 1.0f, 0xFF000000, 0xFF000000, 0.0f, 0.0f};
    m_background = RenderPrimitive{};
    m_background.vertices = m_backgroundVertices;
    m_background.vertexCount = 4;
    m_background.primitiveType = 5; // a strip of two triangles
    primitives.push_back(&m_background);
    if (m_character)
    {
        std::vector<RenderPrimitive*> own;
        m_character->BuildPrimitives(own);
        primitives.insert(primitives.end(), own.begin(), own.end());
    }
    primitives.insert(primitives.end(), collected.begin(), collected.end());
    collected.clear();
    invalidated = false;
}

bool CRenderTargetView::DrawTo(CTexture*& target) const
{
    return g_renderer && width > 0 && height > 0 &&
           g_renderer->RenderToTexture(width, height, primitives, target);
}

void CRenderTargetView::CollectEffectPrimitive(RenderPrimitive* primitive)
{
    if (CRenderTargetView* window = OpenWindow(); window && primitive)
        window->collected.push_back(primitive);
}
