#pragma once

#include "contents/mcstorebackupdata/IMCStoreSetupWindow.h"
#include "platform/system/TestAccess.h"
#include "windows/items/UIItemBaseWnd.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class UIBitmapButton;
class UIBasicButton;
class UICheckBox;
class UIEditCtrl;
class UIEditCtrlWheel;
struct UIRectInfo;

// The shop set-up window in its two forms: the vending form (41) sells cart items, the
// buying-store form (174) offers to buy inventory items. Items come from the partner list
// (42 or 175) by drag and drop into one 42-pixel row each, with a price input per row
// (and a wanted amount in the buying form). OK checks the prices and asks the game mode
// for the opening request; a placed stall first lets the player pick its cell.
class UIMerchantShopMakeWnd : public UIItemBaseWnd, public IMCStoreSetupWindow
{
    template <class> friend struct ::TestAccess;

public:
    static constexpr int kOkId = 179;
    static constexpr int kCancelId = 180;
    static constexpr int kConfirmBoxId = 208;
    static constexpr int kInfoId = 338;
    static constexpr int kImportId = 555;
    static constexpr int kRowHeight = 42;
    static constexpr int kMaxVendingSlots = 13;
    static constexpr int kMaxBuyingSlots = 5;
    static constexpr int64_t kPriceCeiling = 1000000000;
    static constexpr int kSameItemCap = 30000;
    static constexpr int16_t kVendingTag = 21300, kVendingEndTag = 21301;
    static constexpr int16_t kBuyingTag = 21350, kBuyingEndTag = 21351;

    explicit UIMerchantShopMakeWnd(int buyingStore);

    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void OnLBtnDown(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnWheel(int delta) override;
    void SaveInfo() override;
    std::vector<uint8_t> GetReplayState() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The listed item whose icon is under a window point, or an empty record.
    ITEM_RECORD ItemAtPoint(int x, int y) const;
    void UpdateLayout();
    // Finishes the price of the selected slot and selects `next` (-1 none); false when the
    // price was refused (the selection stays).
    bool CommitPriceSlot(int next);
    void SetChoosingCell(bool on);

    // The services the packets and the world clicks call.
    void AddImportButton();
    void ApplyStoreBackup(CMCStoreInfoBackup& backup) override;
    // The sale (buy) list with its prices and commissions into the chat.
    void PrintSaleList();
    void PrintBuyList();
    bool HasChosenCell() const { return m_cellX >= 0 && m_cellY >= 0; }
    int ChosenCellX() const { return m_cellX; }
    int ChosenCellY() const { return m_cellY; }
    void SetChosenCell(int x, int y);
    void SendOpenAfterPlacement();
    // The shop will stand on a cell the player picks; the vending partner list holds the
    // inventory items of the given indexes.
    void EnablePlacement(const std::vector<uint16_t>& indexes);

    // What the server lets a price input read as: the text with its commas removed, digits
    // and blanks only, as a 64-bit number; false for any other text.
    static bool ReadNumber(const std::string& text, int64_t* value);
    // The tax on one piece: 5 percent above 10,000,000, truncated; 0 otherwise.
    static int64_t Tax(int64_t price);
    // The question asked for a high price, composed from its name and value.
    static std::string HighPriceQuestion(const std::string& itemName, int64_t value);
    static int64_t LimitFor(const std::vector<std::pair<int64_t, int64_t>>& priceAndCount);

    bool IsBuyingStore() const { return m_isBuyingStore != 0; }
    int SlotCount() const { return m_slotCount; }
    int SelectedSlot() const { return m_selectedSlot; }
    bool IsChoosingCell() const { return m_choosingCell != 0; }
    bool IsPlacedStall() const { return m_isPlacedStall != 0; }
    UIEditCtrl* PriceEdit(int slot) const;
    UIEditCtrl* CountEdit(int slot) const;
    UICheckBox* ConfirmBox() const { return m_confirmCheckBox; }
    int WindowId() const { return m_isBuyingStore ? 174 : 41; }
    int MirrorId() const { return m_isBuyingStore ? 175 : 42; }

private:
    static std::string Text(UIEditCtrl* edit);
    int FocusedSlot() const;
    void OnOk();
    void OnCancel();
    void AddDragged();
    void Refresh(int removedPosition);
    int Scroll(int rows, int from);
    void SetPrice(int slot, int64_t value);
    void ResetPrice(int slot);
    void FocusAndSelect(UIEditCtrl* edit);
    void SetEditable(UIEditCtrl* edit, bool editable);
    bool AskYes(const std::string& text);
    void Notice(int msgId);
    void NoticeNamed(int msgId, const ITEM_RECORD& item);
    static void WriteChatNotice(int msgId);
    void DrawDealPrice(int x, int y, int64_t value);
    bool RestoreState(const uint8_t* data, size_t size);
    ITEM_RECORD SessionEntryAt(int position) const;
    void PrintList(bool buying);
    void ComputeLimit();
    void TypePrice();

    UIEditCtrl* m_titleEdit = nullptr;
    int m_selectedSlot = -1;
    UICheckBox* m_confirmCheckBox = nullptr;
    std::array<UIEditCtrlWheel*, kMaxVendingSlots> m_priceEdits{};
    std::array<UIEditCtrlWheel*, kMaxBuyingSlots> m_countEdits{};
    UIEditCtrlWheel* m_limitEdit = nullptr;
    int m_slotCount = 0;
    int m_isBuyingStore = 0;
    int m_baseRows = 4;
    UIRectInfo* m_windowInfo = nullptr;
    int m_initialHeight = 0;
    int m_fitRows = 4;
    UIBitmapButton* m_okButton = nullptr;
    UIBitmapButton* m_cancelButton = nullptr;
    UIBasicButton* m_importButton = nullptr;
    int m_lastTextLength = 0;
    std::string m_lastText;
    uint8_t m_isPlacedStall = 0;
    uint8_t m_choosingCell = 0;
    int16_t m_cellX = -1, m_cellY = -1;
};
