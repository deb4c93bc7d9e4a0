#pragma once

#include "platform/system/TestAccess.h"
#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <vector>

class UICheckBox;
class UICharInfoBalloonText;
struct CHARACTER_INFO2;

// The choice of the characters taken to a server that admits only a few (127): every
// character of the list stands as a figure in a grid with a check box under it; at most
// nine are ticked and OK sends their ids in one request (0x028C). The mouse over a figure
// shows the character's values in a balloon. Views exist for 18 characters (two rows of
// nine); characters whose slot number lies beyond them are not shown.
class UISelCharForUServerWnd : public UIFrameWnd
{
    template <class> friend struct ::TestAccess;

public:
    static constexpr int kOk = 179;
    static constexpr int kCheck = 208;
    static constexpr int kViews = 18;
    static constexpr int kMaxChecked = 9;

    UISelCharForUServerWnd();
    ~UISelCharForUServerWnd() override;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnMouseMove(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The body palette a figure is drawn with: the record's, but at least 1 for the jobs
    // 4001 to 4007 without a body costume.
    static int BodyPaletteOf(const CHARACTER_INFO2& record);
    // The balloon of the character under (x, y), or none.
    void ShowCharInfo(int x, int y, uint32_t colour);

    int PerRow() const { return m_perRow; }
    int CheckedCount() const { return m_checked; }
    UICharInfoBalloonText* Balloon() const { return m_balloon; }

private:
    void Confirm();

    std::vector<UICheckBox*> m_boxes;
    std::array<uint8_t, kViews> m_empty{};
    UICharInfoBalloonText* m_balloon = nullptr;
    int m_checked = 0;
    int m_perRow = 6;
    uint32_t m_createdAt = 0;
};
