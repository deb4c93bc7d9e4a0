#pragma once

#include "data/achievement/CAchievementMgr.h"
#include "ui/UIWindow.h"

#include <array>
#include <cstdint>
#include <vector>

class UIAchTV;
class UIBitmapButton;
class UICustomGageBar;
class UIToolTipBitmapWnd;

// The achievement book's detail page: the selected achievement's name and description,
// its conditions with their progress (struck through when met; a click on a condition
// opens the achievement it names), its rewards, the completion stamp, and the button that
// claims the reward from the server.
class UIAchViewWnd : public UIWindow
{
public:
    static constexpr int kReceiveId = 469;
    static constexpr int kLineCount = 10;
    static constexpr int kShowLinkedMsg = 145;
    static constexpr uint16_t kClaimPacket = 0x0A25;

    // The look of one condition line: where its viewer stands, its colour and whether it
    // is struck through, and whether its gauge shows.
    struct LineLook
    {
        uint32_t colour = 0;
        bool struck = false;
        bool gauge = false;
        bool placed = false;
        static constexpr int x = 28;
        int y = 0;
    };
    static LineLook LookOf(int uiType, int line, int counter, int target);
    // The left edges of the shown reward icons of those widths on a page that wide.
    static std::vector<int> RewardXs(int pageWidth, const std::vector<int>& widths);
    // The 6-byte claim request.
    static std::array<uint8_t, 6> ClaimRequest(int id);

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    // Shows the achievement (id -1 and no entry: an empty page). The page keeps its own
    // copy of the entry.
    void SetEntry(int id, const ACHIEVE_INFO* entry);
    void Refresh();
    bool HasEntry() const { return m_hasEntry; }

    UIBitmapButton* m_receiveButton = nullptr;
    UIAchTV* m_titleViewer = nullptr;
    std::array<UIAchTV*, kLineCount> m_lineViewers{};
    std::array<UICustomGageBar*, kLineCount> m_lineGauges{};
    std::array<UIToolTipBitmapWnd*, 3> m_rewardIcons{};
    int m_id = -1;

private:
    ACHIEVE_INFO m_entry;
    bool m_hasEntry = false;
};
