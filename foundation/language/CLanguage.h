#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The one owner of typed text: the edit controls hand it their keys and characters and
// read back the text, the caret and the selection; the main window hands it the
// input-method messages, whose composition, result and candidate strings arrive here
// converted to the object's code page. It also answers the language questions of the
// program: charsets, code pages, charset tags and localized data paths.
//
// Text is held in the object's code page; a double-byte character is always stepped
// over as one.
class CLanguage
{
public:
    // Result and composition strings are bounded like the input method's own buffers.
    static constexpr size_t kMaxImeText = 255;
    static constexpr int kMaxCandidatePage = 9;

    CLanguage();
    virtual ~CLanguage();
    CLanguage(const CLanguage&) = delete;
    CLanguage& operator=(const CLanguage&) = delete;

    virtual const char* GetKeyStrokeText();
    virtual int GetKeyStrokeLength();
    virtual void OnProcessKey(int virtualKey);
    // The input-method messages (WM_INPUTLANGCHANGE, WM_IME_*); handled is set false for
    // any other message. Always returns 0.
    virtual int OnImeMessage(uint32_t message, uintptr_t wParam, intptr_t lParam, bool* handled);
    virtual const char* CharNext(const char* p);
    virtual void UpdateComposition();
    virtual void OnStartComposition() {}
    virtual void OnEndComposition() {}
    virtual void OnCompositionChanged() {}

    void InsertText(const char* text);
    void DeleteSelection();
    void ClearInput();
    // ClearInput with the bytes of the typed text overwritten first (a password or code
    // must not stay behind in freed memory).
    void WipeInput();
    void SetSelection(int anchor, int caret);
    void GetSelection(int* anchor, int* caret) const;
    void GetTextWithComposition(std::string* out) const;
    // A password has the keys: a copy gives stars, and the input method types plain
    // letters only: no composition is shown or entered (one running is dropped).
    void SetPasswordMode(bool on);
    void OnKeyDown(int virtualKey, intptr_t lParam);
    void OnChar(int character);
    void MoveCaretLeft();
    void MoveCaretRight();
    void MoveCaretLeftBy(int n);
    void MoveCaretRightBy(int n);
    void Copy();
    void Paste();

    // One candidate in the object's code page (at most 255 bytes); empty for an index
    // outside the list. The text is overwritten by the next call.
    const char* GetCandidateText(int index);
    // "|xx", the charset of the folder's language (true) or of the keyboard's (false) as
    // two lower-case hex digits; empty outside multi-language mode. Overwritten by the
    // next call.
    const char* GetCharsetTag(bool useFolderLanguage);
    // The path inside the language folder when that file exists, else the path itself.
    // Overwritten by the next call.
    const char* GetLocalizedPath(const char* path);
    void SetLanguageFolder(std::string folder) { m_languageFolder = std::move(folder); }
    void SetFolderLanguageId(uint16_t id) { m_folderLanguageId = id; }

    const std::string& GetInputText() const { return m_inputText; }
    int GetCaret() const { return m_caret; }
    int GetAnchor() const { return m_anchor; }
    int GetTextLength() const { return static_cast<int>(m_inputText.size()); }
    const std::string& GetCompositionText() const { return m_compositionText; }
    int GetCompositionCursor() const { return m_compositionCursor; }
    int GetCandidateCount() const { return static_cast<int>(m_candidates.size()); }
    int GetCandidatePageSize() const { return m_candidatePageSize; }
    int GetCandidateSelection() const { return m_candidateSelection; }
    uint16_t GetKeyboardLanguageId() const { return m_keyboardLanguageId; }
    int GetCodePage() const { return m_codePage; }
    void SetCodePage(int codePage) { m_codePage = codePage; }
    const std::string& GetLanguageFolder() const { return m_languageFolder; }
    uint16_t GetFolderLanguageId() const { return m_folderLanguageId; }

    // Set by the window manager: true while the focused control must not take pasted
    // text (the macro detector's answer box).
    using PasteBlocker = bool (*)();
    static void SetPasteBlocker(PasteBlocker blocker);
    // Set by the window manager: tells the player that text they typed or pasted holds a
    // character the code page cannot hold, which was not entered.
    using TextRefused = void (*)();
    static void SetTextRefusedHandler(TextRefused handler);
    // Set by the resource manager: its existence test for names that are neither text
    // nor XML files. Without it the data-file test answers.
    using ResourceExists = bool (*)(const char* name);
    static void SetResourceExistsTest(ResourceExists test);
    static bool HasResourceExistsTest();

    // The language object for a service type, created on first use and kept for the run:
    // traditional Chinese for 3 and 4, Thai for 5, Arabic for 19, the base otherwise.
    static CLanguage* ForServiceType(int serviceType);
    // The language selection of the client configuration: sets the script family and
    // the code page, then points g_language at the object of the service type (its code
    // page follows the keyboard in multi-language mode, so set g_multiLanguage first).
    static CLanguage* Select(int languageType, int codePage, int serviceType);

protected:
    std::string m_keyStrokeText;
    std::string m_compositionText;

private:
    int CodePageForKeyboard() const;
    void ReadCandidates();
    std::string FromImeText(const std::u16string& text) const;

    std::vector<std::u16string> m_candidates;
    int m_candidatePageSize = 0;
    int m_candidateSelection = 0;
    std::string m_inputText;
    int m_caret = 0;
    int m_anchor = 0;
    int m_compositionCursor = 0;
    bool m_passwordMode = false;
    uint16_t m_keyboardLanguageId = 0;
    int m_codePage = 0;
    std::string m_languageFolder;
    uint16_t m_folderLanguageId = 0;

    std::string m_candidateText;
    std::string m_charsetTag;
    std::string m_localizedPath;
};

// GDI charset of a Windows language id.
int GetCharsetFromLangId(int languageId);
// ANSI code page of a GDI charset.
int CodePageFromCharset(int charset);
int CodePageFromLangId(int languageId);
