#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

class UIBitmapButton;
class UICheckBox;
class UIHeadsprButton;
struct UIRectInfo;

// The large minimap (516 x 559 by default): the current map's picture scaled into a
// 512 x 512 area with the player's head, the boss, party and guild members, warp points,
// town facilities and quest NPCs, and up to 20 notes the player pins on it. A facility
// or quest mark starts the navigation there. The game mode tells it the cells (476 the
// player, 477 the boss, 478/479 members, 480/481 quest NPCs).
class UIMiniMapWnd : public UIFrameWnd
{
public:
    static constexpr int kQuestBoxId = 356;
    static constexpr int kFacilityBoxId = 189;
    static constexpr int kMemberBoxId = 368;
    static constexpr int kPlayerMarkId = 195;
    static constexpr int kBossMarkId = 200;
    static constexpr int kMemoButtonId = 351;
    static constexpr int kFirstMemoId = 579;
    static constexpr int kMemoCount = 20;
    static constexpr int kFirstFacilityId = 1000;
    static constexpr int kFirstQuestId = 2001;
    static constexpr int kWarpType = 8;
    static constexpr int kMapArea = 512;
    static constexpr int kHidden = -100;
    static constexpr int kDeleteQuestionMsg = 2751;
    enum MarkList
    {
        kPartyList = 0,
        kGuildList = 1,
        kWarpList = 2,
    };

    // Pixels per cell and the pixel of cell column 0 / row 0 for a map of W x H cells;
    // false (nothing placed) for a map without cells.
    struct Scale
    {
        float scale = 0.0f;
        float originX = 2.0f;
        float originY = 531.0f;
        bool valid = false;
    };
    static Scale ScaleFor(int widthCells, int heightCells);
    // The top-left of a mark of half size g at the cell, in single precision.
    static std::pair<int, int> CellToPixel(const Scale& s, int cellX, int cellY, int half);

    ~UIMiniMapWnd() override;
    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseShape(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The map's memo file ("" when the map's name is no plain name).
    std::string MemoPath() const;
    // Rebuilds the memo buttons from the file.
    void ReloadMemos();

    UIRectInfo* m_info = nullptr;
    Scale m_scale;
    std::array<UIBitmapButton*, kMemoCount> m_memoButtons{};
    uint8_t m_memoPlacing = 0;
    UICheckBox* m_questBox = nullptr;
    UICheckBox* m_facilityBox = nullptr;
    UICheckBox* m_memberBox = nullptr;
    UIHeadsprButton* m_playerMark = nullptr;
    UIBitmapButton* m_bossMark = nullptr;
    std::map<int, UIBitmapButton*> m_facilityButtons;
    std::map<int, UIBitmapButton*> m_questButtons;
    std::map<int, std::pair<int, int>> m_questCells;
    std::array<std::vector<std::pair<int, int>>, 3> m_marks;
    // The interface style the buttons were last drawn for (-1 before the first).
    int m_style = -1;

protected:
    // The current map's size in cells and the player's cell, from the game mode.
    virtual bool MapCells(int* widthCells, int* heightCells) const;
    virtual bool PlayerCell(int* cellX, int* cellY) const;

private:
    void PlaceMark(UIWindow* mark, int cellX, int cellY, int half);
    void AddFacilities();
    void AddQuestMark(int kind, int state, int cellX, int cellY);
    void RemoveQuestMarks();
    void ApplyStyle();
    void DeleteMemo(int index);
    void Navigate(int cellX, int cellY);
    void NavigateToFacility(int index);
    std::string MapName() const;
};
