#pragma once

#include "controls/lists/UIListBox.h"
#include "foundation/data/ITEM_RECORD.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

class UITextButton;
struct UILinkPlace;

// A link button of a chat line and where it stands (one object seen two ways).
struct UIChatLink
{
    UITextButton* button = nullptr;
    UILinkPlace* place = nullptr;
};

// The chat history: a transparent list box whose lines are chat messages word-wrapped to
// its width, each with a colour and an optional tag text (the speaker, reported on a
// double click), with link buttons over the links in the lines. At 240 lines the oldest
// half is dropped. The unwrapped messages are kept as well, so the box lays them out
// again when its width changes. A reader who scrolled up stays put as lines arrive; a
// reader at the bottom follows them.
class UIChatHisBox : public UIListBox
{
public:
    static constexpr int kLineLimit = 240;
    static constexpr int kTagDoubleClick = 342;
    static constexpr int kClearAreaMsg = 116;

    UIChatHisBox();
    ~UIChatHisBox() override;

    void Resize(int cx, int cy) override;
    bool IsClickThrough() override { return true; }
    void SetShow(int show) override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnLBtnUp(int /*x*/, int /*y*/) override {}
    // Always transparent.
    void Create(int x, int y, int width, int height, int transparent) override;
    void ClearItems() override;
    // One line with its colour and tag text (null: none); lines holding links are laid
    // out around their link buttons.
    virtual void AddLine(const char* text, uint32_t colour, const char* tag);
    // Empties the raw store and the display and removes every link button.
    virtual void ClearLines();

    // Resizes; with rewrap set a new width lays the stored messages out again.
    void Resize(int cx, int cy, bool rewrap);
    // A message wrapped to the width and added line by line (whole when it holds links).
    void AddText(const char* text, uint32_t colour, const char* tag);
    // Keeps a message unwrapped for later layouts; it is not shown.
    void StoreRawLine(const char* text, uint32_t colour, const char* tag);
    // The tag text of a display line; null when there is none.
    const char* GetLineTag(int index) const;
    // Clears the display and lays every stored message out again.
    void Rewrap();
    // Takes over another box's stored messages (the box itself: only lays them out again).
    void CopyMessagesFrom(const UIChatHisBox& other);
    // A player's name arrived: item captions that showed the nameless maker are laid out
    // again with the name.
    void OnPlayerNameKnown(const char* /*name*/) { Rewrap(); }
    // Lines are right-aligned for the right-to-left service's interface.
    static bool RightToLeft();

    // An item link of a tagged text: where its "<ITEML>" stands, where the text after its
    // "</ITEML>" starts, its code and, when the code gives a known item, that item.
    struct ItemLinkHit
    {
        size_t open = 0;
        size_t end = 0;
        std::string code;
        bool valid = false;
        ITEM_RECORD item;
    };
    // The next link closing at or after from: opened by the last "<ITEML>" before its
    // "</ITEML>" (the innermost), no code for a stray closing tag. False when no
    // "</ITEML>" follows.
    static bool FindItemLink(const std::string& text, size_t from, ItemLinkHit& hit);
    // The text with every link of a known item turned into its caption; other links and
    // stray tags stay as they are.
    std::string ExpandItemLinkCodes(const std::string& text);
    // "<" + the text cut with "..." to half the box width + ">".
    std::string MakeLinkCaption(const std::string& text);
    // One display line of a message with item links, with a button over each caption;
    // rest (the tagged text not yet used) loses what the line used.
    std::string BuildItemLinkLine(const std::string& line, std::string& rest);

    std::list<std::vector<UIChatLink>> m_itemLinkGroups;
    std::list<std::vector<UIChatLink>> m_naviLinkGroups;
    std::vector<uint32_t> m_lineColors;
    int32_t m_lineLimit = kLineLimit;
    std::vector<std::string> m_lineTags;
    std::vector<std::string> m_rawTexts;
    std::vector<uint32_t> m_rawColors;
    std::vector<std::string> m_rawTags;

protected:
    // The halving at the line limit: link buttons move up by half the lines (those that
    // fall off are deleted with their group), then the oldest half of the lines goes.
    void DropNaviButtons();
    void DropItemButtons();
    void DropOldestLines();
    void DropOldestRawLines();
    // Moves the link buttons of line i over their captions, those of hidden lines away.
    void PlaceLinkButtons(int line, int end);
    // The lines of one message that holds links, with a continuation colour and tag for
    // every line after the first.
    void AddItemLinkLine(const std::string& text, uint32_t colour);
    void AddNaviLinkLine(const std::string& text, uint32_t colour);
    std::vector<std::string> WrapLinkText(const std::string& text);
    // Rewraps lines too wide and moves a caption cut by the wrap whole onto the next line.
    void ReflowLinkLines(std::vector<std::string>& lines);
    // The display line D with the button of the first navigation link left in rest.
    std::string BuildNaviLinkLine(const std::string& line, std::string& rest);
    void RemoveLinkButtons(std::list<std::vector<UIChatLink>>& groups);
    // The row of a line, and whether the view shows the newest lines.
    bool AtBottom() const;
    void ScrollToBottom();
    // Draws the visible lines at x: shadowed or not.
    void DrawLines(int x, bool shadow);

private:
    void DropButtons(std::list<std::vector<UIChatLink>>& groups, bool naviOnly);
};
