#pragma once

#include "windows/items/UIItemStoreSubWnd.h"

#include <string>

// The store search (153): every stored item whose composed name holds the searched text,
// in the storage window's sort order. Items can be dragged out; nothing is taken in.
class UIItemStoreFindWnd : public UIItemStoreSubWnd
{
public:
    static constexpr int kCloseId = 196;
    static constexpr int kMsgFilter = 360;

    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void OnCreate(int cx, int cy) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void SetSearchText(const std::string& text) { m_searchText = text; }
    const std::string& SearchText() const { return m_searchText; }

private:
    void Rebuild() override;

    std::string m_searchText;
};
