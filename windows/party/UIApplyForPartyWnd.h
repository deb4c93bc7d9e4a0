#pragma once

#include "contents/adventureragency/CAdvenPartyInfo.h"
#include "contents/adventureragency/IApplyForPartyWnd.h"
#include "ui/UIFrameWnd.h"

#include <string>

struct UIRectInfo;

// The party application (window 345): one recruitment entry of another leader, from
// which the player applies to join (the agency manager checks the entry once more and
// sends the join request) or opens a private chat with the leader.
class UIApplyForPartyWnd : public UIFrameWnd, public IApplyForPartyWnd
{
public:
    static constexpr int kChatId = 376;
    static constexpr int kApplyId = 266;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void SetPartyInfo(const CAdvenPartyInfo& entry) override;
    const CAdvenPartyInfo& Entry() const { return m_entry; }

    // The role icon under a point of the window (0 tanker to 3 assist), -1 for none.
    static int RoleAt(int x, int y);

private:
    CAdvenPartyInfo m_entry;
    UIRectInfo* m_record = nullptr;
};
