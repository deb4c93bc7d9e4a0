#pragma once

#include "actor/CRenderObject.h"

#include <memory>
#include <string>

class UIWindow;
class UIWindowWatch;

// A picture board or a sign standing in the world: it draws nothing itself but projects
// its place every frame and keeps its window (a CBmpObjWnd or a CSignBoardWnd, owned by
// the window manager) centred above that point. Going with the world's objects it takes
// its window off the screen, so a map change leaves no board behind.
class C3DCooRendering : public CRenderObject
{
public:
    explicit C3DCooRendering(int kind);
    ~C3DCooRendering() override;

    // Moves the window over the point drawn last, raised by the view's zoom.
    bool OnProcess() override;
    // Projects the place, takes the scale of that depth and stores the screen point.
    void Render(const Matrix& view) override;

    // Kind 1 makes a picture window of 170 x 170, kind 3 a sign of 162 x 36, both in the
    // window manager's list; other kinds have none.
    void AttachWindow();
    // The picture (a board's bitmap, a sign's icon); a full resource path.
    void SetImage(const std::string& path);
    // A sign's line and its colour text.
    void SetTexts(const std::string& text, const std::string& colorText);

    int Kind() const { return m_kind; }
    // The window while the window manager still has it.
    UIWindow* Window() const;
    bool IsProjected() const { return m_projected; }

    // How far above its point the window's centre sits: the screen height x 81 / 480
    // (whole pixels), times the view's zoom.
    static int WindowLift(int screenHeight, float zoomFactor);

private:
    int m_kind;
    std::unique_ptr<UIWindowWatch> m_window;
    bool m_projected = false;
};
