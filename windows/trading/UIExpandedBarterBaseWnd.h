#pragma once

#include "data/barter/ExpandedBarterMarketItem.h"
#include "windows/items/UIItemBaseWnd.h"

#include <string>
#include <vector>

// What the expanded barter market (341) and its cart (342) share: rows of two lines,
// the offered item above and the materials it costs below (each with its minimum refine
// level) with the vodo price on the right; the hit tests over them, the drawing, the
// materials balloon, the right-click description and the size snapping. The rows are
// copies of the expanded barter manager's market list or cart, made again on message 23.
class UIExpandedBarterBaseWnd : public UIItemBaseWnd
{
public:
    static constexpr int kRowHeight = 64;
    static constexpr int kChrome = 46;
    static constexpr int kMaterialStep = 42;
    static constexpr int kMinSize = 366;
    static constexpr int kMaxWidth = 439;
    static constexpr int kMaxHeight = 549;

    explicit UIExpandedBarterBaseWnd(bool cart);

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int GetEntryIndexAt(int x, int y) const;
    bool GetEntryAt(int x, int y, ExpandedBarterMarketItem* out) const;
    // On the lower line over material k that material; over the icon the offered item.
    bool GetEntryOrPriceAt(int x, int y, ITEM_RECORD* out) const;
    const std::vector<ExpandedBarterMarketItem>& Entries() const { return m_entries; }
    int HoverIndex() const { return m_hover; }

    // The height a requested one snaps to: within 366..549, then down to a multiple of 64.
    static int SnapHeight(int height);
    // The width of the market's corner grip: within 366..439.
    static int SnapWidth(int width);
    // The materials balloon of a row: one "+r name n pieces" line per material, the
    // counts times the pieces wanted in the cart.
    std::string MaterialLines(const ExpandedBarterMarketItem& entry) const;

protected:
    // Sets the hover row from a press and tells whether the press was on the title bar.
    void PressAt(int x, int y);
    // The rows from the manager's list (market or cart).
    virtual const std::vector<ExpandedBarterMarketItem>& SourceList() const = 0;
    // The grip's resize mode the window answers.
    virtual int GripMode() const = 0;
    // After a size change (the cart moves its buttons).
    virtual void Resized() {}

    std::vector<ExpandedBarterMarketItem> m_entries;
    int m_hover = -1;

private:
    void Rebuild();
    void ResizeTo(int width, int height);
    void DrawEntry(const ExpandedBarterMarketItem& entry, int index, int y);

    bool m_cart = false;
};
