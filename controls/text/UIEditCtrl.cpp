#include "controls/text/UIEditCtrl.h"

#include "app/CSkinMgr.h"
#include "app/MainWindow.h"
#include "controls/buttons/UINaviLinkButton.h"
#include "controls/common/ControlMode.h"
#include "controls/common/ItemInformation.h"
#include "controls/common/UIControlHooks.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTagMgr.h"
#include "platform/time/Clock.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string_view>

namespace
{

constexpr int kCandidateWindow = 51;
constexpr int kKeyStrokeWindow = 85;
constexpr uint32_t kLinkColour = 0x9E68F0; // red 240, green 104, blue 158
constexpr uint32_t kNoTooltipColour = 0xFFFFFFFF;
constexpr int kTooltipX = 10;
constexpr int kTooltipY = -20;
constexpr int kOffScreen = 1000;

const std::string kEditNaviOpen = "<NAVIL>";
const std::string kEditNaviClose = "</NAVIL>";
const std::string kEditItemOpen = "<ITEML>";
const std::string kEditItemClose = "</ITEML>";

uint32_t EditColorref(int r, int g, int b)
{
    return static_cast<uint32_t>(r & 0xFF) | static_cast<uint32_t>(g & 0xFF) << 8 |
           static_cast<uint32_t>(b & 0xFF) << 16;
}

bool CaretBlinkOn()
{
    return (platform::Clock::Milliseconds() / 500) % 2 == 0;
}

std::string NaviDisplayText(const std::string& link)
{
    return g_tagMgr ? g_tagMgr->NaviLinkDisplayText(link, false) : link;
}

std::string ExpandedLink(const std::string& text)
{
    return g_tagMgr ? g_tagMgr->ExpandNaviLink(text) : text;
}

std::string ExtractedLink(const std::string& text)
{
    return g_tagMgr ? g_tagMgr->ExtractNaviLink(text) : text;
}

} // namespace

UIEditCtrl::UIEditCtrl()
{
    m_text.reserve(255);
}

UIEditCtrl::~UIEditCtrl()
{
    // The buttons are children and go with them.
    m_naviLinks.clear();
}

bool UIEditCtrl::HasFocus() const
{
    return g_language && g_windowMgr.GetFocusEdit() == this;
}

bool UIEditCtrl::HasNaviLinkTag(const std::string& text)
{
    return text.find(kEditNaviOpen) != std::string::npos || text.find(kEditNaviClose) != std::string::npos;
}

bool UIEditCtrl::HasItemLinkTag(const std::string& text)
{
    return text.find(kEditItemOpen) != std::string::npos || text.find(kEditItemClose) != std::string::npos;
}

// ---- Text -----------------------------------------------------------------------------

void UIEditCtrl::LimitTextLength()
{
    CutToMaxLength(false);
}

void UIEditCtrl::CutToMaxLength(bool reloadInput)
{
    const int maxLength = std::max(m_maxLength, 0);
    if (static_cast<int>(m_text.size()) <= maxLength)
        return;
    m_text.resize(WholeCharsWithin(m_text, maxLength));
    if (reloadInput && HasFocus() && g_language)
    {
        g_language->ClearInput();
        g_language->ClearInput();
        g_language->InsertText(m_text.c_str());
    }
    m_text.resize(static_cast<size_t>(maxLength), ' ');
}

void UIEditCtrl::DropTypedNonDigits()
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (std::all_of(m_text.begin(), m_text.end(), digit))
        return;
    std::string digits;
    int anchor = 0, caret = 0;
    for (size_t i = 0; i < m_text.size(); ++i)
    {
        if (!digit(m_text[i]))
            continue;
        anchor += static_cast<int>(i) < m_anchor ? 1 : 0;
        caret += static_cast<int>(i) < m_caret ? 1 : 0;
        digits += m_text[i];
    }
    m_text = digits;
    m_anchor = anchor;
    m_caret = caret;
    g_language->ClearInput();
    g_language->InsertText(m_text.c_str());
    g_language->SetSelection(m_anchor, m_caret);
}

size_t UIEditCtrl::WholeCharsWithin(const std::string& text, int maxLength)
{
    const char* start = text.c_str();
    const char* end = start + text.size();
    const char* p = start;
    for (;;)
    {
        const char* next = NextChar(p, end);
        if (next == p || next - start > maxLength)
            break;
        p = next;
    }
    return static_cast<size_t>(p - start);
}

void UIEditCtrl::SetText(const char* text)
{
    m_text = text ? text : "";
    ShowStoredText(m_text);
}

void UIEditCtrl::ShowStoredText(const std::string& shown)
{
    LimitTextLength();
    if (HasFocus())
    {
        g_language->ClearInput();
        g_language->ClearInput();
        g_language->InsertText(shown.c_str());
        g_language->SetSelection(0, g_language->GetTextLength());
    }
    else
    {
        m_anchor = 0;
        m_caret = static_cast<int32_t>(m_text.size());
    }
    if (m_parent)
        m_parent->Invalidate();
}

const std::string& UIEditCtrl::GetText()
{
    if (HasFocus())
        SyncFromInput();
    return m_text;
}

std::string UIEditCtrl::GetEditText() const
{
    if (!HasFocus())
        return m_text;
    std::string text;
    g_language->GetTextWithComposition(&text);
    return text;
}

int UIEditCtrl::GetTextLength() const
{
    return HasFocus() ? g_language->GetTextLength() : static_cast<int>(m_text.size());
}

void UIEditCtrl::SetCaretPos(int pos)
{
    if (static_cast<unsigned>(pos) > m_text.size())
        pos = static_cast<int>(m_text.size());
    m_anchor = m_caret = pos;
    // The language object holds the focused control's text: an unfocused box (a letter
    // shown read-only) must not move the caret of the line the player is typing in.
    if (HasFocus())
        g_language->SetSelection(pos, pos);
}

void UIEditCtrl::MoveCaretToEnd()
{
    if (HasFocus())
    {
        const int length = g_language->GetTextLength();
        g_language->SetSelection(length, length);
    }
    else
        m_anchor = m_caret = static_cast<int32_t>(m_text.size());
}

void UIEditCtrl::SelectAll()
{
    if (HasFocus())
        g_language->SetSelection(0, g_language->GetTextLength());
    else
    {
        m_anchor = 0;
        m_caret = static_cast<int32_t>(m_text.size());
    }
}

void UIEditCtrl::SetBackColor(int r, int g, int b)
{
    m_bgRed = r, m_bgGreen = g, m_bgBlue = b;
    Invalidate();
}

void UIEditCtrl::SetBorderColor(int r, int g, int b)
{
    m_borderRed = r, m_borderGreen = g, m_borderBlue = b;
}

void UIEditCtrl::SetTextColor(int r, int g, int b, int secondColour)
{
    m_textColor = EditColorref(r, g, b);
    m_secondColor = secondColour;
    Invalidate();
}

int UIEditCtrl::PrefixWidth(const std::string& text, int bytes)
{
    bytes = std::min(bytes, static_cast<int>(text.size()));
    return bytes > 0 ? GetTextWidth(text.c_str(), bytes, 0, 12, false, false) : 0;
}

void UIEditCtrl::SyncFromInput()
{
    if (!g_language)
        return;
    const int oldCaret = m_caret;
    g_language->GetTextWithComposition(&m_text);
    g_language->GetSelection(&m_anchor, &m_caret);
    if (m_digitsOnly)
        DropTypedNonDigits();
    LimitTextLength();

    const int length = static_cast<int>(m_text.size());
    bool movedRight = m_caret > oldCaret;
    if (m_caret > length || m_anchor > length)
    {
        m_caret = std::min(m_caret, length);
        m_anchor = std::min(m_anchor, length);
        g_language->SetSelection(m_anchor, m_caret);
        movedRight = true;
    }

    if (m_caret == 0)
    {
        m_scrollOffset = 0;
        return;
    }
    if (std::abs(m_caret - m_anchor) >= length)
        m_scrollOffset = 0;
    const int room = CaretRoom();
    const bool bold = MeasuresBold();
    const auto prefix = [this, bold](int bytes) {
        bytes = std::min(bytes, static_cast<int>(m_text.size()));
        return bytes > 0 ? GetTextWidth(m_text.c_str(), bytes, 0, 12, bold, false) : 0;
    };
    if (movedRight && 3 + prefix(m_caret) - prefix(m_scrollOffset) > room)
    {
        // The longest tail after the first character that is at most room - 3 wide.
        const char* start = m_text.c_str();
        const char* end = start + length;
        const char* tail = NextChar(start, end);
        while (tail < end && 3 + GetTextWidth(tail, static_cast<int>(end - tail), 0, 12, bold, false) > room)
            tail = NextChar(tail, end);
        const int tailLength = static_cast<int>(end - tail);
        m_scrollOffset = std::min(m_caret - tailLength, m_scrollOffset + m_caret - oldCaret);
    }
    else if (m_caret < oldCaret && prefix(m_caret) + 3 < room && m_scrollOffset > m_caret)
        m_scrollOffset -= oldCaret - m_caret;
    m_scrollOffset = std::clamp(m_scrollOffset, 0, length);
}

// ---- Drawing --------------------------------------------------------------------------

uint64_t UIEditCtrl::FocusLookKey()
{
    uint64_t key = 0xCBF29CE484222325ull;
    auto add = [&key](uint64_t value) { key = (key ^ value) * 0x100000001B3ull; };
    auto addText = [&add](std::string_view text) {
        add(std::hash<std::string_view>{}(text));
        add(text.size());
    };
    if (g_language)
    {
        addText(g_language->GetInputText());
        addText(g_language->GetCompositionText());
        add(static_cast<uint32_t>(g_language->GetCaret()) | static_cast<uint64_t>(static_cast<uint32_t>(g_language->GetAnchor())) << 32);
    }
    // The control's own text, caret and scrolling follow the input object's when it draws
    // focused; a text set from outside invalidates the control itself.
    add((CaretBlinkOn() ? 1u : 0u) | (CanShowCaret() ? 2u : 0u));
    return key | 1; // never 0, which would mean "not keyed"
}

void UIEditCtrl::OnDraw()
{
    int r = m_bgRed, g = m_bgGreen, b = m_bgBlue;
    if (m_readOnly)
    {
        // Darkened for this drawing only: the stored colour stays.
        r = r > 30 ? r - 30 : r;
        g = g > 30 ? g - 30 : g;
        b = b > 30 ? b - 30 : b;
    }
    const uint32_t background = EditColorref(r, g, b);
    if (m_plainBackground)
        ClearDC(background);
    else
    {
        ClearDC(EditColorref(m_borderRed, m_borderGreen, m_borderBlue));
        ClearDCRect(background, RECT{1, 1, m_width - 1, m_height - 1});
    }
    m_textY = m_textTop + 2;
    DrawText();
}

void UIEditCtrl::DrawShownText(int x, const std::string& shown)
{
    if (m_secondColor != -1)
        TextOutBold(x, m_textY, shown.c_str(), m_textColor, static_cast<uint32_t>(m_secondColor), 0, 0, 12);
    else
        TextOutA(x, m_textY, shown.c_str(), 0, 0, 12, m_textColor, false, false);
}

int UIEditCtrl::ScrolledStartX()
{
    int startX = 3 + m_textIndent;
    if (!m_fixedStart && m_scrollOffset != 0)
        startX -= PrefixWidth(m_text, m_scrollOffset);
    return startX;
}

std::string UIEditCtrl::UnfocusedShownText() const
{
    return m_maskChar ? std::string(m_text.size(), static_cast<char>(m_maskChar)) : m_text;
}

void UIEditCtrl::DrawText()
{
    const int startX = ScrolledStartX();
    if (!HasFocus())
    {
        DrawShownText(startX, UnfocusedShownText());
        if (m_fixedStart && m_parent)
            m_parent->Invalidate();
        UpdateNaviLinks();
        return;
    }

    SyncFromInput();
    int low = 0, high = 0;
    const std::string shown = FocusedShownText(&low, &high);
    const int composition = static_cast<int>(g_language->GetCompositionText().size());
    const int sx = PrefixWidth(shown, low);
    const int ex = PrefixWidth(shown, high);
    ShowInputMethodAt(startX + sx);
    if (g_language->GetCaret() != g_language->GetAnchor())
    {
        FillSelection(startX + sx, ex - sx);
        DrawShownText(startX, shown);
    }
    else if (composition > 0)
    {
        PlaceCandidateWnd(sx);
        PlaceKeyStrokeWnd(ex);
        if (CaretBlinkOn())
            FillSelection(startX + sx, std::max(ex - sx, 2));
        DrawShownText(startX, shown);
    }
    else
    {
        DrawShownText(startX, shown);
        if (CaretBlinkOn() && CanShowCaret())
            TextOutA(startX + sx - 2, m_textY, "|", 0, 0, 12, m_textColor, false, false);
        if (m_fixedStart && m_parent)
            m_parent->Invalidate();
    }
    UpdateNaviLinks();
}

std::string UIEditCtrl::FocusedShownText(int* low, int* high)
{
    *low = std::min(m_anchor, m_caret);
    *high = std::max(m_anchor, m_caret);
    if (m_maskChar)
        return std::string(m_text.size(), static_cast<char>(m_maskChar));
    std::string shown = g_language->GetCharsetTag(false);
    const int tag = static_cast<int>(shown.size());
    shown += m_text;
    *low += tag;
    *high += tag + static_cast<int>(g_language->GetCompositionText().size());
    return shown;
}

void UIEditCtrl::FillSelection(int x, int width)
{
    if (x < 3)
    {
        width -= 3 - x;
        x = 3;
    }
    if (x >= m_width || width <= 0)
        return;
    int r = 0, g = 0, b = 0;
    g_skinMgr.GetColorChip(6, 2, r, g, b);
    FillRect(x, 0, std::min(width, m_width - x), m_height, EditColorref(r, g, b));
}

bool UIEditCtrl::CanShowCaret() const
{
    return !(g_uiControlHooks.chatEditIdle && g_uiControlHooks.chatEditIdle(g_windowMgr.GetFocusEdit()));
}

void UIEditCtrl::PlaceImeWindow(int windowId, int x)
{
    UIWindow* window = g_windowMgr.GetWindow(windowId);
    if (!window)
        return;
    int ax = x, ay = m_height + 6;
    GetAbsolutePos(&ax, &ay);
    if (ax + window->m_width > g_windowMgr.m_screenWidth)
        ax = g_windowMgr.m_screenWidth - window->m_width;
    if (ay + window->m_height > g_windowMgr.m_screenHeight)
        ay -= 12 + m_height + window->m_height;
    window->Move(ax, ay);
}

void UIEditCtrl::ShowInputMethodAt(int x)
{
    // The system's input method draws its composition and candidates under this
    // rectangle: the text row from the caret on.
    int ax = std::clamp(x, 0, std::max(m_width - 1, 0)), ay = m_textY;
    GetAbsolutePos(&ax, &ay);
    g_mainWindow.SetTextInputRect(platform::WindowRect{ax, ay, ax + 1, ay + 14});
}

void UIEditCtrl::PlaceCandidateWnd(int x)
{
    PlaceImeWindow(kCandidateWindow, x);
}

void UIEditCtrl::PlaceKeyStrokeWnd(int x)
{
    PlaceImeWindow(kKeyStrokeWindow, x);
}

// ---- Focus and mouse ------------------------------------------------------------------

void UIEditCtrl::OnSetFocus()
{
    if (!g_language)
        return;
    g_language->ClearInput();
    g_language->ClearInput();
    g_language->InsertText(m_text.c_str());
    // Set or cleared: the last masked control must not leave the flag behind.
    g_language->SetPasswordMode(m_maskChar != 0);
    if (g_windowMgr.GetFocusEdit() == this)
        g_language->SetSelection(0, g_language->GetTextLength());
    else
    {
        m_anchor = 0;
        m_caret = static_cast<int32_t>(m_text.size());
    }
}

void UIEditCtrl::OnKillFocus()
{
    SyncFromInput();
    Invalidate();
}

bool UIEditCtrl::CanGetFocus()
{
    return m_readOnly == 0 && !(m_noFocusInReplay && UIReplayPlaying());
}

void UIEditCtrl::OnLBtnDown(int /*x*/, int /*y*/)
{
    // A click in the control that has the focus keeps its caret and selection.
    if (CanGetFocus() && g_windowMgr.GetFocusEdit() != this)
        g_windowMgr.SetFocusEdit(this);
}

void UIEditCtrl::OnMouseHover(int x, int y)
{
    if (m_readOnly)
        return;
    OnMouseMove(x, y);
    if (!m_toolTip.empty())
        ShowModeBalloonAt(*this, kTooltipX, kTooltipY, m_toolTip, kNoTooltipColour);
}

// ---- Messages -------------------------------------------------------------------------

int64_t UIEditCtrl::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 0:
        UIWindow::SendMsg(sender, msg, a, b, c, d);
        if (!m_keepText && g_language)
            g_language->ClearInput();
        return 0;
    case kItemLinkMsg:
        ShowItemInformation(reinterpret_cast<const ITEM_RECORD*>(c), d);
        break;
    case kInsertNaviLinkMsg:
        InsertNaviLink(reinterpret_cast<const char*>(a));
        break;
    default:
        break;
    }
    UIWindow::SendMsg(sender, msg, a, b, c, d);
    return 0;
}

// ---- Navigation links -----------------------------------------------------------------

std::string UIEditCtrl::LinkLabel(const std::string& linkText)
{
    std::string label;
    GetEllipsisTextW(label, NaviDisplayText(linkText).c_str(), m_width / 2);
    return label;
}

void UIEditCtrl::RemoveLink(UIWindow* button)
{
    m_naviLinks.remove(button);
    RemoveChild(button, true);
}

void UIEditCtrl::InsertNaviLink(const char* linkTextArg)
{
    if (!linkTextArg)
        return;
    const std::string linkText = linkTextArg;
    const std::string newTag = "<" + LinkLabel(linkText) + ">";

    // A control holds one link at most: the old one goes, its place remembered.
    bool hadLink = false, oldFound = false;
    std::string prefix;
    size_t oldAt = 0, oldLength = 0;
    const std::list<UIWindow*> links = m_naviLinks;
    for (UIWindow* w : links)
    {
        hadLink = true;
        if (auto* button = dynamic_cast<UINaviLinkButton*>(w))
        {
            const std::string oldTag = "<" + LinkLabel(button->GetLinkText()) + ">";
            const size_t at = m_text.find(oldTag);
            if (at != std::string::npos)
            {
                oldFound = true;
                prefix = m_text.substr(0, at);
                oldAt = at;
                oldLength = oldTag.size();
            }
        }
        RemoveLink(w);
    }

    if (!HasNaviLinkTag(linkText))
    {
        SetText(linkText.c_str());
        return;
    }
    const std::string expanded = ExpandedLink(linkText);
    if (static_cast<int>(m_text.size() + expanded.size()) > m_maxLength)
        return;
    std::string result = m_text;
    if (!hadLink)
        result += expanded;
    else if (oldFound)
        result = prefix + newTag + m_text.substr(oldAt + oldLength);
    SetText(result.c_str());
    SetCaretPos(static_cast<int>(m_text.size()));

    auto* button = new UINaviLinkButton;
    button->SetText(newTag.c_str(), kLinkColour, 0, 12, false, false);
    button->m_naviTag = ExtractedLink(linkText);
    AddChild(button);
    m_naviLinks.push_back(button);
}

bool UIEditCtrl::CheckNaviLink(UINaviLinkButton* button)
{
    const std::string label = LinkLabel(button->GetLinkText());
    const std::string& text = m_text;
    size_t at = text.find(label);
    if (label.empty() || at == std::string::npos)
    {
        RemoveLink(button);
        return true;
    }
    for (;;)
    {
        const bool open = at > 0 && text[at - 1] == '<';
        const bool close = at + label.size() < text.size() && text[at + label.size()] == '>';
        if (open && close)
            return false;
        if (!open && !close)
        {
            at = text.find(label, at + 1);
            if (at == std::string::npos)
                return true;
            continue;
        }
        // One bracket left: the user deleted the other. With the caret right where the
        // missing bracket stood, the rest of the tag goes with it.
        const bool mailHoldsCaret =
            g_uiControlHooks.mailFocusOutsideBody && g_uiControlHooks.mailFocusOutsideBody();
        const int caret = g_language ? g_language->GetCaret() : -1;
        const int at32 = static_cast<int>(at);
        const bool atGap = open ? caret == at32 + static_cast<int>(label.size()) : caret == at32;
        if (HasFocus() && !mailHoldsCaret && atGap)
        {
            const size_t from = open ? at - 1 : at;
            const size_t to = at + label.size() + (close ? 1 : 0);
            const std::string rest = text.substr(0, from) + text.substr(to);
            g_language->ClearInput();
            g_language->InsertText(rest.c_str());
            g_language->SetSelection(static_cast<int>(from), static_cast<int>(from));
        }
        // Otherwise the broken tag stays as plain text; the link is dropped either way,
        // so the same state is never checked again.
        RemoveLink(button);
        return true;
    }
}

void UIEditCtrl::PushCaretOutOfTag(int tagStart, int labelLength)
{
    const bool mailHoldsCaret = g_uiControlHooks.mailFocusOutsideBody && g_uiControlHooks.mailFocusOutsideBody();
    if (!HasFocus() || mailHoldsCaret || !g_language)
        return;
    const int caret = g_language->GetCaret();
    if (tagStart < caret && caret < tagStart + labelLength + 2)
    {
        const int to = caret < tagStart + labelLength / 2 + 1 ? tagStart + labelLength + 2 : tagStart;
        g_language->SetSelection(to, to);
    }
}

void UIEditCtrl::UpdateNaviLinks()
{
    // Without a link the field has no encoded form: a reader then takes the typed text,
    // not the form of a link edited away since.
    m_encodedText.clear();
    if (std::none_of(m_naviLinks.begin(), m_naviLinks.end(),
                     [](const UIWindow* w) { return w->m_id == UINaviLinkButton::kWindowId; }))
        return;
    std::string work = m_text;
    size_t consumed = 0;
    const std::list<UIWindow*> links = m_naviLinks;
    for (UIWindow* w : links)
    {
        auto* button = dynamic_cast<UINaviLinkButton*>(w);
        if (!button)
            continue;
        if (CheckNaviLink(button))
        {
            work.clear();
            if (g_language)
                g_language->GetTextWithComposition(&work);
            break;
        }
        const std::string label = LinkLabel(button->GetLinkText());
        const std::string tag = "<" + label + ">";
        const size_t found = work.find(tag);
        if (found == std::string::npos)
            continue;
        const int p = static_cast<int>(consumed + found);
        m_encodedText += work.substr(0, found);
        int x = kOffScreen;
        if (m_scrollOffset == 0 || m_scrollOffset < p)
        {
            const int from = std::min(m_scrollOffset, std::max(p - 1, 0));
            x = 2 + (p > from ? GetTextWidth(m_text.c_str() + from, p - from, 0, 12, false, false) : 0);
        }
        button->Move(x, m_textY - 1);
        PushCaretOutOfTag(p, static_cast<int>(label.size()));
        m_encodedText += button->GetLinkText();
        work = work.substr(found + tag.size());
        consumed += found + tag.size();
    }
    m_encodedText += work;
}
