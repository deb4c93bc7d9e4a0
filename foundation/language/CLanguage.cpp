#include "foundation/language/CLanguage.h"
#include "foundation/crypto/SecureWipe.h"

#include "foundation/file/DataPath.h"
#include "foundation/language/CLanguageARB.h"
#include "foundation/language/CLanguageTC.h"
#include "foundation/language/CLanguageTH.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/ime/ImeMessages.h"
#include "platform/ime/InputContext.h"
#include "platform/ime/InputLocale.h"
#include "platform/ime/KeyboardState.h"
#include "platform/text/CodePage.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace
{

CLanguage::PasteBlocker g_pasteBlocker = nullptr;
CLanguage::ResourceExists g_resourceExists = nullptr;
CLanguage::TextRefused g_textRefused = nullptr;

bool DataFileExists(const char* name)
{
    return IsDataFileExist(name, false);
}

uint32_t LanguagePage(int codePage)
{
    return static_cast<uint32_t>(codePage);
}

// Cuts a code-page text to at most limit bytes without splitting a double-byte
// character.
void CutToWholeCharacters(std::string* text, size_t limit, int codePage)
{
    if (text->size() <= limit)
        return;
    const char* start = text->c_str();
    const char* p = start;
    while (*p)
    {
        const char* next = platform::CodePage::Next(p, LanguagePage(codePage));
        if (next == p || static_cast<size_t>(next - start) > limit)
            break;
        p = next;
    }
    text->resize(static_cast<size_t>(p - start));
}

struct LanguageFolder
{
    int primary;
    const char* folder;
    uint16_t id;
};

const LanguageFolder kFolders[] = {
    {7, "german\\", 7},
    {16, "italian\\", 16},
    {22, "portuguese\\", 22},
    {31, "turkish\\", 31},
};

} // namespace

int GetCharsetFromLangId(int languageId)
{
    const int primary = languageId & 0x3FF;
    const int sub = (languageId >> 10) & 0x3F;
    switch (primary)
    {
    case 1:
        return 178;
    case 2:
    case 25:
    case 34:
    case 35:
        return 204;
    case 4:
        return sub == 1 ? 136 : sub == 2 ? 134 : 0;
    case 5:
    case 14:
    case 21:
    case 24:
    case 26:
    case 27:
    case 36:
    case 47:
        return 238;
    case 8:
        return 161;
    case 13:
        return 177;
    case 17:
        return 128;
    case 18:
        return 129;
    case 30:
        return 222;
    case 31:
        return 162;
    case 37:
    case 38:
    case 39:
        return 186;
    case 42:
        return 163;
    default:
        return 0;
    }
}

int CodePageFromCharset(int charset)
{
    switch (charset)
    {
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    default:
        return 1252;
    }
}

int CodePageFromLangId(int languageId)
{
    return CodePageFromCharset(GetCharsetFromLangId(languageId));
}

CLanguage::CLanguage()
{
    m_keyboardLanguageId = platform::InputLocale::KeyboardLanguageId();
    m_codePage = CodePageForKeyboard();

    m_languageFolder = "english\\";
    m_folderLanguageId = 9;
    const int primary = platform::InputLocale::UserDefaultLanguageId() & 0x3FF;
    for (const LanguageFolder& row : kFolders)
    {
        if (row.primary == primary)
        {
            m_languageFolder = row.folder;
            m_folderLanguageId = row.id;
        }
    }
    if (g_serviceType == 15)
        m_codePage = 1258;
}

CLanguage::~CLanguage() = default;

int CLanguage::CodePageForKeyboard() const
{
    return g_multiLanguage ? CodePageFromLangId(m_keyboardLanguageId) : g_codePage;
}

const char* CLanguage::GetKeyStrokeText()
{
    return m_keyStrokeText.c_str();
}

int CLanguage::GetKeyStrokeLength()
{
    return static_cast<int>(m_keyStrokeText.size());
}

void CLanguage::OnProcessKey(int) {}

const char* CLanguage::CharNext(const char* p)
{
    return platform::CodePage::Next(p, LanguagePage(g_codePage));
}

std::string CLanguage::FromImeText(const std::u16string& text) const
{
    std::string converted = platform::CodePage::FromUtf16(text, LanguagePage(m_codePage));
    CutToWholeCharacters(&converted, kMaxImeText, m_codePage);
    return converted;
}

void CLanguage::UpdateComposition()
{
    platform::InputContext* context = platform::InputContext::Get();
    if (!context)
    {
        m_compositionText.clear();
        return;
    }
    m_compositionText = FromImeText(context->composition);
}

void CLanguage::ReadCandidates()
{
    platform::InputContext* context = platform::InputContext::Get();
    if (!context || context->candidates.empty())
    {
        m_candidates.clear();
        m_candidateSelection = 0;
        m_candidatePageSize = 0;
        return;
    }
    m_candidates = context->candidates;
    const int count = static_cast<int>(m_candidates.size());
    m_candidateSelection = std::clamp(context->candidateSelection, 0, count - 1);
    m_candidatePageSize = std::clamp(context->candidatePageSize, 0, kMaxCandidatePage);
}

void CLanguage::SetPasswordMode(bool on)
{
    m_passwordMode = on;
    if (on && !m_compositionText.empty())
    {
        m_compositionText.clear();
        m_compositionCursor = 0;
        if (platform::InputContext* context = platform::InputContext::Get())
            context->Cancel();
    }
}

int CLanguage::OnImeMessage(uint32_t message, uintptr_t wParam, intptr_t lParam, bool* handled)
{
    bool dummy = false;
    if (!handled)
        handled = &dummy;
    *handled = true;
    platform::InputContext* context = platform::InputContext::Get();
    // Nothing the input method composes enters a password.
    if (m_passwordMode && (message == platform::WM_IME_STARTCOMPOSITION || message == platform::WM_IME_COMPOSITION ||
                           message == platform::WM_IME_ENDCOMPOSITION))
    {
        m_compositionText.clear();
        if (context)
            context->Cancel();
        return 0;
    }
    switch (message)
    {
    case platform::WM_INPUTLANGCHANGE:
        m_keyboardLanguageId = static_cast<uint16_t>(lParam & 0xFFFF);
        m_codePage = CodePageForKeyboard();
        break;
    case platform::WM_IME_STARTCOMPOSITION:
        OnStartComposition();
        DeleteSelection();
        break;
    case platform::WM_IME_ENDCOMPOSITION:
        OnEndComposition();
        m_compositionText.clear();
        break;
    case platform::WM_IME_COMPOSITION:
    {
        const uint32_t flags = static_cast<uint32_t>(lParam);
        if (flags & platform::GCS_COMPSTR)
        {
            UpdateComposition();
            OnCompositionChanged();
        }
        if (flags & platform::GCS_CURSORPOS)
        {
            if (context)
                m_compositionCursor = std::clamp(context->cursor, 0, static_cast<int>(context->composition.size()));
            else
                m_compositionText.clear();
        }
        if (flags & platform::GCS_RESULTSTR)
        {
            if (context)
            {
                std::string result = FromImeText(context->result);
                DeleteSelection();
                InsertText(result.c_str());
            }
            else
            {
                m_compositionText.clear();
            }
        }
        break;
    }
    case platform::WM_IME_NOTIFY:
        if (wParam == platform::IMN_OPENCANDIDATE || wParam == platform::IMN_CHANGECANDIDATE)
            ReadCandidates();
        else if (wParam == platform::IMN_CLOSECANDIDATE)
            m_candidates.clear();
        break;
    default:
        *handled = false;
        break;
    }
    return 0;
}

const char* CLanguage::GetCandidateText(int index)
{
    m_candidateText.clear();
    if (index < 0 || index >= GetCandidateCount())
        return m_candidateText.c_str();
    m_candidateText = FromImeText(m_candidates[static_cast<size_t>(index)]);
    return m_candidateText.c_str();
}

void CLanguage::InsertText(const char* text)
{
    DeleteSelection();
    if (!text)
        return;
    const size_t length = std::strlen(text);
    m_inputText.insert(static_cast<size_t>(m_caret), text, length);
    m_caret += static_cast<int>(length);
    m_anchor = m_caret;
}

void CLanguage::DeleteSelection()
{
    const int length = GetTextLength();
    m_caret = std::clamp(m_caret, 0, length);
    m_anchor = std::clamp(m_anchor, 0, length);
    if (m_caret == m_anchor)
        return;
    const int from = std::min(m_caret, m_anchor);
    const int to = std::max(m_caret, m_anchor);
    m_inputText.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    m_caret = from;
    m_anchor = from;
}

void CLanguage::ClearInput()
{
    if (platform::InputContext* context = platform::InputContext::Get())
        context->Cancel();
    m_inputText.clear();
    m_keyStrokeText.clear();
    m_compositionText.clear();
    m_caret = 0;
    m_anchor = 0;
    m_candidates.clear();
}

void CLanguage::WipeInput()
{
    for (std::string* text : {&m_inputText, &m_keyStrokeText, &m_compositionText})
        SecureWipe(text->data(), text->capacity());
    ClearInput();
}

void CLanguage::SetSelection(int anchor, int caret)
{
    const int length = GetTextLength();
    m_anchor = std::clamp(anchor, 0, length);
    m_caret = std::clamp(caret, 0, length);
}

void CLanguage::GetSelection(int* anchor, int* caret) const
{
    if (anchor)
        *anchor = m_anchor;
    if (caret)
        *caret = m_caret;
}

void CLanguage::GetTextWithComposition(std::string* out) const
{
    if (!out)
        return;
    *out = m_inputText;
    if (!m_compositionText.empty())
        out->insert(static_cast<size_t>(std::clamp(m_caret, 0, GetTextLength())), m_compositionText);
}

void CLanguage::MoveCaretLeft()
{
    if (m_caret == 0)
        return;
    if (m_caret < 0)
    {
        m_caret = 0;
        return;
    }
    m_caret = std::min(m_caret, GetTextLength());
    const char* start = m_inputText.c_str();
    m_caret =
        static_cast<int>(platform::CodePage::Prev(start, start + m_caret, LanguagePage(m_codePage)) - start);
}

void CLanguage::MoveCaretRight()
{
    const int length = GetTextLength();
    if (m_caret == length)
        return;
    if (m_caret > length)
    {
        m_caret = length;
        return;
    }
    m_caret = std::max(m_caret, 0);
    const char* start = m_inputText.c_str();
    const char* next = platform::CodePage::Next(start + m_caret, LanguagePage(m_codePage));
    m_caret = std::min(static_cast<int>(next - start), length);
}

void CLanguage::MoveCaretRightBy(int n)
{
    const int length = GetTextLength();
    if (m_caret == length)
        return;
    if (m_caret > length)
        m_caret = length;
    else if (n >= 0 && m_caret + n <= length)
        m_caret += n;
    if (!platform::KeyboardState::IsDown(platform::VK_SHIFT))
        m_anchor = m_caret;
}

void CLanguage::MoveCaretLeftBy(int n)
{
    if (m_caret == 0)
        return;
    if (m_caret < 0)
        m_caret = 0;
    else if (n >= 0 && m_caret - n >= 0)
        m_caret -= n;
    if (!platform::KeyboardState::IsDown(platform::VK_SHIFT))
        m_anchor = m_caret;
}

void CLanguage::OnKeyDown(int virtualKey, intptr_t)
{
    const bool shift = platform::KeyboardState::IsDown(platform::VK_SHIFT);
    const bool control = !shift && platform::KeyboardState::IsDown(platform::VK_CONTROL);
    // With Control held the caret keys do nothing: no word jumps, no moves.
    const bool caretKey = virtualKey == platform::VK_END || virtualKey == platform::VK_HOME ||
                          virtualKey == platform::VK_LEFT || virtualKey == platform::VK_RIGHT;
    if (control && caretKey)
        return;
    switch (virtualKey)
    {
    case platform::VK_END:
        m_caret = GetTextLength();
        if (!shift)
            m_anchor = m_caret;
        break;
    case platform::VK_HOME:
        m_caret = 0;
        if (!shift)
            m_anchor = 0;
        break;
    case platform::VK_LEFT:
        MoveCaretLeft();
        if (!shift)
            m_anchor = m_caret;
        break;
    case platform::VK_RIGHT:
        MoveCaretRight();
        if (!shift)
            m_anchor = m_caret;
        break;
    case platform::VK_INSERT:
        if (shift)
            Paste();
        break;
    case platform::VK_DELETE:
        if (shift)
        {
            Copy();
            DeleteSelection();
        }
        else if (!control)
        {
            if (m_caret == m_anchor)
                MoveCaretRight();
            DeleteSelection();
        }
        break;
    case 'C':
        if (control)
            Copy();
        break;
    case 'V':
        if (control)
            Paste();
        break;
    case 'X':
        if (control)
        {
            Copy();
            DeleteSelection();
        }
        break;
    default:
        break;
    }
}

void CLanguage::OnChar(int character)
{
    if (character == 8)
    {
        if (m_caret == m_anchor)
            MoveCaretLeft();
        DeleteSelection();
        return;
    }
    if (character >= 0 && character < 32)
        return;
    char bytes[5] = {};
    const uint32_t value = static_cast<uint32_t>(character);
    for (int i = 0; i < 4; ++i)
    {
        const char byte = static_cast<char>((value >> (8 * i)) & 0xFF);
        if (byte == 0)
            break;
        bytes[i] = byte;
    }
    InsertText(bytes);
}

void CLanguage::Copy()
{
    const int length = GetTextLength();
    const int from = std::clamp(std::min(m_caret, m_anchor), 0, length);
    const int to = std::clamp(std::max(m_caret, m_anchor), 0, length);
    if (from == to)
        return;
    std::string selected = m_passwordMode ? std::string(static_cast<size_t>(to - from), '*')
                                          : m_inputText.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
    platform::Clipboard::SetText(platform::CodePage::ToUtf8(selected, LanguagePage(m_codePage)));
}

void CLanguage::Paste()
{
    if (g_pasteBlocker && g_pasteBlocker())
        return;
    std::string utf8;
    if (!platform::Clipboard::GetText(&utf8))
        return;
    // Pasted text that the code page cannot hold whole is refused, not entered with '?'
    // in place of what it lacks.
    bool notHeld = false;
    const std::string text = platform::CodePage::FromUtf8(utf8, LanguagePage(m_codePage), &notHeld);
    if (notHeld)
    {
        if (g_textRefused)
            g_textRefused();
        return;
    }
    InsertText(text.c_str());
}

const char* CLanguage::GetCharsetTag(bool useFolderLanguage)
{
    m_charsetTag.clear();
    if (!g_multiLanguage)
        return m_charsetTag.c_str();
    char tag[8];
    std::snprintf(tag, sizeof tag, "|%02x",
                  GetCharsetFromLangId(useFolderLanguage ? m_folderLanguageId : m_keyboardLanguageId) & 0xFF);
    m_charsetTag = tag;
    return m_charsetTag.c_str();
}

const char* CLanguage::GetLocalizedPath(const char* path)
{
    if (!path)
        path = "";
    m_localizedPath = path;
    if (g_serviceType == 0 || g_serviceType == 2 || g_serviceType == 20)
        return m_localizedPath.c_str();
    const std::string joined = m_languageFolder + path;
    const bool textFile = std::strstr(path, ".txt") || std::strstr(path, ".xml");
    bool exists = false;
    if (textFile || !g_resourceExists)
        exists = DataFileExists(joined.c_str());
    else
        exists = g_resourceExists(joined.c_str());
    if (exists)
        m_localizedPath = joined;
    return m_localizedPath.c_str();
}

void CLanguage::SetPasteBlocker(PasteBlocker blocker)
{
    g_pasteBlocker = blocker;
}

bool CLanguage::HasResourceExistsTest()
{
    return g_resourceExists != nullptr;
}

void CLanguage::SetTextRefusedHandler(TextRefused handler)
{
    g_textRefused = handler;
}

void CLanguage::SetResourceExistsTest(ResourceExists test)
{
    g_resourceExists = test;
}

CLanguage* CLanguage::Select(int languageType, int codePage, int serviceType)
{
    g_languageType = languageType;
    g_codePage = codePage;
    g_language = ForServiceType(serviceType);
    if (serviceType != 15)
        g_language->SetCodePage(g_language->CodePageForKeyboard());
    return g_language;
}

CLanguage* CLanguage::ForServiceType(int serviceType)
{
    switch (serviceType)
    {
    case 3:
    case 4:
    {
        static CLanguageTC traditionalChinese;
        return &traditionalChinese;
    }
    case 5:
    {
        static CLanguageTH thai;
        return &thai;
    }
    case 19:
    {
        static CLanguageARB arabic;
        return &arabic;
    }
    default:
    {
        static CLanguage base;
        return &base;
    }
    }
}
