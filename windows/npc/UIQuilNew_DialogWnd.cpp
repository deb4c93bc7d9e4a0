#include "windows/npc/UIQuilNew_DialogWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UINewSayDialog_ChooseList.h"
#include "foundation/data/TaggedBlock.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UITagTextViewer.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"

#include <cmath>

namespace
{

constexpr int kDialogViewWidth = 636;
constexpr int kDialogViewHeight = 144;
constexpr int kDialogSendNext = 22;
constexpr int kDialogSendChoice = 23;
constexpr int kDialogEndTalk = 40;
constexpr int kDialogSendClose = 89;

int BarLeft(int width)
{
    return static_cast<int>(std::trunc((static_cast<float>(width) - 300.0f) * 0.5f - 318.0f));
}

std::string DialogPicture(const char* rest)
{
    return UIPath("UIRenewal\\dialog\\") + rest;
}

UIBitmapButton* DialogButton(const char* base, int id)
{
    auto* button = new UIBitmapButton;
    button->Create(71, 34);
    const char* states[] = {"_normal.bmp", "_mouseon.bmp", "_pressed.bmp", "_disabled.bmp"};
    for (int i = 0; i < 4; ++i)
        button->SetBitmapName(DialogPicture((std::string(base) + states[i]).c_str()).c_str(), i, false);
    button->m_id = id;
    button->SetActive(false);
    return button;
}

} // namespace

void UIQuilNew_DialogWnd::OnCreate(int cx, int cy)
{
    m_text = new UITagTextViewer;
    m_text->Create(kDialogViewWidth, kDialogViewHeight);
    m_text->m_bgColor = 0xFF00FF;
    m_text->m_textColor = 0xF0F0F0;
    m_text->m_fontSize = 14;
    m_text->m_style = 1;
    const std::string bar = UIPath("UIRenewal\\QuestDialog\\");
    m_text->SetScrollBarSkin(bar + "Scrolldown", bar + "Scrollup", "", bar + "scrollbtn");
    m_text->m_wrapWidth = cx - 65;
    m_text->SetShow(0);
    AddChild(m_text);

    const int x0 = BarLeft(cx);
    m_list = new UINewSayDialog_ChooseList;
    m_list->Create(x0, cy - 202, kDialogViewWidth, kDialogViewHeight, 1);
    m_list->m_textColor = 0xFFFFFF;
    m_list->SetFont(0, 14, true, false);
    m_list->m_id = kListId;
    m_list->SetShow(0);
    AddChild(m_list);

    m_next = DialogButton("btn_next_a", kNextId);
    m_next->Move(x0 + 565, cy - 45);
    AddChild(m_next);
    m_close = DialogButton("btn_close_a", kCloseId);
    m_close->Move(x0 + 487, cy - 45);
    AddChild(m_close);
    m_ok = DialogButton("btn_ok_a", kOkId);
    m_ok->Move(x0 + 565, cy - 45);
    AddChild(m_ok);
}

void UIQuilNew_DialogWnd::SetMode(int mode)
{
    m_mode = mode;
    const int screenW = g_windowMgr.m_screenWidth, screenH = g_windowMgr.m_screenHeight;
    if (mode == 1)
    {
        Resize(kBoxWidth, kBoxHeight);
        Move(static_cast<int>(std::trunc(static_cast<float>(screenW - kBoxWidth) * 0.5f)), 200);
        const int x = static_cast<int>(std::trunc(static_cast<float>(m_width) * 0.5f - 318.0f));
        const int buttonX = static_cast<int>(std::trunc(static_cast<float>(m_width) * 0.5f - 36.0f));
        if (m_text)
            m_text->Move(x, 47);
        for (UIWindow* button : {static_cast<UIWindow*>(m_next), static_cast<UIWindow*>(m_close)})
            if (button)
                button->Move(buttonX, 206);
    }
    else
    {
        Resize(screenW, kBarHeight);
        Move(0, screenH - kBarHeight);
        const int x0 = BarLeft(m_width);
        if (m_text)
            m_text->Move(x0, m_height - 202);
        if (m_next)
            m_next->Move(x0 + 565, m_height - 45);
        if (m_close)
            m_close->Move(x0 + 487, m_height - 45);
    }
    Invalidate();
}

void UIQuilNew_DialogWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_mode == 1)
        DrawBitmap(0, 0, GetUIBitmap(DialogPicture("mainquest_2.tga")), 1);
    else
        DrawBitmap(g_windowMgr.m_screenWidth - 1920, 0, GetUIBitmap(DialogPicture("mainquest_1.tga")), 1);
}

void UIQuilNew_DialogWnd::ShowButtons(bool ok, bool next, bool close)
{
    if (m_ok)
        m_ok->SetActive(ok);
    if (m_next)
        m_next->SetActive(next);
    if (m_close)
        m_close->SetActive(close);
    Invalidate();
}

void UIQuilNew_DialogWnd::Clear()
{
    m_pageComplete = 0;
    m_texts.clear();
    if (m_text)
        m_text->Clear();
    if (m_list)
        m_list->ClearItems();
}

void UIQuilNew_DialogWnd::Press(int id, intptr_t b, intptr_t c, intptr_t d)
{
    CMode* mode = g_modeMgr.GetCurMode();
    const auto allowed = [] { return g_sessionMgr.TakeNpcAnswerClick(platform::Clock::Milliseconds()); };
    switch (id)
    {
    case kNextId:
        if (!Shown(m_next) || !allowed())
            return;
        if (mode)
            mode->SendMsg(kDialogSendNext, m_npcId);
        ShowButtons(false, false, false);
        return;
    case kOkId:
    {
        if (!Shown(m_ok) || !m_list || m_list->m_selected == -1 || !allowed())
            return;
        std::vector<uint8_t> packet;
        UIWindowPackets::Put16(packet, kChoiceRequest);
        UIWindowPackets::Put32(packet, m_npcId);
        packet.push_back(static_cast<uint8_t>((m_list->m_selected + 1) & 0xFF));
        UIWindowPackets::Send(packet);
        ShowButtons(false, false, false);
        return;
    }
    case kCloseId:
        if (!Shown(m_close) || !allowed())
            return;
        if (Shown(m_list))
        {
            if (mode)
                mode->SendMsg(kDialogSendChoice, -1, m_npcId);
        }
        else if (m_closeRequested == 1)
        {
            m_closeRequested = 0;
            if (mode)
                mode->SendMsg(kDialogSendClose, m_npcId, kNextId);
        }
        else
            return;
        RecordUIEvent(kCloseId, static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
        ShowButtons(false, false, false);
        if (mode)
            mode->SendMsg(kDialogEndTalk);
        g_windowMgr.DeleteWindow(WID_QUIL_NEW_DIALOG);
        return;
    default: return;
    }
}

int64_t UIQuilNew_DialogWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 0:
        for (UIBitmapButton* button : {m_next, m_ok, m_close})
            if (Shown(button))
            {
                SendMsg(this, 6, button->m_id);
                break;
            }
        return 0;
    case 6: Press(static_cast<int>(a), b, c, d); return 0;
    case 18:
    case 19:
        if (Shown(m_list))
            m_list->SendMsg(this, msg);
        return 0;
    case 25:
        m_pageComplete = 1;
        ShowButtons(false, true, false);
        return 0;
    case 26:
        if (m_pageComplete == 1)
            Clear();
        if (m_text)
            m_text->SetShow(1);
        if (m_list)
            m_list->SetShow(0);
        ShowButtons(false, false, false);
        if (const char* text = reinterpret_cast<const char*>(a); text && m_text)
        {
            m_texts.emplace_back(text);
            m_text->SendMsg(this, 29, a);
        }
        m_npcId = static_cast<int>(b);
        return 0;
    case 27:
        if (m_pageComplete == 1)
            Clear();
        if (m_text)
            m_text->SetShow(0);
        if (m_list)
            m_list->SetShow(1);
        ShowButtons(false, false, false);
        if (const char* item = reinterpret_cast<const char*>(a); item && m_list)
            m_list->AddItem(item);
        return 0;
    case 32: ShowButtons(false, false, false); return 0;
    case 63:
        m_pageComplete = 1;
        m_closeRequested = 1;
        ShowButtons(false, false, true);
        return 0;
    case 75: Clear(); return 0;
    case 114:
        m_pageComplete = 1;
        ShowButtons(true, false, true);
        if (m_list)
        {
            m_list->m_selected = 0;
            m_list->Invalidate();
        }
        return 0;
    case 123: Restore(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b)); return 0;
    case 170: SetMode(static_cast<int>(a)); return 0;
    default: return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

std::vector<uint8_t> UIQuilNew_DialogWnd::GetReplayState()
{
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, kStateBegin);
    AppendTaggedValue(out, kStateNpc, static_cast<int32_t>(m_npcId));
    AppendTaggedValue(out, kStateMode, static_cast<int32_t>(m_mode));
    for (const std::string& text : m_texts)
        AppendTaggedBlock(out, kStateText, text.data(), text.size());
    if (m_list)
        for (const std::string& item : m_list->m_lines)
            AppendTaggedBlock(out, kStateItem, item.data(), item.size());
    AppendTaggedValue(out, kStateOk, static_cast<uint8_t>(Shown(m_ok) ? 1 : 0));
    AppendTaggedValue(out, kStateNext, static_cast<uint8_t>(Shown(m_next) ? 1 : 0));
    AppendTaggedValue(out, kStateClose, static_cast<uint8_t>(Shown(m_close) ? 1 : 0));
    AppendTaggedValue(out, kStatePageComplete, m_pageComplete);
    AppendTaggedMarker(out, kStateEnd);
    return out;
}

void UIQuilNew_DialogWnd::Restore(const uint8_t* state, size_t size)
{
    std::vector<TaggedRecord> records;
    // Every record must lie inside the state before any of it is used.
    if (!state || ParseTaggedGroup(state, size, kStateBegin, &records) < 0)
        return;
    Clear();
    const auto shownBy = [](const TaggedRecord& r) {
        uint8_t on = 0;
        CopyTaggedValue(r, &on);
        return on != 0;
    };
    for (const TaggedRecord& r : records)
        switch (r.tag)
        {
        case kStateNpc: CopyTaggedValue(r, &m_npcId); break;
        case kStatePageComplete: CopyTaggedValue(r, &m_pageComplete); break;
        case kStateMode:
        {
            int32_t mode = m_mode;
            CopyTaggedValue(r, &mode);
            SetMode(mode);
            break;
        }
        case kStateText:
        {
            const std::string text = TaggedText(r, r.length);
            // The restored conversation keeps its NPC.
            SendMsg(nullptr, 26, reinterpret_cast<intptr_t>(text.c_str()), m_npcId);
            break;
        }
        case kStateItem:
        {
            const std::string item = TaggedText(r, r.length);
            SendMsg(nullptr, 27, reinterpret_cast<intptr_t>(item.c_str()));
            break;
        }
        case kStateOk:
            if (m_ok)
                m_ok->SetActive(shownBy(r));
            break;
        case kStateNext:
            if (m_next)
                m_next->SetActive(shownBy(r));
            break;
        case kStateClose:
            if (m_close)
                m_close->SetActive(shownBy(r));
            break;
        default: break;
        }
    Invalidate();
}
