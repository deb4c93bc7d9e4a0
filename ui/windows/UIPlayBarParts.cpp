#include "ui/windows/UIPlayBarParts.h"

#include "ui/UIWindow.h"
#include "ui/controls/ControlBitmaps.h"
#include "ui/controls/UIBitmapButton.h"
#include "ui/windows/UIDialogParts.h"

#include <array>

namespace UIPlayBarPartsSizes
{
constexpr int kSmallButton = 11;
} // namespace UIPlayBarPartsSizes

UIBitmapButton* UIPlayBarParts::AddCloseButton(UIWindow* parent, const char* tooltip, int width)
{
    const int w = width > 0 ? width : parent->m_width;
    auto* button = new UIBitmapButton;
    button->m_caption = "x";
    const std::string base = UIPath("sys_close");
    UIDialogParts::PlaceButton(parent, button, kCloseButton, w - 14, 3,
                               {base + ".bmp", base + "_a.bmp", base + "_b.bmp"}, UIPlayBarPartsSizes::kSmallButton,
                               UIPlayBarPartsSizes::kSmallButton);
    button->SetToolTip(tooltip);
    return button;
}

UIBitmapButton* UIPlayBarParts::AddSystemButton(UIWindow* parent)
{
    auto* button = new UIBitmapButton;
    const std::string base = UIPath("sys_base");
    UIDialogParts::PlaceButton(parent, button, kNoControl, 3, 3, {base + ".bmp", base + "_a.bmp", base + "_b.bmp"},
                               UIPlayBarPartsSizes::kSmallButton, UIPlayBarPartsSizes::kSmallButton);
    return button;
}

void UIPlayBarParts::DrawTitle(UIWindow* window, const std::string& title)
{
    const int n = static_cast<int>(title.size());
    window->TextOutA(18, 4, title.c_str(), n, 0, 12, 0xFFFFFF, false, false);
    window->TextOutA(17, 3, title.c_str(), n, 0, 12, 0x000000, false, false);
}

UIBitmapButton* UIPlayBarParts::AddBitmapButton(UIWindow* parent, int id, int x, int y, const char* name,
                                                const char* tooltip)
{
    auto* button = new UIBitmapButton;
    const std::string base = UIPath(name);
    UIDialogParts::PlaceButton(parent, button, id, x, y, {base + "_out.bmp", base + "_over.bmp", base + "_press.bmp"},
                               UIDialogParts::kFallbackButtonWidth, UIDialogParts::kFallbackButtonHeight);
    button->SetToolTip(tooltip);
    return button;
}

UIBitmapButton* UIPlayBarParts::AddBaseButton(UIWindow* parent, int id, int x, int y, const char* base,
                                              const char* caption)
{
    return UIDialogParts::AddButton(parent, id, x, y, base, caption);
}

UIBitmapButton* UIPlayBarParts::AddStateButton(UIWindow* parent, int id, int x, int y,
                                               const std::vector<std::string>& rests)
{
    auto* button = new UIBitmapButton;
    std::array<std::string, 3> names;
    for (size_t i = 0; i < names.size() && i < rests.size(); ++i)
        names[i] = UIPath(rests[i].c_str());
    UIDialogParts::PlaceButton(parent, button, id, x, y, names, UIPlayBarPartsSizes::kSmallButton,
                               UIPlayBarPartsSizes::kSmallButton);
    if (rests.size() > 3)
        button->SetBitmapName(UIPath(rests[3].c_str()).c_str(), UIBitmapButton::DISABLED, false);
    return button;
}
