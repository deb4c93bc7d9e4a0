#pragma once

#include "ui/UIFrameWnd.h"
#include "windows/party/MessengerCommands.h"

#include <string>
#include <vector>

class UIMiniPartyWnd;
class UIPcGage;

// The row inside a mini-party card: job icon, crown, level, name and map, the HP and SP
// gauge; it hands presses to its card (the drag) and runs the member menu.
class UIMiniPartyInfoWnd : public UIFrameWnd
{
public:
    static constexpr int kControlWhisper = 227;
    static constexpr int kControlInfo = 228;
    static constexpr int kControlSettings = 229;
    static constexpr int kControlExpel = 230;
    static constexpr int kControlLeave = 231;

    explicit UIMiniPartyInfoWnd(UIMiniPartyWnd* card) : m_card(card) {}

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    // The menu opens on the release of the right button, after the game has taken its
    // own right press (which closes any open menu).
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The text as drawn (cut to fit) and whether it was cut.
    std::string RowText(bool* cut);
    // The text before it is cut to fit.
    std::string WholeRowText() const;
    UIPcGage* Gauge() const { return m_gauge; }
    const std::vector<MessengerCommands::Entry>& MenuEntries() const { return m_entries; }

private:
    void RefreshGauge();
    void BuildMenu();
    void RunMenu(int index);
    void OpenPartySettings();

    UIMiniPartyWnd* m_card;
    UIPcGage* m_gauge = nullptr;
    bool m_menuOnRelease = false;
    std::vector<MessengerCommands::Entry> m_entries;
};
