#pragma once

#include "app/CMode.h"
#include "game/mode/CGameMode.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowMgr.h"

#include <string>
#include <vector>

// The current mode while a window asks a question: the game mode's requests go on
// to it, and each frame of the question's wait answers it and keeps its text.
class AnsweringMode : public CMode
{
public:
    explicit AnsweringMode(CGameMode& game) : m_game(game) {}
    int SendMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0) override
    {
        return m_game.SendMsg(msg, a, b, c, d);
    }
    void OnUpdate() override
    {
        if (const auto* box = dynamic_cast<const UIMessageBox*>(g_windowMgr.m_modalWnd))
            asked.push_back(box->ShownText());
        g_windowMgr.m_modalResult = answer;
    }
    int answer = 182;
    std::vector<std::string> asked;

private:
    CGameMode& m_game;
};
