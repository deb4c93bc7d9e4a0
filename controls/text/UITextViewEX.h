#pragma once

#include "controls/text/UITextViewer.h"

#include <string>
#include <vector>

class UIString;

// The text viewer whose text is a sequence of words and tag elements, each a label
// (UIString), laid out into rows by width. A new text replaces the old one; rows scroll.
class UITextViewEX : public UITextViewer
{
public:
    static constexpr int kRowPitch = 21;
    static constexpr int kGap = 5;

    ~UITextViewEX() override = default;

    void OnDraw() override;
    // 7, 9 and 10 scroll by rows, 18/19 one row, 29 replaces the text (a); the rest as
    // the list box.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    void Create(int x, int y, int width, int height, int transparent) override;
    void ClearItems() override;
    void UpdateScrollBar() override;

    // Cuts the text into labels: plain stretches into words, "<...>" up to "<\end>" into
    // one tagged label each; then lays the labels out into rows.
    void AddWrappedText(const std::string& text);
    int RowCount() const { return static_cast<int>(m_rows.size()); }

    std::vector<UIWindow*> m_segments;
    std::vector<std::vector<UIWindow*>> m_rows;

private:
    void DeleteSegments();
    void AddStretch(const std::string& stretch);
    bool AddWords(const std::string& run, bool joined, uint32_t colour);
    UIString* AddLabel(const std::string& text);
    void LayoutRows();
    int ScrollRows(int64_t line);
};
