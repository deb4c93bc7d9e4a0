#pragma once

#include "ui/UIFrameWnd.h"

#include <string>

// The name and job of a player on the macro reporter's list (287), opened and closed by
// a click on the listed name. Clicks pass through it.
class UIMacroUserInfoWnd : public UIFrameWnd
{
public:
    bool IsClickThrough() override { return true; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void SetInfo(const std::string& name, const std::string& jobName);
    const std::string& Name() const { return m_name; }
    const std::string& JobName() const { return m_jobName; }

private:
    std::string m_name;
    std::string m_jobName;
};
