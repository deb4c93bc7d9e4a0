#include "windows/npc/UISayDialogWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/data/TaggedBlock.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UITagTextViewer.h"
#include "ui/UIWindowMgr.h"
#include "windows/npc/NpcDialogWindows.h"

#include <string>

namespace
{

constexpr uint16_t kSayStateBegin = 22500;
constexpr uint16_t kSayStateEnd = 22501;
constexpr uint16_t kSayStateText = 22503;
constexpr uint16_t kSayStateClearFlag = 22504;
constexpr int kSayWidth = 280;
constexpr int kSayHeight = 180;

} // namespace

UISayDialogWnd::~UISayDialogWnd()
{
    // However the talk ends, the game mode is no longer in a conversation.
    NpcDialogWindows::EndConversation();
}

void UISayDialogWnd::Resize(int cx, int cy)
{
    UIWindow::Resize(cx, cy);
    if (m_viewer)
    {
        m_viewer->Resize(cx - 20, cy - 40);
        // The text wraps within the window's width, as when it was made.
        m_viewer->m_wrapWidth = cx - 65;
    }
}

void UISayDialogWnd::SaveInfo()
{
    NpcDialogWindows::SaveRect(*this, m_info);
}

void UISayDialogWnd::OnCreate(int cx, int cy)
{
    m_viewer = new UITagTextViewer;
    m_viewer->Create(cx - 20, cy - 40);
    m_viewer->m_bgColor = 0xFFF2F2F2;
    m_viewer->Invalidate();
    m_viewer->m_wrapWidth = cx - 65;
    m_viewer->Move(10, 10);
    AddChild(m_viewer);
    m_npcId = 0;
    m_defaultButtonId = WID_NONE;
    m_clearOnNextText = 0;
}

void UISayDialogWnd::OnDraw()
{
    // The skin's pieces need not cover every pixel: what a removed button left there goes.
    ClearDC(kTransparentKey);
    DrawFrameSkin(0, 0, 0, 0);
}

int64_t UISayDialogWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (NpcDialogWindows::BlockedByMail())
        return 0;
    switch (msg)
    {
    case 6:
        Press(static_cast<int>(a), b, c, d);
        return 0;
    case 18:
    case 19:
        if (m_viewer)
            m_viewer->SendMsg(this, msg);
        return 0;
    case 25:
        m_defaultButtonId = kAnswerButtonId;
        m_answerMsg = 22;
        SendMsg(this, 85, kAnswerButtonId, reinterpret_cast<intptr_t>("btn_next"));
        Invalidate();
        return 0;
    case 26:
        AddText(reinterpret_cast<const char*>(a), static_cast<uint32_t>(b), c);
        return 0;
    case 32:
        m_defaultButtonId = WID_NONE;
        SendMsg(this, 86, kAnswerButtonId);
        Invalidate();
        return 0;
    case 34:
        m_info = NpcDialogWindows::PlaceByRecord(*this, a, {200, 100, kSayWidth, kSayHeight});
        return 0;
    case 63:
        m_defaultButtonId = kCloseButtonId;
        m_answerMsg = 89;
        SendMsg(this, 85, kAnswerButtonId, reinterpret_cast<intptr_t>("btn_close"));
        Invalidate();
        return 0;
    case 75:
        if (m_viewer)
            m_viewer->Clear();
        m_texts.clear();
        return 0;
    case 80:
        m_answerMsg = static_cast<int>(a);
        return 0;
    case 85:
        AddButton(static_cast<int>(a), reinterpret_cast<const char*>(b));
        return 0;
    case 86:
        RemoveButton(static_cast<int>(a));
        return 0;
    case 123:
        Restore(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b));
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UISayDialogWnd::AddText(const char* text, uint32_t npcId, intptr_t viewerArg)
{
    if (text && m_viewer)
    {
        if (m_clearOnNextText)
        {
            m_viewer->Clear();
            m_texts.clear();
            m_clearOnNextText = 0;
        }
        m_viewer->SendMsg(this, 29, reinterpret_cast<intptr_t>(text), viewerArg, 1, 0);
        m_texts.emplace_back(text);
    }
    m_npcId = npcId;
}

void UISayDialogWnd::AddButton(int id, const char* base)
{
    if (!base)
        return;
    // Buttons taken away earlier are gone from sight; their clicks have long returned.
    for (UIBitmapButton* old : m_retired)
        RemoveChild(old, true);
    m_retired.clear();
    auto* button = new UIBitmapButton;
    const std::string name = UIPath(base);
    button->SetBitmapName((name + ".bmp").c_str(), UIBitmapButton::NORMAL, true);
    button->SetBitmapName((name + "_a.bmp").c_str(), UIBitmapButton::OVER, false);
    button->SetBitmapName((name + "_b.bmp").c_str(), UIBitmapButton::PRESSED, false);
    button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
    // Buttons line up leftwards from the right edge, 4 pixels apart, the first rightmost.
    int x = m_width - 4;
    for (const UIBitmapButton* other : m_buttons)
        x -= other->m_bitmapWidth + 4;
    x -= button->m_bitmapWidth;
    button->Move(x, m_height - 24);
    button->m_id = id;
    AddChild(button);
    m_buttons.push_back(button);
}

void UISayDialogWnd::RemoveButton(int id)
{
    for (auto it = m_buttons.begin(); it != m_buttons.end(); ++it)
        if ((*it)->m_id == id)
        {
            UIBitmapButton* button = *it;
            m_buttons.erase(it);
            // The button may be the one being clicked: it leaves sight now and the
            // window at the next button it adds (or with the window).
            button->Move(m_width, m_height);
            button->m_show = 0;
            m_retired.push_back(button);
            return;
        }
}

void UISayDialogWnd::Press(int id, intptr_t value, intptr_t c, intptr_t d)
{
    RecordUIEvent(id, static_cast<int>(value), static_cast<int>(c), m_answerMsg);
    if (UIReplayPlaying())
        m_answerMsg = static_cast<int>(d);
    if (id == WID_NONE)
        return;
    CMode* mode = g_modeMgr.GetCurMode();
    if (id == kAnswerButtonId)
    {
        if (!g_sessionMgr.TakeNpcAnswerClick(platform::Clock::Milliseconds()))
            return;
        if (mode)
            mode->SendMsg(m_answerMsg, static_cast<intptr_t>(m_npcId), kAnswerButtonId);
        m_clearOnNextText = 1;
        // The button goes until the server asks for the next one.
        SendMsg(this, 32);
        return;
    }
    if (mode)
        mode->SendMsg(m_answerMsg, static_cast<intptr_t>(m_npcId), id);
}

std::vector<uint8_t> UISayDialogWnd::GetReplayState()
{
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, kSayStateBegin);
    for (const std::string& text : m_texts)
        AppendTaggedBlock(out, kSayStateText, text.data(), text.size());
    AppendTaggedValue(out, kSayStateClearFlag, static_cast<int32_t>(m_clearOnNextText));
    AppendTaggedMarker(out, kSayStateEnd);
    return out;
}

void UISayDialogWnd::Restore(const uint8_t* state, size_t size)
{
    std::vector<TaggedRecord> records;
    if (!state || ParseTaggedGroup(state, size, kSayStateBegin, &records) < 0)
        return;
    for (const TaggedRecord& r : records)
        if (r.tag == kSayStateText)
        {
            // The text is kept whole, up to a 0 byte inside it.
            const std::string text = TaggedText(r, r.length);
            AddText(text.c_str(), 0, 0);
        }
        else if (r.tag == kSayStateClearFlag)
        {
            int32_t flag = m_clearOnNextText;
            CopyTaggedValue(r, &flag);
            m_clearOnNextText = flag;
        }
}
