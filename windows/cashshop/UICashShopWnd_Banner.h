#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>
#include <vector>

class UIBmpRadioBtn;

// The advertising strip at the top of the cash shop: the banners a client script adds,
// one shown at a time and changed every five seconds, a row of small indicators to pick
// one, and a click on the picture opening the banner's web address. The set of banners
// is fixed once the script has run (the shop is built anew on every opening).
class UICashShopWnd_Banner : public UIWindow
{
public:
    static constexpr uint32_t kRotateMs = 5000;
    static constexpr int kIndicatorId = 210;

    struct Entry
    {
        std::string image;
        std::string link;
    };

    UICashShopWnd_Banner();

    void OnDraw() override;
    void OnLBtnUp(int x, int y) override;
    void OnMouseShape(int x, int y) override;
    // Called by the shop every frame: the next banner once five seconds have passed.
    void OnProcess() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The script's add_cashshop_banner.
    void AddEntry(const std::string& image, const std::string& link);
    // One indicator per banner, right-aligned in the strip, the current one selected.
    void BuildIndicators();

    const std::vector<Entry>& Entries() const { return m_entries; }
    const std::vector<UIBmpRadioBtn*>& Indicators() const { return m_indicators; }
    int Current() const { return m_current; }

private:
    void Select(const UIWindow* indicator);

    std::vector<Entry> m_entries;
    std::vector<UIBmpRadioBtn*> m_indicators;
    int m_current = 0;
    uint32_t m_lastSwitch = 0;
};
