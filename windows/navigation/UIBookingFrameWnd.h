#pragma once

#include "ui/UIFrameWnd.h"

#include <string>

class UIBitmapButton;
class UIComboBoxDefWnd;
class UIEditCtrl;
class UIStaticText;
struct UIRectInfo;

// The frame the party booking and map windows share: the frame's title bar, a body in the
// skin colour, the frame's button bar along the bottom, the frame's close (196) and minimise (197)
// buttons, the saved rectangle record that message 34 hands over and the minimised state.
class UIBookingFrameWnd : public UIFrameWnd
{
public:
    static constexpr int kCloseId = 196;
    static constexpr int kMinimiseId = 197;
    static constexpr int kTitleHeight = 17;

    void SaveInfo() override;
    // Message 34 hands over the saved rectangle record (TakeLayout); the rest goes to the
    // frame.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // A message box titled "메시지", 280 x 120.
    static void MessageBox(const std::string& text);
    // The decimal value of a level field: -1 when a character is not a digit (0 to 9),
    // otherwise the value, 0 for an empty text, capped at 99999 (the field holds 5 bytes).
    static int ParseLevelText(const std::string& text);

    bool IsMinimised() const { return m_minimised; }
    UIRectInfo* LayoutRecord() const { return m_layout; }

protected:
    using UIFrameWnd::DrawBody;
    using UIFrameWnd::DrawButtonBar;
    using UIFrameWnd::DrawTitleBar;
    // The frame's title bar with its icon and no title.
    void DrawTitleBar();
    // The body below the title bar in the skin's colour chip (2, 2).
    void DrawBody();
    // The frame's button bar, design 2, one row; nothing while only the title bar shows.
    void DrawButtonBar();
    UIBitmapButton* AddCloseButton();
    UIBitmapButton* AddMiniButton();
    // A label of that size at (x, y); outlined labels get a shadow too.
    UIStaticText* AddLabel(int x, int y, int w, int h, const char* text, bool outlined);
    // The window's title, (width - 32) x 15 at (16, 2), over a white shadow.
    UIStaticText* AddTitleLabel(const char* text);
    // "LEVEL", "MAP" and "JOB" at (10, 23), (10, 45) and (10, 70).
    void AddFilterLabels();
    // The 40 x 16 level field at (50, 20), 5 bytes at most.
    UIEditCtrl* AddLevelEdit(const char* text);
    // A combo box 18 high with an 80-pixel list in the filter colours.
    UIComboBoxDefWnd* AddCombo(int x, int y, int w);
    // Message 34: keeps the manager's record, replaces it by its defaults when it fails
    // its check, and moves the window to it. False when a is no record of the manager.
    bool TakeLayout(intptr_t a);
    // Minimising shrinks the window to the height given and restores the old height.
    void ToggleMinimise(int minimisedHeight);

    UIRectInfo* m_layout = nullptr;
    bool m_minimised = false;
    int m_restoreHeight = 0;
};
