#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <vector>

// The translucent menu (291): a column of text entries over a dark see-through box, the
// entry under the pointer highlighted, disabled ones greyed. A click on an enabled entry
// sends the window itself message 48 with the entry's id; this class ignores it, a
// feature that uses the menu answers it in a class of its own.
class UITransMenuWnd : public UIFrameWnd
{
public:
    static constexpr int kMsgPicked = 48;
    static constexpr size_t kNameField = 24;
    static constexpr uint32_t kBoxColour = 0x66000000;

    struct Entry
    {
        std::array<char, kNameField> name{};
        int id = 0;
        bool enabled = true;
    };

    UITransMenuWnd();

    void Resize(int cx, int cy) override;
    void Move(int x, int y) override;
    bool GetBackgroundBox(UIBackgroundBox& box) override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int /*x*/, int /*y*/) override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Ignored for a name of 24 bytes or more; the window then fits every entry.
    void AddItem(const char* name, int id, bool enabled);
    void ClearItems() { m_entries.clear(); }
    void SetItemEnabled(int id, bool enabled);

    const std::vector<Entry>& Entries() const { return m_entries; }
    int HoveredIndex() const { return m_hovered; }
    // The entry row a y of the window falls in, -1 for none.
    int RowAt(int y) const;
    // Where entry i starts: the hit test's row.
    int RowTop(int i) const;

private:
    int RowHeight() const;

    std::vector<Entry> m_entries;
    UIBackgroundBox m_box;
    int m_fontHeight = 12;
    int m_margin = 5;
    int m_hovered = -1;
};
