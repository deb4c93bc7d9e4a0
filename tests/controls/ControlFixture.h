#pragma once

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/common/UIControlHooks.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/text/CTagMgr.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"

#include <algorithm>
#include <string>
#include <vector>

// A mode that records what the controls send it.
class RecordingMode : public CMode
{
public:
    struct Msg
    {
        int msg;
        intptr_t a, b;
    };
    int SendMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0) override
    {
        messages.push_back({msg, a, b});
        return CMode::SendMsg(msg, a, b, c, d);
    }
    std::vector<Msg> messages;
};

// A balloon the mode showed through the shell.
struct ShownBalloon
{
    std::string text;
    uint32_t rgb = 0;
    int x = 0, y = 0;
};

// The window manager on an 800 x 600 screen with fixed text metrics, a current mode that
// records its messages and the balloons it shows, a language object with code page 949,
// and the tag manager; everything is put back afterwards.
class ControlFixture : public UIManagerFixture
{
protected:
    ControlFixture() : UIManagerFixture(800, 600)
    {
        m_savedHooks = g_shellHooks;
        g_shellHooks.render.screenWidth = [] { return 800; };
        g_shellHooks.render.screenHeight = [] { return 600; };
        g_shellHooks.windows.showBalloon =
            [this](int, const std::string& text, uint32_t rgb, uint8_t, int& w, int& h)
        {
            balloons.push_back({text, rgb, 0, 0});
            w = 40;
            h = 20;
            return true;
        };
        g_shellHooks.windows.moveBalloon = [this](int, int x, int y)
        {
            if (!balloons.empty())
                balloons.back().x = x, balloons.back().y = y;
            return 1;
        };
        g_shellHooks.windows.removeBalloon = nullptr;
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_LOGIN);
        m_savedLanguage = g_language;
        m_savedCodePage = g_codePage;
        g_language = &language;
        g_codePage = 949;
        CTagMgr::CreateInstance();
    }
    ~ControlFixture() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        g_language = m_savedLanguage;
        g_codePage = m_savedCodePage;
        g_shellHooks = m_savedHooks;
        g_uiControlHooks = UIControlHooks{};
    }

    // The navigation link of a place, the coordinates in two base-62 digits each.
    static std::string NaviLink(const std::string& place, int x, int y)
    {
        auto two = [](int v)
        {
            const std::string d = CTagMgr::EncodeBase62(v);
            return std::string(2 - std::min<size_t>(2, d.size()), '0') + d;
        };
        return "<NAVIL>" + place + two(x) + two(y) + "</NAVIL>";
    }

    // The colours of the text runs one drawing of a window puts out.
    std::vector<uint32_t> DrawnColours(UIWindow* window)
    {
        text.draws.clear();
        window->OnDraw();
        std::vector<uint32_t> colours;
        for (const TextDraw& d : text.draws)
            colours.push_back(d.colour);
        return colours;
    }

    RecordingMode mode;
    CLanguage language;
    std::vector<ShownBalloon> balloons;

private:
    CShellHooks m_savedHooks;
    CLanguage* m_savedLanguage = nullptr;
    int m_savedCodePage = 0;
};
