#pragma once

#include "ui/UIFrameWnd.h"

#include <string>
#include <vector>

class UIBmpTextButton2;

// The private airship (338): pays a flight from the current map to the map of the route
// finder's target with one of two configured items or with the free pass, and says under
// its buttons why a flight cannot start. The flight is asked of the server by the
// navigation manager; the routes and costs come from the private airship data.
class UIPrivateAirplaneWnd : public UIFrameWnd
{
public:
    static constexpr int kPayItemId = 495;
    static constexpr int kFreePassId = 518;
    static constexpr int kDisableAllMsg = 35;
    static constexpr int kNoticeMsg = 154;
    static constexpr int kRecomputeNotice = 505;
    static constexpr int kFreePassStatus = 1140;
    static constexpr uint32_t kNoticeColour = 0x3512B5;

    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The notice of the checks, in their order (a later failure replaces an earlier
    // one's text): the departure map, the destination map, the same map, the player
    // dead. An NPC target flies to a random cell of its map and is never refused. The
    // message id, and whether every button is disabled.
    static int CheckNotice(int targetKind, const std::string& departure, const std::string& destination, bool dead,
                           bool* refused);
    // The free pass's time left as "h:m:s", "00:00:00" without the status.
    static std::string FreePassTimeText();
    static bool FreePassActive();
    // The map name as the flight packet holds it: ".gat" appended, at most 15 bytes, cut
    // on a character boundary of the code page.
    static std::string FlightMapName(const std::string& map);

    const std::string& Notice() const { return m_notice; }
    const std::vector<UIBmpTextButton2*>& PayButtons() const { return m_payButtons; }
    void SetFreePassToolTip(const std::string& text);

private:
    void RecomputeNotice();
    void RequestFlight(int item);

    std::vector<UIBmpTextButton2*> m_payButtons;
    UIBmpTextButton2* m_freePassButton = nullptr;
    std::string m_notice;
};
