#pragma once

#include "ui/UIWindow.h"
#include "windows/styling/StylingCatalogue.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class UICheckBox;
class UIDisplayCharacter;

// The purchase list beside a styling preview: one row for each style category in which
// the preview differs from the look worn now, in the order the differences were found,
// with its price, whether the player can pay it (every row counted against the vodo of
// the rows above) and a check box. Its can-buy flag decides the shop's buy button, and it
// builds the purchase request the buy button sends.
class UIShowInfoWnd : public UIWindow
{
public:
    static constexpr int kRows = 7;
    static constexpr int kRowBoxId = 184;
    static constexpr uint16_t kPurchasePacket = 0x0AFC;

    // One listed row as the last evaluation saw it.
    struct Row
    {
        int category = 0;
        StylingCatalogue::Payment pay;
        bool affordable = false;
    };

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The layout of the page that owns the list (195, 493, 491 or 492).
    void Configure(int pageId);
    void SetPreview(UIDisplayCharacter* preview) { m_preview = preview; }
    UIDisplayCharacter* GetPreview() const { return m_preview; }

    // Empties the list when a listed category came back to the look worn now (or, with
    // the colourable flag clear, always).
    void ResetRowsIfReverted(int colourable);
    // Appends the categories that newly differ from the look worn now.
    void CollectChangedRows();
    // CollectChangedRows, then each row's payment and affordability with the running vodo
    // sum; checks or unchecks the boxes, sets their tooltips and the can-buy flag.
    std::vector<Row> EvaluateRows();
    bool CheckAffordable(int row, int vodo, int item, int alternative);

    // The request of the checked rows: 16 bytes, the entry numbers as signed 16-bit
    // fields in category order; empty when no row is checked.
    std::vector<uint8_t> PurchasePacket() const;
    // Sends PurchasePacket; false when no row is checked.
    bool SendPurchase();

    const std::vector<int>& GetListed() const { return m_listed; }
    int GetCanBuy() const { return m_canBuy; }
    UICheckBox* GetBox(int row) const { return m_boxes[static_cast<size_t>(row)]; }

private:
    int RowPitch() const { return m_height / kRows; }
    bool IsListed(int category) const { return m_listedFlags[static_cast<size_t>(category - 1)] != 0; }
    void ClearList();
    void SetBoxBitmaps(int fromRow);
    void DrawPriceIcon(int category, const StylingCatalogue::Payment& pay, bool affordable, int row);
    void DrawRow(int row, const Row& r);
    void FollowBuyButton();

    UIDisplayCharacter* m_preview = nullptr;
    std::array<UICheckBox*, kRows> m_boxes{};
    std::vector<int> m_listed;
    std::array<uint8_t, kRows> m_listedFlags{};
    int m_canBuy = 0;
    int m_pageId = 0;
    int m_rowTop = 5;
    int m_fontHeight = 12;
    bool m_icons = false;
    bool m_dottedLines = false;
    bool m_hint = false;
    int m_iconX = 0, m_iconY = 0;
    int m_textX = 0, m_textY = 0;
    int m_boxX = 0;
    std::string m_rowBackground;
    std::string m_boxChecked = "check_able.bmp";
    std::string m_boxUnchecked = "Notcheck.bmp";
};
