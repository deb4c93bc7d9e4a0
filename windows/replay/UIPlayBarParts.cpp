#include "windows/replay/UIPlayBarParts.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "windows/login/UIDialogParts.h"

#include <array>

namespace UIPlayBarPartsSizes
{
constexpr int kSmallButton = 11;
} // namespace UIPlayBarPartsSizes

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
