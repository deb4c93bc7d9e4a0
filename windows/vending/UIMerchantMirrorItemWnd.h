#pragma once

#include "windows/items/UIItemBaseWnd.h"

struct UIRectInfo;

// The items a shop set-up may take, beside it: mode 0 (42) the cart for a vending shop,
// mode 1 (175) the inventory items a buying store may ask for, mode 2 (179) the inventory
// items another player's buying store wants. The session owns the list; items leave by a
// drag into the set-up (or sell) list and come back when dragged out of it onto here.
class UIMerchantMirrorItemWnd : public UIItemBaseWnd
{
public:
    static constexpr int16_t kReplayTag = 21400, kReplayEndTag = 21401;

    explicit UIMerchantMirrorItemWnd(int mode);

    void OnCreate(int cx, int cy) override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void SaveInfo() override;
    std::vector<uint8_t> GetReplayState() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int Mode() const { return m_mode; }
    // The drag kind a press on this window starts.
    int DragKind() const;

private:
    void Rebuild();
    void ResizeBySnap(int width, int height);
    void TakeBack();
    void RestoreState(const uint8_t* data, size_t size);

    UIRectInfo* m_savedInfo = nullptr;
    int m_mode = 0;
};
