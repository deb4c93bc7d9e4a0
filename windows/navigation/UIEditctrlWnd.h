#pragma once

#include "ui/UIFrameWnd.h"

class UIEditCtrl;

// The little box a minimap note is typed in: the note (at most 20 bytes) goes to the
// map's memo file at the point the minimap remembered, by the save button or Enter.
class UIEditctrlWnd : public UIFrameWnd
{
public:
    static constexpr int kSaveId = 179;
    static constexpr int kMaxBytes = 20;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIEditCtrl* m_edit = nullptr;

private:
    void Save();
};
