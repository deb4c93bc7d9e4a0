#pragma once

#include "ui/UIFrameWnd.h"
#include "windows/hud/UIShortcutSlots.h"

#include <array>
#include <string>

struct UIRectInfo;

// The quick-slot window (159): two more shortcut slots beside the shortcut bar, kept by
// the session as the quick slots that travel with tab 0 as indexes 36 and 37. It shows a
// local copy of them, rebuilt on every refresh, and uses, fills and empties them as the
// bar does its slots (item 12802 is used without a question here, and worn ammunition is
// taken off before it is loaded again).
class UIQuikSlotWnd : public UIFrameWnd
{
public:
    static constexpr int kSlotCount = 2;
    static constexpr int kMsgRefresh = 23;
    static constexpr int kMsgLayout = 34;
    static constexpr int kMsgUse = 41;
    static constexpr uint32_t kHoverColour = 0xB4FFB4;

    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void SaveInfo() override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The slot under a point (0 or 1), -1 for none.
    int HitTestSlot(int x, int y) const;
    // 5 and 34 for the two slots, -1 for any other.
    static int GetSlotX(int slot);
    const UIShortcutSlots::Slot& LocalSlot(int slot) const { return m_slots[static_cast<size_t>(slot & 1)]; }
    int HoveredSlot() const { return m_hoverSlot; }
    std::string BalloonText(int slot) const;

private:
    void Rebuild();
    void Use(int slot);

    int m_hoverSlot = -1;
    UIRectInfo* m_info = nullptr;
    std::array<UIShortcutSlots::Slot, kSlotCount> m_slots{};
    // The key of what the window showed when it was last asked to draw (UIShortcutSlots).
    uint64_t m_shownLook = 0;
};
