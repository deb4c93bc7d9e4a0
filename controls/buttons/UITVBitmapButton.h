#pragma once

#include "controls/buttons/UIBitmapButton.h"

// The picture of one row of a tree view (the fold mark): a release over it reports
// message 100 with its node, a right click message 101. No window makes one.
class UITVBitmapButton : public UIBitmapButton
{
public:
    static constexpr int kClickNodeMsg = 100;
    static constexpr int kRightClickNodeMsg = 101;

    void OnLBtnUp(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;

    // The tree node the picture belongs to (not owned).
    void* m_node = nullptr;

private:
    void Report(int msg);
};
