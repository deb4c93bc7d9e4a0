#pragma once

#include "windows/items/UIItemStoreListWnd.h"

class UIResizer;
class UIStaticText;
struct UIRectInfo;

// A storage category in a window of its own (146-152 and 309, categories 0 to 7), opened
// by the storage window's tab boxes. It follows the storage window's sort choice and
// takes inventory and cart items as the storage window does.
class UIItemStoreSubWnd : public UIItemStoreListWnd
{
public:
    static constexpr int kIconX = 10;
    // Presses and hovers hit the 32-pixel column from x = 20, ten pixels right of the
    // drawn cell.
    static constexpr int kHitX = 20;

    UIItemStoreSubWnd();

    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void SetCategory(int category) { m_category = category; }
    int Category() const { return m_category; }
    void SetTitle(const char* text);

    // The companions' own resize rule: one column at every width, 3 to 8 rows.
    static int SnapWidth(int width);
    static int SnapHeight(int height);

protected:
    virtual void Rebuild();
    void FollowSort();
    void ResizeByGrip(int width, int height);
    void ApplyLayout(intptr_t record);
    void BuildChildren(int cx, int cy);
    void DrawList();

    UIResizer* m_grip = nullptr;
    UIStaticText* m_title = nullptr;
    UIRectInfo* m_savedInfo = nullptr;
    int m_category = 0;
    UIWindow* m_closeButton = nullptr;
};
