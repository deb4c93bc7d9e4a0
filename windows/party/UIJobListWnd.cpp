#include "windows/party/UIJobListWnd.h"

#include "controls/buttons/UICheckBox.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "session/CPartyBookingMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/login/UIDialogParts.h"

#include <map>

std::vector<uint8_t> UIJobListWnd::MakeJobsPacket(const std::array<int16_t, 6>& jobs)
{
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, 0x0808);
    for (int16_t job : jobs)
        UIWindowPackets::Put16(packet, job);
    return packet;
}

void UIJobListWnd::OnCreate(int cx, int cy)
{
    AddTitleLabel("Job List");
    AddCloseButton();
    UIDialogParts::AddButton(this, kOkId, cx - 92, cy - 24, "btn_ok", "OK");
    m_defaultButtonId = kOkId;
}

void UIJobListWnd::FillJobs()
{
    for (UICheckBox*& slot : m_slots)
        if (slot)
        {
            RemoveChild(slot, true);
            slot = nullptr;
        }
    const std::string online = platform::AcpLiteral("유저인터페이스\\basic_interface\\grp_online.bmp");
    const std::string offline = platform::AcpLiteral("유저인터페이스\\basic_interface\\grp_offline.bmp");
    size_t i = 0;
    for (const auto& [code, open] : g_partyBookingMgr.RegisteredJobs())
    {
        if (i >= m_slots.size())
            break;
        auto* box = new UICheckBox;
        box->Create(120, 15);
        box->SetBitmapsAndLabel(online.c_str(), offline.c_str(), CPartyBookingMgr::JobName(code).c_str());
        box->Move(10, 25 + 25 * static_cast<int>(i));
        box->SetCheckNoNotify(open ? 1 : 0);
        AddChild(box);
        m_slots[i++] = box;
    }
    Invalidate();
}

void UIJobListWnd::Confirm()
{
    std::array<int16_t, 6> jobs{-1, -1, -1, -1, -1, -1};
    std::map<int16_t, bool> flags = g_partyBookingMgr.RegisteredJobs();
    int count = 0;
    size_t i = 0;
    for (auto& [code, open] : flags)
    {
        const bool ticked = i < m_slots.size() && m_slots[i] && m_slots[i]->GetCheck();
        if (ticked)
        {
            jobs[i] = code;
            ++count;
        }
        open = ticked;
        ++i;
    }
    // The flags follow the boxes only when the change goes to the server, so the set
    // keeps matching the server's list after a refused OK.
    if (count == 0)
        return MessageBox(MsgStr(1767));
    g_partyBookingMgr.RegisteredJobs() = flags;
    UIWindowPackets::Send(MakeJobsPacket(jobs));
    g_windowMgr.DeleteWindow(WID_JOB_LIST);
}

void UIJobListWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawTitleBar();
    DrawBody();
    DrawButtonBar();
}

int64_t UIJobListWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kOkId)
        {
            Confirm();
            return 0;
        }
        if (a == kCloseId)
        {
            g_windowMgr.DeleteWindow(WID_JOB_LIST);
            return 0;
        }
        break;
    default:
        break;
    }
    return UIBookingFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
