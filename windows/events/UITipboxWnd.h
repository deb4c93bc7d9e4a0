#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>
#include <vector>

class ITipboxSource;
class UIBitmapButton;
class UICheckBox;
class UIEditCtrl4;
class UIListBoxID;
class UIStaticText;
class UITextViewer;

// The tip box (315): the current tip's title and page text beside its picture, paging
// arrows, a search over the tips' captions with a list of the results, the start-up
// check box of the tip of the day, and markers animated over the picture: icons that
// blink or travel from a source to a target, and dotted paths that light dot by dot.
class UITipboxWnd : public UIFrameWnd
{
public:
    static constexpr int kResultList = 179;
    static constexpr int kShowSelected = 538;
    static constexpr int kClose = 196;
    static constexpr int kShowAtStartup = 208;
    static constexpr int kNextPage = 213;
    static constexpr int kPreviousPage = 241;
    static constexpr int kSearch = 360;
    static constexpr uint32_t kDotStepMs = 300;

    struct MovingIcon
    {
        uint32_t moveStart = 0;
        uint32_t blinkStart = 0;
        int kind = 0;
        int blink = 0;
        float x = 0.0f, y = 0.0f;
        int sourceX = 0, sourceY = 0, targetX = 0, targetY = 0;
        float duration = 0.0f;
        bool visible = true;
    };
    struct PathDot
    {
        float x = 0.0f, y = 0.0f;
        bool lit = false;
    };

    // The tips shown; null shows none. The tip manager sets it at start-up.
    static void SetSource(ITipboxSource* source);

    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Selects the tip and shows it from its first page.
    void ShowTip(int tipId);
    void SearchTips(const std::string& text);
    void RefreshPage();
    void BuildMarkers();
    void AnimateMarkers(uint32_t now);

    const std::vector<MovingIcon>& Icons() const { return m_icons; }
    const std::vector<PathDot>& Dots() const { return m_dots; }
    UITextViewer* Viewer() const { return m_viewer; }
    UIListBoxID* ResultList() const { return m_results; }
    UIEditCtrl4* SearchField() const { return m_search; }
    UIBitmapButton* PreviousArrow() const { return m_previous; }
    UIBitmapButton* NextArrow() const { return m_next; }
    UIStaticText* TitleLine(int i) const { return m_titles[i]; }
    UIStaticText* PageLabel() const { return m_pageNumber; }
    UIStaticText* TotalLabel() const { return m_pageTotal; }
    // The text before the first "#".
    static std::string CutAtHash(const std::string& text);

private:
    void UpdatePageNumber();
    void Step(int delta);
    static void SetArrow(UIBitmapButton* arrow, bool enabled);
    void DrawMarkers();
    // What DrawMarkers shows: each icon's kind and drawn place (or hidden), each dot lit.
    std::vector<int> MarkerLook() const;

    UIEditCtrl4* m_search = nullptr;
    UIListBoxID* m_results = nullptr;
    UITextViewer* m_viewer = nullptr;
    UIStaticText* m_titles[2] = {nullptr, nullptr};
    UIStaticText* m_pageNumber = nullptr;
    UIStaticText* m_pageTotal = nullptr;
    UIBitmapButton* m_previous = nullptr;
    UIBitmapButton* m_next = nullptr;
    UICheckBox* m_startupBox = nullptr;
    std::vector<MovingIcon> m_icons;
    std::vector<PathDot> m_dots;
    // The markers' look when the box was last asked to be drawn.
    std::vector<int> m_drawnMarkers;
    uint32_t m_lastDotStep = 0;
    uint32_t m_lastFrame = 0;
    bool m_refreshText = false;
    int m_showAtStartup = 1;
};
