// Message boxes, the modal loop and the keys that confirm dialogs.
#include "ui/UIWindowMgr.h"

#include "app/CModalLoop.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "platform/ui/MessageBox.h"
#include "ui/UIMessageBox.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindow.h"

#include <vector>

namespace
{

constexpr int kResultBroken = 179;
constexpr int kResultBusy = 180;

const char* DefaultTitle()
{
    static const std::string title = platform::AcpLiteral("메시지");
    return title.c_str();
}

} // namespace

int UIWindowMgr::DoModal(UIWindow* window)
{
    m_modalResult = 0;
    if (CModalLoop::IsBroken())
        return kResultBroken;
    WindowWatch watched(*this, window);
    // The mode's frames go on (input, windows, network, drawing) until the modal window
    // writes its result; one loop engine serves every modal wait of the program.
    const int result = CModalLoop::Run([this] { return m_modalResult; });
    if (m_modalResult == 0)
        // Broken (quitting) or refused: the window stays where it is.
        return result == kResultBusy ? kResultBusy : kResultBroken;
    // After a removal of all windows the window is already gone; one that still stands
    // (Escape ends a loop with the same code) goes at the next input pass.
    if (watched)
        RemoveWindow(watched.get());
    return m_modalResult;
}

int UIWindowMgr::ErrorMsg(const char* text, int kind, int flag, int replaceOpenText, int timeoutMs,
                          const char* title, int width, int height, bool keepText)
{
    if (m_modalWnd)
    {
        if (m_modalWnd->SendMsg(nullptr, 158) != 1 && replaceOpenText != 0)
            m_modalWnd->SendMsg(nullptr, 57, reinterpret_cast<intptr_t>(text));
        return kResultBusy;
    }
    auto* box = new UIMessageBox;
    m_msgBoxWnd = box;
    box->Setup(text, kind, flag, timeoutMs, title ? title : DefaultTitle(), width, height, 1, nullptr);
    if (keepText)
        box->SendMsg(nullptr, 157, 1);
    return RunModal(box, true);
}

int UIWindowMgr::RunModal(UIWindow* window, bool takeFocus)
{
    AddWindow(window);
    // The window that held the capture opened the loop and is kept alive through it (an
    // owner still waiting to go from an earlier loop is kept as it is).
    if (!m_modalOwnerOrphaned)
        m_modalOwnerWnd = m_captureWnd ? m_captureWnd->GetRoot() : nullptr;
    m_captureWnd = nullptr;
    if (takeFocus && m_focusEdit)
    {
        m_focusEdit->OnKillFocus();
        m_focusEdit = nullptr;
    }
    m_modalWnd = window;
    const int result = DoModal(window);
    m_modalWnd = nullptr;
    // A removal of all windows during the loop left the opener unlisted: its handler is
    // still below us on the stack, so it goes at the next input pass.
    if (m_modalOwnerWnd && m_modalOwnerOrphaned)
        RemoveWindow(m_modalOwnerWnd);
    else
        m_modalOwnerWnd = nullptr;
    SetDefaultFocus();
    return result;
}

void UIWindowMgr::RefuseUnheldText()
{
    // One box at a time: what is typed while it shows is dropped without another.
    if (!m_modalWnd)
        ErrorMsg(MsgStr(kUnheldTextMsg), 0, 1, 0, 0, nullptr, 280, 120);
}

void UIWindowMgr::ShowMessageBox(const char* text, int kind, int flag, int /*ignored*/, int timeoutMs,
                                 const char* title, int width, int height, const char* picture)
{
    if (m_msgBoxList.size() >= kMaxMessageBoxes)
    {
        platform::MessageBox::Show("Max MessageBox Count", "ERROR", platform::MB_OK);
        return;
    }
    auto* box = new UIMessageBox;
    box->Setup(text, kind, flag, timeoutMs, title ? title : DefaultTitle(), width, height, 0, picture);
    AddWindow(box);
    m_msgBoxList.push_back(box);
    m_captureWnd = nullptr;
    if (m_focusEdit)
    {
        m_focusEdit->OnKillFocus();
        m_focusEdit = nullptr;
    }
}

namespace
{

bool SendConfirm(UIWindow* w, int msg = 0)
{
    if (!w)
        return false;
    w->SendMsg(nullptr, msg);
    return true;
}

} // namespace

bool UIWindowMgr::OnEnterKey()
{
    if (UIReplayPlaying())
        return false;
    if (m_modalWnd)
        return SendConfirm(m_modalWnd);
    if (SendConfirm(GetWindow(WID_QUIT)))
        return true;
    for (int id : {WID_NPC_EDIT_DIALOG, WID_NPC_TEXT_EDIT_DIALOG})
        if (UIWindow* w = GetWindow(id))
        {
            // Typed answers enter the replay before the dialog takes them.
            w->RecordEditTexts();
            return SendConfirm(w);
        }
    for (int id : {WID_CHOOSE, WID_SAY_DIALOG, WID_QUIL_NEW_DIALOG, WID_COMBO_BOX})
        if (SendConfirm(GetWindow(id)))
            return true;
    if (SendConfirm(GetWindow(WID_COMBO_BOX_ID), 19))
        return true;
    for (int id : {WID_CHOOSE_WARP, WID_MAKE_TARGET_LIST, WID_MAKE_TARGET_PROCESS, WID_PARTY_SETTING})
        if (SendConfirm(GetWindow(id)))
            return true;
    if (m_focusEdit)
    {
        UIWindow* parent = m_focusEdit->m_parent;
        UIWindow* chat = GetWindow(WID_NEW_CHAT);
        if (parent != chat)
            m_focusEdit->GetRoot()->RecordEditTexts();
        // With the chat mode switchable, Enter on the chat line belongs to the chat
        // window's own handling.
        if (CanSetChatMode() != 0 && parent == chat)
            return false;
        return SendConfirm(m_focusEdit);
    }
    if (SendConfirm(GetWindow(WID_NEW_SELECT_CHAR)))
        return true;
    if (UIWindow* chat = GetWindow(WID_NEW_CHAT); chat && m_chatMode == 1)
    {
        chat->RecordEditTexts();
        chat->SendMsg(nullptr, 0);
        return false;
    }
    // Windows may close from their handler: walk a copy and skip the gone.
    const std::vector<UIWindow*> windows(m_windowList.begin(), m_windowList.end());
    for (UIWindow* w : windows)
        if (IsListed(w) && w->CanActivate())
        {
            w->RecordEditTexts();
            w->SendMsg(nullptr, 0);
        }
    return false;
}

void UIWindowMgr::OnDownKey()
{
    for (int id : {WID_CHOOSE, WID_SAY_DIALOG, WID_QUIL_NEW_DIALOG, WID_COMBO_BOX, WID_COMBO_BOX_ID,
                   WID_CHOOSE_WARP, WID_MAKE_TARGET_LIST})
        if (SendConfirm(GetWindow(id), 19))
            return;
    if (SendConfirm(m_focusEdit, 19))
        return;
    const std::vector<UIWindow*> windows(m_windowList.begin(), m_windowList.end());
    for (UIWindow* w : windows)
        if (IsListed(w) && w->CanActivate())
            w->SendMsg(nullptr, 19);
}
