#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>

class UIBarGraphPlayer;
class UIBitmapButton;
class UIHpSpGage;
class UIINT64BarGraph;
class UIJobIcon;
class UIStaticBitmap;
class UIStaticText;
class UIStaticText2;
class UIWeightText;
struct UIRectInfo;

// The player's status panel (window 0): name, job, levels, HP and SP, experience,
// weight and vodo. The new interface style shows a compact 237 x 63 panel with the job
// picture and the picture gauge; the classic style a 220-wide panel that folds between
// its full (220 x 134) and collapsed (220 x 55) layouts and drags the menu icon bar
// hanging under it. The panel keeps its place, fold and the bar's open flag in the
// window manager's saved layout record.
class UIBasicInfoWnd : public UIFrameWnd
{
public:
    static constexpr int kMsgBindRecord = 34;
    static constexpr int kMsgLayout = 14;
    static constexpr int kMsgRefresh = 60;
    static constexpr int kMiniButtonId = 197;
    // The title width the fold button is placed for.
    static constexpr int kMiniButtonReference = 234;
    static constexpr int kNewWidth = 237;
    static constexpr int kNewHeight = 63;
    static constexpr int kClassicWidth = 220;
    static constexpr int kFullHeight = 134;
    static constexpr int kCollapsedHeight = 55;
    // The classic title strip that a double click folds.
    static constexpr int kTitleStrip = 17;

    // Every session update redraws the panel.
    bool WantsCharacterRefresh() override { return true; }
    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The collapsed summary's experience share: per mille truncated, then a tenth as a
    // float; 0 without a next-level value above 0.
    static float ExpPercent(int64_t exp, int64_t next);
    // "%u%%" of a 0..1 share, truncated.
    static std::string PercentText(double ratio);

    UIRectInfo* m_record = nullptr;
    uint8_t m_full = 1;
    UIBitmapButton* m_miniButton = nullptr;
    UIStaticText* m_summary1 = nullptr;
    UIStaticText* m_summary2 = nullptr;
    UIStaticText* m_title = nullptr;
    UIBarGraphPlayer* m_hpBar = nullptr;
    UIBarGraphPlayer* m_spBar = nullptr;
    UIINT64BarGraph* m_baseExpBar = nullptr;
    UIINT64BarGraph* m_jobExpBar = nullptr;
    UIStaticText2* m_nameLabel = nullptr;
    UIStaticText* m_jobLabel = nullptr;
    UIStaticText* m_baseLevelLabel = nullptr;
    UIStaticText* m_jobLevelLabel = nullptr;
    UIStaticText* m_hpPercentLabel = nullptr;
    UIStaticText* m_spPercentLabel = nullptr;
    UIWeightText* m_weightLabel = nullptr;
    UIStaticText2* m_vodoLabel = nullptr;
    UIJobIcon* m_jobIcon = nullptr;
    UIStaticText2* m_nameLine = nullptr;
    UIHpSpGage* m_gauge = nullptr;
    UIStaticBitmap* m_hpDeco = nullptr;
    UIStaticText2* m_hpValue = nullptr;
    UIStaticText2* m_hpMax = nullptr;
    UIStaticText2* m_hpPercent = nullptr;
    UIStaticText2* m_spValue = nullptr;
    UIStaticText2* m_spMax = nullptr;
    UIStaticText2* m_spPercent = nullptr;

private:
    void BindRecord(intptr_t address);
    void Layout();
    void Refresh();
    void RefreshNewStyleTexts();
    void ToggleFold();
    // The menu icon bar hangs under the classic panel.
    void PullMenuBar();
};
