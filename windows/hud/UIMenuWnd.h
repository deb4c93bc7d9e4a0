#pragma once

#include "ui/IUIPopupMenu.h"
#include "ui/UIFrameWnd.h"

#include <string>
#include <vector>

// The pop-up menu (window 18): a skinned box of text items at the mouse. Every item is
// kept as two equal half rows of 7 pixels and every separator ("-") as one, so an item
// is 14 pixels high and a separator 7. The owner fills it (31 item, 72 separator, 75
// clear), names itself (83: window id and key), fits it (30) and moves it; a left-button
// release on an item hands the item's number (separators not counted) to the owner as
// message 48, or to the current mode as message 24 when the owner is the mode (10007),
// and the menu goes. A release on a separator keeps it open. A menu made on a left
// release (a button's click) or released on a separator keeps itself once from the game
// mode's closing of the menu on a left release.
class UIMenuWnd : public UIFrameWnd, public IUIPopupMenu
{
public:
    static constexpr int kOwnerMode = 10007;
    static constexpr int kOwnerKeyed = 301;
    static constexpr int kRowHeight = 14;

    UIMenuWnd();

    // Opens to the left of and above the point when it would not fit right and below.
    void Move(int x, int y) override;
    void OnDraw() override;
    void OnProcess() override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnLBtnDown(int /*x*/, int /*y*/) override {}
    void OnLBtnUp(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The half row under the point, limited to the last one; -1 outside the window.
    int GetEntryAt(int x, int y) const;
    const std::vector<std::string>& Entries() const { return m_entries; }
    int HoverIndex() const { return m_hover; }
    int OwnerId() const { return m_ownerId; }
    int MenuOwnerId() const override { return m_ownerId; }
    // A mini-party window's slot, for the owner 301.
    int MenuOwnerKey() const override { return m_ownerKey; }
    bool TakeKeepOnce() override;

private:
    int m_ownerId = kOwnerMode;
    int m_hover = -1;
    std::vector<std::string> m_entries;
    int m_ownerKey = 0;
    bool m_keepOnce = false;
};
