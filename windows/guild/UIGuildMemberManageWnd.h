#pragma once

#include "data/social/CGuildInfo.h"
#include "windows/guild/UIGuildWnd.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class UIBitmapButton;
class UICheckBox;
class UIStaticText;

// The guild member tab (window 61): five members a page on the window's own copy of the
// member list, with the head of each online member, name, position, job, level, share,
// tribute and last login. A header click sorts by its column (again: the other way); the
// sort-online option keeps online members first. The master sets positions with a
// drop-down per row and sends them with OK; the right-click menu offers what the player
// may do to that member (leave, banish, hand over, invite, whisper, mail).
class UIGuildMemberManageWnd : public UIGuildWnd
{
public:
    static constexpr int kRows = 5;
    static constexpr int kRowHeight = 44;
    static constexpr int kDropDownId = 268;
    static constexpr int kOkId = 179;
    static constexpr int kSortOnlineId = 208;
    static constexpr int kGameMsgSendPositions = 103;
    static constexpr std::array<int, 6> kColumnWidths = {98, 65, 53, 39, 39, 76};

    using Member = CGuildInfo::Member;
    using Pending = CGuildInfo::PendingMemberPosition;

    int GetTabIndex() const override { return 1; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // True when a comes before b: both names as UTF-16 of the client's code page (at most
    // 260 units), compared unit by unit.
    static bool CompareNamesWide(const std::string& a, const std::string& b);
    // Toggles the column's direction when it is the sort column, else sorts it ascending.
    void SortByColumn(int column);
    // The column under x of the header band, -1 outside.
    static int ColumnAt(int x);
    bool GetMember(int index, Member* out) const;
    // The member index under the point of the list, -1 outside or past the end.
    int HitTestMember(int x, int y) const;
    // Builds the menu entries for the selected member (label, action).
    void BuildMenuEntries();

    const std::vector<Member>& Members() const { return m_members; }
    const std::map<int, Pending>& PendingChanges() const { return m_pending; }
    int Selected() const { return m_selected; }
    int SortColumn() const { return m_sortColumn; }
    int SortDirection(int column) const;
    const std::vector<std::pair<std::string, int>>& MenuEntries() const { return m_menuEntries; }

private:
    void CopyMembers();
    UIBitmapButton* MakeDropDown(int x, int y);
    void UpdateScrollBar() { UpdatePaging(static_cast<int>(m_members.size())); }
    bool DrawMemberRow(Member& member, int index, int row);
    void DrawHead(const Member& member, int row);
    void OpenPositionList(UIWindow* sender);
    void ChoosePosition(int position);
    void RunAction(int entry);
    void HandOver(const Member& member);
    void SendPending();
    void AfterPositionChange();
    bool SortOnline() const;

    std::vector<Member> m_members;
    std::map<int, Pending> m_pending;
    int m_sortColumn = -1;
    std::map<int, int> m_sortDirections;
    int m_selected = -1;
    int m_dropDownRow = -1;
    std::vector<std::pair<std::string, int>> m_menuEntries;
    std::array<std::array<UIStaticText*, 3>, 6> m_labels{};
    std::array<UIBitmapButton*, 6> m_dropDowns{};
};
