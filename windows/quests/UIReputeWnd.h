#pragma once

#include "data/repute/CReputeMgr.h"
#include "ui/UIFrameWnd.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

class UIBitmapButton;
class UIComboBoxDefWnd;
class UIEditCtrl;

// The reputation window (346): the player's standing with the reputation entries, eight a
// page in two columns of four boxes. Each box holds the entry's name, a row of lights
// (one per 1,000 points of the entry's range, lit up to the standing) and a gauge of the
// points of the step in progress. A combo chooses one group or all groups, an edit with
// its button searches by name, and two arrows turn the pages. While the server's list is
// still awaited the window shows only a waiting notice.
class UIReputeWnd : public UIFrameWnd
{
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 450;
    static constexpr unsigned kRowsPerPage = 8;
    static constexpr int kPrevId = 311;
    static constexpr int kNextId = 312;
    static constexpr int kSearchId = 316;
    static constexpr int kSelectGroupMsg = 22;
    static constexpr int kComboChangedMsg = 39;
    static constexpr int kListReceivedMsg = 136;

    // The lights of one entry: how many boxes, how many of them lit, and whether the lit
    // ones are red (ill standing) or blue.
    struct Lights
    {
        int64_t total = 0;
        int64_t lit = 0;
        bool red = false;
    };

    // Pages of a list of that size: at least one.
    static unsigned PageCount(size_t listSize);
    // The page n limited to 1 .. pageCount.
    static unsigned ClampPage(unsigned n, unsigned pageCount);
    static Lights LightsOf(const CReputeMgr::lcInfo& info);
    // Lights are 12 pixels wide, 14 apart, under the 299-pixel gauge: the row holds
    // (299 - 12) / 14 + 1 of them, and an entry of a wider range draws only those.
    static constexpr int kLightSize = 12;
    static constexpr int kLightStep = 14;
    static constexpr int kGaugeWidth = 299;
    static constexpr int64_t kMaxLights = (kGaugeWidth - kLightSize) / kLightStep + 1;
    static int64_t LightsDrawn(int64_t count) { return std::clamp<int64_t>(count, 0, kMaxLights); }
    // Points of the step in progress (the standing's size past whole thousands) and the
    // gauge width for them out of 299 pixels.
    static int64_t StepPoints(int64_t point);
    static int GaugeWidth(int64_t point);

    bool CanActivate() override { return true; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Shows page n (limited to the page count) and the arrows that lead on from it.
    void SetPage(unsigned n);
    void SelectGroup(const std::string& text);
    void ClearHighlights();

    unsigned Page() const { return m_page; }
    unsigned PageTotal() const { return m_pageCount; }
    const std::vector<CReputeMgr::lcInfo*>& Shown() const { return m_shown; }
    bool GroupBoxShown() const { return m_groupBoxShown != 0; }
    int64_t GroupPoints() const { return m_groupPoints; }
    UIBitmapButton* PrevArrow() const { return m_prev; }
    UIBitmapButton* NextArrow() const { return m_next; }
    UIComboBoxDefWnd* Combo() const { return m_combo; }
    UIEditCtrl* SearchEdit() const { return m_search; }

private:
    void DrawWaiting();
    void DrawEntry(int row, const CReputeMgr::lcInfo& info);
    void DrawLight(int x, int y, const char* colour);
    void DrawGroupBox();
    void DrawPageIndicator();
    void Search();
    void ComboChanged();
    void ChooseGroupText(const char* text);
    void Refresh();

    UIComboBoxDefWnd* m_combo = nullptr;
    UIEditCtrl* m_search = nullptr;
    UIBitmapButton* m_prev = nullptr;
    UIBitmapButton* m_next = nullptr;
    unsigned m_page = 1;
    unsigned m_pageCount = 1;
    uint8_t m_groupBoxShown = 0;
    int64_t m_groupPoints = 0;
    std::vector<CReputeMgr::lcInfo*> m_shown;
};
