#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl;

// The trade window (31): what the player offers (left) beside what the partner offers
// (right), the Vodo field, and the three steps of a trade: lock ("ok", which first puts
// the typed Vodo in), commit ("exchange", shown once both sides are locked) and cancel.
// Each button acts once. The requests go through the game mode; the server's answers come
// back as window messages (23 refill, 50 partner, 51 and 52 locks).
class UIExchangeWnd : public UIFrameWnd
{
public:
    static constexpr int kOkId = 179, kExchangeId = 225, kCancelId = 180, kCheckId = 208;
    static constexpr int kNoDefaultButton = 578;
    static constexpr int kMsgControl = 6, kMsgWheel = 7, kMsgRefill = 23, kMsgDropItem = 38, kMsgPartner = 50,
                         kMsgOwnLock = 51, kMsgPartnerLock = 52, kMsgRestore = 123;
    static constexpr int kModeAddItem = 51, kModeLock = 52, kModeCancel = 53, kModeCommit = 54, kModeCancelDrag = 18;
    static constexpr int kRows = 10, kRowHeight = 30;
    static constexpr int64_t kMaxFieldVodo = 1000000000;
    static constexpr int kHiddenOffset = 120;
    static constexpr size_t kMaxNameBytes = 259;

    UIExchangeWnd();
    ~UIExchangeWnd() override;

    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    std::vector<uint8_t> GetReplayState() override;

    // Reads a recorded state back: false, and nothing changed, unless every block lies
    // inside the bytes and the first is the state's start.
    bool RestoreReplayState(const uint8_t* data, size_t size);
    // The amount the lock puts in: the field's value clamped to 0..2^31-1 and to the Vodo
    // held, added to the Vodo already in, in 64 bits and never above what is held.
    static int64_t VodoToSend(int64_t typed, int64_t alreadyIn, int64_t held);
    // The record under a window point (the partner's side from x 280); null for none.
    const ITEM_RECORD* ItemUnder(int x, int y) const;

    UIEditCtrl* VodoField() const { return m_vodoField; }
    UIBitmapButton* Button(int i) const { return m_buttons[static_cast<size_t>(i)]; }
    const std::vector<ITEM_RECORD>& OwnItems() const { return m_ownItems; }
    const std::vector<ITEM_RECORD>& PartnerItems() const { return m_partnerItems; }
    const std::string& PartnerName() const { return m_partnerName; }
    int PartnerNumber() const { return m_partnerNumber; }
    int PartnerLevel() const { return m_partnerLevel; }
    bool OwnLocked() const { return m_ownLocked != 0; }
    bool PartnerLocked() const { return m_partnerLocked != 0; }
    bool OkPressed() const { return m_okPressed != 0; }
    bool ExchangePressed() const { return m_exchangePressed != 0; }
    bool CancelPressed() const { return m_cancelPressed != 0; }
    const std::string& LastAcceptedText() const { return m_lastAccepted; }

private:
    void LayoutButtons();
    void DropVodoField();
    void Refill();
    void PressOk();
    void CheckVodoText();
    void PutBack(const std::string& text, int64_t value);
    std::string PartnerLabel() const;
    static int GameModeMsg(int msg, intptr_t a = 0, intptr_t b = 0);

    std::array<UIBitmapButton*, 3> m_buttons{};
    UIEditCtrl* m_vodoField = nullptr;
    int m_ownLocked = 0;
    int m_partnerLocked = 0;
    int m_okPressed = 0;
    int m_exchangePressed = 0;
    int m_cancelPressed = 0;
    std::vector<ITEM_RECORD> m_ownItems;
    std::vector<ITEM_RECORD> m_partnerItems;
    std::string m_partnerName;
    int32_t m_partnerNumber = 0;
    int16_t m_partnerLevel = 0;
    int16_t m_rowHeight = kRowHeight;
    uint8_t m_screenshot = 0;
    int m_seenLength = 0;
    std::string m_lastAccepted;
    // Set while a box of the Vodo check waits: the box's frames run this window's frame
    // work again, which must not check (and open a box) a second time.
    bool m_checking = false;
};
