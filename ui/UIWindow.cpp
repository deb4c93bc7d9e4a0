#include "ui/UIWindow.h"

#include "3dlib/CDCBitmap.h"
#include "3dlib/CTexture.h"
#include "3dlib/renderer/CRenderer.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/file/CByteReader.h"
#include "platform/time/Clock.h"
#include "ui/IUIEditText.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIReplayRecord.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cstring>

int32_t g_uiWindowSerial = 0;

namespace
{

constexpr int kWindowEnter = 0;
constexpr int kWindowEscape = 1;
constexpr int kWindowPageUp = 3;
constexpr int kWindowPageDown = 4;

constexpr int kEditControlType = 2;
// Edit controls hold at most this many bytes; a record never carries more per text.
constexpr size_t kMaxEditText = 255;
constexpr size_t kEditRecordLimit = 4096;

std::vector<UIWindow*> EditChildren(const std::list<UIWindow*>& children)
{
    std::vector<UIWindow*> edits;
    for (UIWindow* c : children)
        if (c->GetType() == kEditControlType)
            edits.push_back(c);
    return edits;
}

} // namespace

UIWindow::UIWindow(bool isRenderTarget)
    : m_alphaStamp(platform::Clock::Milliseconds()), m_serial(++g_uiWindowSerial),
      m_isRenderTarget(isRenderTarget)
{
}

UIWindow::~UIWindow()
{
    // The subclass part is gone already; this is the base's own (empty) hook.
    UIWindow::OnDestroy();
    delete m_surface;
    m_surface = nullptr;
    DeleteChildren();
    g_windowMgr.OnWindowDeleted(this);
}

void UIWindow::MakeSurface(int cx, int cy)
{
    delete m_surface;
    m_surface = CreateDCBitmap(cx, cy, true);
    m_width = cx;
    m_height = cy;
    DropRenderTarget();
}

void UIWindow::Create(int cx, int cy)
{
    MakeSurface(cx, cy);
    Invalidate();
    OnCreate(cx, cy);
    AfterCreate(cx, cy);
}

void UIWindow::Resize(int cx, int cy)
{
    MakeSurface(cx, cy);
    Invalidate();
}

void UIWindow::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(18, 0, 0, 0, 0);
}

void UIWindow::OnMouseShape(int /*x*/, int /*y*/)
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SetCursor(0);
}

int64_t UIWindow::SendMsg(UIWindow* /*sender*/, int msg, intptr_t, intptr_t, intptr_t, intptr_t)
{
    if ((msg == kWindowEnter || msg == kWindowEscape) && m_parent)
        m_parent->SendMsg(this, msg, 0, 0, 0, 0);
    return 0;
}

void UIWindow::Invalidate()
{
    m_dirty = 1;
    if (m_parent && m_parent->m_isRenderTarget)
        m_parent->Invalidate();
}

void UIWindow::FadeTo(uint32_t target)
{
    m_alphaTarget = target;
    m_alphaStamp = platform::Clock::Milliseconds();
}

uint32_t UIWindow::GetAlphaColor()
{
    const uint32_t step = (platform::Clock::Milliseconds() - m_alphaStamp) / 16;
    if (m_alpha < m_alphaTarget)
        m_alpha =
            static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(m_alpha) + step, m_alphaTarget));
    else if (m_alpha > m_alphaTarget)
        m_alpha = m_alpha - m_alphaTarget > step ? m_alpha - step : m_alphaTarget;
    if (m_alpha > 255)
        m_alpha = m_alphaTarget;
    return (m_alpha << 24) + 0x00FFFFFF;
}

bool UIWindow::DoDraw(int force)
{
    int changed = force;
    if (m_dirty == 1)
    {
        OnDraw();
        m_dirty = 0;
        changed = 1;
    }
    bool childChanged = false;
    for (UIWindow* child : m_children)
        if (child->m_show == 1 && child->DoDraw(changed))
            childChanged = true;
    const bool anyChange = changed == 1 || childChanged;
    if (!m_isRenderTarget)
    {
        if (!m_parent)
            return false;
        if (m_parent->m_isRenderTarget)
            return anyChange;
        if (!anyChange)
            return false;
        if (m_parent->m_surface && m_surface)
            m_parent->m_surface->DrawCanvas(m_x, m_y, m_width, m_height, m_surface);
        return true;
    }
    if (!anyChange)
        return false;
    std::vector<RenderPrimitive*> list = QueuedPrims();
    for (UIWindow* child : m_children)
        if (child->m_show == 1)
            if (RenderPrimitive* quad = child->GetRenderQuad())
                list.push_back(quad);
    if (g_renderer)
        g_renderer->RenderToTexture(m_width, m_height, list, m_renderTarget);
    return m_parent != nullptr;
}

RenderPrimitive* UIWindow::GetRenderQuad()
{
    if (!g_renderer)
        return nullptr;
    if (!m_isRenderTarget && m_surface)
        m_surface->UploadToTexture(m_renderTarget);
    if (!m_renderTarget)
        return nullptr;
    RenderPrimitive* quad = g_renderer->GetPooledQuad();
    const float x0 = static_cast<float>(m_x), y0 = static_cast<float>(m_y);
    const float x1 = static_cast<float>(m_x + m_width), y1 = static_cast<float>(m_y + m_height);
    const auto tw = static_cast<float>(m_renderTarget->textureWidth);
    const auto th = static_cast<float>(m_renderTarget->textureHeight);
    SetQuad(*quad, m_renderTarget, x0, y0, x1, y1, 0.5f / tw, 0.5f / th,
            (static_cast<float>(m_width) + 0.5f) / tw, (static_cast<float>(m_height) + 0.5f) / th, 0);
    // The colour is asked once per corner, so a running fade steps four times.
    for (int i = 0; i < 4; ++i)
        quad->vertices[i].diffuse = GetAlphaColor();
    return quad;
}

UIWindow* UIWindow::HitTest(int x, int y)
{
    if (!CanHitTest() || m_show == 0)
        return nullptr;
    if (x < m_x || x >= m_x + m_width || y < m_y || y >= m_y + m_height)
        return nullptr;
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
        if (UIWindow* r = (*it)->HitTest(x - m_x, y - m_y))
            return r;
    return this;
}

void UIWindow::DrawOverlay()
{
    for (UIWindow* child : m_children)
        child->DrawOverlay();
}

// ---- Tree ----------------------------------------------------------------------------

int UIWindow::AddChild(UIWindow* child)
{
    child->m_parent = this;
    m_children.push_back(child);
    return static_cast<int>(m_children.size());
}

void UIWindow::AddChildFront(UIWindow* child)
{
    child->m_parent = this;
    m_children.push_front(child);
}

void UIWindow::RemoveChild(UIWindow* child, bool deleteIt)
{
    if (!child)
        return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
        return;
    g_windowMgr.ForgetWindow(child);
    m_children.erase(it);
    if (deleteIt)
        delete child;
    else
        child->m_parent = nullptr;
}

void UIWindow::DeleteChildren()
{
    // Unlinked first: a child's destructor may look at its parent's list.
    std::list<UIWindow*> children;
    children.swap(m_children);
    for (UIWindow* child : children)
        delete child;
}

bool UIWindow::IsChildOf(const UIWindow* w) const
{
    for (const UIWindow* p = m_parent; p; p = p->m_parent)
        if (p == w)
            return true;
    return false;
}

UIWindow* UIWindow::GetRoot()
{
    UIWindow* w = this;
    while (w->m_parent)
        w = w->m_parent;
    return w;
}

void UIWindow::GetAbsolutePos(int* x, int* y) const
{
    for (const UIWindow* w = this; w; w = w->m_parent)
    {
        *x += w->m_x;
        *y += w->m_y;
    }
}

UIWindow* UIWindow::FindChildBySerial(int serial)
{
    for (UIWindow* c : m_children)
        if (c->m_serial == serial)
            return c;
    return nullptr;
}

UIWindow* UIWindow::NextFocusChild(UIWindow* child)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end() || !child->CanGetFocus())
        return nullptr;
    for (++it; it != m_children.end(); ++it)
        if ((*it)->CanGetFocus())
            return *it;
    return nullptr;
}

UIWindow* UIWindow::PrevFocusChild(UIWindow* child)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end() || !child->CanGetFocus())
        return nullptr;
    while (it != m_children.begin())
    {
        --it;
        if ((*it)->CanGetFocus())
            return *it;
    }
    return nullptr;
}

void UIWindow::InvalidateAll()
{
    m_dirty = 1;
    OnRefresh();
    for (UIWindow* c : m_children)
        if (c->m_show != 0)
            c->InvalidateAll();
}

void UIWindow::ResetState()
{
    m_state = 0;
    Invalidate();
    for (UIWindow* c : m_children)
        c->ResetState();
}

void UIWindow::SendPageUp()
{
    SendMsg(nullptr, kWindowPageUp);
    for (UIWindow* c : m_children)
        c->SendMsg(nullptr, kWindowPageUp);
}

void UIWindow::SendPageDown()
{
    SendMsg(nullptr, kWindowPageDown);
    for (UIWindow* c : m_children)
        c->SendMsg(nullptr, kWindowPageDown);
}

bool UIWindow::PointInRectExclusive(int left, int top, int right, int bottom, int x, int y)
{
    return left < x && x < right && top < y && y < bottom;
}

// ---- Replay records ------------------------------------------------------------------

void UIWindow::RecordDropEvent(int x, int y, const UIDragInfo* drag, int windowId)
{
    if (!UIReplayRecording() || !drag || g_windowMgr.GetWindowFlag(5, static_cast<unsigned>(m_id)) == 0)
        return;
    UIReplayRecord r(901);
    r.I32(windowId == -1 ? m_id : windowId).I32(x).I32(y);
    for (int32_t v : drag->values)
        r.I32(v);
    r.Byte(drag->flag);
    for (const auto& text : drag->texts)
        r.Text(text, sizeof text);
    r.I32(drag->value).Raw(drag->bytes, sizeof drag->bytes).Byte(drag->flag2);
    for (int32_t v : drag->values2)
        r.I32(v);
    for (const auto& p : drag->pairs)
        r.Byte(p.flag).I32(p.value);
    r.Byte(drag->last).PadTo(401);
    r.Write(true);
}

int UIWindow::RecordEditTexts()
{
    if (!UIReplayRecording() || g_windowMgr.GetWindowFlag(6, static_cast<unsigned>(m_id)) == 0)
        return 0;
    const std::vector<UIWindow*> edits = EditChildren(m_children);
    if (edits.empty())
        return 14;
    UIReplayRecord r(902);
    r.I32(m_id).I32(static_cast<int32_t>(edits.size()));
    for (UIWindow* e : edits)
    {
        // Masked controls hold passwords: their slot is recorded empty.
        std::string text;
        const auto* access = dynamic_cast<const IUIEditText*>(e);
        if (access && !access->IsMasked())
            text = access->GetEditText();
        if (text.size() > kMaxEditText)
            text.resize(kMaxEditText);
        if (r.Size() + 4 + text.size() > kEditRecordLimit)
            text.clear();
        r.I32(static_cast<int32_t>(text.size())).Raw(text.data(), text.size());
    }
    return r.Write(false);
}

int UIWindow::RestoreEditTexts(const uint8_t* record, size_t size)
{
    const CByteReader in(record, size);
    int32_t count = 0;
    if (!record || !in.I32At(0, count))
        return 0;
    if (count <= 0)
        return 0;
    size_t pos = 4;
    const std::vector<UIWindow*> edits = EditChildren(m_children);
    const size_t texts = std::min(edits.size(), static_cast<size_t>(count));
    for (size_t i = 0; i < texts; ++i)
    {
        UIWindow* e = edits[i];
        int32_t length = 0;
        if (!in.I32At(pos, length))
            return 0;
        pos += 4;
        // A length the record cannot hold, or longer than a control keeps, ends the read.
        if (length < 0 || static_cast<size_t>(length) > size - pos ||
            static_cast<size_t>(length) > kMaxEditText)
            return 0;
        if (length != 0)
        {
            const std::string text(reinterpret_cast<const char*>(record + pos), static_cast<size_t>(length));
            if (auto* access = dynamic_cast<IUIEditText*>(e); access && !access->IsMasked())
                access->SetEditText(text.c_str());
            e->Invalidate();
        }
        pos += static_cast<size_t>(length);
    }
    return static_cast<int>(pos);
}

void UIWindow::RecordWindowText(int value, const char* text)
{
    if (!UIReplayRecording())
        return;
    UIReplayRecord(907).I32(m_id).I32(value).Text(text, 100).Write(true);
}
