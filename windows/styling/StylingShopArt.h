#pragma once

#include <cstdint>
#include <string>

class CBitmapRes;
class UIBitmapButton;
class UIWindow;

// The pictures of the styling shop, all in the interface's "styleshop" folder, and the
// bitmap buttons made of them.
class StylingShopArt
{
public:
    // The shop, its pages, the previews and the purchase lists start every draw on opaque
    // white, over which their pictures are drawn.
    static constexpr uint32_t kPageColour = 0xFFFFFFFF;

    static std::string Path(const std::string& name);
    static const CBitmapRes* Bitmap(const std::string& name);
    // The three state pictures (an empty name leaves its state without one), the size of
    // the normal picture (1 x 1 when it is missing), the place and the id; added to the
    // parent when one is given.
    static void Dress(UIBitmapButton* button, const std::string& normal, const std::string& over,
                      const std::string& pressed);
    static UIBitmapButton* AddButton(UIWindow* parent, UIBitmapButton* button, int id, int x, int y,
                                     const std::string& normal, const std::string& over,
                                     const std::string& pressed);
    // The three states set to other pictures, the size kept.
    static void SetStates(UIBitmapButton* button, const std::string& normal, const std::string& over,
                          const std::string& pressed);
};
