#pragma once

#include "session/CWorldViewData.h"
#include "ui/UIFrameWnd.h"

#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

class UIBitmapButton;
class UICheckBox;
class UIComboBoxDefWnd;
class UIEditCtrl;

// The full-screen world map (140): the world bitmap and the route marks drawn below the
// window's surface (DrawWorldView), the world choice, map frames and previews under the
// mouse, the party's faces, and navigation searches by click or typed text.
class UIVqMapWnd : public UIFrameWnd
{
public:
    static constexpr int kCloseId = 196;
    static constexpr int kNamesId = 187;
    static constexpr int kListId = 195;
    static constexpr int kSearchId = 316;
    static constexpr int kPreviewSize = 130;

    struct Box
    {
        int x = 0, y = 0, w = 0, h = 0;
    };

    // The map file name without its last four characters (".rsw") when longer than four.
    static std::string MapBaseName(const std::string& file);
    // |trunc((text width - left - right) / 2)|.
    static int CentredX(int textWidth, int left, int right);
    // The preview square beside a map's rectangle on a screen of that size.
    static Box PreviewBox(const CWorldViewData::Rect& map, int screenWidth, int screenHeight);

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The lower layer: world bitmap, route points and maps, target, preview and box
    // backgrounds as screen quads, before the surface is drawn.
    void DrawWorldView();
    void PlaceSearchControls();
    void RefreshFaces();
    void ClearFaces();

    const std::list<WorldViewMapRef>& Faces() const { return m_faces; }
    const WorldViewMapRef* HoveredMap() const { return m_hoveredMap.get(); }
    const std::vector<std::string>& DungeonNames() const { return m_dungeonNames; }
    const Box* PreviewBoxShown() const { return m_previewBox.get(); }
    UIComboBoxDefWnd* WorldCombo() const { return m_worldCombo; }
    UIEditCtrl* SearchEdit() const { return m_searchEdit; }
    UIBitmapButton* SearchButton() const { return m_searchButton; }
    bool ShowsNames() const { return m_showNames; }

private:
    static std::string CurrentMapFile();
    bool LocateFaceEntry(WorldViewMapRef& entry) const;
    void UpdateHover(int x, int y);
    void SearchMap(const std::string& mapFile);
    void DrawGroupTitles();
    void DrawLabels();
    void DrawPreview();

    std::list<WorldViewMapRef> m_faces;
    const WorldViewMapRef* m_hoveredFace = nullptr;
    std::unique_ptr<WorldViewMapRef> m_hoveredMap;
    std::unique_ptr<Box> m_previewBox;
    bool m_showNames = false;
    int m_lastMouseX = 0;
    int m_lastMouseY = 0;
    UIComboBoxDefWnd* m_worldCombo = nullptr;
    UICheckBox* m_namesBox = nullptr;
    std::vector<std::string> m_dungeonNames;
    unsigned m_dungeonGroup = 0;
    UIBitmapButton* m_searchButton = nullptr;
    UIBitmapButton* m_listButton = nullptr;
    UIEditCtrl* m_searchEdit = nullptr;
};
