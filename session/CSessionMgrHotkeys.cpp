// Key bindings, shortcut bars and shortcut items of the session.
#include "foundation/file/CByteReader.h"
#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"

#include <algorithm>
#include <cstring>

namespace
{

bool IsReservedHotKey(int tab, int index)
{
    if (tab != 1)
        return false;
    switch (index)
    {
    case 30: case 33: case 34: case 36: case 43: case 45: case 53: case 56: case 58:
        return true;
    default:
        return false;
    }
}

const char* const kNothing = "nothing";

} // namespace

CSessionMgr::HotKeyInfo* CSessionMgr::GetHotKey(HotKeyInfo* out, int tab, int index) const
{
    if (!out)
        return out;
    *out = HotKeyInfo();
    if (!m_sessionLua || !m_sessionLua->IsOpen())
        return out;
    int key = 0;
    int modifier = 0;
    const char* name = nullptr;
    const char* description = nullptr;
    if (m_sessionLua->CallFunc("GetHotKey", "dd>ddss", tab + 1, index, &key, &modifier, &name, &description))
    {
        out->key = key;
        out->modifier = modifier;
        out->name = name ? name : "";
        out->description = description ? description : "";
    }
    return out;
}

int CSessionMgr::CountReservedHotKeys(int tab, int count)
{
    if (tab != 1)
        return 0;
    int reserved = 0;
    for (int i = 30; i < count; ++i)
        if (IsReservedHotKey(tab, i))
        {
            ++count;
            ++reserved;
        }
    return reserved;
}

int CSessionMgr::GetOriginalHotKeyListSize(int tab) const
{
    int n = 0;
    if (!m_sessionLua || !m_sessionLua->IsOpen() ||
        !m_sessionLua->CallFunc("GetOriginalHotKeyListSize", "d>d", tab + 1, &n))
        return 0;
    return n;
}

int CSessionMgr::GetHotKeyListSize(int tab) const
{
    const int n = GetOriginalHotKeyListSize(tab);
    return n - CountReservedHotKeys(tab, n);
}

int CSessionMgr::GetOriginalHotKeyIndex(int tab, int position) const
{
    int index = position + CountReservedHotKeys(tab, position);
    while (IsReservedHotKey(tab, index))
        ++index;
    return index < GetOriginalHotKeyListSize(tab) ? index : -1;
}

void CSessionMgr::ResetDefaultHotKeys()
{
    if (!m_sessionLua || !m_sessionLua->IsOpen())
        return;
    m_sessionLua->CallFunc("ResetTheHotKey", "dddd", 1, 132, 192, 18);
    m_sessionLua->CallFunc("ResetTheHotKey", "dddd", 1, 135, 36, 18);
}

// ---- Shortcut bars ---------------------------------------------------------------------

int CSessionMgr::GetShortcutSlotIndex(int slot, int bar) const
{
    int page = 0;
    if (bar == 0)
        page = m_shortcutPage0;
    else if (bar == 1)
        page = m_shortcutPage1;
    if (page == 0)
        return slot;
    int index = slot + 9 * page;
    if (index >= kShortcutsPerBar)
        index -= kShortcutsPerBar;
    return index;
}

void CSessionMgr::ClearShortcutBar0()
{
    m_shortcutBars[0].fill(ShortcutEntry());
}

void CSessionMgr::ClearShortcutBar1()
{
    m_shortcutBars[1].fill(ShortcutEntry());
}

void CSessionMgr::ClearShortcutBarExtra()
{
    m_shortcutBarExtra.fill(ShortcutEntry());
}

bool CSessionMgr::ReadShortcutList(const uint8_t* packet, size_t length)
{
    // 0x0B20: id, a byte, the 16-bit bar number, 36 entries of 7 bytes; bar 0 adds two.
    if (!packet || length < kShortcutListSize)
        return false;
    const CByteReader in(packet, length);
    uint16_t bar = 0;
    in.U16At(3, bar);
    if (bar != 0 && bar != 1)
        return false;
    auto entryAt = [&in](size_t at) {
        ShortcutEntry e;
        in.U8At(at, e.isSkill);
        in.I32At(at + 1, e.id);
        in.I16At(at + 5, e.level);
        return e;
    };
    auto& target = m_shortcutBars[static_cast<size_t>(bar)];
    for (size_t i = 0; i < kShortcutsPerBar; ++i)
        target[i] = entryAt(5 + 7 * i);
    if (bar == 0)
    {
        ClearShortcutBarExtra();
        const size_t extraAt = 5 + 7 * kShortcutsPerBar;
        if (length >= extraAt + 14)
        {
            m_shortcutBarExtra[0] = entryAt(extraAt);
            m_shortcutBarExtra[1] = entryAt(extraAt + 7);
        }
    }
    return true;
}

void CSessionMgr::SetShortcut(char isSkill, int id, short level, int slot, int bar)
{
    // The slot is the bar's display index, column + 9 x row; the page byte is the row the
    // bar last found under the mouse.
    if (slot < 0 || slot >= kShortcutsPerBar)
        return;
    const int itemPage = m_shortcutItemPage;
    int s = 9 * itemPage;
    int t = slot;
    const int page = bar == 0 ? m_shortcutPage0 : bar == 1 ? m_shortcutPage1 : 0;
    if (page != 0)
    {
        s += 9 * page;
        t = slot + 9 * page;
        if (s >= kShortcutsPerBar)
            s -= kShortcutsPerBar;
        if (t >= kShortcutsPerBar)
            t -= kShortcutsPerBar;
    }
    const bool knownBar = bar == 0 || bar == 1;
    if (id == 0)
    {
        if (isSkill)
            m_host->RemoveShortcutGauge(0, slot);
        if (knownBar)
            m_shortcutBars[static_cast<size_t>(bar)][static_cast<size_t>(t)] = ShortcutEntry();
        m_host->SendGameModeMsg(313, t, bar, 0, 0);
        return;
    }
    if (knownBar)
    {
        // The entry stands at most once in the row: the same entry elsewhere in it goes.
        auto& entries = m_shortcutBars[static_cast<size_t>(bar)];
        for (int i = s; i <= s + 8 && i < kShortcutsPerBar; ++i)
        {
            ShortcutEntry& e = entries[static_cast<size_t>(i)];
            const bool same = e.isSkill == static_cast<uint8_t>(isSkill) && e.id == id &&
                              (e.level == level || !IsLevelUseSkill(id));
            if (same)
            {
                m_host->RemoveShortcutGauge(id, 9 * itemPage - s + i);
                e = ShortcutEntry();
                m_host->SendGameModeMsg(313, i, bar, 0, 0);
            }
        }
        ShortcutEntry& target = entries[static_cast<size_t>(t)];
        target.isSkill = static_cast<uint8_t>(isSkill);
        target.id = id;
        target.level = level;
    }
    m_host->SendGameModeMsg(313, t, bar, 0, 0);
}

void CSessionMgr::SetExtraShortcut(char isSkill, int id, short level, int index)
{
    if (index < 0 || index > 1)
        return;
    for (int i = 0; i < 2; ++i)
    {
        // A skill and an item that share a number are different entries.
        ShortcutEntry& e = m_shortcutBarExtra[static_cast<size_t>(i)];
        const bool sameEntry = e.isSkill == static_cast<uint8_t>(isSkill) && e.id == id;
        if (e.id != 0 && sameEntry && (e.level == level || !IsLevelUseSkill(id)))
        {
            e = ShortcutEntry();
            m_host->SendGameModeMsg(313, 36 + i, 0, 0, 0);
        }
    }
    ShortcutEntry& target = m_shortcutBarExtra[static_cast<size_t>(index)];
    target.id = id;
    target.isSkill = id == 0 ? 0 : static_cast<uint8_t>(isSkill);
    target.level = id == 0 ? 0 : level;
    m_host->SendGameModeMsg(313, 36 + index, 0, 0, 0);
}

void CSessionMgr::ClearGuildSkillShortcuts()
{
    // Each guild skill leaves its bar as the bar's own emptying does it: at the display
    // index that shows the entry, with its overlay and its report.
    for (int bar = 0; bar < 2; ++bar)
        for (int i = 0; i < kShortcutsPerBar; ++i)
        {
            const ShortcutEntry& e = m_shortcutBars[static_cast<size_t>(bar)][static_cast<size_t>(i)];
            if (e.id == 0 || e.isSkill == 0 || e.id < 10000 || e.id > 10019)
                continue;
            const int page = bar == 0 ? m_shortcutPage0 : m_shortcutPage1;
            int display = i - 9 * page;
            if (display < 0)
                display += kShortcutsPerBar;
            SetShortcut(1, 0, 0, display, bar);
        }
}

// ---- Shortcut items --------------------------------------------------------------------

void CSessionMgr::ClearShortcutItemIds()
{
    m_shortcutItemIds.fill(0);
}

int CSessionMgr::GetShortcutItemId(int index) const
{
    if (index < 0 || index >= kShortcutsPerBar)
        return 0;
    return m_shortcutItemIds[static_cast<size_t>(index)];
}

const char* CSessionMgr::GetShortcutItemText(int index) const
{
    if (index < 0 || index >= kShortcutsPerBar)
        return kNothing;
    return m_shortcutItemTexts[static_cast<size_t>(index)].c_str();
}

void CSessionMgr::ResetShortcutItemTexts()
{
    for (int i = 0; i < 9; ++i)
        m_shortcutItemTexts[static_cast<size_t>(i)] = kNothing;
}

void CSessionMgr::SetShortcutItemName(const char* name, int index)
{
    if (index < 0 || index >= kShortcutsPerBar)
        return;
    const std::string text = name ? name : "";
    const int first = 9 * std::clamp(static_cast<int>(m_shortcutItemPage), 0, 3);
    for (int i = first; i < first + 9; ++i)
        if (m_shortcutItemTexts[static_cast<size_t>(i)] == text)
            m_shortcutItemTexts[static_cast<size_t>(i)] = kNothing;
    m_shortcutItemTexts[static_cast<size_t>(index)] = text.empty() ? std::string(kNothing) : text;
}

void CSessionMgr::SetShortcutItem(const char* name, int itemId, int index)
{
    if (index < 0 || index >= kShortcutsPerBar)
        return;
    const std::string text = name ? name : "";
    const int first = 9 * std::clamp(static_cast<int>(m_shortcutItemPage), 0, 3);
    for (int i = first; i < first + 9; ++i)
        if (m_shortcutItemTexts[static_cast<size_t>(i)] == text && m_shortcutItemIds[static_cast<size_t>(i)] == itemId)
        {
            m_shortcutItemTexts[static_cast<size_t>(i)] = kNothing;
            m_shortcutItemIds[static_cast<size_t>(i)] = 0;
        }
    m_shortcutItemTexts[static_cast<size_t>(index)] = text.empty() ? std::string(kNothing) : text;
    m_shortcutItemIds[static_cast<size_t>(index)] = text.empty() ? 0 : itemId;
}

void CSessionMgr::SetShortcutItemId(int itemId, int index)
{
    if (index < 0 || index >= kShortcutsPerBar)
        return;
    m_shortcutItemIds[static_cast<size_t>(index)] = itemId;
}
