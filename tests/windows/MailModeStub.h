#pragma once

#include "app/CMode.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowMgr.h"

#include <cstdint>
#include <string>
#include <vector>

// A game mode for the mail window tests: it keeps the messages the windows send it (with
// the receiver's name of a request to write, message 268) and answers the boxes that wait
// in the modal loop with the answer set.
class MailModeStub : public CMode
{
public:
    struct Sent
    {
        int msg;
        intptr_t a, b;
        std::string text;
    };
    void OnUpdate() override
    {
        g_windowMgr.OnProcess();
        if (auto* box = dynamic_cast<UIMessageBox*>(g_windowMgr.m_modalWnd))
        {
            boxes.push_back(box->ShownText());
            box->SendMsg(nullptr, 6, answer);
        }
    }
    int SendMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t = 0, intptr_t = 0) override
    {
        sent.push_back({msg, a, b, msg == 268 && a ? reinterpret_cast<const char*>(a) : ""});
        return 0;
    }
    std::vector<Sent> sent;
    std::vector<std::string> boxes;
    int answer = 182;
};
