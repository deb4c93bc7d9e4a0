#pragma once

#include "ui/UIFrameWnd.h"

class UICheckBox;
class UITextViewer;

// Whether tips show at start-up: the "SHOWTIPSATSTARTUP" setting the tip windows share,
// read again whenever one opens (1 when it was never written).
extern int g_showTipsAtStartup;

// The tip of the day (38): one tip of the tips-of-the-day list, drawn at random when the
// window opens, with buttons to the previous and the next tip (wrapping round) and the
// check box that keeps the start-up setting, written at once.
class UITipOfTheDayWnd : public UIFrameWnd
{
public:
    static constexpr int kPrevious = 241;
    static constexpr int kNext = 213;
    static constexpr int kClose = 196;
    static constexpr int kShowAtStartup = 208;
    static constexpr const char* kSettingName = "SHOWTIPSATSTARTUP";

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The start-up setting from the settings store, and written there (failures ignored).
    static void LoadStartupSetting();
    static void StoreStartupSetting(int show);

    int TipIndex() const { return m_index; }
    UITextViewer* Viewer() const { return m_viewer; }
    UICheckBox* StartupBox() const { return m_startupBox; }

private:
    void ShowTip(int index);

    UITextViewer* m_viewer = nullptr;
    UICheckBox* m_startupBox = nullptr;
    int m_index = 0;
    int m_showAtStartup = 1;
};
