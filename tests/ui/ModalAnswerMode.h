#pragma once

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowMgr.h"

#include <string>
#include <vector>

// A mode whose first frame inside a modal wait answers it with one button, keeping the
// text of each message box it answered. It is the current mode while it lives.
class ModalAnswerMode : public CMode
{
public:
    explicit ModalAnswerMode(int answer) : m_answer(answer) { g_modeMgr.SetCurMode(this, CModeMgr::MODE_LOGIN); }
    ~ModalAnswerMode() override { g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN); }
    ModalAnswerMode(const ModalAnswerMode&) = delete;
    ModalAnswerMode& operator=(const ModalAnswerMode&) = delete;

    void OnUpdate() override
    {
        if (const auto* box = dynamic_cast<const UIMessageBox*>(g_windowMgr.m_modalWnd))
            asked.push_back(box->Text());
        g_windowMgr.m_modalResult = m_answer;
    }

    std::vector<std::string> asked;

private:
    int m_answer;
};
