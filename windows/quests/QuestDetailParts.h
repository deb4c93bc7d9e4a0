#pragma once

#include <cstdint>
#include <string>

class UIScrollBar;
class UIScrollWnd;
class UIStaticBitmap;
class UIStaticText;
struct QUEST_INFO_TEXTS;

// The pieces the quest detail window's pages are built of, each added to the page so
// that it scrolls with the content.
namespace QuestDetailParts
{

struct Rgb
{
    int red, green, blue;
};
constexpr Rgb kLabelColour{0, 0, 0};
constexpr Rgb kValueColour{29, 85, 160};

// A picture at (x, y) at its own size (1 x 1 when it does not load).
UIStaticBitmap* AddPicture(UIScrollWnd& page, int x, int y, const std::string& name);
// A one-line label at height 12, as wide as its text plus 4.
UIStaticText* AddLabel(UIScrollWnd& page, int x, int y, const char* text, Rgb colour, bool bold);
// The rose icon at (9, y) and the bold message label at (24, y).
void AddSection(UIScrollWnd& page, int y, int msgId);
// The separator line at (-1, y); its height.
int AddSeparator(UIScrollWnd& page, int y);
// The quest giver's picture (75 x 145 without sprite files), placed from the page's right
// edge less margin and its own width, at y or (with a negative y) -y above the page's
// bottom less its own height; a click walks to the giver's place when the quest names one.
void AddGiver(UIScrollWnd& page, const QUEST_INFO_TEXTS& quest, int margin, int y);
// The page's bars: a plain horizontal one along the bottom and the given vertical one
// along the right edge; the page then measures its content.
void AddBars(UIScrollWnd& page, UIScrollBar* vertical);

} // namespace QuestDetailParts
