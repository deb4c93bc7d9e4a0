#pragma once

#include "app/login/CHARACTER_INFO2.h"
#include "ui/UIFrameWnd.h"
#include "windows/login/UINewMakeCharWnd.h"

class UIBitmapEditCtrl;
class UIScrollBar;

// The small creation dialog of the earlier layout (4): a turnable preview, two scroll
// bars for hair style (1 to 23) and hair colour (0 to 8), the name and OK and Cancel. It
// makes the same character record as the creation window (278) and hands it to the login
// mode the same way; a name shorter than four bytes is also handed back.
class UIMakeCharWnd : public UIFrameWnd
{
public:
    enum Control
    {
        kMake = 179,
        kCancel = 180,
        kTurnRight = 221,
        kTurnLeft = 222,
    };
    static constexpr int kLastHairPos = 22;
    static constexpr int kLastColourPos = 8;

    UIMakeCharWnd();

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    const CHARACTER_INFO2& NewCharacter() const { return m_record; }
    const UINewMakeCharWnd::Preview& GetPreview() const { return m_preview; }
    UIBitmapEditCtrl* NameEdit() const { return m_name; }
    UIScrollBar* HairStyleBar() const { return m_hairBar; }
    UIScrollBar* ColourBar() const { return m_colourBar; }

private:
    void Make();
    // Moves a chooser by delta; answers the change of its position.
    int MoveChooser(UIScrollBar* bar, int delta);

    CHARACTER_INFO2 m_record;
    UINewMakeCharWnd::Preview m_preview;
    UIBitmapEditCtrl* m_name = nullptr;
    UIScrollBar* m_hairBar = nullptr;
    UIScrollBar* m_colourBar = nullptr;
    int m_hairPos = 0;
    int m_colourPos = 0;
};
