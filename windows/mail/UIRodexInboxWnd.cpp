#include "windows/mail/UIRodexInboxWnd.h"

#include "app/CModeMgr.h"
#include "contents/CRodexMailStore.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UIBmpRadioBtn.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/buttons/UIRadioBtn.h"
#include "controls/buttons/UITextButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/math/NSystemTime.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/mail/MailWindows.h"

#include <algorithm>
#include <list>

namespace UIRodexInboxParts
{

constexpr int kRowTop = 121;
constexpr int kRowStep = 44;
constexpr int kRowTextWidth = 140;
constexpr int kNoticeBox = 1;
constexpr int kReturnedBox = 2;

void Put64(std::vector<uint8_t>& out, int64_t value)
{
    const auto v = static_cast<uint64_t>(value);
    UIWindowPackets::Put32(out, static_cast<int>(static_cast<uint32_t>(v)));
    UIWindowPackets::Put32(out, static_cast<int>(static_cast<uint32_t>(v >> 32)));
}

int64_t LargestId(int box)
{
    const CRodexMailStore::Box* letters = g_rodexMailStore->GetBox(box);
    return letters && !letters->empty() ? letters->rbegin()->first : 0;
}

bool HasAttachment(const CRodexMailStore::MailEntry& e)
{
    return (e.typeFlags & (CRodexMailStore::kVodoAttached | CRodexMailStore::kItemsAttached)) != 0;
}

// Changes a control only when its state differs: every change redraws the window, which
// would otherwise draw itself again on every frame.
void ShowButton(UIButton* button, bool on)
{
    if (button && (button->m_show != (on ? 1 : 0) || button->m_disabled == on))
        button->SetActive(on);
}

void ShowCheck(UICheckBox* check, bool on)
{
    if (!check)
        return;
    if (!on && check->GetCheck() != 0)
    {
        check->m_inactive = 0;
        check->SetCheckNoNotify(0);
    }
    if (check->m_hidden != (on ? 0 : 1))
        check->SetHide(!on);
}

// The box each tab stands for, in tab order (the search tab last).
constexpr int kTabBoxes[] = {1, 0, 2};
constexpr int kTabCaptions[] = {3546, 3547, 3548, 3549};
constexpr int kTabX[] = {19, 87, 155, 223};

} // namespace UIRodexInboxParts

using namespace UIRodexInboxParts;
using MW = MailWindows;

UIRodexInboxWnd::UIRodexInboxWnd()
{
    g_rodexMailStore->m_listComplete = 0;
    UIWindowPackets::Send(MakeListRequest(kOpenPacket));
}

std::vector<uint8_t> UIRodexInboxWnd::MakeListRequest(uint16_t id)
{
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, id);
    Put64(packet, LargestId(0));
    Put64(packet, LargestId(kReturnedBox));
    Put64(packet, LargestId(kNoticeBox));
    return packet;
}

std::vector<uint8_t> UIRodexInboxWnd::MakeTakeRequest(uint16_t id, int64_t mailId, int box)
{
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, id);
    Put64(packet, mailId);
    packet.push_back(static_cast<uint8_t>(box));
    return packet;
}

std::vector<uint8_t> UIRodexInboxWnd::MakeReturnRequest(int64_t mailId)
{
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, kReturnPacket);
    UIWindowPackets::Put32(packet, static_cast<int>(static_cast<uint32_t>(mailId)));
    return packet;
}

void UIRodexInboxWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    g_rodexMailStore->PurgeDeleted();
    AddSystemButton();
    AddCloseButton(nullptr, 0);
    // The tabs: notice, general, returned, search; the one of the store's box is down.
    for (int t = 0; t < 4; ++t)
    {
        auto* tab = new UIBmpRadioBtn;
        tab->Create(1, 1);
        tab->SetBitmap(MW::Picture("btn_listtab_empty_out.bmp").c_str(), 0);
        tab->SetBitmap(MW::Picture("btn_listtab_empty_over.bmp").c_str(), 1);
        tab->SetBitmap(MW::Picture("btn_listtab_empty_press.bmp").c_str(), 2);
        tab->m_caption = MsgStr(kTabCaptions[t]);
        tab->AddCaptionStyle(0, 12, 0xCCB5AD, true, false, UIBmpRadioBtn::kCentred, UIBmpRadioBtn::kCentred);
        tab->AddCaptionStyle(1, 12, 0x9C3E1F, true, false, UIBmpRadioBtn::kCentred, UIBmpRadioBtn::kCentred);
        tab->AddCaptionStyle(2, 12, 0x9C3E1F, true, false, UIBmpRadioBtn::kCentred, UIBmpRadioBtn::kCentred);
        tab->Move(kTabX[t], 86);
        AddChild(tab);
        m_tabs[static_cast<size_t>(t < 3 ? kTabBoxes[t] : kSearchTab)] = tab;
    }
    m_tabs[std::min<size_t>(g_rodexMailStore->m_currentBox, 2)]->SendMsg(nullptr, UIRadioBtn::kSetStateMsg, 1);

    const std::string folder = std::string(MW::kFolder);
    m_refreshButton = AddStateButton(kRefreshId, 248, 20, (folder + "btn_refresh").c_str(), MsgStr(2849));
    m_writeButton = AddStateButton(kWriteId, 277, 18, (folder + "btn_write").c_str(), MsgStr(1026));

    for (int i = 0; i < kRows; ++i)
    {
        const int y = kRowTop + kRowStep * i;
        Row& row = m_rows[static_cast<size_t>(i)];
        row.check = new UICheckBox;
        row.check->Create(14, 14);
        row.check->SetBitmaps(MW::Picture("checkbox_on.bmp").c_str(), MW::Picture("checkbox_off.bmp").c_str());
        row.check->Move(17, y + 7);
        AddChild(row.check);
        row.check->SetHide(true);

        row.title = new UITextButton;
        row.title->SetText("", 0, 0, 12, false, false);
        row.title->m_hoverColor = 0x51417E;
        row.title->Move(69, y);
        row.title->m_id = kTitleId;
        row.title->SetToolTip(MsgStr(2702));
        AddChild(row.title);
        row.title->SetActive(false);

        row.sender = new UITextButton;
        row.sender->SetText("", 0x844A42, 0, 11, false, false);
        row.sender->m_hoverColor = 0x51417E;
        row.sender->Move(71, y + 20);
        row.sender->m_id = kSenderId;
        row.sender->SetToolTip(MsgStr(2701));
        AddChild(row.sender);
        row.sender->SetActive(false);

        row.returnButton =
            AddStateButton(kReturnId, 186, 131 + kRowStep * i, (folder + "btn_return").c_str(), MsgStr(2848));
        if (row.returnButton)
            row.returnButton->SetActive(false);
    }

    m_leftButton = new UIBasicButton;
    m_leftButton->Create(70, 20);
    m_leftButton->Move(4, 392);
    AddChild(m_leftButton);
    m_rightButton = new UIBasicButton;
    m_rightButton->Create(70, 20);
    m_rightButton->Move(84, 392);
    AddChild(m_rightButton);
    SetBottomButtons(false);
    m_prevButton = AddStateButton(kPrevId, 255, 390, (folder + "btn_prev").c_str(), MsgStr(1297));
    m_nextButton = AddStateButton(kNextId, 279, 390, (folder + "btn_next").c_str(), MsgStr(1298));

    const int criteria[] = {3192, 3193};
    for (int c = 0; c < 2; ++c)
    {
        auto* radio = new UIRadioBtn;
        radio->Create(51, 12);
        radio->m_customOff = MW::Picture("checkbox_search_off.bmp");
        radio->m_customOn = MW::Picture("checkbox_search_on.bmp");
        radio->m_labelColor = 0x654939;
        radio->m_value = kSearchId;
        radio->SetText(MsgStr(criteria[c]));
        radio->Move(c == 0 ? 22 : 73, 68);
        AddChild(radio);
        radio->SendMsg(nullptr, UIRadioBtn::kSetStateMsg, c == 0 ? 1 : 0);
        m_criteria[static_cast<size_t>(c)] = radio;
    }
    m_searchEdit = new UIEditCtrl;
    m_searchEdit->Create(132, 18);
    m_searchEdit->Move(133, 65);
    m_searchEdit->m_maxLength = 16;
    m_searchEdit->SetBorderColor(173, 173, 173);
    AddChild(m_searchEdit);
    m_searchButton = AddStateButton(kSearchId, 264, 65, (folder + "btn_search").c_str(), nullptr);

    RebuildLists();
    Invalidate();
}

std::vector<UIRodexInboxWnd::MailRef>& UIRodexInboxWnd::BoxList(int box)
{
    return m_boxLists[static_cast<size_t>(std::clamp(box, 0, 2))];
}

const std::vector<UIRodexInboxWnd::MailRef>& UIRodexInboxWnd::ShownList() const
{
    return m_searchMode ? m_searchList : m_boxLists[std::min<size_t>(g_rodexMailStore->m_currentBox, 2)];
}

bool UIRodexInboxWnd::CompareMailRefs(const MailRef& a, const MailRef& b)
{
    const CRodexMailStore::MailEntry* ea = g_rodexMailStore->Find(a.box, a.mailId);
    const CRodexMailStore::MailEntry* eb = g_rodexMailStore->Find(b.box, b.mailId);
    if (!ea || !eb)
        return false;
    if ((ea->read == 0) != (eb->read == 0))
        return ea->read == 0;
    // The lists carry no send time: the server's ids grow with each letter, so the larger
    // id is the newer letter.
    if (a.mailId != b.mailId)
        return a.mailId > b.mailId;
    return a.box < b.box;
}

void UIRodexInboxWnd::RebuildLists()
{
    for (int box = 0; box < 3; ++box)
    {
        std::vector<MailRef>& list = BoxList(box);
        list.clear();
        for (const auto& [id, letter] : *g_rodexMailStore->GetBox(box))
            list.push_back({box, id});
        std::stable_sort(list.begin(), list.end(), CompareMailRefs);
    }
}

void UIRodexInboxWnd::UncheckRows()
{
    for (Row& row : m_rows)
        if (row.check)
            row.check->SetCheckNoNotify(0);
    SetBottomButtons(false);
}

void UIRodexInboxWnd::SetBottomButtons(bool selected)
{
    if (!m_leftButton || !m_rightButton)
        return;
    m_leftButton->SetText(70, MsgStr(selected ? 3588 : 3589));
    m_leftButton->m_id = selected ? kDeleteSelectedId : kDeleteAllId;
    m_rightButton->SetText(70, MsgStr(selected ? 3591 : 3592));
    m_rightButton->m_id = selected ? kReceiveSelectedId : kReceiveAllId;
    Invalidate();
}

void UIRodexInboxWnd::ResetPaging()
{
    m_page = 0;
    UncheckRows();
    Invalidate();
}

void UIRodexInboxWnd::SetBusy(bool busy)
{
    m_busy = busy;
    for (UIButton* button : std::initializer_list<UIButton*>{m_prevButton, m_nextButton, m_refreshButton,
                                                             m_writeButton, m_leftButton, m_rightButton})
        if (button)
            button->m_disabled = busy;
    Invalidate();
}

void UIRodexInboxWnd::NextPage()
{
    ++m_page;
    UncheckRows();
    Invalidate();
}

void UIRodexInboxWnd::RemoveFromGeneralList(int64_t mailId)
{
    std::vector<MailRef>& list = BoxList(0);
    const auto it = std::find_if(list.begin(), list.end(), [mailId](const MailRef& r) { return r.mailId == mailId; });
    if (it != list.end())
        list.erase(it);
}

void UIRodexInboxWnd::SearchByTitle(const std::string& text)
{
    m_searchList.clear();
    for (int box : {0, 1, 2})
        for (const auto& [id, letter] : *g_rodexMailStore->GetBox(box))
            if (letter.title.find(text) != std::string::npos)
                m_searchList.push_back({box, id});
    std::stable_sort(m_searchList.begin(), m_searchList.end(), CompareMailRefs);
}

void UIRodexInboxWnd::SearchBySender(const std::string& text)
{
    m_searchList.clear();
    for (int box : {0, 1, 2})
        for (const auto& [id, letter] : *g_rodexMailStore->GetBox(box))
            if (letter.sender.find(text) != std::string::npos)
                m_searchList.push_back({box, id});
    std::stable_sort(m_searchList.begin(), m_searchList.end(), CompareMailRefs);
}

bool UIRodexInboxWnd::DeleteMail(int box, int64_t mailId)
{
    const CRodexMailStore::MailEntry* e = g_rodexMailStore->Find(box, mailId);
    if (!e || HasAttachment(*e))
        return false;
    MW::SendModeMsg(MW::kDeleteModeMsg, static_cast<intptr_t>(mailId), box);
    g_windowMgr.DeleteWindow(WID_RODEX_CONTENTS);
    return true;
}

void UIRodexInboxWnd::DeleteAllInTab()
{
    std::vector<MailRef> targets = m_searchMode ? m_searchList : BoxList(g_rodexMailStore->m_currentBox);
    int skipped = 0;
    bool deleted = false;
    for (const MailRef& ref : targets)
    {
        const CRodexMailStore::MailEntry* e = g_rodexMailStore->Find(ref.box, ref.mailId);
        if (!e)
            continue;
        if (HasAttachment(*e))
        {
            ++skipped;
            continue;
        }
        MW::SendModeMsg(MW::kDeleteModeMsg, static_cast<intptr_t>(ref.mailId), ref.box);
        deleted = true;
    }
    if (deleted)
        g_windowMgr.DeleteWindow(WID_RODEX_CONTENTS);
    if (skipped > 0)
        MW::ChatLine(2612);
}

void UIRodexInboxWnd::ReceiveAttachments(int box, int64_t mailId)
{
    if (MW::ItemBoxOpen())
        return;
    const CRodexMailStore::MailEntry* e = g_rodexMailStore->Find(box, mailId);
    const uint8_t flags = e ? e->typeFlags : 0;
    if (flags & CRodexMailStore::kItemsAttached)
        UIWindowPackets::Send(MakeTakeRequest(kTakeItemsPacket, mailId, box));
    if (flags & CRodexMailStore::kVodoAttached)
        UIWindowPackets::Send(MakeTakeRequest(kTakeVodoPacket, mailId, box));
}

void UIRodexInboxWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawBitmap(0, 0, MW::Bitmap("bg_rodex_list.bmp"), 0);
    if (g_rodexMailStore->m_listComplete == 0)
    {
        DrawLoading();
        return;
    }
    const std::vector<MailRef> shown = ShownList();
    for (int i = 0; i < kRows; ++i)
    {
        const size_t index = static_cast<size_t>(m_page * kRows + i);
        if (index >= shown.size() || !g_rodexMailStore->Find(shown[index].box, shown[index].mailId))
            ClearRow(i);
        else
            DrawRow(i, shown[index]);
    }
    const std::string count = std::to_string(g_mailStatusValue);
    TextOutRightAligned(273, 46, count.c_str(), static_cast<int>(count.size()), 0, 11, 0xC89482, true);
    TextOutA(273, 46, MsgStr(3034), 0, 0, 11, 0xC89482, true, false);
}

void UIRodexInboxWnd::DrawLoading()
{
    for (int i = 0; i < kRows; ++i)
        ClearRow(i);
    DrawBitmap(31, 154, MW::Bitmap("img_notice.bmp"), 0);
    uint32_t colour = 0;
    std::list<std::string> lines;
    WrapText(MsgStr(3190), &lines, 248);
    int y = 229;
    for (const std::string& line : lines)
    {
        TextOutWithColorCodes(31, y, line.c_str(), static_cast<int>(line.size()), &colour, 0, 12, false);
        y += 14;
    }
    TextOutCentered(31, 270, MsgStr(3191), 248, 0, 18, 0xC89482, true);
}

void UIRodexInboxWnd::DrawRow(int row, const MailRef& ref)
{
    CRodexMailStore::Box* box = g_rodexMailStore->GetBox(ref.box);
    const CRodexMailStore::MailEntry& e = box->at(ref.mailId);
    const bool returned = ref.box == kReturnedBox;
    DrawRowIcons(row, e.typeFlags, e.read != 0, returned);
    if (!DrawRowExpiry(row, e.expiry, returned))
    {
        // The letter's time is up: it leaves the store and its row stays empty.
        box->erase(ref.mailId);
        ClearRow(row);
        return;
    }
    SetRow(row, ref);
}

void UIRodexInboxWnd::DrawRowIcons(int row, uint8_t flags, bool read, bool returned)
{
    const int y0 = kRowStep * row;
    DrawBitmap(36, y0 + 124,
               MW::Bitmap(returned ? "icon_status_mail_returned.bmp"
                      : read   ? "icon_status_mail_read.bmp"
                               : "icon_status_mail_received.bmp"),
               0);
    const bool vodo = flags & CRodexMailStore::kVodoAttached, items = flags & CRodexMailStore::kItemsAttached;
    if (!vodo && !items)
        return;
    DrawBitmap(216, y0 + 139, MW::Bitmap("shadow_item_on.bmp"), 0);
    DrawBitmap(219, y0 + 127, MW::Bitmap(vodo && items ? "icon_vodo_n_item.bmp" : vodo ? "icon_vodo.bmp" : "icon_item.bmp"),
               0);
}

bool UIRodexInboxWnd::DrawRowExpiry(int row, int64_t expiry, bool returned)
{
    const int64_t left = expiry - NSystemTime::NowSeconds();
    if (left < 1)
        return false;
    std::string text;
    if (left / 86400 >= 1)
        text = FormatMsgText(MsgStr(2852), {std::to_string(left / 86400)});
    else if (left / 3600 >= 1)
        text = FormatMsgText(MsgStr(2851), {std::to_string(left / 3600)});
    else
        text = FormatMsgText(MsgStr(2850), {std::to_string(left / 60)});
    const int y0 = kRowStep * row;
    if (returned)
    {
        TextOutA(260, y0 + 125, MsgStr(2853), 0, 0, 11, 0x666673, false, false);
        TextOutA(260, y0 + 138, text.c_str(), 0, 0, 11, 0x666673, false, false);
    }
    else
        TextOutA(260, y0 + 130, text.c_str(), 0, 0, 11, 0x0A0AE9, true, false);
    return true;
}

void UIRodexInboxWnd::ClearRow(int row)
{
    Row& r = m_rows[static_cast<size_t>(row)];
    r.filled = false;
    ShowCheck(r.check, false);
    for (UIButton* button : std::initializer_list<UIButton*>{r.title, r.sender, r.returnButton})
        ShowButton(button, false);
}

void UIRodexInboxWnd::SetRow(int row, const MailRef& ref)
{
    Row& r = m_rows[static_cast<size_t>(row)];
    const CRodexMailStore::MailEntry& e = *g_rodexMailStore->Find(ref.box, ref.mailId);
    // A row that shows another letter than before starts unchecked.
    if (!(r.filled && r.mail == ref))
        ShowCheck(r.check, false);
    r.mail = ref;
    r.filled = true;
    const auto [noReply, untagged] = CTagMgr::RemoveNR(e.title);
    const std::string title = MW::Expanded(untagged);
    r.sender->m_toolTip = noReply ? "" : MsgStr(2701);
    ShowCheck(r.check, true);
    const std::string sender = MW::Expanded(e.sender);
    if (r.sender->m_caption != sender)
    {
        r.sender->m_caption = sender;
        r.sender->LimitWidth(kRowTextWidth, 13);
    }
    uint32_t colour = 0;
    if (e.knownSender >= 1)
        colour = e.read ? 0xC8C8C8 : 0x000000;
    else
        colour = e.read ? 0xC8C8E6 : 0x0000FF;
    ShowButton(r.returnButton, e.knownSender < 1);
    std::string shown = title;
    if (e.confirmed)
    {
        // Deleted on the server: it can be neither checked nor opened.
        colour = 0xC8C8C8;
        shown = MsgStr(2907);
    }
    ShowButton(r.sender, e.confirmed == 0);
    if (r.title->m_caption != shown || r.title->m_normalColor != colour)
    {
        r.title->m_caption = shown;
        r.title->m_normalColor = r.title->m_curColor = colour;
        r.title->LimitWidth(kRowTextWidth, 14);
        r.title->Invalidate();
    }
    if (e.confirmed == 0)
        ShowButton(r.title, true);
    else if (!r.title->m_disabled || !r.title->m_show)
    {
        // Shown, but not a link.
        r.title->m_disabled = true;
        r.title->m_show = 1;
        r.title->Invalidate();
    }
    r.check->m_inactive = e.confirmed ? 1 : 0;
}

int UIRodexInboxWnd::RowOf(const UIWindow* control) const
{
    for (int i = 0; i < kRows; ++i)
    {
        const Row& r = m_rows[static_cast<size_t>(i)];
        if (control && (control == r.check || control == r.title || control == r.sender || control == r.returnButton))
            return r.filled ? i : -1;
    }
    return -1;
}

std::vector<UIRodexInboxWnd::MailRef> UIRodexInboxWnd::CheckedMails() const
{
    std::vector<MailRef> out;
    for (const Row& r : m_rows)
        if (r.filled && r.check && r.check->m_show && r.check->GetCheck() != 0 && !r.check->m_inactive)
            out.push_back(r.mail);
    return out;
}

std::string UIRodexInboxWnd::TabCaption() const
{
    if (m_searchMode)
        return MsgStr(3549);
    const int box = std::min<int>(g_rodexMailStore->m_currentBox, 2);
    return MsgStr(kTabCaptions[box == 0 ? 1 : box == 1 ? 0 : 2]);
}

bool UIRodexInboxWnd::Ask(const std::string& text) const
{
    return MW::Ask(text);
}

void UIRodexInboxWnd::SelectTab(UIWindow* tab)
{
    for (UIBmpRadioBtn* t : m_tabs)
        t->SendMsg(nullptr, UIRadioBtn::kSetStateMsg, t == tab ? 1 : 0);
    UncheckRows();
    m_page = 0;
    for (int box = 0; box < 3; ++box)
        if (tab == m_tabs[static_cast<size_t>(box)])
            g_rodexMailStore->m_currentBox = static_cast<uint8_t>(box);
    m_searchMode = tab == m_tabs[kSearchTab];
    Invalidate();
}

void UIRodexInboxWnd::RunSearch()
{
    const std::string text = m_searchEdit ? m_searchEdit->GetText() : std::string();
    if (m_criteria[0]->m_state != 0)
        SearchByTitle(text);
    else if (m_criteria[1]->m_state != 0)
        SearchBySender(text);
    SelectTab(m_tabs[kSearchTab]);
}

void UIRodexInboxWnd::OnLBtnDown(int x, int y)
{
    // Only the title band drags the window.
    if (y <= 16)
        UIFrameWnd::OnLBtnDown(x, y);
}

int64_t UIRodexInboxWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (g_windowMgr.GetWindow(WID_RODEX_COMPOSE) || g_windowMgr.GetWindow(WID_RODEX_CONTENTS))
        return 0;
    if (g_rodexMailStore->m_listComplete == 0 && !(msg == 6 && a == kCloseId))
        return 0;
    CRodexMailStore& store = *g_rodexMailStore;
    switch (msg)
    {
    case 0:
        if (sender == m_searchEdit)
            return SendMsg(m_searchButton, 6, kSearchId);
        break;
    case 23:
        RebuildLists();
        ResetPaging();
        SetBusy(false);
        Invalidate();
        return 0;
    case CRodexMailStore::kNextPageMsg:
        RebuildLists();
        SetBusy(false);
        NextPage();
        return 0;
    case 60:
        Invalidate();
        return 0;
    case 98: {
        const int row = RowOf(sender);
        if (row < 0)
            return 0;
        const MailRef ref = m_rows[static_cast<size_t>(row)].mail;
        const CRodexMailStore::MailEntry* e = store.Find(ref.box, ref.mailId);
        if (a == kSenderId)
        {
            if (store.m_currentBox == 0 && ref.box == 0 && e && !(e->typeFlags & CRodexMailStore::kKnownSender) &&
                !e->sender.empty() && !CTagMgr::RemoveNR(e->title).first)
                MW::SendModeMsg(MW::kComposeModeMsg, reinterpret_cast<intptr_t>(e->sender.c_str()));
            return 0;
        }
        if (a == kTitleId && e)
        {
            if (ref.box == 0 && e->knownSender == 0)
            {
                g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(3867)), 0x0000FF, 0, 0);
                if (!Ask(MsgStr(3867)))
                    return 0;
            }
            MW::SendModeMsg(MW::kReadModeMsg, static_cast<intptr_t>(ref.mailId), ref.box);
        }
        return 0;
    }
    case 6:
        switch (a)
        {
        case kCloseId:
            g_windowMgr.DeleteWindow(WID_RODEX_INBOX);
            return 0;
        case kCheckId:
            SetBottomButtons(!CheckedMails().empty());
            return 0;
        case kTabId:
            if (b == kSearchId)
            {
                for (UIRadioBtn* radio : m_criteria)
                    radio->SendMsg(nullptr, UIRadioBtn::kSetStateMsg, radio == sender ? 1 : 0);
                Invalidate();
            }
            else
                SelectTab(sender);
            return 0;
        case kWriteId:
            if (m_busy || g_windowMgr.IsBarterWindowOpen())
                return 0;
            MW::SendModeMsg(MW::kComposeModeMsg, 0);
            return 0;
        case kReturnId: {
            const int row = RowOf(sender);
            if (row < 0)
                return 0;
            const MailRef ref = m_rows[static_cast<size_t>(row)].mail;
            if (store.m_currentBox == 0 && ref.box == 0 && store.Find(0, ref.mailId))
            {
                // The request carries the id's low half; the answer is matched on the
                // whole id kept here.
                store.m_pendingReturnId = ref.mailId;
                UIWindowPackets::Send(MakeReturnRequest(ref.mailId));
            }
            return 0;
        }
        case kPrevId:
            if (m_busy)
                return 0;
            if (--m_page < 0)
                m_page = 0;
            else
                UncheckRows();
            Invalidate();
            return 0;
        case kNextId:
            if (!m_busy && (m_page + 1) * kRows < static_cast<int>(ShownList().size()))
                NextPage();
            return 0;
        case kSearchId:
            RunSearch();
            return 0;
        case kRefreshId:
            if (m_busy)
                return 0;
            store.PurgeDeleted();
            UncheckRows();
            m_page = 0;
            UIWindowPackets::Send(MakeListRequest(kRefreshPacket));
            SetBusy(true);
            return 0;
        case kDeleteSelectedId: {
            if (m_busy)
                return 0;
            const std::vector<MailRef> checked = CheckedMails();
            if (checked.empty() || !Ask(MsgStr(2854)))
                return 0;
            UncheckRows();
            bool refused = false;
            for (const MailRef& ref : checked)
                refused |= !DeleteMail(ref.box, ref.mailId);
            if (refused)
                MW::ChatLine(2612);
            return 0;
        }
        case kDeleteAllId:
            if (!m_busy && Ask(FormatMsgText(MsgStr(3590), {TabCaption()})))
                DeleteAllInTab();
            return 0;
        case kReceiveSelectedId: {
            if (m_busy)
                return 0;
            const std::vector<MailRef> checked = CheckedMails();
            if (checked.empty() || !Ask(MsgStr(3593)))
                return 0;
            for (const MailRef& ref : checked)
                ReceiveAttachments(ref.box, ref.mailId);
            UncheckRows();
            return 0;
        }
        case kReceiveAllId: {
            if (m_busy || !Ask(FormatMsgText(MsgStr(3594), {TabCaption()})))
                return 0;
            const std::vector<MailRef> all = ShownList();
            for (const MailRef& ref : all)
            {
                const CRodexMailStore::MailEntry* e = store.Find(ref.box, ref.mailId);
                if (!e)
                    continue;
                if (m_searchMode ? (ref.box != 0 || e->knownSender >= 1) : e->knownSender >= 1)
                    ReceiveAttachments(ref.box, ref.mailId);
            }
            return 0;
        }
        default:
            break;
        }
        break;
    default:
        break;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
