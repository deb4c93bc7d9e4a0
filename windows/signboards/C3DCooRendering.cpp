#include "windows/signboards/C3DCooRendering.h"

#include "3dlib/renderer/CRenderer.h"
#include "app/CModeMgr.h"
#include "data/signboard/CSignBoardMgr.h"
#include "game/mode/CGameMode.h"
#include "ui/UIWindowMgr.h"
#include "ui/UIWindowWatch.h"
#include "windows/signboards/CBmpObjWnd.h"
#include "windows/signboards/CSignBoardWnd.h"
#include "world/CView.h"

#include <cmath>

namespace
{

// The window manager's hide-cycle step in which the interface is hidden.
constexpr int kInterfaceHiddenState = 2;

} // namespace

C3DCooRendering::C3DCooRendering(int kind) : m_kind(kind) {}

C3DCooRendering::~C3DCooRendering()
{
    // The window manager may have dropped the window already (every window goes at a
    // map change); the watch is empty then.
    if (UIWindow* window = Window(); window && g_windowMgr.IsListed(window))
        g_windowMgr.RemoveWindow(window);
}

UIWindow* C3DCooRendering::Window() const
{
    return m_window ? m_window->get() : nullptr;
}

void C3DCooRendering::AttachWindow()
{
    UIWindow* window = nullptr;
    if (m_kind == CSignBoardMgr::KIND_PICTURE)
    {
        window = new CBmpObjWnd;
        window->Create(CBmpObjWnd::kWidth, CBmpObjWnd::kHeight);
    }
    else if (m_kind == CSignBoardMgr::KIND_SIGN)
    {
        window = new CSignBoardWnd;
        window->Create(CSignBoardWnd::kWidth, CSignBoardWnd::kHeight);
    }
    if (!window)
        return;
    // Off the screen until the board has been drawn once.
    window->SetShow(0);
    g_windowMgr.AddWorldWindow(window);
    m_window = std::make_unique<UIWindowWatch>(g_windowMgr, window);
}

void C3DCooRendering::SetImage(const std::string& path)
{
    if (auto* board = dynamic_cast<CBmpObjWnd*>(Window()))
        board->SetBitmap(path);
    else if (auto* sign = dynamic_cast<CSignBoardWnd*>(Window()))
        sign->SetIcon(path);
}

void C3DCooRendering::SetTexts(const std::string& text, const std::string& colorText)
{
    if (auto* sign = dynamic_cast<CSignBoardWnd*>(Window()))
        sign->SetTexts(text, colorText);
}

void C3DCooRendering::Render(const Matrix& view)
{
    m_projected = isVisible && ProjectScreenPoint(view);
    if (!m_projected)
        return;
    // The scale of the depth is the sprite zoom there, rhw x focal length / 7: it falls as
    // 1 / depth, so a board twice as far from the camera has half the scale.
    scale = zoom;
    SetScreenPoint(m_projectedX, m_projectedY);
}

int C3DCooRendering::WindowLift(int screenHeight, float zoomFactor)
{
    const float lift = static_cast<float>(screenHeight * 81 / 480) * zoomFactor;
    return std::isfinite(lift) ? static_cast<int>(lift) : 0;
}

bool C3DCooRendering::OnProcess()
{
    CRenderObject::OnProcess();
    UIWindow* window = Window();
    if (!window)
        return true;
    // A board behind the camera (or not drawn) shows no window, nor one while the
    // interface is hidden (the hide cycle's last step, F11): the cycle brings the
    // interface back only once nothing of it shows.
    const bool interfaceHidden = g_windowMgr.m_hideState == kInterfaceHiddenState;
    window->SetShow(m_projected && !interfaceHidden ? 1 : 0);
    if (!m_projected || interfaceHidden)
        return true;
    const auto* mode = dynamic_cast<const CGameMode*>(g_modeMgr.GetCurMode());
    const float zoomFactor = mode && mode->GetView() ? mode->GetView()->GetZoomFactor() : 1.0f;
    const int lift = WindowLift(CGameMode::ScreenHeight(), zoomFactor);
    window->Move(static_cast<int>(screenX) - window->m_width / 2,
                 static_cast<int>(screenY) - lift - window->m_height / 2);
    return true;
}
