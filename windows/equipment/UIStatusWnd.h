#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>

class UIBitmapButton;
class UIBmpTextButton;
struct UIRectInfo;

// The status window (11): the six base values with their bonuses and raise costs, the
// derived combat values, the unspent points and the guild name, and one arrow per value
// to spend points on it. Expanded, it adds the six trait values with their own points.
// Every number comes from the session that the status packets fill; a raise is a request
// to the server and the window redraws with its answer.
class UIStatusWnd : public UIFrameWnd
{
public:
    static constexpr int kTitleMsg = 105;
    static constexpr int kRolledHeight = 17;
    static constexpr int kWidth = 280;
    static constexpr int kHeight = 141;
    static constexpr int kExpandedHeight = 241;
    static constexpr int kFirstRaiseId = 200;
    static constexpr int kFirstTraitRaiseId = 546;
    static constexpr int kExpandId = 545;
    static constexpr int kMsgControl = 6;
    static constexpr int kMsgLayout = 34;
    static constexpr int kMsgPlaceButtons = 35;
    static constexpr int kModeRaise = 30;
    static constexpr int kModeRaiseTrait = 314;
    // Where a raise button stands while its value cannot be raised.
    static constexpr int kAwayX = 156, kAwayY = -100, kTraitAway = -100;

    UIStatusWnd();
    ~UIStatusWnd() override;

    bool WantsCharacterRefresh() override { return true; }
    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The attack-speed figure of an attack-delay parameter: (2000 - delay) / 10.
    static int AttackSpeed(int delay) { return (2000 - delay) / 10; }
    // The balloon text of a point; empty outside every hot area.
    std::string ToolTipAt(int x, int y, int* areaX, int* areaY) const;

    // After a status change: a saved record that no longer fits the screen takes the
    // defaults and the window (unless minimised) their full height; the raise buttons are
    // placed again in every case.
    void RestoreRect();
    bool IsExpanded() const { return m_expanded != 0; }
    int FullHeight() const { return m_fullHeight; }
    UIBitmapButton* RaiseButton(int i) const { return m_raise[static_cast<size_t>(i)]; }
    UIBitmapButton* TraitRaiseButton(int i) const { return m_traitRaise[static_cast<size_t>(i)]; }

private:
    void RollUp();
    void ToggleExpanded();
    void PlaceRaiseButtons();
    void ApplyLayout(intptr_t record);
    bool RecordIsValid() const;
    void SetRecordDefaults();
    void DrawBonus(int y, int base, int bonus, bool withNegative);

    std::array<UIBitmapButton*, 6> m_raise{};
    int m_fullHeight = 0;
    UIRectInfo* m_windowInfo = nullptr;
    std::array<UIBitmapButton*, 6> m_traitRaise{};
    UIBmpTextButton* m_expandButton = nullptr;
    int m_expanded = 0;
};
