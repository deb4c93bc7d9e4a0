#pragma once

#include "data/navigation/CNavi_Object.h"
#include "platform/system/TestAccess.h"
#include "windows/navigation/UIBookingFrameWnd.h"

#include <string>
#include <vector>

class CMotion;
class CSprRes;

class UIBitmapButton;
class UIBitmapEditCtrl;
class UICheckBox;
class UIComboBox_BmpWnd;
class UIListBox_NaviSearch;
class UIStaticText;
struct NAVI_TARGET;

// The route finder (203). The player types a word, picks the kind of place to look for,
// picks one of the grouped results, sees where it is and asks to be guided there; the
// window then shows the route's map with its dots. From here a location is shared in chat,
// the route's icon is picked, the waypoint list is opened, a route file of the
// "Navigationdata" folder is read and the private airship window is opened. All state lives
// in the navigation manager: the window turns clicks into its calls and paints what it
// holds. Two layouts: the small one (134 x 61) with the route's next step, and the large
// one (272 x 338) with three views (lists, route map, share).
class UINavigationV4Wnd : public UIBookingFrameWnd
{
    template <class> friend struct ::TestAccess;

public:
    // Control ids.
    static constexpr int kRoadIconId = 184;
    static constexpr int kRecordedRouteFileId = 185;
    static constexpr int kRouteFileId = 186;
    static constexpr int kLargeLayoutId = 195;
    static constexpr int kRouteOptionId = 208;
    // The auto-minimise box has its own id, so that its clicks leave the route options.
    static constexpr int kAutoSimpleId = 209;
    static constexpr int kBackId = 279;
    static constexpr int kSearchId = 316;
    static constexpr int kSearchListId = 331;
    static constexpr int kHelpId = 338;
    static constexpr int kShareId = 349;
    static constexpr int kGuideId = 425;
    static constexpr int kRoadListId = 436;
    static constexpr int kRouteWindowId = 437;
    static constexpr int kAirshipId = 494;
    static constexpr int kSearchBoxId = 511;
    static constexpr int kTipBoxId = 571;

    static constexpr int kLargeWidth = 272;
    static constexpr int kLargeHeight = 338;
    static constexpr int kSmallWidth = 134;
    static constexpr int kSmallHeight = 61;
    static constexpr int kHidden = -1000;
    static constexpr int kShareHintMs = 5000;
    static constexpr uint32_t kDotColour = 0xF0F00A;
    static constexpr uint32_t kCrossColour = 0xFFAA2200;
    static constexpr uint32_t kDividerColour = 0xCCCCCC;
    // A coordinate a shared link writes for a place without a cell.
    static constexpr int kNoCell = 1000;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    // The share view follows the mouse: it is drawn every frame.
    void OnProcess() override;
    void OnLBtnUp(int x, int y) override;
    // The saved layout takes the window's size and its place kept on the screen.
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    // Its button presses carry integers only (a pick carries the list line): a replay
    // presses them again.
    bool ReplaysRecordedPresses() const override { return true; }

    // Applies the layout of the manager's small flag and view, shows or hides the window,
    // refills both lists and rebuilds the preview.
    void ChangeSize();
    // A place shown from outside: fully opaque from now (the fade goes on from there),
    // the lists refreshed, the large search layout placed and the window drawn again.
    void ShowPlace();
    void LayoutSearchView();
    void LayoutGuideView();
    bool IsAutoSimpleChecked() const;

    // ---- Lists ---------------------------------------------------------------------
    // The line texts of a result: its own name, where it is, a monster with its density.
    static std::string GetEntryName(const NAVI_TARGET& entry);
    static std::string GetEntryLocation(const NAVI_TARGET& entry);
    static std::string GetMonsterText(const NAVI_TARGET& entry);
    // " (many)" and the like for a monster population; empty for 0 or less.
    static std::string DensitySuffix(int population);
    // One line per result group and the result count.
    void FillSearchList();
    // The entries of one group in the road list; -1 only clears it.
    void FillRoadList(int group);
    // Entry index of the shown group becomes the current target (entry 0 when it cannot).
    void SelectRoadItem(int index);
    // Icon 1 to 8 marks the route; others are ignored.
    void SetRoadIcon(int icon);
    // Reads the listed route file index into the results; false when it cannot.
    bool LoadRouteFile(int index);
    // Lists the "*.txt" files of the route folder and opens the file list under the button.
    void OpenRouteFileList();
    // Puts a location link into the chat input.
    void ShareLocation(const std::string& mapName, int x, int y);
    static std::string LocationLink(const std::string& mapName, int x, int y);
    // The cell of a map of w x h cells under point (px, py) of the share view's map
    // square; false outside the square or the map.
    static bool CellAtMapPoint(int w, int h, int px, int py, int* x, int* y);

    // ---- Drawing -------------------------------------------------------------------
    // The current target's map picture scaled into the square, on black; nothing without one.
    void DrawMapImage(int x, int y, int size);
    // The target's place on the preview's map picture in that square: a dot in the route's
    // colour on a black rim; nothing for a target without a place or past the square.
    void DrawTargetMark(int x, int y, int size);
    void DrawNpcLook(int x, int y, int w, int h, const char* background);
    // The layers of an NPC's composed look in drawing order: the robe (when it has one),
    // the body, the head, then each accessory it has; a palette only where the look gives
    // one above 0. The head and the accessories line up with the body's attach point.
    struct LookLayer
    {
        enum Kind
        {
            kRobe,
            kBody,
            kHead,
            kAccessory,
        } kind;
        int id;      // the robe, the job, the hair style or the accessory
        int palette; // 0: the sprite's own
    };
    static std::vector<LookLayer> NpcLookLayers(const CNavi_Object::Look& look);
    // Where a layer's first frame goes relative to the fitted body frame, in unscaled
    // pixels. The head and the accessories put their attach point on the body's. The
    // window draws a frame's clips from their top-left corners, while the attach points
    // line layers up by the middles of their pictures as the map draws them, so every
    // layer also moves by half the difference between the body's first picture and its own;
    // without that a head shorter than the body floated above it.
    struct LookShift
    {
        float x = 0.0f, y = 0.0f;
    };
    static LookShift NpcLookLayerShift(LookLayer::Kind kind, const CMotion& body, const CSprRes& bodySprite,
                                       const CMotion& frame, const CSprRes& sprite);

    UIListBox_NaviSearch* SearchList() const { return m_searchList; }
    UIListBox_NaviSearch* RoadList() const { return m_roadList; }
    UIStaticText* ResultCount() const { return m_resultCount; }
    UIBitmapEditCtrl* SearchBox() const { return m_searchBox; }
    UIComboBox_BmpWnd* KindFilter() const { return m_kindFilter; }
    UICheckBox* AutoSimpleBox() const { return m_autoSimple; }
    UICheckBox* RouteOptionBox() const { return m_routeOption; }
    const std::vector<std::string>& RouteFiles() const { return m_routeFiles; }
    uint32_t ShareHintUntil() const { return m_shareHintUntil; }

private:
    struct Placed
    {
        UIWindow* control;
        int smallX, smallY;  // the small layout
        int searchX, searchY; // the large layout's search view
        int guideX, guideY;   // its route map and share views
    };

    void ApplyLook();
    void Place(int column);
    void Search();
    void PickGroup(int index);
    void PickRoad(int index);
    void Guide();
    void Back();
    void Share();
    void Close();
    void ReselectCurrent();
    void TargetCurrentWaypoint();
    void AfterTargetChanged();
    void ToggleWindow(int id);
    void DrawSmall();
    void DrawRouteMap();
    void DrawShare();
    void DrawPreview();
    void DrawIcon(const char* name, int x, int y);
    void AddBitmapButton(UIBitmapButton*& button, int id, const std::string& stem, int tooltip);

    UIBitmapButton* m_smallClose = nullptr;
    UIBitmapButton* m_maximise = nullptr;
    UIBitmapButton* m_frameClose = nullptr;
    UIBitmapButton* m_frameMini = nullptr;
    UIBitmapButton* m_help = nullptr;
    UIBitmapButton* m_tipBox = nullptr;
    UIBitmapButton* m_back = nullptr;
    UIComboBox_BmpWnd* m_kindFilter = nullptr;
    UIBitmapEditCtrl* m_searchBox = nullptr;
    UIBitmapButton* m_search = nullptr;
    UIBitmapButton* m_routeFile = nullptr;
    UIStaticText* m_resultCount = nullptr;
    UIListBox_NaviSearch* m_searchList = nullptr;
    UIListBox_NaviSearch* m_roadList = nullptr;
    UICheckBox* m_routeOption = nullptr;
    UIBitmapButton* m_share = nullptr;
    UIBitmapButton* m_guide = nullptr;
    UIBitmapButton* m_airship = nullptr;
    UIBitmapButton* m_roadIcon = nullptr;
    UICheckBox* m_autoSimple = nullptr;
    UIBitmapButton* m_routeWindow = nullptr;
    std::vector<Placed> m_placed;

    std::vector<std::string> m_routeFiles;
    uint32_t m_shareHintUntil = 0;
};
