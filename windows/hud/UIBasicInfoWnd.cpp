#include "windows/hud/UIBasicInfoWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIBarGraphPlayer.h"
#include "controls/gauges/UIINT64BarGraph.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "controls/text/UIStaticText2.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "game/mode/GameModeGlobals.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/UIHpSpGage.h"
#include "windows/hud/UIJobIcon.h"
#include "windows/hud/UIMenuIconWnd.h"
#include "windows/hud/UIWeightText.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{

// Message texts of the panel.
constexpr int kTitleMsg = 238;
constexpr int kHpMsg = 3068;
constexpr int kSpMsg = 3069;
constexpr int kBaseLvMsg = 3070;
constexpr int kJobLvMsg = 3071;
constexpr int kExpMsg = 3072;
constexpr int kNameLineMsg = 3877;

// A colour given as red, green, blue for the text drawing, which keeps red in the
// lowest byte.
constexpr uint32_t TextRgb(uint32_t r, uint32_t g, uint32_t b)
{
    return r | (g << 8) | (b << 16);
}

std::string BasicInfoPath(const char* name)
{
    return UIPath((std::string("UIRenewal\\BasicInfo\\") + name).c_str());
}

template <typename T> T* Add(UIWindow* parent, T* child, int w, int h, int x, int y)
{
    child->Create(w, h);
    child->Move(x, y);
    parent->AddChild(child);
    return child;
}

void Show(std::initializer_list<UIWindow*> windows, int show)
{
    for (UIWindow* w : windows)
        if (w)
            w->SetShow(show);
}

const char* JobName()
{
    const char* name =
        g_sessionMgr.GetJobName(g_sessionMgr.GetMountedJob(), -1);
    return name ? name : "";
}

int64_t Hp()
{
    return g_sessionMgr.m_hp;
}
int64_t MaxHp()
{
    return g_sessionMgr.m_maxHp;
}
int64_t Sp()
{
    return g_sessionMgr.m_sp;
}
int64_t MaxSp()
{
    return g_sessionMgr.m_maxSp;
}

void SetBar(UIINT64BarGraph* bar, int64_t current, int64_t maximum)
{
    bar->SetValue(static_cast<uint32_t>(current), static_cast<int32_t>(current >> 32),
                  static_cast<uint32_t>(maximum), static_cast<int32_t>(maximum >> 32));
    bar->Invalidate();
}

} // namespace

float UIBasicInfoWnd::ExpPercent(int64_t exp, int64_t next)
{
    if (next <= 0)
        return 0.0f;
    const auto perMille = static_cast<int64_t>(static_cast<double>(exp) / static_cast<double>(next) * 1000.0);
    return static_cast<float>(perMille) * 0.1f;
}

std::string UIBasicInfoWnd::PercentText(double ratio)
{
    std::string text;
    return *FormatString(&text, "%u%%", static_cast<unsigned>(ratio * 100.0));
}

void UIBasicInfoWnd::OnCreate(int cx, int /*cy*/)
{
    m_nameLabel = Add(this, new UIStaticText2, 184, 15, 0, 0);
    m_nameLabel->SetFont(0, 12, false, false);
    m_summary1 = Add(this, new UIStaticText, 210, 15, 7, 20);
    m_summary1->SetFont(1, 14, false, false);
    m_summary2 = Add(this, new UIStaticText, 210, 15, 7, 36);
    m_summary2->SetFont(1, 14, false, false);
    m_title = Add(this, new UIStaticText, 50, 15, 17, 2);
    m_title->SetText(MsgStr(kTitleMsg), 0);
    m_title->SetFont(0, 12, false, false);
    m_title->m_shadow = 1;
    m_hpBar = Add(this, new UIBarGraphPlayer, 135, 9, 35, 53);
    m_hpBar->SetSource(Hp, MaxHp);
    m_spBar = Add(this, new UIBarGraphPlayer, 135, 9, 35, 68);
    m_spBar->SetSource(Sp, MaxSp);
    m_baseExpBar = Add(this, new UIINT64BarGraph, 112, 6, 85, 89);
    m_baseExpBar->m_noLowColor = 1;
    m_jobExpBar = Add(this, new UIINT64BarGraph, 112, 6, 85, 101);
    m_jobExpBar->m_noLowColor = 1;
    m_jobLabel = Add(this, new UIStaticText, 180, 15, 9, 36);
    m_baseLevelLabel = Add(this, new UIStaticText, 20, 12, 62, 84);
    m_jobLevelLabel = Add(this, new UIStaticText, 20, 12, 54, 96);
    m_hpPercentLabel = Add(this, new UIStaticText, 30, 13, 173, 50);
    m_spPercentLabel = Add(this, new UIStaticText, 30, 13, 173, 65);
    m_weightLabel = Add(this, new UIWeightText, 120, 15, 5, 114);
    m_vodoLabel = Add(this, new UIStaticText2, 120, 15, 105, 114);
    for (UIStaticText* label : {m_baseLevelLabel, m_jobLevelLabel, m_hpPercentLabel, m_spPercentLabel,
                                static_cast<UIStaticText*>(m_weightLabel), static_cast<UIStaticText*>(m_vodoLabel)})
        label->SetFont(1, 14, false, false);

    m_gauge = new UIHpSpGage;
    m_gauge->SetBackground(BasicInfoPath("gze_bg.bmp"));
    m_gauge->SetHpBitmaps(BasicInfoPath("gze_hp_normal.bmp"), BasicInfoPath("gze_hp_damage.bmp"),
                          BasicInfoPath("gze_hp_damage_deco.bmp"));
    m_gauge->m_hpX = 3;
    m_gauge->m_hpY = 0;
    m_gauge->SetSpBitmaps(BasicInfoPath("gze_sp_normal.bmp"), BasicInfoPath("gze_sp_highlight.bmp"));
    m_gauge->m_spX = 3;
    m_gauge->m_spY = 21;
    m_gauge->m_hp = Hp;
    m_gauge->m_maxHp = MaxHp;
    m_gauge->m_sp = Sp;
    m_gauge->m_maxSp = MaxSp;
    Add(this, m_gauge, 194, 36, 43, 21);
    m_gauge->Invalidate();
    m_hpDeco = new UIStaticBitmap;
    m_hpDeco->SetBitmap(BasicInfoPath("gze_hp_deco.bmp").c_str());
    Add(this, m_hpDeco, 100, 5, 88, 35);
    for (UIStaticText2** text : {&m_hpValue, &m_hpMax, &m_hpPercent, &m_spValue, &m_spMax, &m_spPercent})
    {
        *text = Add(this, new UIStaticText2, 183, 12, 0, 0);
        (*text)->SetFont(0, 11, false, false);
        (*text)->SetTextColor(255, 255, 255);
        (*text)->m_outlineColor = TextRgb(98, 75, 63);
    }
    m_jobIcon = new UIJobIcon;
    m_jobIcon->m_isDead = [] { return g_sessionMgr.IsPlayerInState3(); };
    m_jobIcon->m_job = [] { return g_sessionMgr.m_jobId; };
    Add(this, m_jobIcon, 52, 52, 0, 11);
    m_nameLine = Add(this, new UIStaticText2, cx - 47, 20, 47, 5);
    m_nameLine->SetFont(0, 13, true, false);
    m_nameLine->SetTextColor(255, 255, 255);
    m_nameLine->m_outlineColor = TextRgb(43, 43, 43);
    // The frame's fold button, placed for a 234-wide title: at (206, 3).
    m_miniButton = AddMiniButton("Alt+V, Ctrl+V", kMiniButtonReference);
    SendMsg(this, kMsgRefresh);
}

void UIBasicInfoWnd::BindRecord(intptr_t address)
{
    m_record = g_windowMgr.LayoutAt(address);
    if (!m_record)
        return;
    if (!m_record->IsValid())
        m_record->SetStartupDefault();
    m_full = m_record->extras[1] != 0 ? 1 : 0;
    Move(m_record->x, m_record->y);
    UIMenuIconWnd::SetOpenOption(m_record->extras[0] != 0);
}

void UIBasicInfoWnd::Layout()
{
    UIWindow* newStyle[] = {m_gauge,   m_hpDeco,    m_hpValue, m_hpMax,   m_hpPercent,
                            m_spValue, m_spMax,     m_spPercent, m_jobIcon, m_nameLine};
    if (g_windowMgr.IsNewUIQuil())
    {
        Resize(kNewWidth, kNewHeight);
        m_miniButton->SetActive(false);
        m_miniButton->SetShow(0);
        Show({m_summary1, m_summary2, m_title, m_hpBar, m_spBar, m_baseExpBar, m_jobExpBar, m_nameLabel,
              m_jobLabel, m_baseLevelLabel, m_jobLevelLabel, m_hpPercentLabel, m_spPercentLabel, m_weightLabel,
              m_vodoLabel},
             0);
        for (UIWindow* w : newStyle)
            w->SetShow(1);
    }
    else
    {
        m_miniButton->SetActive(true);
        m_miniButton->SetShow(1);
        m_nameLabel->SetShow(1);
        const int job = g_sessionMgr.GetMountedJob();
        if (m_full)
        {
            Resize(kClassicWidth, kFullHeight);
            m_nameLabel->Move(9, 21);
            Show({m_summary1, m_summary2}, 0);
            Show({m_title, m_hpBar, m_spBar, m_jobLabel, m_baseLevelLabel, m_jobLevelLabel, m_hpPercentLabel,
                  m_spPercentLabel, m_weightLabel, m_vodoLabel},
                 1);
            m_baseExpBar->SetShow(g_sessionMgr.m_baseLevel < g_sessionMgr.GetMaxBaseLevel(job) ? 1 : 0);
            m_jobExpBar->SetShow(g_sessionMgr.m_jobLevel < g_sessionMgr.GetMaxJobLevel(job) ? 1 : 0);
        }
        else
        {
            Resize(kClassicWidth, kCollapsedHeight);
            m_nameLabel->Move(17, 1);
            Show({m_summary1, m_summary2}, 1);
            Show({m_title, m_hpBar, m_spBar, m_baseExpBar, m_jobExpBar, m_jobLabel, m_baseLevelLabel,
                  m_jobLevelLabel, m_hpPercentLabel, m_spPercentLabel, m_weightLabel, m_vodoLabel},
                 0);
        }
        for (UIWindow* w : newStyle)
            w->SetShow(0);
    }
    Invalidate();
    SendMsg(this, kMsgRefresh);
    if (UIWindow* bar = g_windowMgr.GetWindow(WID_MENU_ICON))
        bar->SendMsg(this, kMsgRefresh);
}

void UIBasicInfoWnd::Refresh()
{
    if (!m_summary1)
        return;
    const SPlayerParams& params = g_playerParams;
    const CSessionMgr& s = g_sessionMgr;
    std::string text;
    FormatString(&text, "%s.%2d / %s / %s.%2d / %s. %.1f %%", MsgStr(kBaseLvMsg), s.m_baseLevel, JobName(),
                 MsgStr(kJobLvMsg), s.m_jobLevel, MsgStr(kExpMsg),
                 static_cast<double>(ExpPercent(params.baseExp, params.nextBaseExp)));
    // The summary lines keep their width: a line too long for the panel ends in "...", and
    // one that fits is shown whole however short the line before it was.
    m_summary1->SetTextEllipsis(text.c_str());
    m_summary1->Invalidate();
    FormatString(&text, "%s. %d / %d | %s. %d / %d", MsgStr(kHpMsg), s.m_hp, s.m_maxHp, MsgStr(kSpMsg), s.m_sp,
                 s.m_maxSp);
    m_summary2->SetTextEllipsis(text.c_str());
    m_summary2->Invalidate();
    m_hpBar->Invalidate();
    m_spBar->Invalidate();
    SetBar(m_baseExpBar, params.baseExp, params.nextBaseExp);
    SetBar(m_jobExpBar, params.jobExp, params.nextJobExp);
    m_nameLabel->SetTextEllipsis(s.GetCharName());
    m_jobLabel->SetText(JobName(), 0);
    m_baseLevelLabel->SetText(std::to_string(s.m_baseLevel).c_str(), 0);
    m_jobLevelLabel->SetText(std::to_string(s.m_jobLevel).c_str(), 0);
    m_hpPercentLabel->SetText(PercentText(m_gauge->GetHpRatio()).c_str(), 0);
    m_spPercentLabel->SetText(PercentText(m_gauge->GetSpRatio()).c_str(), 0);

    char grouped[260];
    FormatThousands64(params.money, grouped, sizeof grouped);
    std::string vodo;
    FormatString(&vodo, "Vodo: %1s", grouped);
    const int vodoWidth = GetTextWidth(vodo.c_str(), static_cast<int>(vodo.size()), 1, 14, false, false);
    m_vodoLabel->Move(m_width - vodoWidth - 5, 115);
    m_vodoLabel->SetText(vodo.c_str(), 0);
    std::string weight;
    FormatString(&weight, "Weight: %3d / %3d", s.m_weight, s.m_maxWeight);
    const int weightWidth = GetTextWidth(weight.c_str(), static_cast<int>(weight.size()), 1, 14, false, false);
    m_weightLabel->Move(m_vodoLabel->m_x - weightWidth - 4, 115);
    m_weightLabel->SetText(weight.c_str(), 0);
    const bool heavy = s.m_weight * 100 / std::max(s.m_maxWeight, 1) >= s.WeightThresholdPercent();
    m_weightLabel->SetTextColor(heavy ? 255 : 0, 0, 0);

    for (UIWindow* w : std::initializer_list<UIWindow*>{m_nameLabel, m_jobLabel, m_baseLevelLabel, m_jobLevelLabel,
                                                        m_hpPercentLabel, m_spPercentLabel, m_weightLabel,
                                                        m_vodoLabel, m_gauge, m_jobIcon})
        w->Invalidate();
    RefreshNewStyleTexts();
    m_nameLine->m_outline = 1;
    m_nameLine->SetTextEllipsis(
        FormatMsgText(MsgStr(kNameLineMsg), {std::to_string(s.m_baseLevel), s.GetCharName()}).c_str());
    m_nameLine->Invalidate();
    Invalidate();
}

void UIBasicInfoWnd::RefreshNewStyleTexts()
{
    struct Row
    {
        UIStaticText2* value;
        UIStaticText2* maximum;
        UIStaticText2* percent;
        std::string valueText;
        std::string maxText;
        double ratio;
        int y;
    };
    std::string hp, maxHp, sp, maxSp;
    const Row rows[] = {
        {m_hpValue, m_hpMax, m_hpPercent, *m_gauge->GetHpText(&hp), *m_gauge->GetMaxHpText(&maxHp),
         m_gauge->GetHpRatio(), 25},
        {m_spValue, m_spMax, m_spPercent, *m_gauge->GetSpText(&sp), *m_gauge->GetMaxSpText(&maxSp),
         m_gauge->GetSpRatio(), 42},
    };
    for (const Row& row : rows)
    {
        row.value->SetTextFitWidthOutline(row.valueText.c_str(), 1);
        row.value->Move(134 - row.value->m_width, row.y);
        row.maximum->SetTextFitWidthOutline((" / " + row.maxText).c_str(), 1);
        row.maximum->Move(135, row.y);
        row.percent->Resize(183, 12);
        row.percent->SetTextAutoSize(PercentText(row.ratio).c_str(), 1);
        row.percent->Move(230 - row.percent->m_width, row.y);
    }
}

void UIBasicInfoWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (g_windowMgr.IsNewUIQuil())
        return;
    const std::string name = BasicInfoPath(m_full ? "basic_bg.bmp" : "basic_bg_mini.bmp");
    if (!DrawBitmap(0, 0, GetUIBitmap(name), 1))
    {
        // Without the panel picture the classic panel still reads: a plain box in the
        // skin's colour with a darker title strip.
        FillRect(0, 0, m_width, m_height, SkinColorChip(2, 2));
        FillRect(0, 0, m_width, kTitleStrip, 0xFF5A6F8Cu);
        DrawRectFrame(0, 0, m_width, m_height, 0xFF404040u);
    }
}

void UIBasicInfoWnd::ToggleFold()
{
    m_full = m_full ? 0 : 1;
    if (m_record)
        m_record->extras[1] = m_full;
    SendMsg(this, kMsgLayout);
    g_windowMgr.StoreWindowRect(this);
    g_windowMgr.BringToTop(this);
}

void UIBasicInfoWnd::PullMenuBar()
{
    if (g_windowMgr.IsNewUIQuil())
        return;
    if (UIWindow* bar = g_windowMgr.GetWindow(WID_MENU_ICON))
    {
        int x = 0, y = 0;
        GetAbsolutePos(&x, &y);
        bar->Move(x, y + m_height);
    }
}

void UIBasicInfoWnd::OnLBtnDblClk(int /*x*/, int y)
{
    if (!g_windowMgr.IsNewUIQuil() && y < kTitleStrip)
        SendMsg(this, 6, kMiniButtonId);
}

void UIBasicInfoWnd::OnMouseMove(int x, int y)
{
    UIFrameWnd::OnMouseMove(x, y);
    PullMenuBar();
}

void UIBasicInfoWnd::SaveInfo()
{
    if (!m_record)
        return;
    m_record->height = m_height;
    m_record->width = m_width;
    m_record->x = m_x;
    m_record->y = m_y;
    m_record->extras[1] = m_full;
    m_record->extras[0] = UIMenuIconWnd::IsOpenOption() ? 1 : 0;
}

int64_t UIBasicInfoWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgBindRecord:
        BindRecord(a);
        break;
    case kMsgLayout:
        Layout();
        break;
    case kMsgRefresh:
        Refresh();
        break;
    case 6:
        if (a == kMiniButtonId)
            ToggleFold();
        else if (UIWindow* bar = g_windowMgr.GetWindow(WID_MENU_ICON))
            bar->SendMsg(this, 6, a);
        break;
    default:
        break;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
