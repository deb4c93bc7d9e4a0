#include "windows/companions/UIHomunInfoWnd.h"

#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIBarGraph4.h"
#include "controls/gauges/UIBarGraphHomun.h"
#include "controls/gauges/UIINT64BarGraph.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "ui/UINormalMB.h"
#include "windows/replay/UIPlayBarParts.h"

namespace
{

constexpr int kHomunSkillList = 114;

} // namespace

int UIHomunInfoWnd::IntimacyText(int intimacy)
{
    struct Band
    {
        int high;
        int msg;
    };
    static constexpr Band kBands[] = {{3, 1022},   {10, 1021},  {100, 672},  {250, 673},
                                      {750, 669},  {910, 674},  {1000, 675}};
    if (intimacy < 0)
        return 676;
    for (const Band& band : kBands)
        if (intimacy <= band.high)
            return band.msg;
    return 676;
}

void UIHomunInfoWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    const HomunRecord& homun = g_sessionMgr.m_homun;
    AddCloseButton("", 0);
    AddNameField(135, 22, g_sessionMgr.m_homunName, homun.job);
    UIPlayBarParts::AddBaseButton(this, kRelease, 187, 44, "btn_del", "Del");
    UIPlayBarParts::AddBaseButton(this, kSkill, 232, 44, "btn_skill", "Skill");
    UIPlayBarParts::AddBaseButton(this, kFeed, 210, 105, "btn_feed", "Feed");
    UIPlayBarParts::AddBaseButton(this, kRename, 232, 21, "btn_rewrite", "Edit");
    AddValueBar<UIBarGraphHomun>(157, 117, 73, homun, &CompanionStatus::hp, &CompanionStatus::maxHp);
    AddValueBar<UIBarGraphHomun>(157, 117, 88, homun, &CompanionStatus::sp, &CompanionStatus::maxSp);
    m_expBar = new UIINT64BarGraph;
    m_expBar->Create(102, 6);
    m_expBar->Move(101, 119);
    AddChild(m_expBar);
    m_hungerBar = new UIBarGraph4;
    m_hungerBar->Create(102, 6);
    m_hungerBar->Move(101, 145);
    m_hungerBar->m_noLowColor = 0;
    AddChild(m_hungerBar);
    m_autoFeedBox = new UICheckBox;
    m_autoFeedBox->Create(12, 12);
    m_autoFeedBox->SetBitmaps(UIPath("checkbox_1.bmp").c_str(), UIPath("checkbox_0.bmp").c_str());
    m_autoFeedBox->Resize(12, 12);
    m_autoFeedBox->Move(210, 142);
    m_autoFeedBox->m_id = kAutoFeed;
    AddChild(m_autoFeedBox);
    Refresh();
}

void UIHomunInfoWnd::Refresh()
{
    const HomunRecord& homun = g_sessionMgr.m_homun;
    if (m_expBar)
    {
        const auto exp = static_cast<uint64_t>(homun.exp);
        const auto max = static_cast<uint64_t>(homun.expMax);
        m_expBar->SetValue(static_cast<uint32_t>(exp), static_cast<int32_t>(exp >> 32), static_cast<uint32_t>(max),
                           static_cast<int32_t>(max >> 32));
    }
    if (m_hungerBar)
        m_hungerBar->SetSource(&homun.hunger, &homun.hungerMax);
    if (m_autoFeedBox)
        m_autoFeedBox->SetCheckNoNotify(g_sessionMgr.m_homunAutoFeed ? 1 : 0);
    InvalidateAll();
}

void UIHomunInfoWnd::OnDraw()
{
    const HomunRecord& homun = g_sessionMgr.m_homun;
    DrawInfoBackground();
    FillRoundRect(0, m_height - 40, m_width, 40, 0xFFFFFF);
    Text(5, 2, MsgStr(936));
    Text(100, 24, MsgStr(407));
    Text(100, 47, MsgStr(408));
    Text(100, 105, MsgStr(1019));
    Text(100, 131, MsgStr(585));
    Text(100, 159, MsgStr(586));
    Text(140, 159, ":");
    DrawCombatValues(homun.stats);
    Text(135, 47, std::to_string(homun.level));
    if (homun.job == -1)
        return;
    TextRight(205, 104, std::to_string(homun.expMax));
    TextRight(200, 130, std::to_string(homun.hunger) + " / " + std::to_string(HomunRecord::kHungerShownMax));
    Text(150, 159, MsgStr(IntimacyText(homun.intimacy)));
    DrawWrappedText(225, 136, MsgStr(3279), m_width - 225, 0, 0, 0, 12, 0, false);
    DrawWrappedText(8, 180, MsgStr(3284), m_width - 16, 0, 0, 0, 12, kRefusalColour, false);
}

void UIHomunInfoWnd::OnControl(UIWindow* sender, intptr_t id, intptr_t value)
{
    switch (id)
    {
    case kRename:
        Rename({938, 2977, 185}, g_sessionMgr.m_homunName);
        break;
    case kClose:
        g_windowMgr.DeleteWindow(WID_HOMUN_INFO);
        break;
    case kAutoFeed:
        if (sender == m_autoFeedBox)
        {
            g_sessionMgr.SendHomunOptionFlag(value >= 1);
            // The switch shows what the server answers, not the click.
            m_autoFeedBox->SetCheckNoNotify(g_sessionMgr.m_homunAutoFeed ? 1 : 0);
        }
        break;
    case kSkill:
        ToggleWindow(kHomunSkillList);
        break;
    case kFeed:
        OpenFeedBox();
        break;
    case kRelease:
        ConfirmRelease(955, 184, kHomunSkillList, [] { g_sessionMgr.ResetHomunInfo(); });
        break;
    case UINormalMB::kAnswerId:
        TakeFeedAnswer(sender, value, 3551, 184);
        break;
    default:
        break;
    }
}
