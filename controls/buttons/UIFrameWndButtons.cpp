// The buttons and check boxes frame windows build from name patterns while they are
// created. They are members of the window classes but make controls, so they are built
// with the controls.
#include "ui/UIFrameWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "resource/CBitmapRes.h"

#include <array>
#include <string>

namespace
{

// A button of the normal, mouse-over and pressed pictures (full names), sized to the
// normal one, placed, given its id and tooltip and added to the window.
UIBitmapButton* AddPictureButton(UIWindow& parent, const std::array<std::string, 3>& pictures, int id, int x,
                                 int y, const char* toolTip)
{
    auto* button = new UIBitmapButton;
    button->SetBitmapName(pictures[0].c_str(), UIBitmapButton::NORMAL, true);
    button->SetBitmapName(pictures[1].c_str(), UIBitmapButton::OVER, false);
    button->SetBitmapName(pictures[2].c_str(), UIBitmapButton::PRESSED, false);
    button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
    button->Move(x, y);
    button->m_id = id;
    if (toolTip)
        button->SetToolTip(toolTip);
    parent.AddChild(button);
    return button;
}

// The normal picture, then the highlighted one for mouse-over and pressed.
std::array<std::string, 3> SystemPictures(const char* name)
{
    const std::string base = UIPath("basic_interface\\") + name;
    return {base + "_off.bmp", base + "_on.bmp", base + "_on.bmp"};
}

// The width of the normal picture, 0 when it is missing.
int PictureWidth(const std::string& name)
{
    const CBitmapRes* bitmap = GetUIBitmap(name);
    return bitmap ? bitmap->GetWidth() : 0;
}

} // namespace

UIBitmapButton* UIFrameWnd::AddSystemButton()
{
    return AddPictureButton(*this, SystemPictures("sys_base"), WID_NONE, 3, 3, nullptr);
}

UIBitmapButton* UIFrameWnd::AddCloseButton(const char* toolTip, int width)
{
    const int w = width != 0 ? width : m_width;
    return AddPictureButton(*this, SystemPictures("sys_close"), kCloseButtonId, w - 14, 3, toolTip);
}

UIBitmapButton* UIFrameWnd::AddBigCloseButton(const char* toolTip, int width)
{
    const int w = width != 0 ? width : m_width;
    const std::array<std::string, 3> pictures = SystemPictures("big_sys_close");
    return AddPictureButton(*this, pictures, kCloseButtonId, w - PictureWidth(pictures[0]), 0, toolTip);
}

UIBitmapButton* UIFrameWnd::AddMiniButton(const char* toolTip, int width)
{
    const int w = width != 0 ? width : m_width;
    return AddPictureButton(*this, SystemPictures("sys_mini"), kMiniButtonId, w - 28, 3, toolTip);
}

UIBitmapButton* UIFrameWnd::AddNumberedButton(int id, int x, int y, const char* baseName, const char* toolTip,
                                              bool withFolder)
{
    if (!baseName)
        return nullptr;
    const std::string base = withFolder ? UIPath(baseName) : std::string(baseName);
    return AddPictureButton(*this, {base + "_1.bmp", base + "_2.bmp", base + "_3.bmp"}, id, x, y, toolTip);
}

UIBitmapButton* UIWindow::AddStateButton(int id, int x, int y, const char* baseName, const char* toolTip)
{
    if (!baseName)
        return nullptr;
    const std::string base = UIPath(baseName);
    return AddPictureButton(*this, {base + "_out.bmp", base + "_over.bmp", base + "_press.bmp"}, id, x, y,
                            toolTip);
}

UICheckBox* UIWindow::AddCheckBox(int id, int width, int height, const char* label, int x, int y, bool ticked,
                                  const char* toolTip)
{
    auto* box = new UICheckBox;
    box->Create(width, height);
    box->SetBitmapsAndLabel(UIPath("checkbox_1.bmp").c_str(), UIPath("checkbox_0.bmp").c_str(), label);
    box->Move(x, y);
    box->m_id = id;
    box->SetCheck(ticked ? 1 : 0);
    if (toolTip)
        box->SetToolTip(toolTip);
    AddChild(box);
    return box;
}
