#include "windows/styling/StylingShopArt.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "windows/styling/UIStylingShopButton.h"

#include <algorithm>

std::string StylingShopArt::Path(const std::string& name)
{
    return UIPath(("styleshop\\" + name).c_str());
}

const CBitmapRes* StylingShopArt::Bitmap(const std::string& name)
{
    return GetUIBitmap(Path(name));
}

void StylingShopArt::SetStates(UIBitmapButton* button, const std::string& normal, const std::string& over,
                               const std::string& pressed)
{
    const std::string names[3] = {normal, over, pressed};
    for (int state = 0; state < 3; ++state)
    {
        if (names[state].empty())
            button->m_bitmapNames[static_cast<size_t>(state)].clear();
        else if (!button->SetBitmapName(Path(names[state]).c_str(), state, false))
            button->m_bitmapNames[static_cast<size_t>(state)].clear();
    }
    button->Invalidate();
}

void StylingShopArt::Dress(UIBitmapButton* button, const std::string& normal, const std::string& over,
                           const std::string& pressed)
{
    button->SetBitmapName(Path(normal).c_str(), 0, true);
    if (auto* shopButton = dynamic_cast<UIStylingShopButton*>(button))
        shopButton->m_withoutOverPicture = over.empty();
    if (!over.empty())
        button->SetBitmapName(Path(over).c_str(), 1, false);
    if (!pressed.empty())
        button->SetBitmapName(Path(pressed).c_str(), 2, false);
    button->Create(std::max(button->m_bitmapWidth, 1), std::max(button->m_bitmapHeight, 1));
}

UIBitmapButton* StylingShopArt::AddButton(UIWindow* parent, UIBitmapButton* button, int id, int x, int y,
                                          const std::string& normal, const std::string& over,
                                          const std::string& pressed)
{
    Dress(button, normal, over, pressed);
    button->Move(x, y);
    button->m_id = id;
    if (parent)
        parent->AddChild(button);
    return button;
}
