#pragma once

#include "ui/UIFrameWnd.h"

#include <string>
#include <vector>

class UIBitmapButton;
class UINewSayDialog_ChooseList;
class UITagTextViewer;

// The NPC conversation of the renewal interface: what the NPC says, as a full-width bar
// along the bottom of the screen (modes 0 and 2) or a centred box (mode 1), with a next,
// OK or close button as the script asks and the NPC's menus as a list. A finished page
// (next, close or a menu shown) is cleared by the next text or menu item. Clicks share the
// classic talk windows' 300 ms throttle.
class UIQuilNew_DialogWnd : public UIFrameWnd
{
public:
    static constexpr int kNextId = 213;
    static constexpr int kOkId = 179;
    static constexpr int kCloseId = 216;
    static constexpr int kListId = 565;
    static constexpr int kBarHeight = 242;
    static constexpr int kBoxWidth = 696;
    static constexpr int kBoxHeight = 250;
    static constexpr uint16_t kChoiceRequest = 0x0BA8;
    // The replay state's records.
    static constexpr uint16_t kStateBegin = 22800;
    static constexpr uint16_t kStateEnd = 22801;
    static constexpr uint16_t kStateNpc = 22802;
    static constexpr uint16_t kStateText = 22803;
    static constexpr uint16_t kStatePageComplete = 22804;
    static constexpr uint16_t kStateMode = 22805;
    static constexpr uint16_t kStateItem = 22806;
    static constexpr uint16_t kStateOk = 22807;
    static constexpr uint16_t kStateNext = 22808;
    static constexpr uint16_t kStateClose = 22809;

    bool IsClickThrough() override { return true; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int /*x*/, int /*y*/) override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    std::vector<uint8_t> GetReplayState() override;

    void SetMode(int mode);
    // Reads a replay state; a state that does not start with its begin record, or whose
    // records do not fit, changes nothing.
    void Restore(const uint8_t* state, size_t size);

    int m_mode = 0;
    int m_npcId = 0;
    uint8_t m_pageComplete = 0;
    uint8_t m_closeRequested = 0;
    UITagTextViewer* m_text = nullptr;
    UINewSayDialog_ChooseList* m_list = nullptr;
    UIBitmapButton* m_next = nullptr;
    UIBitmapButton* m_ok = nullptr;
    UIBitmapButton* m_close = nullptr;
    // The texts and items of the page, for the replay state.
    std::vector<std::string> m_texts;

private:
    void ShowButtons(bool ok, bool next, bool close);
    void Clear();
    void Press(int id, intptr_t b, intptr_t c, intptr_t d);
    static bool Shown(const UIWindow* w) { return w && w->m_show == 1; }
};
