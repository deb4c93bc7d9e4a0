#pragma once

#include <string>

class CBitmapRes;
class UIWindow;
struct ITEM_RECORD;

// What the enchant window's controls share: their pictures by name, item icons and
// collection pictures, the name balloon and the item description.
class EnchantPictures
{
public:
    // A picture of the enchant window's folder by file name.
    static const CBitmapRes* Picture(const std::string& name);
    // The item's icon, or its collection picture when large.
    static const CBitmapRes* ItemPicture(const ITEM_RECORD& item, bool large);
    // The item's display name in a balloon at (x + 5, y - 5) of the window, on the screen.
    static void ShowName(UIWindow* window, const ITEM_RECORD& item, int x, int y);
    // The item description window shows the item.
    static void Describe(UIWindow* sender, const ITEM_RECORD& item);
};
