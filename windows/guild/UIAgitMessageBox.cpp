#include "windows/guild/UIAgitMessageBox.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/UITextViewer.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowMgr.h"
#include "windows/guild/UIGuildWnd.h"
#include "windows/login/UIDialogParts.h"

#include <vector>

void UIAgitMessageBox::Build(const std::string& text, int cx, int cy)
{
    Create(cx, cy);
    m_viewer = new UITextViewer;
    m_viewer->Create(10, 22, cx - 20, cy - 55, 0);
    m_viewer->m_bgColor = SkinColorChip(2, 2) | 0xFF000000u;
    AddChild(m_viewer);
    m_text = text;
    std::vector<char> writable(m_text.begin(), m_text.end());
    writable.push_back('\0');
    m_viewer->SendMsg(this, 29, reinterpret_cast<intptr_t>(writable.data()), cx / 6);
    UIBitmapButton* ok = UIDialogParts::AddButton(this, kOkId, 0, 0, "btn_ok", "OK");
    UIBitmapButton* cancel = UIDialogParts::AddButton(this, kCancelId, 0, 0, "btn_cancel", "Cancel");
    ok->Move(cx - 2 * (ok->m_width + 5), cy - 24);
    cancel->Move(cx - (cancel->m_width + 5), cy - 24);
}

void UIAgitMessageBox::OnDraw()
{
    DrawTitleBar(true, MsgStr(3640), 0);
    DrawBody(17, m_width, nullptr);
    DrawButtonBar(2, 0, 1);
}

int64_t UIAgitMessageBox::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    constexpr int64_t kAnswer = kCancelId;
    if (msg != 6)
        return kAnswer;
    RecordUIEvent(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
    if (a == kOkId)
    {
        UIGuildWnd::GameMsg(kGameMsgMove, m_castleId);
        g_windowMgr.RemoveWindow(this);
    }
    else if (a == kCancelId)
        g_windowMgr.RemoveWindow(this);
    return kAnswer;
}
