#include "windows/guild/UIGuildMemberManageWnd.h"

#include "app/CModeMgr.h"
#include "data/social/CPlayerNameDictionary.h"
#include "foundation/text/MsgFormat.h"
#include "game/messages/SocialMessages.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "resource/CActRes.h"
#include "resource/CMotion.h"
#include "resource/CPaletteRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprClip.h"
#include "resource/CSprRes.h"
#include "resource/SprImg.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/buttons/UISpriteButton.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/text/UIStaticText.h"
#include "windows/party/MessengerCommands.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace
{

constexpr int kMemberListLeft = 5;
constexpr int kMemberListTop = 46;
constexpr int kMemberListWidth = 377;
constexpr int kMemberListHeight = 241;
constexpr int kMemberHeaderBottom = 66;
constexpr int kMemberExtraRowHeight = 8;
constexpr uint32_t kMemberRed = 0x0000FF;
constexpr int kMemberCaptions[6] = {407, 503, 504, 408, 506, 507};
constexpr int kMemberMaxTribute = 2147483647;
constexpr const char* kMemberNamelessTag = "<NAMELESS>";

enum MemberAction
{
    MEMBER_ACT_INVITE = 5,
    MEMBER_ACT_BANISH = 16,
    MEMBER_ACT_LEAVE = 17,
    MEMBER_ACT_WHISPER = 20,
    MEMBER_ACT_MAIL = 58,
    MEMBER_ACT_HAND_OVER = 59,
};

int MemberColumnStart(int column)
{
    int x = 6;
    for (int i = 0; i < column; ++i)
        x += UIGuildMemberManageWnd::kColumnWidths[static_cast<size_t>(i)] + 1;
    return x;
}

// The job's name for a sex; -1 takes the player's own.
std::string MemberJobName(int job, int sex)
{
    const char* name = g_sessionMgr.GetJobName(job, sex);
    return name ? name : "";
}

std::string MemberNameless()
{
    return std::string(MsgStr(581)) + kMemberNamelessTag;
}

} // namespace

bool UIGuildMemberManageWnd::CompareNamesWide(const std::string& a, const std::string& b)
{
    std::u16string wa = platform::CodePage::ToUtf16(a), wb = platform::CodePage::ToUtf16(b);
    constexpr size_t kMaxUnits = 260;
    if (wa.size() > kMaxUnits)
        wa.resize(kMaxUnits);
    if (wb.size() > kMaxUnits)
        wb.resize(kMaxUnits);
    return std::lexicographical_compare(wa.begin(), wa.end(), wb.begin(), wb.end(),
                                        [](char16_t x, char16_t y) {
                                            return static_cast<uint16_t>(x) < static_cast<uint16_t>(y);
                                        });
}

bool UIGuildMemberManageWnd::SortOnline() const
{
    const CSessionOptions* options = g_sessionMgr.Options();
    return options && options->guildMemberListSort != 0;
}

int UIGuildMemberManageWnd::SortDirection(int column) const
{
    const auto it = m_sortDirections.find(column);
    return it == m_sortDirections.end() ? 0 : it->second;
}

void UIGuildMemberManageWnd::CopyMembers()
{
    m_members = g_guildInfo.members;
}

void UIGuildMemberManageWnd::OnCreate(int cx, int cy)
{
    CreateTabs();
    AskBasicWhileUnknown();
    AskFor(REQ_MEMBERS, true);
    CopyMembers();
    m_paging.visibleRows = 6 - kMemberExtraRowHeight * 6 / 36;
    for (auto& row : m_labels)
    {
        const int widths[3] = {51, 49, 39};
        for (size_t k = 0; k < 3; ++k)
        {
            auto* label = new UIStaticText;
            label->Create(widths[k], 15);
            label->Move(-200, -200);
            AddChild(label);
            row[k] = label;
        }
    }
    if (g_guildInfo.playerIsMaster)
        for (int i = 0; i < 6; ++i)
        {
            m_dropDowns[static_cast<size_t>(i)] = MakeDropDown(-200, -200);
        }
    MakeScrollBar(cx - 16, 43, 241 + kMemberExtraRowHeight);
    MakeOkButton();
    PlaceOkButton(!m_pending.empty());
    AddCheckBox(kSortOnlineId, 240, 12, MsgStr(2864), 12, cy - 18, SortOnline(), nullptr);
    UpdateScrollBar();
}

UIBitmapButton* UIGuildMemberManageWnd::MakeDropDown(int x, int y)
{
    auto* button = new UIBitmapButton;
    UIDialogParts::PlaceButton(this, button, kDropDownId, x, y,
                               {UIPath("basic_interface\\txtbox_btn_a.bmp"),
                                UIPath("basic_interface\\txtbox_btn_b.bmp"),
                                UIPath("basic_interface\\txtbox_btn_c.bmp")},
                               13, 13);
    return button;
}

void UIGuildMemberManageWnd::OnDraw()
{
    UIGuildWnd::OnDraw();
    for (auto& row : m_labels)
        for (UIStaticText* label : row)
            MoveChildAway(label);
    for (UIBitmapButton* button : m_dropDowns)
        MoveChildAway(button);
    if (SortOnline())
        std::stable_sort(m_members.begin(), m_members.end(),
                         [](const Member& a, const Member& b) { return a.online == 1 && b.online != 1; });
    const uint32_t line = SkinColorChip(14, 6);
    DrawRectFrame(kMemberListLeft, kMemberListTop, kMemberListWidth, kMemberListHeight, line);
    FillRect(kMemberListLeft, kMemberHeaderBottom, kMemberListWidth, 1, line);
    for (int i = 1; i <= kRows; ++i)
        FillRect(kMemberListLeft, kMemberHeaderBottom + kRowHeight * i, kMemberListWidth, 1, line);
    for (int x : {104, 170, 224, 264, 304})
        FillRect(x, kMemberListTop, 1, kMemberListHeight, line);
    if (m_sortColumn >= 0 && m_sortColumn < 6)
        FillRect(MemberColumnStart(m_sortColumn), 47, kColumnWidths[static_cast<size_t>(m_sortColumn)], 19,
                 Rgb(206, 216, 235));
    for (int c = 0; c < 6; ++c)
    {
        const int x = MemberColumnStart(c) + 4;
        const char* caption = MsgStr(kMemberCaptions[c]);
        TextOutA(x, 51, caption, 0, 0, 12, 0, false, false);
        if (c == m_sortColumn && SortDirection(c) != 0)
        {
            const char* arrow = SortDirection(c) == 1 ? "guild\\guild_arrow_up.bmp" : "guild\\guild_arrow_down.bmp";
            DrawBitmap(x + GetTextWidth(caption, 0, 0, 12, false, false), 53, GetUIBitmap(UIPath(arrow)), 1);
        }
    }
    int index = 0, row = 0;
    for (Member& member : m_members)
        if (DrawMemberRow(member, index, row))
            ++index, ++row;
}

bool UIGuildMemberManageWnd::DrawMemberRow(Member& member, int index, int row)
{
    (void)index;
    if (row >= m_paging.visibleRows)
        return false;
    // The index counts every member, drawn or not, so the rows and the hit test agree.
    const int at = static_cast<int>(&member - m_members.data());
    if (at < m_paging.first * m_paging.perRow)
        return false;
    // In the game the row shows only the name the client holds for the character: a list
    // whose names never reached the dictionary shows its members as nameless until the
    // name requests the look-up queues are answered.
    if (g_modeMgr.GetGameMode())
        member.name = g_playerNameDictionary.GetPlayerName(member.charId);
    if (member.name.empty())
        member.name = MemberNameless();
    const int top = kRowHeight * row + 67;
    if (member.online == 1)
        FillRect(6, top, 375, 43, Rgb(226, 255, 228));
    if (at == m_selected)
        FillRect(6, top, 375, 43, SkinColorChip(6, 2));
    if (member.online == 1)
        DrawHead(member, row);
    const int y = kRowHeight * row + 83;
    auto& labels = m_labels[static_cast<size_t>(row)];
    labels[0]->SetTextEllipsisIfWide(StripNamelessTag(member.name).c_str(), 0);
    labels[0]->Move(43, y - 4);
    labels[1]->SetTextEllipsisIfWide(member.positionName.c_str(), 0);
    labels[1]->Move(109, y);
    if (UIBitmapButton* button = m_dropDowns[static_cast<size_t>(row)])
        button->Move(150, y - 4);
    labels[2]->SetTextEllipsisIfWide(MemberJobName(member.job, member.sex).c_str(), 0);
    labels[2]->Move(175, y);
    const std::string level = std::to_string(member.level);
    TextOutRightAligned(260, y, level.c_str(), 0, 0, 12, 0, false);
    char share[32];
    std::snprintf(share, sizeof share, "%3.0f%%", static_cast<double>(member.share));
    TextOutRightAligned(300, y, share, 0, 0, 12, 0, false);
    const std::string tribute = std::to_string(member.contribution);
    TextOutRightAligned(377, y, tribute.c_str(), 0, 0, 12,
                        member.contribution == static_cast<uint32_t>(kMemberMaxTribute) ? kMemberRed : 0, false);
    const time_t seen = static_cast<time_t>(member.lastSeen);
    std::tm local{};
    char date[128] = {};
    if (localtime_r(&seen, &local))
        std::strftime(date, sizeof date, MsgStr(3011), &local);
    const std::string login = FormatMsgText(MsgStr(3012), {date});
    TextOutA(8, y + 17, login.c_str(), 0, 0, 11, Rgb(64, 64, 64), false, false);
    return true;
}

void UIGuildMemberManageWnd::DrawHead(const Member& member, int row)
{
    CResMgr* res = CResMgr::GetInstance();
    if (!res)
        return;
    std::string act, spr;
    int head = member.headStyle;
    g_sessionMgr.GetHeadActName(&act, member.job, member.sex, &head);
    head = member.headStyle;
    g_sessionMgr.GetHeadSprName(&spr, member.job, member.sex, &head);
    const auto* action = dynamic_cast<const CActRes*>(res->GetStr(act));
    const auto* sprite = dynamic_cast<const CSprRes*>(res->GetStr(spr));
    if (!action || !sprite)
        return;
    // The head is clip 1 of the first frame of the first action. A head that cannot be
    // drawn leaves the row without one; the row itself stays, so the member can still be
    // seen and chosen and the rows keep to the places a click picks.
    const CMotion& motion = action->GetMotion(0, 0);
    if (motion.sprClips.size() < 2)
        return;
    const CSprClip& clip = motion.sprClips[1];
    const SprImg* image = clip.sprIndex == -1 ? nullptr : sprite->GetImage(clip.clipType, clip.sprIndex);
    if (!image)
        return;
    const uint32_t* palette = sprite->m_pal.data();
    if (member.headPalette != 0)
    {
        std::string paletteName;
        g_sessionMgr.GetHeadPaletteName(&paletteName, head, member.job, member.sex, member.headPalette);
        if (const auto* dyed = paletteName.empty() ? nullptr : dynamic_cast<const CPaletteRes*>(res->GetStr(paletteName)))
            palette = dyed->m_pal.data();
    }
    const int width = image->width * (image->halvedWidth ? 2 : 1);
    UISpriteButton::DrawSpriteClip(*this, *sprite, palette, clip, (kRowHeight - width) / 2 + 6, kRowHeight * row + 70);
}

int UIGuildMemberManageWnd::ColumnAt(int x)
{
    for (int c = 0; c < 6; ++c)
    {
        const int start = MemberColumnStart(c);
        if (x >= start && x <= start + kColumnWidths[static_cast<size_t>(c)])
            return c;
    }
    return -1;
}

int UIGuildMemberManageWnd::HitTestMember(int x, int y) const
{
    if (x < 5 || x > 382 || y < 66 || y > 283)
        return -1;
    const int index = (y - 66) / kRowHeight + m_paging.perRow * m_paging.first;
    return index < static_cast<int>(m_members.size()) ? index : -1;
}

void UIGuildMemberManageWnd::OnLBtnDown(int x, int y)
{
    UIGuildWnd::OnLBtnDown(x, y);
    if (x < 6 || x > 381 || y < 47 || y > 66)
    {
        const int hit = HitTestMember(x, y);
        if (hit != m_selected)
        {
            m_selected = hit;
            Invalidate();
        }
        return;
    }
    const int column = ColumnAt(x);
    if (column >= 0)
        SortByColumn(column);
}

void UIGuildMemberManageWnd::OnRBtnDown(int x, int y)
{
    const int hit = HitTestMember(x, y);
    if (hit != m_selected)
    {
        m_selected = hit;
        Invalidate();
    }
}

void UIGuildMemberManageWnd::OnRBtnUp(int /*x*/, int /*y*/)
{
    SendMsg(this, 49);
}

void UIGuildMemberManageWnd::OnWheel(int delta)
{
    WheelPaging(delta);
}

void UIGuildMemberManageWnd::SortByColumn(int column)
{
    if (column < 0 || column >= 6)
        return;
    if (column == m_sortColumn)
        m_sortDirections[column] = SortDirection(column) == 1 ? 2 : 1;
    else
    {
        m_sortColumn = column;
        m_sortDirections[column] = 1;
    }
    const auto less = [column](const Member& a, const Member& b) {
        switch (column)
        {
        case 0:
            return CompareNamesWide(a.name, b.name);
        case 1:
            return a.positionId < b.positionId;
        case 2:
            return CompareNamesWide(MemberJobName(a.job, -1), MemberJobName(b.job, -1));
        case 3:
            return a.level < b.level;
        case 4:
            return a.share < b.share;
        default:
            return a.contribution < b.contribution;
        }
    };
    if (SortDirection(column) == 1)
        std::stable_sort(m_members.begin(), m_members.end(), less);
    else
        std::stable_sort(m_members.begin(), m_members.end(),
                         [&less](const Member& a, const Member& b) { return less(b, a); });
    Invalidate();
}

bool UIGuildMemberManageWnd::GetMember(int index, Member* out) const
{
    if (index < 0 || index >= static_cast<int>(m_members.size()))
        return false;
    if (out)
        *out = m_members[static_cast<size_t>(index)];
    return true;
}

void UIGuildMemberManageWnd::OpenPositionList(UIWindow* sender)
{
    if (!g_guildInfo.playerIsMaster || !m_dropDowns[0])
        return;
    int row = 0;
    for (int i = 0; i < 6; ++i)
        if (m_dropDowns[static_cast<size_t>(i)] == sender)
            row = i;
    m_dropDownRow = m_selected = m_paging.first + row;
    Invalidate();
    if (g_windowMgr.GetWindow(WID_COMBO_BOX))
        g_windowMgr.DeleteWindow(WID_COMBO_BOX);
    UIWindow* combo = g_windowMgr.MakeWindow(WID_COMBO_BOX);
    if (!combo)
        return;
    const int count = static_cast<int>(g_guildInfo.positionNames.size());
    for (int k = 0; k < count; ++k)
    {
        const auto it = g_guildInfo.positionNames.find(k);
        const std::string title = it == g_guildInfo.positionNames.end() ? std::string() : it->second;
        combo->SendMsg(this, 31, reinterpret_cast<intptr_t>(title.c_str()));
    }
    combo->SendMsg(this, 40);
    combo->Resize(150, 16 * count < 65 || 16 * count == 80 ? 16 * count : 80);
    combo->SendMsg(this, 83, WID_GUILD_MEMBER_MANAGE);
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    combo->Move(ax + 88 + 1, ay + kRowHeight * row + 109 + 1);
}

void UIGuildMemberManageWnd::ChoosePosition(int position)
{
    if (m_dropDownRow >= 0 && m_dropDownRow < static_cast<int>(m_members.size()))
    {
        Member& m = m_members[static_cast<size_t>(m_dropDownRow)];
        if (position != 0 && m.positionId != 0 && position != m.positionId)
        {
            m.positionId = position;
            m.positionName = g_guildInfo.PositionName(position);
            m_pending[m.charId] = {static_cast<uint32_t>(m.accountId), static_cast<uint32_t>(m.charId),
                                   static_cast<uint32_t>(position)};
        }
    }
    PlaceOkButton(!m_pending.empty());
    Invalidate();
}

void UIGuildMemberManageWnd::SendPending()
{
    auto& target = g_guildInfo.pendingMemberPositions;
    target.clear();
    for (const auto& [charId, change] : m_pending)
        target.push_back(change);
    GameMsg(kGameMsgSendPositions);
    m_pending.clear();
}

void UIGuildMemberManageWnd::BuildMenuEntries()
{
    m_menuEntries.clear();
    Member member;
    if (m_selected < 0 || !GetMember(m_selected, &member))
        return;
    const CGuildInfo& g = g_guildInfo;
    const int o = member.charId, me = g_sessionMgr.m_charId, m = g.masterCharId;
    const auto add = [this](int label, int action) { m_menuEntries.emplace_back(MsgStr(label), action); };
    if (o == me)
    {
        if (m != 0 ? me != m : member.name != g.masterName)
            add(508, MEMBER_ACT_LEAVE);
    }
    else
    {
        if (m != 0)
        {
            if (me == m)
            {
                add(509, MEMBER_ACT_BANISH);
                add(2923, MEMBER_ACT_HAND_OVER);
            }
            else if (g.flagBit4 && o != m)
                add(509, MEMBER_ACT_BANISH);
        }
        else if (g_sessionMgr.GetCharName() == g.masterName)
        {
            add(509, MEMBER_ACT_BANISH);
            add(2923, MEMBER_ACT_HAND_OVER);
        }
        else if (g.flagBit4 && member.name != g.masterName)
            add(509, MEMBER_ACT_BANISH);
        if (member.online == 1)
        {
            const bool inParty = g_sessionMgr.GetPartyMemberAccountId(member.name.c_str()) != 0;
            if (MessengerCommands::PlayerLeadsParty() && !inParty)
                add(1330, MEMBER_ACT_INVITE);
            add(2043, MEMBER_ACT_WHISPER);
        }
        add(2808, MEMBER_ACT_MAIL);
    }
}

void UIGuildMemberManageWnd::HandOver(const Member& member)
{
    const std::string text = FormatMsgText(MsgStr(2924), {member.name, member.name});
    constexpr int kQuestionBox = 2;
    constexpr int kAnswerCancel = 183;
    if (g_windowMgr.ErrorMsg(text.c_str(), kQuestionBox, 0, 0, 0, nullptr, 280, 120) == kAnswerCancel)
        return;
    m_pending[member.charId] = {static_cast<uint32_t>(member.accountId), static_cast<uint32_t>(member.charId), 0};
    SendPending();
}

void UIGuildMemberManageWnd::RunAction(int entry)
{
    if (entry < 0 || entry >= static_cast<int>(m_menuEntries.size()))
        return;
    Member member;
    if (!GetMember(m_selected, &member))
        return;
    if (member.name.find(kMemberNamelessTag) != std::string::npos || !g_playerNameDictionary.HasName(member.charId))
    {
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(3041)), kMemberRed);
        return;
    }
    switch (m_menuEntries[static_cast<size_t>(entry)].second)
    {
    case MEMBER_ACT_INVITE:
        GameMsg(59, reinterpret_cast<intptr_t>(member.name.c_str()));
        break;
    case MEMBER_ACT_BANISH:
        if (UIWindow* dialog = g_windowMgr.MakeWindow(WID_GUILD_BAN_REASON_DESC))
        {
            const SGuildMemberIds ids{static_cast<uint32_t>(g_guildInfo.guildId),
                                      static_cast<uint32_t>(member.accountId), static_cast<uint32_t>(member.charId)};
            dialog->SendMsg(this, 34, reinterpret_cast<intptr_t>(&ids));
        }
        break;
    case MEMBER_ACT_LEAVE:
        if (member.accountId == g_sessionMgr.m_accountId)
            g_windowMgr.MakeWindow(WID_GUILD_LEAVE_REASON_DESC);
        break;
    case MEMBER_ACT_WHISPER:
    {
        const char* label = "";
        if (g_windowMgr.IsFriendName(member.name.c_str()))
            label = MsgStr(102);
        else if (g_sessionMgr.IsGuildMemberByCharId(member.charId))
            label = "GuildMember";
        std::string code;
        CSessionMgr::MakeDisplayCode(&code, member.charId);
        g_windowMgr.SendMsg(14, reinterpret_cast<intptr_t>(member.name.c_str()), reinterpret_cast<intptr_t>(label),
                            reinterpret_cast<intptr_t>(code.c_str()));
        break;
    }
    case MEMBER_ACT_MAIL:
        GameMsg(268, reinterpret_cast<intptr_t>(member.name.c_str()));
        break;
    case MEMBER_ACT_HAND_OVER:
        HandOver(member);
        break;
    default:
        break;
    }
}

void UIGuildMemberManageWnd::AfterPositionChange()
{
    CopyMembers();
    for (int i = 0; i < 6; ++i)
    {
        UIBitmapButton*& button = m_dropDowns[static_cast<size_t>(i)];
        if (button)
            button->SetActive(g_guildInfo.playerIsMaster != 0);
        else if (g_guildInfo.playerIsMaster)
            button = MakeDropDown(142, kRowHeight * i + 90);
    }
    // Sorted by position: in the direction the position column had, else ascending.
    if (m_sortColumn >= 0)
        m_sortDirections[m_sortColumn] = SortDirection(m_sortColumn) == 1 ? 2 : 1;
    SortByColumn(1);
    g_guildInfo.ClearMembers();
    for (const Member& m : m_members)
        g_guildInfo.AddMember(m);
}

int64_t UIGuildMemberManageWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        switch (a)
        {
        case kOkId:
            if (m_pending.empty())
                return 0;
            SendPending();
            PressOk();
            return 0;
        case kCloseButtonId:
            g_windowMgr.DeleteWindow(WID_GUILD);
            return 0;
        case kSortOnlineId:
            if (CSessionOptions* options = g_sessionMgr.Options())
                options->guildMemberListSort = options->guildMemberListSort != 0 ? 0 : 1;
            Invalidate();
            return 0;
        case kDropDownId:
            OpenPositionList(sender);
            return 0;
        default:
            return UIGuildWnd::SendMsg(sender, msg, a, b, c, d);
        }
    case UIScrollBar::kScrollVMsg:
    case UIScrollBar::kPageUpMsg:
    case UIScrollBar::kPageDownMsg:
        return ScrollPaging(msg, a, static_cast<int>(m_members.size()));
    case 39:
        ChoosePosition(static_cast<int>(a));
        return 0;
    case 48:
        RunAction(static_cast<int>(a));
        return 0;
    case 49:
        BuildMenuEntries();
        OpenMenu(m_menuEntries);
        return 0;
    case kMsgRefresh:
        m_pending.clear();
        CopyMembers();
        InvalidateAll();
        PlaceOkButton(!m_pending.empty());
        UpdateScrollBar();
        return 0;
    case 106:
        AfterPositionChange();
        return 0;
    default:
        return UIGuildWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
