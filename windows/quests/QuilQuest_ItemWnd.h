#pragma once

#include "ui/UIWindow.h"

#include <string>

class UICheckBox;
class UIStaticBitmap;
class UIStaticText2;

// One row of the quest window's list (271 x 36): the quest's category icon, title and
// summary, a tick box for the window's select-all and active/inactive buttons, and a
// toggle that shows the quest in the simple quest view. The mode is the list it shows:
// active, recommended or inactive quests.
class QuilQuest_ItemWnd : public UIWindow
{
public:
    static constexpr int kActive = 0;
    static constexpr int kRecommended = 1;
    static constexpr int kInactive = 2;
    static constexpr int kSimpleViewBoxId = 566;
    static constexpr int kTickBoxId = 208;
    static constexpr int kSelectMsg = 27;
    static constexpr int kModeMsg = 169;
    static constexpr int kClickedMsg = 171;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    // Opens the quest detail window on the row's quest.
    void OnLBtnDblClk(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Shows the quest from the list of the mode; false, and the row as it was, when the
    // quest manager does not know it.
    bool Set(int mode, int questId);
    void ApplyMode(int mode);
    // The icon of a quest's icon name on the list of the mode: the no-category icon for
    // an empty name, "_inactive" before the extension on the inactive list.
    static std::string IconFile(const std::string& iconName, int mode);

    int m_mode = -1;
    bool m_selected = false;
    int m_questId = -1;
    UICheckBox* m_simpleViewBox = nullptr;
    UICheckBox* m_tickBox = nullptr;
    UIStaticBitmap* m_icon = nullptr;
    UIStaticText2* m_title = nullptr;
    UIStaticText2* m_summary = nullptr;

private:
    void ApplyColours();
};
