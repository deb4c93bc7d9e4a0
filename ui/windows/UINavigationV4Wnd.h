#pragma once

#include "ui/windows/UIBookingFrameWnd.h"

// The route finder (203) as far as the world map leans on it: its large layout asked for
// by the world map's list button, the picked search result that becomes the navigation's
// current target (its preview is drawn here) and refreshes the world map's target mark,
// and the search-bar flag it clears when it closes. Its result list, search box and
// route guidance controls belong to the route finder proper.
class UINavigationV4Wnd : public UIBookingFrameWnd
{
public:
    static constexpr int kLargeLayoutId = 195;

    void OnCreate(int cx, int cy) override;
    // The frame with the preview of the navigation's current target: its text lines,
    // and (over the window) its picture with the target's cell marked.
    void OnDraw() override;
    void DrawOverlay() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The large layout: the small-layout flag and the world map's search bar flag cleared.
    void ChangeSize();
    // Result group n becomes the list shown; nothing for -1.
    void ShowSearchResults(int group);
    // Picks result index (0 when it cannot be picked) and has the world map show the
    // target; nothing for -1.
    void SelectSearchResult(int index);

    int ShownGroup() const { return m_shownGroup; }
    int SelectedResult() const { return m_selected; }

private:
    static constexpr int kPreviewX = 8;
    static constexpr int kPreviewY = 40;
    static constexpr uint32_t kMarkColour = 0xFFFF3030;

    int m_shownGroup = -1;
    int m_selected = -1;
};
