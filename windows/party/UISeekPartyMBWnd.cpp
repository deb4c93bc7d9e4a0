#include "windows/party/UISeekPartyMBWnd.h"

#include "controls/buttons/UICheckBox.h"
#include "controls/lists/UIComboBoxDefWnd.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "session/CPartyBookingMgr.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/login/UIDialogParts.h"
#include "windows/party/UISeekPartyListWnd.h"

// The region combo's position p stands for Lua region p + 2: the first Lua region means
// every map and is not offered for a booking of one's own.
namespace
{

constexpr int kSeekMBFirstRegion = 2;

} // namespace

std::vector<uint8_t> UISeekPartyMBWnd::MakeRegisterPacket(int16_t level, int16_t mapCode,
                                                          const std::array<int16_t, 6>& jobs)
{
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, 0x0802);
    UIWindowPackets::Put16(packet, level);
    UIWindowPackets::Put16(packet, mapCode);
    for (int16_t job : jobs)
        UIWindowPackets::Put16(packet, job);
    return packet;
}

void UISeekPartyMBWnd::OnCreate(int cx, int cy)
{
    AddTitleLabel(MsgStr(1688));
    AddCloseButton();
    AddMiniButton();
    AddFilterLabels();
    UIDialogParts::AddButton(this, kOkId, cx - 93, cy - 24, "btn_ok", "OK");
    UIDialogParts::AddButton(this, kCancelId, cx - 46, cy - 24, "btn_cancel", "Cancel");
    CreateJobCheckBoxes();
    m_levelEdit = AddLevelEdit(MsgStr(1949));
    m_categoryCombo = AddCombo(50, 68, 150);
    m_regionCombo = AddCombo(50, 43, 100);
    m_mapCombo = AddCombo(155, 43, 190);
    LoadRegionMaps();
    for (int c = 1; c < static_cast<int>(UISeekPartyListWnd::kJobCategories.size()); ++c)
        m_categoryCombo->AddItem(MsgStr(UISeekPartyListWnd::kJobCategories[static_cast<size_t>(c)].msgId), 0);
    m_categoryCombo->SetCurSel(0);
    m_defaultButtonId = kOkId;
}

void UISeekPartyMBWnd::CreateJobCheckBoxes()
{
    const std::string checked = platform::AcpLiteral("유저인터페이스\\checkbox_1.bmp");
    const std::string unchecked = platform::AcpLiteral("유저인터페이스\\checkbox_0.bmp");
    for (size_t c = 1; c < UISeekPartyListWnd::kJobCategories.size(); ++c)
    {
        const UISeekPartyListWnd::JobCategory& category = UISeekPartyListWnd::kJobCategories[c];
        for (int i = 0; i < category.count; ++i)
        {
            const int code = category.firstCode + i;
            auto* box = new UICheckBox;
            box->Create(110, 12);
            box->SetBitmapsAndLabel(checked.c_str(), unchecked.c_str(), CPartyBookingMgr::JobName(code).c_str());
            box->Move(i < 8 ? 54 : 180, 99 + 25 * (i < 8 ? i : i - 8));
            box->SetCheckNoNotify(0);
            AddChild(box);
            box->SetHide(true);
            m_jobBoxes[c - 1][static_cast<int16_t>(code)] = box;
        }
    }
    ShowJobCategory(0);
}

void UISeekPartyMBWnd::ShowJobCategory(int position)
{
    if (position == m_shownCategory || position < 0 || position >= static_cast<int>(m_jobBoxes.size()))
        return;
    if (m_shownCategory >= 0)
        for (auto& boxes : m_jobBoxes)
            for (auto& [code, box] : boxes)
                box->SetHide(true);
    for (auto& [code, box] : m_jobBoxes[static_cast<size_t>(position)])
        box->SetHide(false);
    m_shownCategory = position;
    Invalidate();
}

void UISeekPartyMBWnd::LoadRegionMaps()
{
    CPartyBookingMgr::MapList list = CPartyBookingMgr::ReadMapList(g_sessionMgr.m_sessionLua, kSeekMBFirstRegion);
    for (size_t i = kSeekMBFirstRegion - 1; i < list.regions.size(); ++i)
        m_regionCombo->AddItem(list.regions[i], 0);
    m_regionMaps = std::move(list.maps);
    m_regionCombo->SetCurSel(0);
    SendMsg(m_regionCombo, UIComboBoxDefWnd::kChoiceMsg, 0);
}

void UISeekPartyMBWnd::Register()
{
    std::array<int16_t, 6> jobs{-1, -1, -1, -1, -1, -1};
    int taken = 0, checked = 0;
    for (const auto& boxes : m_jobBoxes)
        for (const auto& [code, box] : boxes)
        {
            if (!box->GetCheck())
                continue;
            if (taken < kMaxJobs)
                jobs[static_cast<size_t>(taken++)] = code;
            ++checked;
        }
    if (checked == 0)
        return MessageBox(MsgStr(1768));
    if (checked > kMaxJobs)
        return MessageBox(FormatMsgText(MsgStr(1769), {std::to_string(checked)}));
    // The level is checked as typed, before it is narrowed to the request's 16 bits, and
    // becomes the registered level only once it passed.
    const int level = ParseLevelText(m_levelEdit->GetText());
    if (level < 0)
        return MessageBox(MsgStr(1770));
    const int maxLevel = CPartyBookingMgr::MaxBaseLevel();
    if (level < 1 || level > maxLevel)
        return MessageBox(FormatMsgText(MsgStr(2601), {std::to_string(maxLevel)}));
    m_level = static_cast<int16_t>(level);
    m_mapCode = static_cast<int16_t>((m_regionIndex + 1) << 8 | m_mapIndex);
    m_jobs = jobs;
    if (g_windowMgr.DeleteWindow(WID_SEEK_PARTY))
        return;
    g_partyBookingMgr.sentLevel = m_level;
    g_partyBookingMgr.sentJobs = m_jobs;
    UIWindowPackets::Send(MakeRegisterPacket(m_level, m_mapCode, m_jobs));
}

void UISeekPartyMBWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawTitleBar();
    if (m_minimised)
        return;
    DrawBody();
    DrawRectFrame(50, 95, 260, 198, 0x000000);
    FillRect(51, 96, 258, 196, 0xF0F0F0);
    DrawButtonBar();
}

int64_t UISeekPartyMBWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kOkId)
        {
            Register();
            return 0;
        }
        if (a == kCancelId || a == kCloseId)
        {
            g_windowMgr.DeleteWindow(WID_SEEK_PARTY_MB);
            g_windowMgr.DeleteWindow(WID_JOB_LIST);
            return 0;
        }
        if (a == kMinimiseId)
        {
            ToggleMinimise(kTitleHeight);
            return 0;
        }
        break;
    case UIComboBoxDefWnd::kChoiceMsg:
        if (sender == m_regionCombo)
        {
            m_mapCombo->ClearItems();
            const auto maps = m_regionMaps.find(static_cast<int>(a) + kSeekMBFirstRegion);
            if (maps != m_regionMaps.end())
                for (const std::string& name : maps->second)
                    m_mapCombo->AddItem(name, 0);
            m_regionIndex = static_cast<int16_t>(a);
            m_mapCombo->SetCurSel(0);
            m_mapIndex = 0;
        }
        else if (sender == m_mapCombo)
            m_mapIndex = static_cast<int16_t>(a);
        else if (sender == m_categoryCombo)
            ShowJobCategory(static_cast<int>(a));
        else
            break;
        return 0;
    default:
        break;
    }
    return UIBookingFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
