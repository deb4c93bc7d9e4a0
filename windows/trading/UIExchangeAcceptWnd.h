#pragma once

#include "windows/trading/UIChooseSellBuyWnd.h"

#include <cstdint>
#include <string>
#include <vector>

struct UIRectInfo;

// The yes-or-no prompts of another player's or the server's requests: a trade (32), a
// party (35) or guild (70) invitation, a proposal (104), an adoption (105, then 110), a
// friend request (109), a one-time map choice (119), binding an item by wearing it (138)
// and consuming items in a combination (163). One class serves them all: the window id
// picks the set-up message, the text, the windows an answer closes and the answer sent.
// OK is the default button (Enter); Escape does nothing.
class UIExchangeAcceptWnd : public UIChooseSellBuyWnd
{
public:
    static constexpr int kOkId = 179;
    static constexpr int kCancelId = 180;

    explicit UIExchangeAcceptWnd(int windowId) : m_windowId(windowId) {}

    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    std::vector<uint8_t> GetReplayState() override;

    // The trade prompt's line under the request: "PN : " and a letter per digit of the
    // partner id from its first digit other than 0, then the level; empty unless the id
    // is above 0 and the level between 1 and 99.
    static std::string IdentityLine(int partnerId, int level);
    // The prompt window ids this class serves.
    static const std::vector<int>& WindowIds();

    int m_windowId;
    UIRectInfo* m_info = nullptr;
    // The set-up values besides the request value: the requester's name, the friend
    // request's second value, the map kind, the bound item's inventory index and equip
    // location.
    std::string m_name;
    int32_t m_second = 0;
    int8_t m_mapKind = 0;
    uint16_t m_itemIndex = 0;
    uint32_t m_equipLocation = 0;

private:
    void SetUp(intptr_t a, intptr_t b, intptr_t c);
    void ShowText();
    void Answer(int id, intptr_t b, intptr_t c, intptr_t d);
    void Restore(const uint8_t* state, size_t size);
};
