#pragma once

#include "ui/UIFrameWnd.h"

#include <string>
#include <vector>

// The chat-ban log (103): the bans this client gave one account on the current server,
// and a small menu of ban commands. The menu's rights come from the client's own admin
// lists and only decide what the menu offers: the server alone decides whether a ban
// request is allowed.
class UIProhibitListWnd : public UIFrameWnd
{
public:
    static constexpr int kCommandButton = 263;
    static constexpr int kMenuWindow = 26;
    static constexpr int kReduceMsg = 151;
    static constexpr int kAddMsg = 152;
    static constexpr int kLiftMinutes = 30000;

    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The lines drawn for the shown account: the two header lines of the first kept entry,
    // then one time line per kept entry.
    std::vector<std::string> ShownLines() const;
    int ShownAccount() const { return m_account; }

private:
    void OpenMenu();
    void RunCommand(int index);

    int m_entryCount = 0;
    int m_account = 0;
};
