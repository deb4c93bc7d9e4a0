#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <memory>

class CCharacterRender;
class UIBasicButton;
class UIBitmapButton;
struct ITEM_RECORD;
struct UIRectInfo;

// The equipment preview (window 294, 280 x 260): the player's own character wearing a
// headgear or garment the item description shows, turned in eight directions, with a
// button that brings back the look the character really has. It draws through its own
// primitive list; the character is kept in a composer, whose cover masks say which
// headgear places each shown headgear takes, so that a piece covering several places
// replaces all of them and a single-place piece removes one that covered its place.
//
// The composer's three headgear layers are filled as the equipment window fills them:
// its lower layer from equipment slot 0 (location 1), its upper layer from slot 8
// (location 256) and its middle layer from slot 9 (location 512).
class UIPreviewEquipWnd : public UIFrameWnd
{
public:
    static constexpr int kWidth = 280, kHeight = 260;
    static constexpr int kRotateLeftId = 379, kRotateRightId = 380, kRestoreId = 358;
    static constexpr int kPreviewMsg = 23, kLayoutMsg = 34, kClickMsg = 6;
    static constexpr int kTitleMsgId = 2960, kRestoreMsgId = 2975;

    UIPreviewEquipWnd();
    ~UIPreviewEquipWnd() override;
    UIPreviewEquipWnd(const UIPreviewEquipWnd&) = delete;
    UIPreviewEquipWnd& operator=(const UIPreviewEquipWnd&) = delete;

    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The player actor's look, its headgear covers taken from the worn pieces.
    void CopyPlayerLook();
    // The masks of the headgear the composer holds, from the worn equipment and costume
    // pieces that show the same view ids.
    void SyncHeadgearCover();
    // Puts the item into the composer by its equipment location; other locations and
    // a window without a composer change nothing.
    void Preview(const ITEM_RECORD& item);

    // Null when the window was made without a game world.
    CCharacterRender* GetComposer() const { return m_composer.get(); }

private:
    void DrawCharacter();
    void Turn(int step);

    UIRectInfo* m_layout = nullptr;
    std::unique_ptr<CCharacterRender> m_composer;
    UIBitmapButton* m_rotateRight = nullptr;
    UIBasicButton* m_restore = nullptr;
    uint32_t m_startTime = 0;
};
