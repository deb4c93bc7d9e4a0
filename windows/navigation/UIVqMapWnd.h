#pragma once

#include "data/worldview/CWorldViewData.h"
#include "ui/UIFrameWnd.h"
#include "windows/navigation/CDavivMoveMapServiceInfo.h"
#include "windows/navigation/CFlyingShipRouteInfo.h"

#include <array>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CTexture;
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
    UIVqMapWnd();

    static constexpr int kCloseId = 196;
    static constexpr int kNamesId = 187;
    static constexpr int kListId = 195;
    static constexpr int kSearchId = 316;
    static constexpr int kPreviewSize = 130;

    struct Box
    {
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Point
    {
        float x = 0, y = 0;
    };
    // Four corners in the order top-left, top-right, bottom-left, bottom-right of the
    // texture, and the colour of all four.
    struct Quad
    {
        std::array<Point, 4> corners;
        uint32_t argb = 0;
    };
    struct StretchArrow
    {
        bool drawn = false; // false for an arrow of no length
        Quad body;
        std::optional<Quad> head; // while the arrow still grows
    };
    struct TrailArrow
    {
        std::vector<Quad> dashes; // oldest first
        std::optional<Quad> icon; // until the end is reached
    };

    // The map file name without its last four characters (".rsw") when longer than four.
    static std::string MapBaseName(const std::string& file);
    // |trunc((text width - left - right) / 2)|.
    static int CentredX(int textWidth, int left, int right);
    // The preview square beside a map's rectangle on a screen of that size.
    static Box PreviewBox(const CWorldViewData::Rect& map, int screenWidth, int screenHeight);
    // An arrow of the given body width from the edge of box a towards the edge of box b,
    // grown to progress (0..1), with its head of the given size while it grows.
    static StretchArrow StretchArrowQuads(Point s, Point e, const CWorldViewData::Rect& a,
                                          const CWorldViewData::Rect& b, float bodyWidth, float headSize,
                                          float progress, uint32_t argb);
    // The airship between a and b at progress: the dashes behind it, fading towards the
    // back, and its icon.
    static TrailArrow TrailArrowQuads(Point a, Point b, float dashLength, float dashWidth, float iconSize,
                                      float progress, uint32_t iconArgb, float sideOffset);
    // The frame of an action of that many frames that loops once every four seconds.
    static int DavivFrame(uint32_t now, int frameCount);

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
    void DrawRouteMaps();
    void DrawFaces();
    void DrawDungeonMarks();
    void DrawStretchArrow(Point s, Point e, const CWorldViewData::Rect& a, const CWorldViewData::Rect& b,
                          float bodyWidth, const char* bodyTexture, float headSize, const char* headTexture,
                          float progress, uint32_t argb);
    void DrawTrailArrow(Point a, Point b, float dashLength, float dashWidth, const std::string& dashTexture,
                        float iconSize, const std::string& iconTexture, float progress, uint32_t iconArgb,
                        float sideOffset);
    void DrawRouteLine(Point a, Point b, int halfWidth, const std::string& texture, uint32_t argb);
    // The service's sprite standing on (x, y), kept below the title bar.
    void DrawDavivSprite(int x, int y);
    void DrawStopLabel(const RouteStop& stop, bool skipHovered);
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
    const Box* MemberBox() const { return m_memberBox.get(); }
    const std::array<int, 4>& DavivRect() const { return m_davivRect; }
    void SetDavivRect(const std::array<int, 4>& rect) { m_davivRect = rect; }
    const CDavivMoveMapServiceInfo& ServiceInfo() const { return m_serviceInfo; }
    const CFlyingShipRouteInfo& Route(int kind) const { return kind == 1 ? m_route1 : m_route0; }
    // The route-point bitmap of a kind in the current skin; empty for kinds without one.
    std::string RoutePointBitmap(int kind) const;
    static std::string QuilRoutePointBitmap(int kind);

private:
    static std::string CurrentMapFile();
    bool LocateFaceEntry(WorldViewMapRef& entry) const;
    void UpdateHover(int x, int y);
    void SearchMap(const std::string& mapFile);
    void DrawGroupTitles();
    void DrawLabels();
    void DrawPreview();
    void DrawMemberBox();

    std::list<WorldViewMapRef> m_faces;
    const WorldViewMapRef* m_hoveredFace = nullptr;
    std::unique_ptr<WorldViewMapRef> m_hoveredMap;
    std::unique_ptr<Box> m_previewBox;
    std::unique_ptr<Box> m_memberBox;
    CTexture* m_previewBitmap = nullptr;
    uint32_t m_lastTime = 0;
    bool m_firstFrame = true;
    CDavivMoveMapServiceInfo m_serviceInfo;
    CFlyingShipRouteInfo m_route1;
    CFlyingShipRouteInfo m_route0;
    std::array<int, 4> m_davivRect{};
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
