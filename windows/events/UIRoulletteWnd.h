#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <vector>

class UIBitmapButton;
class UISpriteButton;
class UIStaticText;

// The roulette window (269): the prize board of the spin kept by CRoulletteMgr, the
// player's three counters, the arrow of the row a spin starts on, the prize won and the
// prize the server reported, and the buttons that start a spin and collect the prize.
// The highlight running over the board is drawn by the spin itself after the window.
class UIRoulletteWnd : public UIFrameWnd
{
public:
    static constexpr int kStartId = 404;
    static constexpr int kCollectId = 405;
    static constexpr uint16_t kStartPacket = 0x0A1F;
    static constexpr uint16_t kCollectPacket = 0x0A21;
    static constexpr int kOutOfView = -100;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnProcess() override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    // The window stays where it is put.
    void OnLBtnDown(int, int) override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The rows above the current stage at which the next spin starts.
    static int GetStartStageOffset();
    // The prize of the cell under (x, y), remembering its stage and column; an empty
    // record off the board.
    ITEM_RECORD HitTestPrize(int x, int y);
    // Places the start and collect buttons for the state of the spin.
    void LayoutButtons();
    // The collect request: the id, then the value of the asking message.
    static std::vector<uint8_t> CollectPacket(int value);

    UIBitmapButton* StartButton() const { return m_start; }
    UIBitmapButton* CollectButton() const { return m_collect; }
    // The animated buttons of the sprite display mode; null in the other modes.
    UISpriteButton* StartSprite() const { return m_startSprite; }
    UISpriteButton* PrizeSprite() const { return m_prizeSprite; }
    UISpriteButton* ArrowSprite() const { return m_arrowSprite; }
    // The label of point counter i (0 to 2).
    UIStaticText* CounterText(int i) const { return m_counterTexts[static_cast<size_t>(i)]; }
    int HitStage() const { return m_hitStage; }
    int HitColumn() const { return m_hitColumn; }
    // The stage whose row the blinking arrow shows this frame; -1 for none.
    int HoverArrowRow() const { return m_hoverArrowY; }

private:
    // The item under (x, y) and where its balloon goes, in window coordinates.
    ITEM_RECORD ItemAt(int x, int y, int* balloonX, int* balloonY);
    // The sprites take the place of the plain buttons while the mouse is on them.
    void ProcessSprites();
    void ProcessArrowBitmap();
    // A pressed sprite leaves; the window hears its plain button's click, and that button
    // shows pressed.
    void TakeSpritePress(UISpriteButton* sprite, UIBitmapButton* button, int id);

    UIBitmapButton* m_start = nullptr;
    UIBitmapButton* m_collect = nullptr;
    UISpriteButton* m_startSprite = nullptr;
    UISpriteButton* m_prizeSprite = nullptr;
    UISpriteButton* m_arrowSprite = nullptr;
    std::array<UIStaticText*, 3> m_counterTexts{};
    int m_hitStage = 0;
    int m_hitColumn = 0;
    // The y of the arrow shown while the start button is under the mouse; -1 none.
    int m_hoverArrowY = -1;
    uint32_t m_seenGeneration = 0;
};
