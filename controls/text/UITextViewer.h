#pragma once

#include "controls/lists/UIListBox.h"

#include <cstdint>
#include <string>
#include <vector>

class UITextButton;

// The read-only text panel of dialogs, notices and help windows: texts handed over with
// message 29 are wrapped into lines drawn with their colour codes, and the link tags of
// a text become link buttons over the linked words (a web page, a navigation target, an
// item, a tip or a quest), placed again whenever the panel scrolls.
class UITextViewer : public UIListBox
{
public:
    static constexpr int kAddTextMsg = 29;
    static constexpr int kLinkClickMsg = 98;
    static constexpr int kSplitMode = 138;
    static constexpr int kDefaultWrapBytes = 35;
    static constexpr int kSplitBytes = 38;

    static constexpr int kLinkWeb = 432;
    static constexpr int kLinkNavigation = 433;
    static constexpr int kLinkItem = 459;
    static constexpr int kLinkTip = 512;
    static constexpr int kLinkQuest = 534;

    UITextViewer();
    ~UITextViewer() override = default;

    void OnDraw() override;
    void OnLBtnDown(int /*x*/, int /*y*/) override {}
    void OnLBtnDblClk(int /*x*/, int /*y*/) override {}
    void OnLBtnUp(int /*x*/, int /*y*/) override {}
    // 7-12 scroll and place the link buttons again, 18/19 scroll one line, 29 appends a
    // text (a: writable text, b: wrap bytes, 0 = 35, 138 = split mode; c: leave room for
    // the bar or break at carriage returns; d: wrap by pixels), 98 follows a link.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    void ClearItems() override;

    int GetTextLength() const;
    // Copies the first len bytes of all lines joined (all of them for 0, never more than
    // there are); no terminating zero. False for a null dst.
    bool GetText(char* dst, int len) const;

    struct LinkPosition
    {
        int line = 0;
        int x = 0;
    };
    // The line among the last `added` ones that holds the byte offset of the colour-free
    // text, and the pixel x of the offset in it; line 0, x 0 when none does.
    LinkPosition GetLinkPosition(int offset, int added);
    // Shows the buttons of the visible lines at their lines and hides the others.
    void PlaceLinkButtons(int oldScrollX);

    std::vector<UITextButton*> m_linkButtons;
    // Bytes of the added text that no line shows (the line breaks a wrap consumed) before
    // each line, so that link offsets into the text find their lines; 0 past the end.
    std::vector<int32_t> m_gapBefore;
    uint32_t m_bgColor = 0;
    uint8_t m_outlined = 0;
    uint8_t m_outlineBold = 0;
    // 1: a long tip label becomes one button per piece of at most 32 characters (the first
    // piece shorter by the label's offset), the later pieces at the starts of the lines.
    uint8_t m_splitTipLinks = 0;

    // The pieces a tip label is cut into: each ends before a line feed or, once it
    // reaches its limit, after its last blank (at the limit when it has none).
    static std::vector<std::string> SplitTipLabel(const std::string& label, int offset);

protected:
    // The background of a drawing pass; transparentValue is what `transparent` must be
    // for the key colour.
    void DrawBackground(bool transparent);
    // The running colour carried through the colour codes of the lines above firstLine.
    uint32_t ColourAtFirstLine() const;
    void DeleteLinkButtons();

private:
    void AddText(char* text, int wrapBytes, bool c, bool d);
    int AddWrapped(const std::string& text, int wrapBytes, bool c, bool d);
    void NoteGaps(const std::string& display, int added);
    bool AddLinks(const std::string& text, int added, int kind);
    UITextButton* AddLinkButton(const std::string& label, const std::string& data, int kindId, LinkPosition at);
    void FollowLink(UIWindow* button, int kind);
};
