#pragma once

#include "windows/styling/SavedStyleFile.h"
#include "windows/styling/UIStylingshopTabParentWnd.h"

#include <array>

class UIBitmapButton;
class UISlotForSelectWnd;
class UISlotOfMyStyleWnd;

// The my-style page of the styling shop (tab 491): the character's three saved looks side
// by side, each with its preview and purchase list, to select, turn, delete, buy or open
// on the hair page. The looks are read from the saved-style file when the shop opens and
// written back when it closes.
class UIMyStyleWnd : public UIStylingshopTabParentWnd
{
public:
    static constexpr int kTabId = 491;
    static constexpr int kSlots = SavedStyleFile::kSlots;
    static constexpr int kDeleteId = 196;
    static constexpr int kTurnLeftId = 222;
    static constexpr int kTurnRightId = 221;

    ~UIMyStyleWnd() override;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void LoadSavedStyles();
    void SaveStyles();
    // The look into the first free slot (the source takes that slot number); false when
    // all three hold one.
    bool AddStyle(UIDisplayCharacter& source);
    // The slot emptied: its window removed and deleted, its buttons deactivated (the turn
    // buttons too unless only the delete button goes).
    void EmptySlot(int slot, bool turnButtonsToo);

    UISlotOfMyStyleWnd* GetSlot(int slot) const { return m_slots[static_cast<size_t>(slot)]; }
    int GetSelected() const { return m_selected; }
    bool HasFreeSlot() const;
    UIBitmapButton* GetDeleteButton(int slot) const { return m_delete[static_cast<size_t>(slot)]; }
    UIBitmapButton* GetTurnLeftButton(int slot) const { return m_turnLeft[static_cast<size_t>(slot)]; }

private:
    UISlotOfMyStyleWnd* MakeSlot(int slot);
    void SetSlotButtonsActive(int slot, bool on);
    // The slot whose button of the kind sent the message; -1 for none.
    int SlotOfButton(const std::array<UIBitmapButton*, kSlots>& buttons, const UIWindow* sender) const;
    std::string SavePath() const;

    int m_selected = 0;
    std::array<UISlotOfMyStyleWnd*, kSlots> m_slots{};
    std::array<UIBitmapButton*, kSlots> m_delete{};
    std::array<UIBitmapButton*, kSlots> m_turnLeft{};
    std::array<UIBitmapButton*, kSlots> m_turnRight{};
    UISlotForSelectWnd* m_select = nullptr;
};
