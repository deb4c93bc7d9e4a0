#pragma once

#include "data/achievement/CAchievementMgr.h"
#include "ui/UIWindow.h"

#include <map>
#include <vector>

class UIAchScrollBar;
class UINoneVisibleButton;

// The achievements of the book's current category, five rows of 81 pixels: completed ones
// first (earliest completion first), then the others by id. A row click selects it (the
// book's detail page follows with message 135); the icon spot of a row pins or unpins the
// achievement on the tracing window.
class UIAchListWnd : public UIWindow
{
public:
    static constexpr int kSelectionMsg = 135;
    static constexpr int kScrollBarWidth = 11;

    // Size, rows, the scroll bar and one invisible pin button per row.
    void Create(int width, int height, int rows);
    // Lists the entries (the book keeps them) with the filter (0 all, 1 incomplete).
    void SetEntries(const std::map<int, ACHIEVE_INFO>* entries, int filter);
    void Select(int index);
    void SelectById(int id);
    void UpdateScroll();
    // The listed ids in display order for the entries and the filter.
    static std::vector<int> OrderIds(const std::map<int, ACHIEVE_INFO>& entries, int filter);
    // The id the parent hears for a list index (-1 past the listed ids).
    int IdAt(int index) const;

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIAchScrollBar* m_scrollBar = nullptr;
    std::vector<UINoneVisibleButton*> m_pinButtons;
    int m_rowHeight = 81;
    int m_rows = 5;
    int m_first = 0;
    int m_selected = 0;
    bool m_scrollable = false;
    std::vector<int> m_ids;
    const std::map<int, ACHIEVE_INFO>* m_entries = nullptr;

private:
    int Total() const { return m_entries ? static_cast<int>(m_entries->size()) : 0; }
    void NotifySelection();
    void DrawRow(int row, int index);
};
