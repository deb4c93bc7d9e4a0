// The mini-party windows: one small window per party member the player pulled out of the
// messenger, on a grid of slots, rebuilt from the session's list when the party changes.
#include "ui/UIWindowMgr.h"

#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "session/PARTY_MEMBER.h"
#include "ui/IUIDragMiniPartyWindow.h"
#include "ui/CMiniPartyWndSortArea.h"
#include "ui/IUIMiniPartyWindow.h"
#include "ui/IUIPopupMenu.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowIdTable.h"

#include <algorithm>

namespace
{

IUIMiniPartyWindow* Party(UIWindow* w)
{
    return dynamic_cast<IUIMiniPartyWindow*>(w);
}

// The party member at a position of the party list and its mini-party entry; false for
// an empty record.
bool MiniPartyEntryAt(int i, PARTY_MEMBER* member, CSessionMgr::MiniPartyEntry* entry)
{
    *member = g_sessionMgr.GetPartyMemberAt(i);
    if (member->accountId == 0)
        return false;
    entry->flag = 0;
    g_sessionMgr.GetMiniPartyInfo(entry, member->accountId);
    return true;
}

CMiniPartyWndAreaMgr::Rect Placement(const UIMiniPartyArea& a)
{
    return {a.left, a.top, a.right, a.bottom};
}

IUIDragMiniPartyWindow* Drag(UIWindow* w)
{
    return dynamic_cast<IUIDragMiniPartyWindow*>(w);
}

} // namespace

UIMiniPartyArea UIWindowMgr::GetMiniPartyArea()
{
    const UIWindow* menu = GetWindow(WID_MENU_ICON);
    const CMiniPartyWndAreaMgr::Rect r =
        CMiniPartyWndAreaMgr::PlacementRect(m_screenWidth, m_screenHeight, menu ? menu->m_height : -1);
    return {r.left, r.top, r.right, r.bottom};
}

CMiniPartyWndAreaMgr& UIWindowMgr::MiniPartyAreaMgr()
{
    if (!m_miniPartyAreaMgr)
    {
        m_miniPartyAreaMgr = std::make_unique<CMiniPartyWndAreaMgr>(m_screenWidth, m_screenHeight);
        m_miniPartyAreaMgr->InitCells();
    }
    return *m_miniPartyAreaMgr;
}


UIWindow* UIWindowMgr::FindMiniPartyWndBySlot(int slot)
{
    for (UIWindow* w : m_miniPartyWnds)
        if (IUIMiniPartyWindow* p = Party(w); p && p->Slot() == slot)
            return w;
    return nullptr;
}

UIWindow* UIWindowMgr::FindMiniPartyWndByAid(int aid)
{
    for (UIWindow* w : m_miniPartyWnds)
        if (IUIMiniPartyWindow* p = Party(w); p && p->MemberAccountId() == aid)
            return w;
    return nullptr;
}

int UIWindowMgr::FindFreeMiniPartySlot()
{
    return MiniPartyAreaMgr().FindFreeCell(Placement(GetMiniPartyArea()),
                                           [this](int cell) { return FindMiniPartyWndBySlot(cell) != nullptr; });
}

void UIWindowMgr::RelayoutMiniPartyWindows()
{
    // A card left without a free cell (-1) stands where the grid's rule puts that cell,
    // one row above the first.
    for (UIWindow* w : m_miniPartyWnds)
        if (IUIMiniPartyWindow* p = Party(w))
        {
            int x = 0, y = 0;
            MiniPartyAreaMgr().CellToPos(p->Slot(), &x, &y);
            w->Move(x, y);
        }
}

void UIWindowMgr::AddMiniPartyWnd(UIWindow* window)
{
    AddWindow(window);
    m_miniPartyWnds.push_back(window);
    RelayoutMiniPartyWindows();
}

UIWindow* UIWindowMgr::MakeMiniPartyWnd(const PARTY_MEMBER& member, int slot)
{
    UIWindowIdRow row{};
    row.id = WID_MINI_PARTY;
    row.name = "WID_MINI_PARTY";
    row.className = "UIMiniPartyWnd";
    row.constructorArg = -1;
    row.layout = LAYOUT_NONE;
    UIWindow* w = UIWindowFactory::Construct(row);
    w->Create(CMiniPartyWndAreaMgr::kCardWidth, CMiniPartyWndAreaMgr::kCardHeight);
    w->SetId(WID_MINI_PARTY);
    if (IUIMiniPartyWindow* p = Party(w))
        p->SetSlot(slot);
    AddMiniPartyWnd(w);
    w->SendMsg(nullptr, 23, reinterpret_cast<intptr_t>(&member));
    return w;
}

UIWindow* UIWindowMgr::AddMiniPartyCard(const PARTY_MEMBER& member)
{
    if (member.accountId == 0 || HasMiniPartyWnd(member.accountId))
        return nullptr;
    const int slot = FindFreeMiniPartySlot();
    UIWindow* w = MakeMiniPartyWnd(member, slot);
    g_sessionMgr.AddMiniPartyEntry(member.accountId, slot);
    return w;
}

bool UIWindowMgr::DropMiniPartyCard(UIWindow* card, int x, int y)
{
    IUIMiniPartyWindow* moved = Party(card);
    if (!moved)
        return false;
    const int cell = MiniPartyAreaMgr().CellAt(x, y);
    if (cell < 0)
        return false;
    const int old = moved->Slot();
    UIWindow* other = FindMiniPartyWndBySlot(cell);
    if (other && other != card)
    {
        IUIMiniPartyWindow* swapped = Party(other);
        swapped->SetSlot(old);
        g_sessionMgr.SetMiniPartyValue(swapped->MemberAccountId(), old);
    }
    moved->SetSlot(cell);
    g_sessionMgr.SetMiniPartyValue(moved->MemberAccountId(), cell);
    return true;
}

void UIWindowMgr::CreateMiniPartyWindows()
{
    // Only the members the session keeps an entry for get a window, in their cells.
    const int members = g_sessionMgr.GetPartyMemberCount();
    for (int i = 0; i < members; ++i)
    {
        PARTY_MEMBER member;
        CSessionMgr::MiniPartyEntry entry;
        if (MiniPartyEntryAt(i, &member, &entry) && entry.flag != 0 && !HasMiniPartyWnd(member.accountId))
            MakeMiniPartyWnd(member, entry.value);
    }
}

void UIWindowMgr::RebuildMiniPartyWindows()
{
    for (UIWindow* w : m_miniPartyWnds)
        RemoveWindow(w);
    m_miniPartyWnds.clear();
    std::vector<CSessionMgr::MiniPartyEntry> entries;
    const int members = g_sessionMgr.GetPartyMemberCount();
    for (int i = 0; i < members; ++i)
    {
        PARTY_MEMBER member;
        CSessionMgr::MiniPartyEntry entry;
        if (MiniPartyEntryAt(i, &member, &entry) && entry.flag != 0)
            entries.push_back(entry);
    }
    g_sessionMgr.ClearMiniPartyInfo();
    for (const CSessionMgr::MiniPartyEntry& entry : entries)
    {
        // A member who left the party meanwhile loses the entry.
        const PARTY_MEMBER member = g_sessionMgr.GetPartyMember(entry.accountId);
        if (member.accountId == 0)
            continue;
        UIWindow* made = MakeMiniPartyWnd(member, entry.value);
        g_sessionMgr.AddMiniPartyEntry(entry.accountId, entry.value);
        // An open menu of the window this one replaces is opened again for the new
        // window, where the old menu stood.
        const IUIPopupMenu* owner = dynamic_cast<IUIPopupMenu*>(GetWindow(WID_MENU));
        if (owner && owner->MenuOwnerId() == WID_MINI_PARTY && owner->MenuOwnerKey() == entry.value)
        {
            UIWindow* menu = GetWindow(WID_MENU);
            const int x = menu->m_x, y = menu->m_y;
            made->SendMsg(nullptr, 49);
            if (UIWindow* reopened = GetWindow(WID_MENU))
                reopened->Move(x, y);
        }
    }
    if (IsDraggingMiniParty())
        BringToTop(m_dragMiniPartyWnd);
    if (UIWindow* menu = GetWindow(WID_MENU))
        BringToTop(menu);
}

void UIWindowMgr::SortMiniPartyWindows()
{
    const CMiniPartyWndSortArea area(MiniPartyAreaMgr(), Placement(GetMiniPartyArea()));
    const std::vector<int> cells = area.Cells();
    auto cell = cells.begin();
    for (UIWindow* w : m_miniPartyWnds)
    {
        if (cell == cells.end())
            break;
        IUIMiniPartyWindow* p = Party(w);
        if (!p)
            continue;
        int x = 0, y = 0;
        area.CellToPos(*cell, &x, &y);
        w->Move(x, y);
        p->SetSlot(*cell);
        g_sessionMgr.SetMiniPartyValue(p->MemberAccountId(), *cell);
        ++cell;
    }
}

void UIWindowMgr::QueueMiniPartyRemoval(int aid)
{
    g_sessionMgr.RemoveMiniPartyEntry(aid);
    m_miniPartyIdsToRemove.push_back(aid);
    g_sessionMgr.RefreshPartyWindows();
}

void UIWindowMgr::DestroyQueuedMiniPartyWindows()
{
    if (m_miniPartyIdsToRemove.empty())
        return;
    std::list<int> ids;
    ids.swap(m_miniPartyIdsToRemove);
    for (int aid : ids)
        while (UIWindow* w = FindMiniPartyWndByAid(aid))
        {
            std::erase(m_miniPartyWnds, w);
            DestroyWindow(w);
        }
}

void UIWindowMgr::UpdateMiniPartyMember(const PARTY_MEMBER* member)
{
    if (!member)
        return;
    if (UIWindow* messenger = GetWindow(WID_MESSENGER_GROUP))
        messenger->SendMsg(nullptr, 23);
    if (UIWindow* w = FindMiniPartyWndByAid(member->accountId))
        w->SendMsg(nullptr, 23, reinterpret_cast<intptr_t>(member));
}

void UIWindowMgr::UpdateMiniPartyGauges(int aid, int a, int b, int c, int d)
{
    if (UIWindow* w = FindMiniPartyWndByAid(aid))
    {
        w->SendMsg(nullptr, 6, 34, aid, a, b);
        w->SendMsg(nullptr, 6, 158, aid, c, d);
    }
}

void UIWindowMgr::UpdateMiniPartyGauge(int aid, int a, int b)
{
    if (UIWindow* w = FindMiniPartyWndByAid(aid))
        w->SendMsg(nullptr, 6, 34, aid, a, b);
}

void UIWindowMgr::RemoveAllMiniPartyWnds()
{
    for (UIWindow* w : m_miniPartyWnds)
        RemoveWindow(w);
    m_miniPartyWnds.clear();
}

void UIWindowMgr::SetDragMiniPartyWnd(UIWindow* window)
{
    if (m_dragMiniPartyWnd)
        RemoveWindow(m_dragMiniPartyWnd);
    m_dragMiniPartyWnd = window;
    if (!window)
        return;
    window->m_alphaTarget = 128;
    window->m_alphaStamp = platform::Clock::Milliseconds();
    AddWindow(window);
}

bool UIWindowMgr::IsDraggingMiniParty()
{
    IUIDragMiniPartyWindow* d = Drag(m_dragMiniPartyWnd);
    return d && d->IsDragging() && m_dragMiniPartyWnd->m_state == 0;
}

void UIWindowMgr::MoveDragMiniPartyWnd(int x, int y)
{
    if (IUIDragMiniPartyWindow* d = Drag(m_dragMiniPartyWnd); d && d->IsDragging())
        m_dragMiniPartyWnd->Move(x - d->GrabX(), y - d->GrabY());
}

void UIWindowMgr::DropDragMiniPartyWnd()
{
    if (IUIDragMiniPartyWindow* d = Drag(m_dragMiniPartyWnd); d && d->IsDragging())
    {
        m_dragMiniPartyWnd->m_state = 1;
        RemoveWindow(m_dragMiniPartyWnd);
        m_dragMiniPartyWnd = nullptr;
    }
}

void UIWindowMgr::RemoveDragMiniPartyWnd()
{
    if (UIWindow* drag = m_dragMiniPartyWnd)
    {
        m_dragMiniPartyWnd = nullptr;
        RemoveWindow(drag);
    }
}
