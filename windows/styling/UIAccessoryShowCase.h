#pragma once

#include "controls/gauges/UIScrollWnd.h"

#include <vector>

class UIAccBitmapButton;
class UIDisplayCharacter;
class UIStaticBitmap;

// The scrolling grid of the shop's headgear: top, middle and lower headgear of the
// catalogue in that order, each an icon over a shadow; a click puts the headgear on the
// accessory page's preview or takes it off, a right click shows its information. A Doram
// player sees only the headgear a Doram may wear, without gaps.
class UIAccessoryShowCase : public UIScrollWnd
{
public:
    static constexpr int kButtonId = 184;

    // Filled at once for the given size.
    UIAccessoryShowCase(int width, int height);

    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The preview the clicks dress (the accessory page's).
    void SetPreview(UIDisplayCharacter* preview) { m_preview = preview; }
    const std::vector<UIAccBitmapButton*>& GetButtons() const { return m_buttons; }
    const std::vector<UIStaticBitmap*>& GetShadows() const { return m_shadows; }

    static const char* PositionTable(int position);

private:
    void FillAll(int w, int h);
    void OnAccessoryClick(UIAccBitmapButton* sender);
    static void ShowInformation(const UIAccBitmapButton& button);

    UIDisplayCharacter* m_preview = nullptr;
    std::vector<UIAccBitmapButton*> m_buttons;
    std::vector<UIStaticBitmap*> m_shadows;
};
