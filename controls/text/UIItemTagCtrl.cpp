#include "controls/text/UIItemTagCtrl.h"

#include "controls/buttons/UIItemTagButton.h"
#include "controls/common/UIControlHooks.h"
#include "controls/text/ItemLinkCode.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTagMgr.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

namespace UIItemTagCtrlParts
{
const std::string kItemOpen = "<ITEML>";
const std::string kItemClose = "</ITEML>";
constexpr int kMailComposer = 264;
} // namespace UIItemTagCtrlParts

UIItemTagCtrl::~UIItemTagCtrl()
{
    ClearTagButtons();
}

bool UIItemTagCtrl::CanInsertTag(const std::string& /*name*/, int /*width*/)
{
    return true;
}

void UIItemTagCtrl::ShowTagButton(UIItemTagButton* button)
{
    if (UIWindow* focus = g_windowMgr.GetFocusEdit())
        focus->AddChild(button);
}

bool UIItemTagCtrl::RemoveFrom(UIWindow* window, UIItemTagButton* button)
{
    if (!window || !button)
        return false;
    const auto& children = window->m_children;
    if (std::find(children.begin(), children.end(), button) == children.end())
        return false;
    window->RemoveChild(button, true);
    return true;
}

void UIItemTagCtrl::RemoveTagButton(UIItemTagButton* button)
{
    RemoveFrom(g_windowMgr.GetFocusEdit(), button);
}

void UIItemTagCtrl::PlaceTagButton(UIItemTagButton* /*button*/, const std::string& /*before*/, int* /*x*/) {}

std::string UIItemTagCtrl::CutName(const std::string& name)
{
    std::string cut;
    GetEllipsisTextW(cut, name.c_str(), m_captionWidth / 2);
    return cut;
}

std::string UIItemTagCtrl::Caption(const std::string& name)
{
    std::string caption = "<";
    caption += CutName(name);
    caption += '>';
    return caption;
}

std::string UIItemTagCtrl::AppendTagCaption(const std::string& name)
{
    m_baseText += Caption(name);
    return m_baseText;
}

bool UIItemTagCtrl::InsertLinkInto(UIEditCtrl& line, const ITEM_RECORD& item, uint32_t colour)
{
    const std::string name = item.GetDisplayName();
    if (!CanInsertTag(name, line.m_width))
        return false;
    SetBaseText(line.GetText(), line.m_width);
    const std::string text = AppendTagCaption(name);
    line.SetText(text.c_str());
    line.MoveCaretToEnd();
    AddItemTag(item, colour);
    return true;
}

void UIItemTagCtrl::AddItemTag(const ITEM_RECORD& item, uint32_t colour)
{
    const std::string name = CSessionMgr::GetItemDisplayName(item);
    auto* button = new UIItemTagButton;
    button->SetText(Caption(name).c_str(), colour, 0, 12, false, false);
    // The full name in brackets: it differs from every caption, so the name shows on hover
    // whether or not the caption was cut.
    button->SetToolTip(("<" + name + ">").c_str());
    button->SetId(UIItemTagButton::kWindowId);
    button->Move(0, 0);
    button->m_item = item;
    ShowTagButton(button);
    // A button that found no window to live in would belong to nobody: the link is
    // refused and the button goes.
    if (!button->m_parent)
    {
        delete button;
        return;
    }
    UIItemTagEntry entry;
    entry.button = button;
    entry.key = CTagMgr::EncodeBase62(item.GetItemId());
    entry.name = name;
    entry.code = ItemLinkCode::FromItem(item);
    m_tagEntries.push_back(entry);
}

bool UIItemTagCtrl::CaretCheckApplies()
{
    return g_windowMgr.GetWindow(UIItemTagCtrlParts::kMailComposer) == nullptr ||
           !(g_uiControlHooks.mailFocusOutsideBody && g_uiControlHooks.mailFocusOutsideBody());
}

bool UIItemTagCtrl::SyncTagsWithText()
{
    std::list<UIItemTagEntry> taken;
    std::string rest = m_baseText;
    for (;;)
    {
        const size_t open = rest.find('<');
        if (open == std::string::npos)
            break;
        const size_t close = rest.find('>', open);
        if (close == std::string::npos)
        {
            rest = rest.substr(open + 1);
            continue;
        }
        const std::string caption = rest.substr(open, close - open + 1);
        for (auto it = m_tagEntries.begin(); it != m_tagEntries.end(); ++it)
            if (caption.find(CutName(it->name)) != std::string::npos)
            {
                it->order = static_cast<int32_t>(taken.size());
                taken.splice(taken.end(), m_tagEntries, it);
                break;
            }
        rest = rest.substr(rest.find('>') + 1);
    }
    ClearTagButtons();
    m_tagEntries = std::move(taken);
    return true;
}

bool UIItemTagCtrl::CheckTagIntact(std::list<UIItemTagEntry>::iterator entry)
{
    const std::string cut = CutName(entry->name);
    if (cut.empty())
        return false;
    const size_t length = cut.size();
    const int caret = g_language ? g_language->GetCaret() : -1;
    int intact = 0;
    bool found = false;
    for (size_t at = m_baseText.find(cut); at != std::string::npos; at = m_baseText.find(cut, at + 1))
    {
        found = true;
        const bool opened = at > 0 && m_baseText[at - 1] == '<';
        const bool closed = at + length < m_baseText.size() && m_baseText[at + length] == '>';
        if (opened && closed)
        {
            if (++intact > entry->order)
                return false;
            continue;
        }
        if (opened == closed)
            continue;
        // One bracket was deleted: with the caret where it stood the caption goes whole.
        const auto missing = static_cast<int>(opened ? at + length : at);
        if (CaretCheckApplies() && caret == missing)
        {
            const std::string text = m_baseText.substr(0, opened ? at - 1 : at) +
                                     m_baseText.substr(at + length + (closed ? 1 : 0));
            if (g_language)
            {
                g_language->ClearInput();
                g_language->InsertText(text.c_str());
            }
            m_baseText = text;
            RemoveTagButton(entry->button);
            m_tagEntries.erase(entry);
            return true;
        }
        if (entry->order == 0)
            return false;
    }
    if (found)
        return false;
    RemoveTagButton(entry->button);
    m_tagEntries.erase(entry);
    return true;
}

void UIItemTagCtrl::UpdateEncodedText()
{
    m_encodedLinkText.clear();
    if (static_cast<int>(m_tagEntries.size()) != m_syncedCount)
    {
        SyncTagsWithText();
        m_syncedCount = static_cast<int32_t>(m_tagEntries.size());
    }
    std::string done;
    std::string rest = m_baseText;
    for (auto it = m_tagEntries.begin(); it != m_tagEntries.end();)
    {
        const auto current = it++;
        if (CheckTagIntact(current))
            break; // the others are checked on the next frame
        const std::string caption = Caption(current->name);
        const size_t p = rest.find(caption);
        if (p == std::string::npos)
            continue;
        const std::string before = rest.substr(0, p);
        done += before;
        std::string shownBefore = before;
        int x = 0;
        if (UIWindow* focus = g_windowMgr.GetFocusEdit())
        {
            size_t m = 0;
            const int id = focus->m_id;
            if (id == 485 || id == 487 || id == 488 || id == 489)
                if (auto* edit = dynamic_cast<UIEditCtrl*>(focus))
                    m = static_cast<size_t>(std::max(edit->m_scrollOffset, 0));
            shownBefore = m <= done.size() ? done.substr(m) : std::string();
            x = m > 0 && m >= done.size() ? 1000 : 0;
        }
        PlaceTagButton(current->button, shownBefore, &x);
        if (g_language && CaretCheckApplies())
        {
            const auto s = static_cast<int>(done.size());
            const auto n = static_cast<int>(CutName(current->name).size());
            const int u = g_language->GetCaret();
            if (s < u && u < s + n + 2)
            {
                const int to = u < s + n / 2 + 1 ? s + n + 2 : s;
                g_language->SetSelection(to, to);
            }
        }
        m_encodedLinkText += before + UIItemTagCtrlParts::kItemOpen + current->code + UIItemTagCtrlParts::kItemClose;
        rest = rest.substr(p + caption.size());
        done += caption;
    }
    m_encodedLinkText += rest;
}

void UIItemTagCtrl::ClearTagButtons()
{
    for (UIItemTagEntry& entry : m_tagEntries)
        RemoveTagButton(entry.button);
    m_tagEntries.clear();
}
