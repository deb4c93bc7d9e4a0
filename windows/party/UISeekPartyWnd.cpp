#include "windows/party/UISeekPartyWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "resource/CResMgr.h"
#include "session/CPartyBookingMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/login/UIDialogParts.h"
#include "windows/party/UIJobListWnd.h"

#include <algorithm>
#include <cstdio>
#include <random>

void UISeekPartyWnd::SetRegisteredJobs(const int16_t* jobs)
{
    g_partyBookingMgr.SetRegisteredJobs(jobs);
}

std::string UISeekPartyWnd::ClockText(uint32_t elapsedMs)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", elapsedMs / 3600000u % 60u, elapsedMs / 60000u % 60u,
                  elapsedMs / 1000u % 60u);
    return text;
}

int UISeekPartyWnd::LastFrame(int type)
{
    static constexpr int kLast[kTypeCount] = {5, 5, 17, 11, 11};
    return type >= 0 && type < kTypeCount ? kLast[type] : 0;
}

std::string UISeekPartyWnd::PicturePath(int type, int frame)
{
    static const char* const kNames[kTypeCount] = {"bibibic", "bibibic", "달기린", "달기린", "boya"};
    const std::string name = platform::AcpLiteral(kNames[std::clamp(type, 0, kTypeCount - 1)]);
    char tail[160];
    std::snprintf(tail, sizeof tail, "basic_interface\\seekparty\\type_0%d\\seekparty_%s_0%d_%d.bmp", type,
                  name.c_str(), type, frame);
    return platform::AcpLiteral("유저인터페이스\\") + tail;
}

void UISeekPartyWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    const int level = g_partyBookingMgr.registeredLevel;
    char title[128];
    std::snprintf(title, sizeof title, "%s - %d~%d", MsgStr(1754), level,
                  std::min(level + CPartyBookingMgr::kLevelBand, CPartyBookingMgr::MaxBaseLevel()));
    AddTitleLabel(title);
    AddCloseButton();
    AddMiniButton();
    m_cancel = UIDialogParts::AddButton(this, kCloseId, 0, 0, "btn_cancel", "Cancel");
    m_rewrite = UIDialogParts::AddButton(this, kRewriteId, 0, 0, "btn_rewrite", "Rewrite");
    PlaceButtons();
    m_stepInterval = 1000;
    static std::minstd_rand pictures(platform::Clock::Milliseconds());
    m_pictureType = static_cast<int>(pictures() % kTypeCount);
    m_elapsed = platform::Clock::Milliseconds() - g_partyBookingMgr.registrationTime;
}

void UISeekPartyWnd::PlaceButtons()
{
    m_cancel->Move(m_width - 46, m_height - 24);
    m_rewrite->Move(m_width - 92, m_height - 24);
}

void UISeekPartyWnd::OnProcess()
{
    const uint32_t now = platform::Clock::Milliseconds();
    if (now - m_lastStep <= static_cast<uint32_t>(m_stepInterval))
        return;
    m_frame = m_frame < LastFrame(m_pictureType) ? m_frame + 1 : 0;
    m_elapsed += static_cast<uint32_t>(m_stepInterval);
    m_lastStep = now;
    Invalidate();
}

void UISeekPartyWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawTitleBar();
    FillRect(0, kTitleHeight, m_width, std::max(m_height - 38, 0), SkinColorChip(2, 2));
    if (!m_minimised)
    {
        const std::string path = PicturePath(m_pictureType, m_frame);
        CResMgr* resources = CResMgr::GetInstance();
        if (resources && resources->IsExistStr(path))
            DrawBitmap(1, 18, GetUIBitmap(path), 0);
    }
    DrawButtonBar();
    TextOutA(10, m_height - 20, ClockText(m_elapsed).c_str(), 0, 0, 12, 0x000000, false, false);
}

int64_t UISeekPartyWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kCloseId)
        {
            UIWindowPackets::SendId(0x0806);
            g_windowMgr.DeleteWindow(WID_JOB_LIST);
            return 0;
        }
        if (a == kMinimiseId)
        {
            ToggleMinimise(kMinimisedHeight);
            PlaceButtons();
            return 0;
        }
        if (a == kRewriteId)
        {
            g_windowMgr.MakeWindow(WID_JOB_LIST);
            if (auto* jobs = dynamic_cast<UIJobListWnd*>(g_windowMgr.GetWindow(WID_JOB_LIST)))
                jobs->FillJobs();
            return 0;
        }
        break;
    default:
        break;
    }
    return UIBookingFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
