#pragma once

#include "ui/IUIEditText.h"
#include "ui/UIWindow.h"

#include <cstdint>
#include <list>
#include <string>

class UINaviLinkButton;

// The one-line text box of every window. It does not edit by itself: while it has the
// keyboard focus its text, caret and selection live in the language object
// (g_language), which takes the keys and characters; the control copies its text there
// when it gains the focus or its text is set, and takes the result back whenever it
// draws and when it loses the focus. Navigation links in the text show as bracketed
// labels with a link button over each, and the control keeps an encoded copy of its text
// with the links' raw text in place of the labels.
class UIEditCtrl : public UIWindow, public IUIEditText
{
public:
    static constexpr int kEditType = 2;
    static constexpr int kInsertNaviLinkMsg = 153;
    static constexpr int kItemLinkMsg = 98;
    // A key-down the main window hands the focused control (virtual key, key data); an
    // answer of kKeyTaken keeps the key from the language object.
    static constexpr int kKeyDownMsg = 256;
    static constexpr int kKeyTaken = 3;

    UIEditCtrl();
    ~UIEditCtrl() override;

    // Not while read-only, nor during a replay's playback for a control that says so.
    bool CanGetFocus() override;
    void OnDraw() override;
    // The input object's text, composition and selection, and the caret's blink.
    uint64_t FocusLookKey() override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    // Answers 0 to everything (so every key reaches the language object).
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    int GetType() override { return kEditType; }

    // Replaces the text (cut to the maximum length) and selects all of it.
    virtual void SetText(const char* text);
    // The text, selection, composition box and caret; then the link buttons follow.
    virtual void DrawText();
    // Cuts the text to the maximum length on a character boundary, padding a cut double-
    // byte character with one blank.
    virtual void LimitTextLength();

    // IUIEditText: the text as the replay recorder keeps it.
    std::string GetEditText() const override;
    void SetEditText(const char* text) override { SetText(text); }
    bool IsMasked() const override { return m_maskChar != 0; }

    const std::string& GetText();
    int GetTextLength() const;
    std::string GetEncodedText() const { return m_encodedText; }
    static bool HasNaviLinkTag(const std::string& text);
    static bool HasItemLinkTag(const std::string& text);
    void SetCaretPos(int pos);
    void MoveCaretToEnd();
    void SelectAll();
    void SetBackColor(int r, int g, int b);
    void SetBorderColor(int r, int g, int b);
    void SetTextColor(int r, int g, int b, int secondColour);
    // Takes text, caret and selection back from the language object and scrolls.
    void SyncFromInput();
    bool HasFocus() const;

    int32_t m_anchor = 0;
    int32_t m_caret = 0;
    int32_t m_maskChar = 0;
    int32_t m_maxLength = 255;
    int32_t m_plainBackground = 1;
    int32_t m_bgRed = 255, m_bgGreen = 255, m_bgBlue = 255;
    int32_t m_borderRed = 0, m_borderGreen = 0, m_borderBlue = 0;
    uint32_t m_textColor = 0;
    int32_t m_secondColor = -1;
    int32_t m_scrollOffset = 0;
    int32_t m_textY = 0;
    int32_t m_fixedStart = 0;
    // Pixels the text starts further right than the usual 3.
    int32_t m_textIndent = 0;
    std::string m_toolTip;
    uint8_t m_readOnly = 0;
    // Set for the controls a replay's playback must not type into.
    uint8_t m_noFocusInReplay = 0;
    std::string m_text;
    int32_t m_textTop = 0;
    uint8_t m_keepText = 0;
    // Takes only the digits 0 to 9 the player types; a text set by the program is kept.
    uint8_t m_digitsOnly = 0;
    std::list<UIWindow*> m_naviLinks;
    std::string m_encodedText;

protected:
    // The byte length of the text's leading whole characters that fit in maxLength bytes.
    static size_t WholeCharsWithin(const std::string& text, int maxLength);
    // The length limit: a text over the maximum is cut on a character boundary and padded
    // with blanks to the maximum. With reloadInput a focused control's language object gets
    // the cut text first, without the blanks.
    void CutToMaxLength(bool reloadInput);
    // A digits-only control drops what else was typed from the text and from the language
    // object; the caret and the selection keep their place among the digits.
    void DropTypedNonDigits();
    // Where the text starts: 3, less the width of the bytes scrolled out at the left while
    // the start is not fixed.
    int ScrolledStartX();
    // The text an unfocused control shows: the mask character once per byte, or the text.
    std::string UnfocusedShownText() const;
    // What SetText does once a text is stored: the length limit, then the language object
    // given the shown text with all of it selected (focused), or the caret at the end.
    void ShowStoredText(const std::string& shown);
    bool CanShowCaret() const;
    // The focused text as shown (the mask, or the charset tag and the text) and the range
    // marked in it (the selection, widened by the composition).
    std::string FocusedShownText(int* low, int* high);
    // What the caret scrolling measures with: the room the text has and whether widths
    // are taken bold.
    virtual int CaretRoom() const { return m_width - 7; }
    virtual bool MeasuresBold() const { return false; }
    void FillSelection(int x, int width);
    void PlaceCandidateWnd(int x);
    void PlaceKeyStrokeWnd(int x);
    // Keeps the link buttons over their tags, pushes the caret out of a tag and rebuilds
    // the encoded text.
    void UpdateNaviLinks();
    // Whether the link's tag is broken: true when the button was removed (or the tag is
    // gone), false when it is intact.
    bool CheckNaviLink(UINaviLinkButton* button);
    // "<" + the link's label cut to half the width + ">" without the brackets.
    std::string LinkLabel(const std::string& linkText);
    // A focused control's caret inside the tag "<label>" starting at text offset tagStart
    // goes out of it, to the nearer end.
    void PushCaretOutOfTag(int tagStart, int labelLength);

private:
    void InsertNaviLink(const char* linkText);
    void RemoveLink(UIWindow* button);
    void DrawShownText(int x, const std::string& shown);
    int PrefixWidth(const std::string& text, int bytes);
    void PlaceImeWindow(int windowId, int x);
    // Tells the window where the caret is (x in the control), for the input method.
    void ShowInputMethodAt(int x);
};
