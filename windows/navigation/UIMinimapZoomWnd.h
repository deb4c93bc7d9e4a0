#pragma once

#include "ui/UIFrameWnd.h"

#include <map>
#include <string>
#include <vector>

class UIBitmapButton;

// The minimap's strip (14), a transparent window over the minimap in the top right
// corner: five tool buttons along its bottom edge (facilities shown or hidden, zoom in,
// zoom out, the extended minimap, the world map), one button per town facility of the
// map, placed by the game mode's minimap drawing, that starts the navigation to it, and
// the player's cell. Clicks where it has no button fall through to the world.
class UIMinimapZoomWnd : public UIFrameWnd
{
public:
    static constexpr int kFacilities = 447;
    static constexpr int kZoomIn = 211;
    static constexpr int kZoomOut = 212;
    static constexpr int kExtended = 184;
    static constexpr int kWorldMap = 449;
    static constexpr int kApplyButtonSetting = 497;
    static constexpr int kPlaceFacility = 448;
    static constexpr int kHideFacility = 450;
    static constexpr int kFirstFacility = 1000;
    static constexpr float kMaxZoom = 4.0f;
    static constexpr float kMinZoom = 1.0f;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    bool IsClickThrough() override { return true; }
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // One step of the zoom in single precision, within 1.0 .. 4.0.
    static float ZoomIn(float zoom);
    static float ZoomOut(float zoom);
    // The facility pictures follow the interface style: "Information" and "quilminimap"
    // swap places from the twelfth byte of the name on.
    void UpdateFacilityIcons();
    // A picture's name in the style (quil or plain); unchanged when it holds neither word
    // from the twelfth byte on.
    static std::string StyledIconName(const std::string& name, bool quil);

    const std::vector<UIBitmapButton*>& ToolButtons() const { return m_tools; }
    UIBitmapButton* FacilityButton(int index) const;
    size_t FacilityCount() const { return m_facilities.size(); }

private:
    void AddFacilityButtons();
    void PressFacility(int index);
    void ToggleWindow(int id);

    std::map<int, UIBitmapButton*> m_facilities;
    std::vector<UIBitmapButton*> m_tools;
};
