#pragma once

#include <cstdint>
#include <string>

class UIBitmapButton;

// What the refining window's three bitmap buttons share: their bitmaps under the
// refining folder and their captions.
namespace RefiningButtonLook
{

// The bitmap of the refining folder, e.g. "bt_refining_normal.bmp".
std::string Picture(const std::string& name);
// Normal (also mouse-over), pressed and, when named, disabled; the button is fitted to
// the normal bitmap (a stand-in size when it does not load) and redrawn.
void SetBitmaps(UIBitmapButton& button, const std::string& normal, const std::string& pressed,
                const std::string& disabled);
// A caption centred over the button at y (one pixel lower while pressed), bold.
void Caption(UIBitmapButton& button, const std::string& text, int y, int fontHeight, uint32_t rgb);
// "success" or "fail".
const char* Look(bool success);

} // namespace RefiningButtonLook
