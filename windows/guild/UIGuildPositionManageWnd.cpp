#include "windows/guild/UIGuildPositionManageWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/text/UIEditCtrlVarId.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr uint32_t kPositionRed = 0x0000FF;
constexpr int kPositionCaptions[6] = {510, 511, 512, 513, 2499, 514};
constexpr int kPositionRightX[3] = {160, 221, 282};

int& PositionRight(CGuildInfo::PositionSetting& p, int right)
{
    return right == 0 ? p.flag0 : right == 1 ? p.flag4 : p.flag8;
}

UIEditCtrlVarId* MakePositionEdit(UIWindow* parent, int id, int width, int maxBytes)
{
    auto* edit = new UIEditCtrlVarId;
    edit->Create(width, 16);
    edit->Move(-200, -200);
    edit->m_maxLength = maxBytes;
    edit->SetBackColor(242, 242, 242);
    edit->SetId(id);
    parent->AddChild(edit);
    return edit;
}

UIStaticText* MakePositionLabel(UIWindow* parent, int width)
{
    auto* label = new UIStaticText;
    label->Create(width, 15);
    label->Move(-200, -200);
    parent->AddChild(label);
    return label;
}

} // namespace

void UIGuildPositionManageWnd::OnCreate(int cx, int cy)
{
    CreateTabs();
    m_positions = g_guildInfo.positionSettings;
    AskBasicWhileUnknown();
    AskFor(REQ_POSITIONS, true);
    m_paging.visibleRows = kRows;
    MakeScrollBar(cx - 15, 41, cy - 70);
    const bool master = g_guildInfo.playerIsMaster != 0;
    for (int row = 0; row < kRows; ++row)
    {
        const size_t r = static_cast<size_t>(row);
        if (master)
        {
            for (size_t k = 0; k < 3; ++k)
            {
                m_rightBoxes[r][k] = AddCheckBox(UICheckBox::kDefaultId, 13, 13, nullptr, -200, -200, false, nullptr);
            }
            m_titleEdits[r] = MakePositionEdit(this, kTitleEditId, 96, kTitleBytes);
            m_taxEdits[r] = MakePositionEdit(this, kTaxEditId, 26, 2);
        }
        else
        {
            m_titleLabels[r] = MakePositionLabel(this, 96);
            m_taxLabels[r] = MakePositionLabel(this, 26);
        }
    }
    MakeOkButton();
    PlaceOkButton(!m_pending.empty());
    UpdateScrollBar();
}

void UIGuildPositionManageWnd::Redraw()
{
    Invalidate();
    UIWindow* focus = g_windowMgr.GetFocusEdit();
    if (focus && focus->m_parent == this)
        g_windowMgr.SetFocusEdit(nullptr);
}

void UIGuildPositionManageWnd::OnDraw()
{
    UIGuildWnd::OnDraw();
    for (int row = 0; row < kRows; ++row)
    {
        const size_t r = static_cast<size_t>(row);
        for (UICheckBox* box : m_rightBoxes[r])
            MoveChildAway(box);
        MoveChildAway(m_titleEdits[r]);
        MoveChildAway(m_taxEdits[r]);
        MoveChildAway(m_titleLabels[r]);
        MoveChildAway(m_taxLabels[r]);
    }
    const int w = m_width, h = m_height;
    FillRect(4, 45, w - 22, h - 88, SkinColorChip(14, 6));
    for (int row = 0; row < 12; ++row)
    {
        int x = 5;
        for (int width : kColumnWidths)
        {
            FillRect(x, 46 + kRowHeight * row, width, 18, SkinColorChip(2, 2));
            x += width + 1;
        }
    }
    int x = 8;
    for (int c = 0; c < 6; ++c)
    {
        TextOutA(x, 49, MsgStr(kPositionCaptions[c]), 0, 0, 12, 0, false, false);
        x += kColumnWidths[static_cast<size_t>(c)] + 1;
    }
    for (int k = 0; k < kRows; ++k)
    {
        const int index = m_paging.first + k;
        if (index >= static_cast<int>(m_positions.size()))
            break;
        const Position& p = m_positions[static_cast<size_t>(index)];
        const size_t r = static_cast<size_t>(k);
        const int y = 68 + kRowHeight * k;
        if (index == m_selected)
            FillRect(5, y - 3, w - 24, 18, SkinColorChip(6, 2));
        const std::string rank = std::to_string(p.rankValue);
        TextOutA(8, y, rank.c_str(), 0, 0, 12, 0, false, false);
        const std::string tax = std::to_string(p.secondValue);
        if (UIEditCtrlVarId* title = m_titleEdits[r])
        {
            // A box being typed in keeps what is typed.
            if (!title->HasFocus())
                title->SetText(p.name.c_str());
            title->Move(59, y - 2);
        }
        else if (m_titleLabels[r])
        {
            m_titleLabels[r]->SetTextEllipsisIfWide(p.name.c_str(), 0);
            m_titleLabels[r]->Move(59, y - 2);
        }
        for (int right = 0; right < 3; ++right)
        {
            const int value = PositionRight(const_cast<Position&>(p), right);
            if (UICheckBox* box = m_rightBoxes[r][static_cast<size_t>(right)])
            {
                box->SetCheckNoNotify(value);
                box->Move(kPositionRightX[right], y);
            }
            else
                DrawBitmap(kPositionRightX[right], y, GetUIBitmap(UIPath(value ? "checkbox_1.bmp" : "checkbox_0.bmp")), 0);
        }
        if (UIEditCtrlVarId* taxEdit = m_taxEdits[r])
        {
            if (!taxEdit->HasFocus())
                taxEdit->SetText(tax.c_str());
            taxEdit->Move(343, y - 2);
            TextOutA(373, y, "%", 0, 0, 12, 0, false, false);
        }
        else if (m_taxLabels[r])
        {
            m_taxLabels[r]->SetText((tax + " %").c_str(), 0);
            m_taxLabels[r]->Move(343, y - 2);
        }
    }
}

int UIGuildPositionManageWnd::HitTestRow(int x, int y) const
{
    if (!(x > 3 && x <= m_width - 14 && y >= 65 && y < 274))
        return -1;
    const int index = m_paging.first + (y - 65) / kRowHeight;
    return index < static_cast<int>(m_positions.size()) ? index : -1;
}

bool UIGuildPositionManageWnd::GetPosition(int index, Position* out) const
{
    if (index < 0 || index >= static_cast<int>(m_positions.size()))
    {
        if (out)
            *out = Position();
        return false;
    }
    if (out)
        *out = m_positions[static_cast<size_t>(index)];
    return true;
}

void UIGuildPositionManageWnd::OnLBtnDown(int x, int y)
{
    UIGuildWnd::OnLBtnDown(x, y);
    OnRBtnDown(x, y);
}

void UIGuildPositionManageWnd::OnRBtnDown(int x, int y)
{
    const int hit = HitTestRow(x, y);
    if (hit == m_selected)
        return;
    m_selected = hit;
    Redraw();
}

void UIGuildPositionManageWnd::OnWheel(int delta)
{
    WheelPaging(delta);
}

template <class Control>
int UIGuildPositionManageWnd::RowOf(const std::array<Control*, kRows>& controls, const UIWindow* sender) const
{
    for (int i = 0; i < kRows; ++i)
        if (controls[static_cast<size_t>(i)] == sender)
            return i;
    return 0;
}

void UIGuildPositionManageWnd::ChangeRight(UIWindow* sender, intptr_t state)
{
    if (!m_rightBoxes[0][0])
        return;
    for (int i = 0; i < kRows; ++i)
        for (int right = 0; right < 3; ++right)
        {
            if (m_rightBoxes[static_cast<size_t>(i)][static_cast<size_t>(right)] != sender)
                continue;
            Position p;
            if (!GetPosition(m_paging.first + i, &p))
                continue;
            PositionRight(p, right) = state != 0 ? 1 : 0;
            Store(m_paging.first + i, p);
        }
    AfterChange();
}

void UIGuildPositionManageWnd::ChangeTitle(UIWindow* sender)
{
    if (!m_titleEdits[0])
        return;
    const int row = RowOf(m_titleEdits, sender);
    Position p;
    if (GetPosition(m_paging.first + row, &p))
    {
        p.name = m_titleEdits[static_cast<size_t>(row)]->GetText();
        Store(m_paging.first + row, p);
    }
    AfterChange();
}

void UIGuildPositionManageWnd::ChangeTax(UIWindow* sender)
{
    if (!m_taxEdits[0])
        return;
    const int row = RowOf(m_taxEdits, sender);
    Position p;
    if (GetPosition(m_paging.first + row, &p))
    {
        const int value = std::atoi(m_taxEdits[static_cast<size_t>(row)]->GetText().c_str());
        if (value < 0 || value > kMaxTax)
            g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(3486)), kPositionRed);
        p.secondValue = std::clamp(value, 0, kMaxTax);
        Store(m_paging.first + row, p);
    }
    AfterChange();
}

void UIGuildPositionManageWnd::Store(int index, const Position& changed)
{
    m_positions[static_cast<size_t>(index)] = changed;
    m_pending[changed.positionId] = changed;
}

void UIGuildPositionManageWnd::AfterChange()
{
    PlaceOkButton(!m_pending.empty());
    InvalidateAll();
}

int64_t UIGuildPositionManageWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                          intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kOkId)
        {
            if (m_pending.empty())
                return 0;
            auto& target = g_guildInfo.pendingPositionTitles;
            target.clear();
            for (const auto& [id, p] : m_pending)
            {
                CGuildInfo::PendingPositionTitle change;
                change.positionId = static_cast<uint32_t>(p.positionId);
                change.mayInvite = p.flag0 != 0;
                change.mayExpel = p.flag4 != 0;
                change.mayUseStorage = p.flag8 != 0;
                change.secondValue = static_cast<uint32_t>(p.rankValue);
                change.expShare = static_cast<uint32_t>(p.secondValue);
                change.title = p.name;
                target.push_back(change);
            }
            GameMsg(kGameMsgSendPositions);
            m_pending.clear();
            PlaceOkButton(false);
            PressOk();
            InvalidateAll();
            return 0;
        }
        if (a == kCloseButtonId)
        {
            g_windowMgr.DeleteWindow(WID_GUILD);
            return 0;
        }
        if (a == UICheckBox::kDefaultId)
        {
            ChangeRight(sender, b);
            return 0;
        }
        if (a == kTitleEditId)
        {
            ChangeTitle(sender);
            return 0;
        }
        if (a == kTaxEditId)
        {
            ChangeTax(sender);
            return 0;
        }
        return UIGuildWnd::SendMsg(sender, msg, a, b, c, d);
    case UIScrollBar::kScrollVMsg:
    case UIScrollBar::kPageUpMsg:
    case UIScrollBar::kPageDownMsg:
    {
        const int64_t moved = ScrollPaging(msg, a, static_cast<int>(m_positions.size()));
        if (moved != 0)
            Redraw();
        return moved;
    }
    case kMsgRefresh:
        m_positions = g_guildInfo.positionSettings;
        InvalidateAll();
        PlaceOkButton(!m_pending.empty());
        UpdateScrollBar();
        return 0;
    default:
        return UIGuildWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
