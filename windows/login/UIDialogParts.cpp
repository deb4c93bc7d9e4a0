#include "windows/login/UIDialogParts.h"

#include "app/CSkinMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UIListBox.h"
#include "controls/text/TextSplit.h"
#include "controls/text/UITextViewer.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "ui/UIFrameWnd.h"

#include <algorithm>
#include <vector>

namespace
{

// A button of the interface folder from a base name and the suffixes of its three states.
UIBitmapButton* AddNamedButton(UIWindow* parent, int id, int x, int y, const char* base, const char* caption,
                               const std::array<const char*, 3>& suffixes, int fallbackWidth)
{
    auto* button = new UIBitmapButton;
    button->m_caption = caption ? caption : "";
    const std::string name = platform::AcpLiteral("유저인터페이스\\") + base;
    UIDialogParts::PlaceButton(parent, button, id, x, y,
                               {name + suffixes[0], name + suffixes[1], name + suffixes[2]}, fallbackWidth,
                               UIDialogParts::kFallbackButtonHeight);
    return button;
}

} // namespace

UIBitmapButton* UIDialogParts::AddButton(UIWindow* parent, int id, int x, int y, const char* base,
                                         const char* caption)
{
    return AddNamedButton(parent, id, x, y, base, caption, {".bmp", "_a.bmp", "_b.bmp"}, kFallbackButtonWidth);
}

UIBitmapButton* UIDialogParts::AddMenuButton(UIWindow* parent, int id, int x, int y, const char* base,
                                             const char* caption)
{
    return AddNamedButton(parent, id, x, y, base, caption, {"a.bmp", "b.bmp", "c.bmp"}, kFallbackMenuButtonWidth);
}

void UIDialogParts::PlaceButton(UIWindow* parent, UIBitmapButton* button, int id, int x, int y,
                                const std::array<std::string, 3>& pictures, int w, int h, bool allPictures,
                                int extraHeight)
{
    bool loaded = button->SetBitmapName(pictures[0].c_str(), UIBitmapButton::NORMAL, false);
    const bool over = button->SetBitmapName(pictures[1].c_str(), UIBitmapButton::OVER, false);
    const bool pressed = button->SetBitmapName(pictures[2].c_str(), UIBitmapButton::PRESSED, false);
    if (allPictures)
        loaded = loaded && over && pressed;
    button->Create(loaded ? button->m_bitmapWidth : w, loaded ? button->m_bitmapHeight + extraHeight : h);
    button->Move(x, y);
    button->m_id = id;
    parent->AddChild(button);
}

UIBitmapButton* UIDialogParts::AddLookButton(UIWindow* parent, int id)
{
    auto* button = new UIBitmapButton;
    button->Create(14, 12);
    button->m_id = id;
    parent->AddChild(button);
    return button;
}

void UIDialogParts::SetButtonLook(UIBitmapButton* button, const char* folder, const char* normal,
                                  const char* over, const char* pressed, int tooltip)
{
    if (!button)
        return;
    const std::string base = UIPath(folder);
    button->m_bitmapWidth = 0;
    button->m_bitmapHeight = 0;
    const bool loaded = button->SetBitmapName((base + normal).c_str(), UIBitmapButton::NORMAL, true);
    button->SetBitmapName((base + over).c_str(), UIBitmapButton::OVER, false);
    button->SetBitmapName((base + pressed).c_str(), UIBitmapButton::PRESSED, false);
    if (loaded)
        button->Resize(button->m_bitmapWidth, button->m_bitmapHeight);
    button->m_toolTip = tooltip > 0 ? MsgStr(tooltip) : "";
    button->Invalidate();
}

UIListBox* UIDialogParts::AddChoiceList(UIFrameWnd* parent, int okId, int cancelId)
{
    auto* list = new UIListBox;
    const int cx = parent->m_width, cy = parent->m_height;
    list->Create(12, 26, std::max(cx - 24, 20), std::max(cy - 55, 30), 0);
    list->m_bgRed = list->m_bgGreen = list->m_bgBlue = 240;
    list->m_id = okId;
    parent->AddChild(list);
    AddButton(parent, okId, cx - 92, cy - 24, "btn_ok", "OK");
    AddButton(parent, cancelId, cx - 46, cy - 24, "btn_cancel", "Cancel");
    parent->m_defaultButtonId = okId;
    return list;
}

UITextViewer* UIDialogParts::AddViewer(UIWindow* parent)
{
    auto* viewer = new UITextViewer;
    viewer->Create(10, 22, parent->m_width - 20, parent->m_height - 55, 0);
    viewer->m_bgColor = UIFrameWnd::SkinColorChip(2, 2) | 0xFF000000u;
    parent->AddChild(viewer);
    return viewer;
}

void UIDialogParts::AddViewerText(UITextViewer* viewer, const std::string& text, intptr_t form, intptr_t b,
                                  intptr_t c)
{
    std::vector<char> writable(text.begin(), text.end());
    writable.push_back('\0');
    viewer->SendMsg(nullptr, UITextViewer::kAddTextMsg, reinterpret_cast<intptr_t>(writable.data()), form, b, c);
}

void UIDialogParts::SetViewerText(UITextViewer* viewer, const std::string& text)
{
    if (!viewer)
        return;
    viewer->ClearItems();
    AddViewerText(viewer, text, UITextViewer::kSplitBytes);
}

void UIDialogParts::AddViewerRawLines(UITextViewer* viewer, const std::string& text)
{
    if (viewer)
        AddViewerText(viewer, text, UITextViewer::kSplitMode);
}

bool UIDialogParts::HasTitleBarPictures()
{
    return GetUIBitmap(UIPath("basic_interface\\titlebar_mid.bmp")) != nullptr;
}

void UIDialogParts::DrawPlainFrame(UIFrameWnd* window, const char* title)
{
    window->DrawFrameSkin(0, 0, 0, 0);
    if (title && *title)
        window->TextOutA(6, 2, title, 0, 0, 12, 0, true, false);
}

bool UIDialogParts::DrawDialogFrame(UIFrameWnd* window, bool icon, const char* title, bool body, bool buttonBar)
{
    if (!HasTitleBarPictures())
    {
        DrawPlainFrame(window, title);
        return false;
    }
    window->DrawTitleBar(icon, title, 0);
    if (body)
        window->DrawBody(17, 0, nullptr);
    if (buttonBar)
        window->DrawButtonBar(2, 0, 1);
    return true;
}

void UIDialogParts::DrawMessageBoxBack(UIWindow* window)
{
    window->ClearDC(UIWindow::kTransparentKey);
    if (!window->DrawBitmap(0, 0, GetUIBitmap(platform::AcpLiteral("유저인터페이스\\win_msgbox.bmp")), 0))
        if (auto* frame = dynamic_cast<UIFrameWnd*>(window))
            frame->DrawFrameSkin(0, 0, 0, 0);
}
