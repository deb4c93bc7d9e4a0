#include "windows/login/UINewSelectCharWnd.h"

#include "app/CClientConfig.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CMouse.h"
#include "app/CSoundMgr.h"
#include "app/login/CHARACTER_INFO2.h"
#include "app/login/CLoginMode.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "contents/accountlinkeduserdata/CAccountLinkedUserDataMgr.h"
#include "foundation/math/CTime32.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/registry/RegKey.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "maps/CMapInfoMgr.h"
#include "ui/UIWindowMgr.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/buttons/UISlotBmpButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "controls/text/UIStaticText.h"
#include "resource/CBitmapRes.h"
#include "windows/login/UIDialogParts.h"
#include "windows/login/UIEmailAddressWnd.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

std::function<void(UIWindow* window, const UICharFigure& figure)> UINewSelectCharWnd::s_drawFigure;
std::function<CHARACTER_INFO2*(int slot)> UINewSelectCharWnd::s_findRecord;
std::function<int()> UINewSelectCharWnd::s_highestSlot;
std::function<bool(int entry, bool keep)> UINewSelectCharWnd::s_addMenuEntry;

namespace
{

std::string SelectCharPicture(const char* name)
{
    return platform::AcpLiteral("유저인터페이스\\select_character_ver3\\") + name;
}

// A button from its state pictures; without them it is drawn plainly at the given size.
template <class Button>
Button* SelectCharButton(UIWindow* parent, int id, int x, int y, std::array<const char*, 3> names, int w, int h,
                         int captionMsg)
{
    auto* button = new Button;
    if (captionMsg >= 0)
        button->m_caption = MsgStr(captionMsg);
    UIDialogParts::PlaceButton(parent, button, id, x, y,
                               {SelectCharPicture(names[0]), SelectCharPicture(names[1]), SelectCharPicture(names[2])},
                               w, h);
    return button;
}

UIStaticText* SelectCharLabel(UIWindow* parent, int x, int y, int w, int h, int fontHeight, bool bold)
{
    auto* label = new UIStaticText;
    label->Create(w, h);
    label->Move(x, y);
    label->SetFont(0, fontHeight, bold, false);
    parent->AddChild(label);
    return label;
}

CLoginMode* SelectCharLoginMode()
{
    return dynamic_cast<CLoginMode*>(g_modeMgr.GetCurMode());
}

int SelectCharAsk(int msgId, int flag)
{
    return g_windowMgr.ErrorMsg(MsgStr(msgId), 2, flag, 0, 0, nullptr, 280, 120);
}

void SelectCharSendMode(int msg, intptr_t a = 0)
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(msg, a);
}

// The display name of the map a character stands on; the record names its ground file,
// the map table its world file.
std::string SelectCharMapName(const char* mapFile)
{
    return g_sessionMgr.GetMapDisplayName(CLoginSession::ToRswName(mapFile).c_str());
}

// The server's entry for a character it keeps from being started or deleted; null when
// the character is free.
const CLoginSession::BlockedChar* SelectCharBlocked(uint32_t charId)
{
    for (const CLoginSession::BlockedChar& entry : g_loginSession.blockList)
        if (entry.charId == charId)
            return &entry;
    return nullptr;
}

} // namespace

UINewSelectCharWnd::UINewSelectCharWnd() : m_createdAt(platform::Clock::Milliseconds()) {}

UINewSelectCharWnd::~UINewSelectCharWnd() = default;

const CHARACTER_INFO2* UINewSelectCharWnd::Record(int slot) const
{
    return FindRecord(slot);
}

CHARACTER_INFO2* UINewSelectCharWnd::FindRecord(int slot)
{
    if (slot < 0)
        return nullptr;
    if (s_findRecord)
        return s_findRecord(slot);
    CLoginMode* mode = SelectCharLoginMode();
    return mode ? mode->FindCharacterBySlot(slot) : nullptr;
}

bool UINewSelectCharWnd::IsEmpty(int slot) const
{
    return Record(slot) == nullptr;
}

bool UINewSelectCharWnd::IsCreatable(int slot) const
{
    return slot < g_loginSession.slotUsable && IsEmpty(slot) && slot < g_loginSession.slotCreatable;
}

int UINewSelectCharWnd::EffectiveSex(const CHARACTER_INFO2& record) const
{
    return record.sex == 99 ? g_loginSession.accountSex : record.sex;
}

UICharFigure UINewSelectCharWnd::FigureOf(const CHARACTER_INFO2& record)
{
    UICharFigure figure;
    figure.sex = record.sex;
    figure.job = figure.job2 = record.job;
    figure.bodyStyle = record.bodyStyle;
    figure.hairStyle = record.hairStyle;
    figure.headBottom = record.headBottom;
    figure.headTop = record.headTop;
    figure.headMid = record.headMid;
    figure.robe = static_cast<int>(record.robe);
    figure.clothesColor = record.clothesColor;
    figure.hairColor = record.hairColor;
    return figure;
}

bool UINewSelectCharWnd::IsJobOfOtherSex(int job, int sex)
{
    static constexpr int kMaleOnly[] = {19, 4020, 4042, 4068, 4075, 4104, 4263};
    static constexpr int kFemaleOnly[] = {20, 4021, 4043, 4069, 4076, 4105, 4264};
    const auto& jobs = sex != 0 ? kFemaleOnly : kMaleOnly;
    return std::find(std::begin(jobs), std::end(jobs), job) != std::end(jobs);
}

bool UINewSelectCharWnd::RefuseBlocked(const CHARACTER_INFO2& record)
{
    const CLoginSession::BlockedChar* blocked = SelectCharBlocked(record.charId);
    if (!blocked)
        return false;
    const std::string text = FormatMsgText(MsgStr(823), {blocked->text});
    g_windowMgr.ErrorMsg(text.c_str(), 0, 1, 1, 0, nullptr, 280, 120);
    return true;
}

void UINewSelectCharWnd::OnCreate(int cx, int /*cy*/)
{
    m_totalSlots = g_loginSession.slotNormal + g_loginSession.slotPremium + g_loginSession.slotExtra;
    const CLoginMode* mode = SelectCharLoginMode();
    const int highest = s_highestSlot ? s_highestSlot() : mode ? mode->GetHighestUsedSlot() : -1;
    const int needed = std::max(m_totalSlots, highest + 1);
    m_pages = needed / kPerPage + (needed % kPerPage != 0 ? 1 : 0);
    m_entries = m_pages * kPerPage;
    m_poseActions.assign(static_cast<size_t>(m_entries), 0);

    platform::RegKey key;
    uint32_t saved = 0;
    if (key.Open(platform::kHiveLocalMachine, g_clientConfig.registryKey) == platform::kRegSuccess &&
        key.QueryDword("CURSLOT", saved))
    {
        m_page = static_cast<int>(saved / kPerPage);
        m_index = static_cast<int>(saved % kPerPage);
        if (m_page >= m_pages || SelectedSlot() > kMaxSlot)
            m_page = 0;
    }
    // The game mode prints the shop-sign state on entering its first map.
    g_sessionMgr.SetStateFlag({6, 1, 0});
    g_workCharInfo.slot = static_cast<uint8_t>(SelectedSlot());

    for (int i = 0; i < kPerPage; ++i)
    {
        auto* slot = new UISlotBmpButton(i);
        const char* names[] = {"img_slot2_normal.bmp", "img_slot2_over.bmp", "img_slot2_press.bmp",
                               "img_slot_lock.bmp"};
        for (int state = 0; state < 4; ++state)
            slot->SetBitmapName(SelectCharPicture(names[state]).c_str(), state, false);
        slot->Create(161, 197);
        slot->Move(10 + 157 * (i % 5), 21 + 195 * (i / 5));
        slot->m_id = kSlot;
        AddChild(slot);
        slot->SetCharIndex(m_page * kPerPage + i);
        slot->SendMsg(this, UISlotBmpButton::kSelectMsg, i == m_index ? 1 : 0);
        m_slots.push_back(slot);
    }
    auto* panel = new UIStaticBitmap;
    const std::string panelPicture = SelectCharPicture("img_info.bmp");
    const CBitmapRes* panelBitmap = GetUIBitmap(panelPicture);
    panel->Create(panelBitmap ? panelBitmap->GetWidth() : 0, panelBitmap ? panelBitmap->GetHeight() : 0);
    panel->SetBitmap(panelPicture.c_str());
    panel->Move(809, 26);
    AddChild(panel);
    SelectCharButton<UIBitmapButton>(this, kClose, cx - 52, 5,
                                     {"bt_close2_normal.bmp", "bt_close2_over.bmp", "bt_close2_press.bmp"}, 16,
                                     16, -1);
    const std::array<const char*, 3> info = {"bt_info_normal.bmp", "bt_info_over.bmp", "bt_info_press.bmp"};
    m_reserve = SelectCharButton<UIBmpTextButton>(this, kReserve, 830, 322, info, 130, 24, 3339);
    m_cancel = SelectCharButton<UIBmpTextButton>(this, kCancelReserve, 830, 322, info, 130, 24, 3340);
    m_cancel->SetActive(false);
    m_start = SelectCharButton<UIBmpTextButton>(
        this, kStart, 816, 407, {"bt_gameStart_off.bmp", "bt_gameStart_over.bmp", "bt_gameStart_press.bmp"}, 160,
        80, 3341);
    m_delete = SelectCharButton<UIBmpTextButton>(this, kDelete, 830, 351, info, 130, 24, 3342);
    m_delete->SetActive(false);
    // A disabled button keeps its normal (the start button its unlit) picture.
    m_reserve->SetBitmapName(SelectCharPicture(info[0]).c_str(), UIBitmapButton::DISABLED, false);
    m_start->SetBitmapName(SelectCharPicture("bt_gameStart_off.bmp").c_str(), UIBitmapButton::DISABLED, false);
    for (UIBmpTextButton* b : {m_reserve, m_cancel, m_start, m_delete})
    {
        b->m_text = b->m_caption;
        for (int state = 0; state < 3; ++state)
            if (b == m_start)
                b->SetStateTextStyle(state, 18, 0xFFFFFF, true, true, UIBmpTextButton::kCentred, 57);
            else
                b->SetStateTextStyle(state, 12, 0x313131, false, true, UIBmpTextButton::kCentred,
                                     UIBmpTextButton::kCentred);
    }
    m_reserve->SetStateTextStyle(3, 12, 0x909090, false, false, UIBmpTextButton::kCentred, UIBmpTextButton::kCentred);
    m_start->SetStateTextStyle(3, 18, 0x7F74DC, true, false, UIBmpTextButton::kCentred, 57);
    m_left = SelectCharButton<UIBitmapButton>(this, kPageLeft, 830, 558,
                                              {"bt_left_on.bmp", "bt_left_over.bmp", "bt_left_press.bmp"}, 20, 20, -1);
    m_right = SelectCharButton<UIBitmapButton>(
        this, kPageRight, 939, 558, {"bt_right_on.bmp", "bt_right_over.bmp", "bt_right_press.bmp"}, 20, 20, -1);
    const char* pageCaption = MsgStr(3343);
    const int captionWidth = GetTextWidth(pageCaption, 0, 0, 12, true, false);
    UIStaticText* caption = SelectCharLabel(this, 896 - captionWidth / 2, 538, captionWidth, 14, 12, true);
    caption->SetTextColor(87, 102, 145);
    caption->SetText(pageCaption, 0);
    m_pageLabel = SelectCharLabel(this, 880, 564, 40, 20, 18, true);
    m_pageLabel->SetTextColor(255, 255, 255);
    for (int k = 0; k < 12; ++k)
        m_info.push_back(SelectCharLabel(this, 868, k == 11 ? 116 : 133 + 17 * k, 107, 15, 11, false));

    for (int s = 0; s < m_entries; ++s)
        if (CHARACTER_INFO2* record = FindRecord(s))
        {
            if (record->sex == 99)
                record->sex = static_cast<uint8_t>(g_loginSession.accountSex);
            // A character whose job the other sex holds cannot be shown: the list stops
            // and the program ends.
            if (IsJobOfOtherSex(record->job, record->sex))
            {
                const std::string text = FormatMsgText(MsgStr(2420), {std::to_string(s), "40001"});
                g_windowMgr.ErrorMsg(text.c_str(), 0, 1, 0, 0, nullptr, 280, 120);
                SelectCharSendMode(2);
                break;
            }
            if (record->slot < m_entries)
                m_poseActions[record->slot] = static_cast<int32_t>(record->deleteTime) > 0 ? 16 : 0;
            // The style the figure is drawn with, outside the job's styles the usual one.
            int style = record->hairStyle;
            std::string unused;
            g_sessionMgr.GetHeadActName(&unused, record->job, record->sex, &style);
            record->hairStyle = static_cast<int16_t>(style);
        }
    for (int i = 0; i < kPerPage; ++i)
    {
        UIStaticText* name = SelectCharLabel(this, 88 + 157 * (i % 5), 21 + 195 * (i / 5), 100, 20, 11, true);
        name->SetTextColor(55, 65, 119);
        m_names.push_back(name);
    }
    FillNames();
    SetPageButtons();
    RefreshSelection();
    m_defaultButtonId = kStart;
}

void UINewSelectCharWnd::FillNames()
{
    for (int i = 0; i < kPerPage; ++i)
    {
        const int s = m_page * kPerPage + i;
        UIStaticText* label = m_names[static_cast<size_t>(i)];
        const CHARACTER_INFO2* record = s < m_entries ? Record(s) : nullptr;
        label->SetTextEllipsis(record ? record->name : "");
        const int w = record ? GetTextWidth(record->name, 0, 0, 12, false, false) : 0;
        label->Move(88 + 157 * (i % 5) - (record ? w / 2 : 0), record ? 189 + 195 * (i / 5) : 21 + 195 * (i / 5));
    }
}

void UINewSelectCharWnd::SetPageButtons()
{
    const bool back = m_page > 0, on = m_page < m_pages - 1;
    const std::string left[] = {back ? "bt_left_on.bmp" : "bt_left_off.bmp", back ? "bt_left_over.bmp" : "bt_left_off.bmp",
                                back ? "bt_left_press.bmp" : "bt_left_off.bmp"};
    const std::string right[] = {on ? "bt_right_on.bmp" : "bt_right_off.bmp", on ? "bt_right_over.bmp" : "bt_right_off.bmp",
                                 on ? "bt_right_press.bmp" : "bt_right_off.bmp"};
    for (int i = 0; i < 3; ++i)
    {
        m_left->SetBitmapName(SelectCharPicture(left[i].c_str()).c_str(), i, true);
        m_right->SetBitmapName(SelectCharPicture(right[i].c_str()).c_str(), i, true);
    }
    // Whole numbers of our own, never a text from elsewhere, go through the format.
    const std::string text = std::to_string(m_page + 1) + " / " + std::to_string(m_pages);
    m_pageLabel->SetText(text.c_str(), 0);
    // The label is as wide as its text, so that a count of many pages shows whole.
    const int w = GetTextWidth(text.c_str(), 0, 0, 18, true, false);
    m_pageLabel->Resize(std::max(w, 1), m_pageLabel->m_height);
    m_pageLabel->Move(896 - w / 2, 564);
}

void UINewSelectCharWnd::RefreshSelection()
{
    const int pos = SelectedSlot();
    if (pos >= m_entries)
        return;
    const CHARACTER_INFO2* record = Record(pos);
    if (record)
    {
        const std::string texts[12] = {g_sessionMgr.m_jobLooks.GetJobName(record->job, EffectiveSex(*record),
                                                                          g_loginSession.accountSex,
                                                                          &CSessionMgr::GetBaseJobOfMount),
                                       std::to_string(record->baseLevel),
                                       std::to_string(record->baseExp),
                                       std::to_string(record->hp),
                                       std::to_string(record->sp),
                                       std::to_string(record->stats[0]),
                                       std::to_string(record->stats[1]),
                                       std::to_string(record->stats[2]),
                                       std::to_string(record->stats[3]),
                                       std::to_string(record->stats[4]),
                                       std::to_string(record->stats[5]),
                                       SelectCharMapName(record->mapName)};
        for (int k = 0; k < 12; ++k)
            m_info[static_cast<size_t>(k)]->SetTextEllipsis(texts[k].c_str());
    }
    else
        for (UIStaticText* label : m_info)
            label->SetTextEllipsis("");
    m_start->m_disabled = record == nullptr;
    for (int i = 0; i < kPerPage; ++i)
    {
        const int s = m_page * kPerPage + i;
        if (s < m_entries)
            m_slots[static_cast<size_t>(i)]->SendMsg(this, UISlotBmpButton::kSlotKindMsg, IsCreatable(s) ? 0 : 1);
    }
    InvalidateAll();
    if (!record)
    {
        m_reserve->m_disabled = true;
        m_cancel->SetActive(false);
        m_delete->SetActive(false);
    }
    else if (static_cast<int32_t>(record->deleteTime) > 0)
    {
        m_reserve->m_disabled = true;
        m_cancel->SetActive(true);
        m_delete->SetActive(CTime32(record->deleteTime).IsPast());
    }
    else
    {
        m_reserve->m_disabled = false;
        m_cancel->SetActive(false);
        m_delete->SetActive(false);
    }
}

void UINewSelectCharWnd::SaveCurrentSlot()
{
    platform::RegKey key;
    if (key.Create(platform::kHiveLocalMachine, g_clientConfig.registryKey) == platform::kRegSuccess)
        key.SetDword("CURSLOT", static_cast<uint32_t>(SelectedSlot()));
}

void UINewSelectCharWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    const int normal = g_loginSession.slotNormal, premium = g_loginSession.slotPremium;
    const int billing = g_loginSession.slotExtra;
    for (int i = 0; i < kPerPage; ++i)
    {
        const int s = m_page * kPerPage + i;
        if (s >= m_entries)
            break;
        const int cellX = 10 + 157 * (i % 5), cellY = 21 + 195 * (i / 5);
        const char* kind = nullptr;
        if (premium > 0 && s >= normal && s < normal + premium)
            kind = "Premium ";
        else if (billing > 0 && s >= normal + premium && s < normal + premium + billing)
            kind = "Billing ";
        if (kind)
        {
            TextOutA(cellX + 96, cellY + 8, kind, 0, 1, 15, 0xFF, false, false);
            TextOutA(cellX + 102, cellY + 21, "Service", 0, 1, 15, 0xFF, false, false);
        }
        const CHARACTER_INFO2* record = Record(s);
        if (record)
        {
            m_poseActions[static_cast<size_t>(s)] = record->deleteTime != 0 ? 16 : 0;
            if (s_drawFigure)
            {
                UICharFigure figure = FigureOf(*record);
                figure.x = 90 + 157 * (i % 5);
                figure.y = 158 + 195 * (i / 5);
                figure.sex = EffectiveSex(*record);
                figure.action = m_poseActions[static_cast<size_t>(s)];
                figure.startTime = m_createdAt;
                s_drawFigure(this, figure);
            }
        }
        UISlotBmpButton* slot = m_slots[static_cast<size_t>(i)];
        slot->SetActive(true);
        if (!record && (s >= g_loginSession.slotUsable || s >= g_loginSession.slotCreatable))
            slot->m_disabled = true;
    }
    ShowDeleteOnceDue();
}

void UINewSelectCharWnd::ShowDeleteOnceDue()
{
    const CHARACTER_INFO2* record = SelectedSlot() < m_entries ? Record(SelectedSlot()) : nullptr;
    if (!record || static_cast<int32_t>(record->deleteTime) <= 0)
        return;
    const bool due = CTime32(record->deleteTime).IsPast();
    if (due && !m_delete->m_show)
        m_delete->SetActive(true);
    m_delete->m_disabled = !due;
}

void UINewSelectCharWnd::OnProcess()
{
    // A click anywhere closes the slot menu once the button is let go.
    const int button = g_mouse.GetLBtn();
    if (button == CMouse::BUTTON_RELEASED && g_windowMgr.GetWindow(WID_MENU))
        g_windowMgr.DeleteWindow(WID_MENU);
    if (button != CMouse::BUTTON_NONE)
        Invalidate();
    if (UIWindow* notice = g_windowMgr.GetWindow(WID_NOTICE))
        g_windowMgr.BringToTop(notice);
    if (m_index >= 0 && m_index < kPerPage)
    {
        UISlotBmpButton* selected = m_slots[static_cast<size_t>(m_index)];
        selected->OnProcess();
        selected->InvalidateAll();
    }
}

void UINewSelectCharWnd::SelectIndex(int index)
{
    m_index = index;
    for (int i = 0; i < kPerPage; ++i)
        m_slots[static_cast<size_t>(i)]->m_selected = i == m_index;
    g_workCharInfo.slot = static_cast<uint8_t>(SelectedSlot());
}

void UINewSelectCharWnd::SetSlotCharacters()
{
    for (int i = 0; i < kPerPage; ++i)
    {
        const int s = m_page * kPerPage + i;
        m_slots[static_cast<size_t>(i)]->SetCharIndex(s < m_entries && Record(s) ? s : -1);
    }
}

void UINewSelectCharWnd::ChangePage(int page)
{
    m_page = page;
    SetPageButtons();
    FillNames();
    SetSlotCharacters();
    g_workCharInfo.slot = static_cast<uint8_t>(SelectedSlot());
    InvalidateAll();
    RefreshSelection();
}

void UINewSelectCharWnd::Navigate(int key)
{
    if (g_windowMgr.GetWindow(WID_MENU))
        g_windowMgr.DeleteWindow(WID_MENU);
    if (g_windowMgr.IsModalLoopRunning() || m_busy)
        return;
    int index = m_index;
    int page = m_page;
    const int pos = SelectedSlot();
    switch (key)
    {
    case 20: // left
        if (index == 0)
        {
            if (page == 0)
                return;
            index = 14;
            --page;
        }
        else
            --index;
        break;
    case 21: // right
        if (pos + 1 >= m_totalSlots)
            return;
        if (++index == kPerPage)
        {
            index = 0;
            ++page;
        }
        break;
    case 18: // up
        if (index - 5 < 0)
        {
            if (page == 0)
                return;
            index += 10;
            --page;
        }
        else
            index -= 5;
        break;
    default: // down
        if (pos + 5 >= m_totalSlots)
            return;
        index += 5;
        if (index >= kPerPage)
        {
            index -= kPerPage;
            ++page;
        }
        break;
    }
    // The shared record keeps the slot in one byte: a slot it cannot hold is not chosen.
    if (page * kPerPage + index > kMaxSlot)
        return;
    SelectIndex(index);
    if (page != m_page)
        SendMsg(this, 6, page < m_page ? kPageLeft : kPageRight);
    SelectIndex(index);
    RefreshSelection();
    SaveCurrentSlot();
}

void UINewSelectCharWnd::SendCharPacket(uint16_t id, uint32_t charId)
{
    if (CVelConnection* c = InstanceCVelConnection())
    {
        uint8_t packet[6] = {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(charId),
                             static_cast<uint8_t>(charId >> 8), static_cast<uint8_t>(charId >> 16),
                             static_cast<uint8_t>(charId >> 24)};
        c->SendPacket(6, packet);
    }
}

void UINewSelectCharWnd::ShowSlotMenu()
{
    auto add = [](int entry, bool keep) {
        if (s_addMenuEntry)
            return s_addMenuEntry(entry, keep);
        CLoginMode* mode = SelectCharLoginMode();
        return mode && mode->ShowCharacterMenu(entry, keep);
    };
    const int slot = SelectedSlot();
    const CHARACTER_INFO2* record = Record(slot);
    bool open = false;
    if (m_moveSource != slot && (slot < m_totalSlots || record))
    {
        if (m_moveSource >= 0)
            open = add(kMenuMoveHere, false);
        if (record && record->slotChangeCount > 0)
            open = add(kMenuMarkMoveSource, open);
    }
    if (record && record->renameCount > 0)
        add(kMenuRename, open);
}

void UINewSelectCharWnd::MoveCharacter()
{
    const int from = m_moveSource;
    const int to = SelectedSlot();
    const bool confirmed = SelectCharAsk(2016, 0) == 182;
    m_moveSource = -1;
    const CHARACTER_INFO2* record = from >= 0 ? Record(from) : nullptr;
    if (!confirmed || !record)
        return;
    if (CVelConnection* c = InstanceCVelConnection())
    {
        const uint16_t moves = static_cast<uint16_t>(record->slotChangeCount);
        uint8_t packet[8] = {0xD4,
                             0x08,
                             static_cast<uint8_t>(from),
                             static_cast<uint8_t>(from >> 8),
                             static_cast<uint8_t>(to),
                             static_cast<uint8_t>(to >> 8),
                             static_cast<uint8_t>(moves),
                             static_cast<uint8_t>(moves >> 8)};
        c->SendPacket(CVelConnection::GetPacketSize(0x08D4), packet);
    }
}

void UINewSelectCharWnd::OpenRename()
{
    if (g_windowMgr.GetWindow(WID_CHANGE_NAME))
        g_windowMgr.DeleteWindow(WID_CHANGE_NAME);
    const CHARACTER_INFO2* record = Record(SelectedSlot());
    if (!record)
        return;
    if (UIWindow* rename = g_windowMgr.MakeWindow(WID_CHANGE_NAME))
        rename->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(record));
}

void UINewSelectCharWnd::Start()
{
    const CHARACTER_INFO2* record = Record(SelectedSlot());
    if (!record)
    {
        SendMsg(this, 6, kCreate, m_index);
        return;
    }
    if (static_cast<int32_t>(record->deleteTime) > 0)
        return;
    char name[sizeof record->name + 1] = {};
    std::memcpy(name, record->name, sizeof record->name);
    g_sessionMgr.SetCharName(name);
    g_sessionMgr.SetSex(EffectiveSex(*record));
    m_busy = true;
    if (RefuseBlocked(*record))
    {
        m_busy = false;
        return;
    }
    if (g_soundMgr)
        g_soundMgr->PlayWave(platform::AcpLiteral("버튼소리.wav").c_str(), 0, 0, 0);
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(0, 10002);
    for (int i = 0; i < 3; ++i)
        m_start->SetBitmapName(SelectCharPicture("bt_gameStart_on.bmp").c_str(), i, false);
}

void UINewSelectCharWnd::Delete()
{
    const CHARACTER_INFO2* record = Record(SelectedSlot());
    if (!record || RefuseBlocked(*record))
        return;
    if (SelectCharAsk(19, 0) != 182)
        return;
    m_busy = true;
    if (UIEmailAddressWnd::Run() == UIEmailAddressWnd::kOk)
    {
        SelectCharSendMode(0, 10010);
        g_windowMgr.RemoveWindow(this);
    }
    m_busy = false;
}

void UINewSelectCharWnd::Close()
{
    // Leaving character selection keeps the account's changed settings on the web service
    // before the player is asked where to go.
    if (CAccountLinkedUserDataMgr* account = CAccountLinkedUserDataMgr::GetInstance())
        account->Save();
    if (g_loginSession.loginWindowShown)
    {
        if (SelectCharAsk(3432, 1) == 182)
            if (CMode* mode = g_modeMgr.GetCurMode())
                mode->SendMsg(10011);
        return;
    }
    if (SelectCharAsk(17, 1) != 182)
        return;
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(2);
    g_windowMgr.RemoveWindow(this);
}

int64_t UINewSelectCharWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (g_windowMgr.GetWindow(WID_SECOND_PASSWORD_INPUT) || g_windowMgr.GetWindow(WID_SECOND_PASSWORD_EDIT) ||
        g_windowMgr.GetWindow(WID_NEW_MAKE_CHAR))
        return 0;
    switch (msg)
    {
    case 13:
        // A slot button announces its press; the selection follows with its message 6,
        // which names the button.
        return 0;
    case 18:
    case 19:
    case 20:
    case 21:
        Navigate(msg);
        return 0;
    case 6:
        break;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
    switch (a)
    {
    case kStart:
        Start();
        break;
    case kClose:
        Close();
        break;
    case kDelete:
        Delete();
        break;
    case kCreate:
        if (b >= 0 && b < kPerPage && b != m_index)
        {
            SelectIndex(static_cast<int>(b));
            SendMsg(m_slots[static_cast<size_t>(b)], 6, kSlot, 0);
        }
        // The selection above may have opened the creation window already. Only a slot a
        // character may be made in opens it: Enter on a locked slot (usable, but past the
        // slots the server lets a character be made in) leaves the selection as it is.
        if (IsCreatable(SelectedSlot()) && SelectedSlot() <= kMaxSlot &&
            !g_windowMgr.GetWindow(WID_NEW_MAKE_CHAR) && g_windowMgr.MakeWindow(WID_NEW_MAKE_CHAR))
            g_windowMgr.DeleteWindow(WID_NEW_SELECT_CHAR);
        break;
    case kSlot:
    {
        if (g_windowMgr.IsModalLoopRunning())
            break;
        for (int i = 0; i < kPerPage; ++i)
            if (m_slots[static_cast<size_t>(i)] == sender)
            {
                if (m_page * kPerPage + i > kMaxSlot)
                    return 0;
                SelectIndex(i);
                if (b != 221 && IsCreatable(SelectedSlot()))
                {
                    SendMsg(this, 6, kCreate, m_index);
                    break;
                }
            }
        // The slot is kept in every case, so that the selection comes back on it.
        RefreshSelection();
        if (b == 221)
            ShowSlotMenu();
        SaveCurrentSlot();
        Invalidate();
        break;
    }
    case kPageLeft:
    case kPageRight:
    {
        const int page = m_page + (a == kPageLeft ? -1 : 1);
        if (page < 0 || page >= m_pages || page * kPerPage + m_index > kMaxSlot)
            break;
        ChangePage(page);
        break;
    }
    case kReserve:
        if (const CHARACTER_INFO2* record = Record(SelectedSlot()))
            SendCharPacket(0x0827, record->charId);
        break;
    case kCancelReserve:
        // The id of the record now in the slot: the map filled at creation may be stale
        // after a move.
        if (const CHARACTER_INFO2* record = Record(SelectedSlot()))
            SendCharPacket(0x082B, record->charId);
        break;
    case kMarkMoveSource:
        m_moveSource = SelectedSlot();
        break;
    case kMoveHere:
        MoveCharacter();
        break;
    case kRename:
        OpenRename();
        break;
    case kRenamed:
        // The login mode has taken the new name into the record.
        if (const CHARACTER_INFO2* record = Record(SelectedSlot()))
            if (record->charId == g_loginSession.renameCharId)
                FillNames();
        break;
    default:
        break;
    }
    return 0;
}
