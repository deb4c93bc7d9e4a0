#pragma once

#include "ui/UIFrameWnd.h"

#include <string>

struct UIRectInfo;
struct UIWindowIdRow;

// The frame window that stands in for a window class not built yet: it shows the
// window's id constant and class name, takes its layout record like the real window
// would, and can be dragged. The factory makes one for every id without a creator.
class UIPlaceholderWnd : public UIFrameWnd
{
public:
    explicit UIPlaceholderWnd(const UIWindowIdRow& row);
    // A stand-in without a table row (a background picture, for example).
    UIPlaceholderWnd(const char* name, const char* className);

    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    void SaveInfo() override;

    // A picture (a UI path) drawn over the whole window when it loads.
    void SetPicture(const std::string& path) { m_picture = path; }
    const std::string& Name() const { return m_name; }
    const std::string& ClassName() const { return m_className; }
    UIRectInfo* Layout() const { return m_layout; }

private:
    std::string m_name;
    std::string m_className;
    std::string m_picture;
    UIRectInfo* m_layout = nullptr;
};
