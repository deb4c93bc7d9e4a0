#pragma once

#include "data/social/CGuildInfo.h"
#include "windows/guild/UIGuildWnd.h"

#include <array>
#include <cstdint>
#include <map>

class UIBitmapButton;
class UICheckBox;
class UIEditCtrlVarId;
class UIStaticText;

// The guild position tab (window 62): eleven positions a page with rank, title, the
// invite, punish and storage rights and the tax. For the master the title and tax are
// edit boxes and the rights check boxes; each change is kept (by position id) until OK
// sends them all. Others see the table read-only.
class UIGuildPositionManageWnd : public UIGuildWnd
{
public:
    static constexpr int kRows = 11;
    static constexpr int kRowHeight = 19;
    static constexpr int kOkId = 179;
    static constexpr int kTitleEditId = 270;
    static constexpr int kTaxEditId = 271;
    static constexpr int kMaxTax = 50;
    // The title field of the position packet holds 23 bytes and its terminator.
    static constexpr int kTitleBytes = 23;
    static constexpr int kGameMsgSendPositions = 104;
    static constexpr std::array<int, 6> kColumnWidths = {50, 100, 60, 60, 60, 60};

    using Position = CGuildInfo::PositionSetting;

    int GetTabIndex() const override { return 2; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int HitTestRow(int x, int y) const;
    bool GetPosition(int index, Position* out) const;

    const std::vector<Position>& Positions() const { return m_positions; }
    const std::map<int, Position>& PendingChanges() const { return m_pending; }
    int Selected() const { return m_selected; }
    UIEditCtrlVarId* TitleEdit(int row) const { return m_titleEdits[static_cast<size_t>(row)]; }
    UIEditCtrlVarId* TaxEdit(int row) const { return m_taxEdits[static_cast<size_t>(row)]; }
    UICheckBox* RightBox(int row, int right) const
    {
        return m_rightBoxes[static_cast<size_t>(row)][static_cast<size_t>(right)];
    }

private:
    void UpdateScrollBar() { UpdatePaging(static_cast<int>(m_positions.size())); }
    void ChangeRight(UIWindow* sender, intptr_t state);
    void ChangeTitle(UIWindow* sender);
    void ChangeTax(UIWindow* sender);
    template <class Control> int RowOf(const std::array<Control*, kRows>& controls, const UIWindow* sender) const;
    // The changed entry takes its place in the copy and waits under its id for OK.
    void Store(int index, const Position& changed);
    void AfterChange();
    // The window's own redraws also take the keyboard focus from its edit boxes.
    void Redraw();

    std::vector<Position> m_positions;
    std::map<int, Position> m_pending;
    int m_selected = 0;
    std::array<std::array<UICheckBox*, 3>, kRows> m_rightBoxes{};
    std::array<UIEditCtrlVarId*, kRows> m_titleEdits{};
    std::array<UIEditCtrlVarId*, kRows> m_taxEdits{};
    std::array<UIStaticText*, kRows> m_titleLabels{};
    std::array<UIStaticText*, kRows> m_taxLabels{};
};
