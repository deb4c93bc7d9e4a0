#include "windows/replay/UIReplayRECControlWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgStringTable.h"
#include "game/replay/CReplayMgr.h"
#include "game/replay/CReplayStream.h"
#include "platform/time/Clock.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/UIShortcutSlots.h"
#include "windows/login/UIDialogParts.h"
#include "windows/replay/UIReplayButton.h"

#include <algorithm>
#include <cstdio>

namespace UIReplayRECControlWndParts
{

constexpr int kHidden = -100;
constexpr const char* kClockAtRest = "000:00:00";
constexpr const char* kCategoryNames[] = {"Basicinfo", "Equip", "Item",     "Skill",  "Guild",
                                          "Party",     "Chatting", "Shortcut", "Status", "ALL"};
// Where the settings form shows each category; Guild and Status stay hidden.
constexpr int kCategoryPlace[][2] = {{17, 63},  {17, 81},  {17, 99},  {17, 117},  {kHidden, kHidden},
                                     {104, 81}, {104, 99}, {104, 117}, {kHidden, kHidden}, {104, 63}};

void PlaceButton(UIWindow* parent, UIBitmapButton* button, int id, const char* prefix, int tooltip)
{
    const std::string base = UIPath("replay_interface\\") + prefix;
    UIDialogParts::PlaceButton(parent, button, id, kHidden, kHidden, {base + "a.bmp", base + "a.bmp", base + "b.bmp"},
                               24, 24);
    button->SetToolTip(MsgStr(tooltip));
}

UICheckBox* MakeBox(UIWindow* parent, const char* label, int width)
{
    auto* box = new UICheckBox;
    box->Create(width, 12);
    box->SetBitmapsAndLabel(UIPath("checkbox_1.bmp").c_str(), UIPath("checkbox_0.bmp").c_str(), label);
    box->Move(kHidden, kHidden);
    parent->AddChild(box);
    return box;
}

bool HasItemLinkTag(const std::string& name)
{
    // Byte-wise, stepping over the trail byte of a double-byte character.
    for (size_t i = 0; i < name.size(); ++i)
    {
        if (name.compare(i, 7, "<ITEML>") == 0 || name.compare(i, 8, "</ITEML>") == 0)
            return true;
        if (static_cast<unsigned char>(name[i]) >= 0x81)
            ++i;
    }
    return false;
}

} // namespace UIReplayRECControlWndParts

UIReplayRECControlWnd::UIReplayRECControlWnd(int state) : m_state(state) {}

std::string UIReplayRECControlWnd::ElapsedText(uint32_t elapsedMs)
{
    const uint32_t hours = elapsedMs / 3600000;
    const uint32_t minutes = elapsedMs / 60000 % 60;
    const uint32_t seconds = elapsedMs / 1000 % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%03u:%02u:%02u", hours, minutes, seconds);
    return text;
}

int UIReplayRECControlWnd::CheckFileName(const std::string& name)
{
    if (name.empty())
        return 1972;
    if (UIReplayRECControlWndParts::HasItemLinkTag(name))
        return 2812;
    // The name becomes a file in the replay folder: a name the cleaning would change
    // (separators, drive marks, control bytes, dots alone, too long) is refused.
    if (CReplayMgr::CleanName(name) != name)
        return 1972;
    return 0;
}

UIBitmapButton* UIReplayRECControlWnd::Button(int id) const
{
    for (UIBitmapButton* b : {static_cast<UIBitmapButton*>(m_start), static_cast<UIBitmapButton*>(m_stop),
                              m_startWithName, m_settings, m_settingsBack, m_close})
        if (b && b->m_id == id)
            return b;
    return nullptr;
}

void UIReplayRECControlWnd::SaveInfo()
{
    if (!m_info)
        return;
    m_info->x = m_x;
    m_info->y = m_y;
    m_info->width = m_width;
    m_info->height = m_height;
}

void UIReplayRECControlWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    using namespace UIReplayRECControlWndParts;
    m_start = new UIReplayButton;
    PlaceButton(this, m_start, kStart, "btn_start_", 1977);
    m_stop = new UIReplayButton;
    PlaceButton(this, m_stop, kStop, "btn_stop_", 1978);
    m_startWithName = new UIBitmapButton;
    PlaceButton(this, m_startWithName, kStartWithName, "btn_start_", 1979);
    m_settings = new UIBitmapButton;
    PlaceButton(this, m_settings, kSettings, "btn_save_", 1980);
    m_settingsBack = new UIBitmapButton;
    PlaceButton(this, m_settingsBack, kSettingsBack, "btn_setup_", 1981);
    m_close = new UIBitmapButton;
    PlaceButton(this, m_close, kClose, "btn_close_", 1982);
    for (size_t i = 0; i < m_lamps.size(); ++i)
    {
        auto* lamp = new UIStaticBitmap;
        char name[64];
        std::snprintf(name, sizeof name, "replay_interface\\replay_recrun_%d.bmp", static_cast<int>(i + 1));
        lamp->SetBitmap(UIPath(name).c_str());
        // The picture gives the lamp its size; the lamp needs a surface of that size to draw on.
        lamp->Create(std::max(lamp->m_width, 1), std::max(lamp->m_height, 1));
        lamp->Move(kHidden, kHidden);
        AddChild(lamp);
        m_lamps[i] = lamp;
    }
    m_time = new UIStaticText;
    m_time->Create(50, 12);
    m_time->SetText(kClockAtRest, 0);
    // The clock is as wide as its widest text needs: the default faces of some services
    // draw "000:00:00" wider than 50 pixels, and a cut clock shows no time at all.
    m_time->Resize(std::max(m_time->m_width, m_time->GetTextWidth(kClockAtRest, 0, 0, 12, false, false) + 2), 12);
    m_time->SetTextColor(255, 255, 255);
    AddChild(m_time);
    m_settingsLabel = new UIStaticText;
    m_settingsLabel->Create(80, 12);
    m_settingsLabel->SetText(MsgStr(1971), 0);
    m_settingsLabel->SetTextColor(255, 255, 255);
    m_settingsLabel->Move(kHidden, kHidden);
    AddChild(m_settingsLabel);
    const CReplayStream* stream = CReplayStream::GetInstance();
    const CReplayMgr* replays = CReplayMgr::GetInstance();
    for (int i = 0; i < kCategories; ++i)
        m_flags[static_cast<size_t>(i)] = stream ? stream->GetOptionFlags()[static_cast<size_t>(i)] : 0;
    m_userNameFlag = replays && replays->UsesGivenName() ? 1 : 0;
    m_repeatedFileFlag = replays && replays->RefusesExistingName() ? 1 : 0;
    for (int i = 0; i < kCategories; ++i)
    {
        UICheckBox* box = MakeBox(this, kCategoryNames[i], 70);
        box->SetCheckNoNotify(m_flags[static_cast<size_t>(i)] ? 1 : 0);
        m_categories[static_cast<size_t>(i)] = box;
    }
    m_userName = MakeBox(this, "User Defined File Name", 150);
    m_userName->SetCheckNoNotify(m_userNameFlag);
    m_repeatedFile = MakeBox(this, "Repeated File Check", 150);
    m_repeatedFile->SetCheckNoNotify(m_repeatedFileFlag);
    m_name = new UIEditCtrl;
    m_name->Create(151, 18);
    m_name->m_maxLength = 80;
    m_name->SetBackColor(232, 232, 232);
    m_name->Move(kHidden, kHidden);
    AddChild(m_name);
    m_name->SelectAll();
    ApplyState();
    Invalidate();
}

void UIReplayRECControlWnd::Place(UIWindow* control, int x, int y)
{
    if (control)
        control->Move(x, y);
}

void UIReplayRECControlWnd::ApplyState()
{
    using namespace UIReplayRECControlWndParts;
    Resize(194, 34);
    for (UIWindow* w : {static_cast<UIWindow*>(m_start), static_cast<UIWindow*>(m_stop),
                        static_cast<UIWindow*>(m_startWithName), static_cast<UIWindow*>(m_settings),
                        static_cast<UIWindow*>(m_settingsBack), static_cast<UIWindow*>(m_close),
                        static_cast<UIWindow*>(m_time), static_cast<UIWindow*>(m_userName),
                        static_cast<UIWindow*>(m_repeatedFile), static_cast<UIWindow*>(m_name)})
        Place(w, kHidden, kHidden);
    for (UIStaticBitmap* lamp : m_lamps)
        Place(lamp, kHidden, kHidden);
    for (UICheckBox* box : m_categories)
        Place(box, kHidden, kHidden);
    const bool recording = m_state == RECORDING;
    // Escape is the bar's way back: the settings and the name form go back to the idle
    // bar, the idle bar closes; a running recording is ended only by its stop button.
    m_cancelButtonId = m_state == IDLE                                  ? kClose
                       : m_state == SETTINGS || m_state == FILE_NAME ? kSettingsBack
                                                                      : WID_NONE;
    switch (m_state)
    {
    case IDLE:
    case RECORDING:
        Place(recording ? static_cast<UIWindow*>(m_stop) : static_cast<UIWindow*>(m_start), 110, 5);
        Place(m_settings, 136, 5);
        Place(m_close, 162, 5);
        for (UIBitmapButton* b : {m_settings, m_close})
            if (b)
            {
                b->m_disabled = recording;
                b->Invalidate();
            }
        Place(m_lamps[0], 6, 5);
        Place(m_time, 32, 12);
        if (!recording)
            Place(m_settingsLabel, kHidden, kHidden);
        else
            m_lastTimeUpdate = platform::Clock::Milliseconds();
        break;
    case SETTINGS:
        Resize(194, 200);
        Place(m_settingsBack, 162, 5);
        Place(m_lamps[4], 6, 5);
        Place(m_settingsLabel, 42, 12);
        for (int i = 0; i < kCategories; ++i)
            Place(m_categories[static_cast<size_t>(i)], kCategoryPlace[i][0], kCategoryPlace[i][1]);
        Place(m_userName, 17, 160);
        Place(m_repeatedFile, 17, 178);
        break;
    case FILE_NAME:
        Place(m_startWithName, 162, 5);
        Place(m_name, 7, 8);
        g_windowMgr.SetFocusEdit(m_name);
        break;
    default:
        break;
    }
    // Left the name form (Escape takes it back to the idle bar): the keys no longer go
    // into the hidden field.
    if (m_state != FILE_NAME && m_name && g_windowMgr.GetFocusEdit() == m_name)
        g_windowMgr.SetFocusEdit(nullptr);
    SendMsg(nullptr, 60);
}

void UIReplayRECControlWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    FillRoundRect(0, 0, m_width, 34, 0xF5B899);
    DrawRoundRect(0, 0, m_width, 34, 0x945A63);
    DrawRoundRect(1, 1, m_width - 2, 32, 0xF7C6AD);
    DrawRoundRect(2, 2, m_width - 4, 30, 0xFFFFFF);
    DrawRoundRect(3, 3, m_width - 6, 28, 0xAD7B84);
    if (m_state != SETTINGS)
        return;
    FillRoundRect(0, 34, m_width, m_height - 34, 0xDEDEDE);
    FillRoundRect(4, 38, m_width - 8, 95, 0xFFFFFF);
    FillRoundRect(4, 138, m_width - 8, 57, 0xFFFFFF);
    for (const auto& [msgId, y] : {std::pair{1973, 42}, std::pair{1974, 142}})
    {
        const std::string text = MsgStr(msgId);
        TextOutWithOutline(10, y, text.c_str(), static_cast<int>(text.size()), 0x7F3C00, 0xFFFFFF, 0, 12, true, false);
    }
}

void UIReplayRECControlWnd::PushFlags()
{
    if (CReplayStream* stream = CReplayStream::GetInstance())
        stream->SetOptionFlags(m_flags.data(), m_flags.size());
}

void UIReplayRECControlWnd::OnCheck(UICheckBox* box, int value)
{
    const uint8_t on = value != 0 ? 1 : 0;
    if (box == m_userName)
    {
        m_userNameFlag = on;
        if (CReplayMgr* replays = CReplayMgr::GetInstance())
            replays->SetUseGivenName(on != 0);
        return;
    }
    if (box == m_repeatedFile)
    {
        m_repeatedFileFlag = on;
        if (CReplayMgr* replays = CReplayMgr::GetInstance())
            replays->SetRefuseExistingName(on != 0);
        return;
    }
    int index = -1;
    for (int i = 0; i < kCategories; ++i)
        if (m_categories[static_cast<size_t>(i)] == box)
            index = i;
    if (index < 0)
        return;
    // SetCheck tells this window of each box it changes, so every change runs these
    // rules again for that box before the loop goes on.
    if (index == kAll)
    {
        if (on)
            for (int i = 0; i < kAll; ++i)
            {
                m_flags[static_cast<size_t>(i)] = 1;
                m_categories[static_cast<size_t>(i)]->SetCheck(1);
            }
    }
    else if (index == kBasicInfo)
    {
        if (!on)
            for (int i = 1; i < kCategories; ++i)
            {
                m_flags[static_cast<size_t>(i)] = 0;
                m_categories[static_cast<size_t>(i)]->SetCheck(0);
            }
    }
    else if (on && !m_categories[kBasicInfo]->GetCheck())
    {
        m_flags[kBasicInfo] = 1;
        m_categories[kBasicInfo]->SetCheck(1);
    }
    else if (!on && m_categories[kAll]->GetCheck())
    {
        m_flags[kAll] = 0;
        m_categories[kAll]->SetCheck(0);
    }
    m_flags[static_cast<size_t>(index)] = on;
    PushFlags();
}

void UIReplayRECControlWnd::UpdateRecordingTime()
{
    const uint32_t now = platform::Clock::Milliseconds();
    for (size_t i = 0; i < 4; ++i)
        Place(m_lamps[i], -100, -100);
    Place(m_lamps[(now % 1000) / 250], 6, 5);
    if (now - m_lastTimeUpdate <= 200)
        return;
    const CReplayStream* stream = CReplayStream::GetInstance();
    const uint32_t start = stream ? stream->GetClockStartTime() : now;
    if (m_time)
        m_time->SetTextEllipsis(ElapsedText(now - start).c_str());
    Invalidate();
    InvalidateAll();
    m_lastTimeUpdate = now;
}

int64_t UIReplayRECControlWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == UICheckBox::kDefaultId)
        {
            OnCheck(dynamic_cast<UICheckBox*>(sender), static_cast<int>(b));
            return 0;
        }
        if (UIBitmapButton* pressed = Button(static_cast<int>(a)); pressed && pressed->m_disabled)
            return 0;
        switch (a)
        {
        case kStart:
            if (m_userNameFlag)
                m_state = FILE_NAME;
            else
            {
                m_state = RECORDING;
                UIShortcutSlots::ModeMsg(274);
            }
            ApplyState();
            break;
        case kStop:
            m_state = IDLE;
            ApplyState();
            UIShortcutSlots::ModeMsg(275);
            break;
        case kStartWithName:
        {
            const std::string name = m_name ? m_name->GetText() : std::string();
            if (const int refusal = CheckFileName(name))
            {
                g_windowMgr.ErrorMsg(MsgStr(refusal), 0, 1, 0, 0, nullptr, 280, 120);
                return 0;
            }
            if (CReplayMgr* replays = CReplayMgr::GetInstance())
                replays->SetFileName(name.c_str());
            g_windowMgr.SetFocusEdit(nullptr);
            if (m_name)
                m_name->SetText("");
            UIShortcutSlots::ModeMsg(274);
            const CReplayStream* stream = CReplayStream::GetInstance();
            if (stream && stream->GetMode() != CReplayStream::MODE_IDLE)
            {
                m_state = RECORDING;
                ApplyState();
            }
            break;
        }
        case kSettings:
            m_state = SETTINGS;
            ApplyState();
            break;
        case kSettingsBack:
            m_state = IDLE;
            ApplyState();
            break;
        case kClose:
            m_state = IDLE;
            g_windowMgr.DeleteWindow(WID_REPLAY_REC_CONTROL);
            break;
        default:
            break;
        }
        return 0;
    case 34:
        m_info = g_windowMgr.LayoutAt(a);
        if (m_info)
        {
            const bool valid = m_info->width > 0 && m_info->height > 0 && m_info->x >= 0 && m_info->y >= 0 &&
                               m_info->x + m_info->width <= g_windowMgr.m_screenWidth &&
                               m_info->y + m_info->height <= g_windowMgr.m_screenHeight;
            if (!valid)
                *m_info = UIRectInfo{259, 230, 194, 34, {}, m_info->id};
            Move(m_info->x, m_info->y);
        }
        return 0;
    case 60:
        Invalidate();
        InvalidateAll();
        return 0;
    case 87:
        if (CReplayStream* stream = CReplayStream::GetInstance())
            stream->SetRecordBarPosition(m_x, m_y);
        return 0;
    case 116:
        UpdateRecordingTime();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
