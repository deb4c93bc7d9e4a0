#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>
#include <vector>

class UIBmpRadioBtn;

// The advertising strip of the attendance window: one picture at a time out of the
// entries the game's scripts add, small indicator buttons to switch between them, and a
// click that opens the entry's web address or a window of the client.
class UICheckAttendanceWnd_Banner : public UIWindow
{
public:
    static constexpr int kIndicatorId = 210;
    static constexpr int kCashShopWindow = 318;
    static constexpr int kOpenCashShopModeMsg = 323;

    struct BannerEntry
    {
        std::string image;
        std::string link;
        int32_t windowId = 0;
        int32_t param = 0;
    };

    void OnDraw() override;
    void OnLBtnUp(int x, int y) override;
    void OnMouseShape(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void AddEntry(const std::string& image, const std::string& link, int32_t windowId, int32_t param);
    // One indicator per entry once there are two or more.
    void BuildIndicators();
    // Drops the entries and their indicators, so the scripts can fill the strip anew.
    void Clear();

    const std::vector<BannerEntry>& Entries() const { return m_entries; }
    const std::vector<UIBmpRadioBtn*>& Indicators() const { return m_indicators; }
    int Current() const { return m_current; }

private:
    void Select(const UIWindow* indicator);

    std::vector<BannerEntry> m_entries;
    std::vector<UIBmpRadioBtn*> m_indicators;
    int m_current = 0;
};
