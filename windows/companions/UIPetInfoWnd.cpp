#include "windows/companions/UIPetInfoWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UINoneVisibleButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIPetInfoBarGraph.h"
#include "controls/text/UIEditCtrl.h"
#include "data/pet/CPetEvolutionMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "ui/UINormalMB.h"
#include "windows/login/UIDialogParts.h"
#include "windows/replay/UIPlayBarParts.h"

namespace
{

constexpr int kPetCommandMsg = 150;
constexpr int kRenamePetMsg = 145;

} // namespace

UIPetInfoWnd::IntimacyBand UIPetInfoWnd::BandOf(int v, int mountedJob)
{
    if (v >= 0 && v <= 100)
    {
        if (mountedJob >= 4050 && mountedJob <= 4052)
        {
            if (v <= 20)
                return {1022, 0, 100};
            if (v <= 40)
                return {1021, 20, 40};
            return {672, 40, 100};
        }
        return {672, 0, 100};
    }
    if (v >= 101 && v <= 250)
        return {673, 100, 250};
    if (v >= 251 && v <= 750)
        return {669, 250, 750};
    if (v >= 751 && v <= 900)
        return {674, 750, 900};
    if (v >= 901 && v <= 1000)
        return {675, 900, 1000};
    return {676, 0, 0};
}

int UIPetInfoWnd::BandPercent(int v, const IntimacyBand& band)
{
    // An empty band (an intimacy outside every band) would divide by zero.
    if (band.high <= band.low)
        return 0;
    const double percent = static_cast<double>(v - band.low) / static_cast<double>(band.high - band.low) * 100.0;
    if (percent <= 0.0)
        return 0;
    return percent >= 100.0 ? 100 : static_cast<int>(percent);
}

int UIPetInfoWnd::HungerText(int hunger)
{
    if (hunger < 0 || hunger > 100)
        return 676;
    if (hunger <= 10)
        return 667;
    if (hunger <= 25)
        return 668;
    if (hunger <= 75)
        return 669;
    return hunger <= 90 ? 670 : 671;
}

bool UIPetInfoWnd::HasPicture(int job)
{
    return (job >= 1001 && job <= 3998) || (job >= 20021 && job <= 31999);
}

int UIPetInfoWnd::EggItemId() const
{
    return g_sessionMgr.GetInventoryItem(g_sessionMgr.m_petEggIndex).GetItemId();
}

void UIPetInfoWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddCloseButton("", 0);
    AddNameField(135, 24, g_sessionMgr.m_petName, g_sessionMgr.m_petClass);
    UIPlayBarParts::AddBaseButton(this, kRename, 230, 21, "btn_rewrite", "Edit");
    auto* area = new UINoneVisibleButton;
    area->Create(120, 18);
    area->Move(150, 44);
    area->m_id = kCommand;
    AddChild(area);
    UIBitmapButton* button = UIDialogParts::AddLookButton(this, kCommand);
    UIDialogParts::SetButtonLook(button, "basic_interface\\", "txtbox_btn_a.bmp", "txtbox_btn_b.bmp",
                                 "txtbox_btn_c.bmp", 0);
    button->m_toolTip = "Pet Command";
    button->Move(270 - button->m_width, 44);
    m_intimacyBar = new UIPetInfoBarGraph;
    m_intimacyBar->Create(120, 9);
    m_intimacyBar->Move(145, 105);
    AddChild(m_intimacyBar);
    m_intimacyText = MsgStr(676);
    UpdateIntimacy();
}

void UIPetInfoWnd::UpdateIntimacy()
{
    const int v = g_sessionMgr.m_petIntimacy;
    const IntimacyBand band = BandOf(v, g_sessionMgr.GetMountedJob());
    if (m_intimacyBar)
        m_intimacyBar->SetPercent(BandPercent(v, band));
    const std::string text = MsgStr(band.msg);
    if (text != m_intimacyText)
    {
        m_intimacyText = text;
        Invalidate();
    }
}

void UIPetInfoWnd::OnDraw()
{
    ClearDC(SkinColorChip(2, 2));
    DrawBody(DrawTitleBar(false, nullptr, 0), 0, nullptr);
    if (const CBitmapRes* corner = GetUIBitmap(UIPath("sysboxs_ld.bmp")))
        DrawBitmap(0, m_height - corner->GetHeight(), corner, 0);
    if (const CBitmapRes* corner = GetUIBitmap(UIPath("sysboxs_rd.bmp")))
        DrawBitmap(m_width - corner->GetWidth(), m_height - corner->GetHeight(), corner, 0);
    Text(5, 2, CutTextBytes(MsgStr(584), 31));
    Text(100, 24, MsgStr(407));
    Text(100, 44, MsgStr(408));
    Text(100, 69, MsgStr(585));
    Text(100, 89, MsgStr(586));
    Text(135, 44, std::to_string(g_sessionMgr.m_petLevel));
    Text(145, 69, MsgStr(HungerText(g_sessionMgr.m_petHunger)));
    Text(145, 89, m_intimacyText);
    const int job = g_sessionMgr.m_petClass;
    if (job == -1 || !HasPicture(job))
        return;
    const bool accessory = g_sessionMgr.m_petAccessory != 0;
    if (const CBitmapRes* picture = GetBitmapByName(g_sessionMgr.GetPetIllustName(job, accessory)))
        DrawBitmap(5, 21, picture, 0);
    FillRect(160, 44, 110, 18, 0xFAE6E6);
    TextOutCentered(206 - 55, 48, "< Command >", 110, 0, 12, 0, false);
    Text(100, 119, MsgStr(597));
    Text(100, 139, MsgStr(accessory ? 598 : 600));
}

void UIPetInfoWnd::OpenCommandMenu()
{
    UIWindow* menu = g_windowMgr.MakeWindow(WID_COMBO_BOX_ID);
    if (!menu)
        return;
    int count = 0;
    auto add = [&](const std::string& text, int id, int value) {
        menu->SendMsg(this, 31, reinterpret_cast<intptr_t>(text.c_str()), id, value);
        ++count;
    };
    add(MsgStr(592), kMenuFeed, 0);
    add(MsgStr(593), kMenuCommand2, 0);
    add(MsgStr(595), kMenuCommand4, 0);
    add(MsgStr(594), kMenuCommand3, 0);
    const int egg = EggItemId();
    if (g_petEvolutionMgr)
    {
        const CPetEvolutionMgr::Evolutions evolutions = g_petEvolutionMgr->GetEvolutions(egg);
        if (evolutions.found)
            for (const int32_t target : evolutions.eggs)
            {
                const int job = g_sessionMgr.GetPetJobByEggItem(target);
                const char* name = g_sessionMgr.GetPetString(job);
                std::string shown = name ? name : "";
                if (shown.empty())
                    if (const char* jobName = g_sessionMgr.GetJobName(job, -1))
                        shown = jobName;
                add(CSessionMgr::FormatMsg(2568, shown), kMenuEvolve, target);
            }
        if (g_petEvolutionMgr->IsAutoFeedingPet(egg))
            add(MsgStr(2577), kMenuAutoFeed, 0);
    }
    menu->SendMsg(this, 40);
    menu->Resize(110, 16 * count);
    menu->SendMsg(this, 83, WID_PET_INFO);
    int x = 0, y = 0;
    GetAbsolutePos(&x, &y);
    menu->Move(x + 160, y + 44);
}

void UIPetInfoWnd::OnMenuChoice(intptr_t id, intptr_t value)
{
    switch (id)
    {
    case kMenuFeed:
        if (g_windowMgr.GetWindow(WID_RODEX_COMPOSE))
            ChatRefusal(2985);
        else
            OpenFeedBox();
        break;
    case kMenuCommand2:
        SendModeMsg(kPetCommandMsg, 2);
        break;
    case kMenuCommand4:
        SendModeMsg(kPetCommandMsg, 4);
        break;
    case kMenuCommand3:
        SendModeMsg(kPetCommandMsg, 3);
        break;
    case kMenuEvolve:
        if (g_sessionMgr.m_petIntimacy < 901)
        {
            ChatRefusal(2576);
            break;
        }
        if (UIWindow* evolution = g_windowMgr.MakeWindow(WID_PET_EVOLUTION))
            evolution->SendMsg(this, 142, EggItemId(), value);
        g_windowMgr.DeleteWindow(WID_COMBO_BOX_ID);
        // Closing deletes this window: nothing may follow.
        SendMsg(this, 6, kClose);
        return;
    case kMenuAutoFeed:
        g_sessionMgr.SendPetOptionFlag(g_sessionMgr.m_petAutoFeed != 1);
        break;
    default:
        break;
    }
    g_windowMgr.DeleteWindow(WID_COMBO_BOX_ID);
}

void UIPetInfoWnd::OnControl(UIWindow* sender, intptr_t id, intptr_t value)
{
    switch (id)
    {
    case kRename:
        Rename({682, 2931, kRenamePetMsg}, g_sessionMgr.m_petName);
        break;
    case kClose:
        g_windowMgr.DeleteWindow(WID_PET_INFO);
        break;
    case kCommand:
        OpenCommandMenu();
        break;
    case UINormalMB::kAnswerId:
        TakeFeedAnswer(sender, value, 3550, kPetCommandMsg);
        break;
    default:
        break;
    }
}

void UIPetInfoWnd::Refresh()
{
    if (m_nameField)
        m_nameField->SetText(g_sessionMgr.m_petName.c_str());
    UpdateIntimacy();
    InvalidateAll();
}

int64_t UIPetInfoWnd::OnMessage(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 39:
        OnMenuChoice(a, b);
        return 0;
    case kIntimacyMsg:
        UpdateIntimacy();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
