#pragma once

#include "app/CClientConfig.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/registry/Registry.h"
#include "platform/time/Clock.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowFactory.h"
#include "windows/login/UILoginWindows.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// A login mode stand-in: it records the messages the windows send it (with the text of
// the ones that carry a text) and runs the windows' frame and the test's step on each
// update, so message boxes wait in their loop as they do in the program.
class LoginModeStub : public CMode
{
public:
    struct Sent
    {
        int msg;
        intptr_t a;
        std::string text;
    };
    void OnUpdate() override
    {
        ++frames;
        g_windowMgr.OnProcess();
        if (step)
            step(frames);
    }
    int SendMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0) override
    {
        const bool text = msg == 10007 || msg == 10008 || msg == 10038 || msg == 10024 || msg == 10012;
        sent.push_back({msg, a, text && a ? reinterpret_cast<const char*>(a) : ""});
        return answer ? answer(msg, a, b, c, d) : 0;
    }
    std::vector<int> Messages() const
    {
        std::vector<int> out;
        for (const Sent& s : sent)
            out.push_back(s.msg);
        return out;
    }
    int frames = 0;
    std::vector<Sent> sent;
    std::function<void(int frame)> step;
    std::function<int(int, intptr_t, intptr_t, intptr_t, intptr_t)> answer;
};

// The window manager on an 800 x 600 screen with the login windows' classes, a login
// mode stand-in as the current mode, a language object for the edits, an empty settings
// store in memory and a manual clock.
class LoginWindowsFixture : public UIManagerFixture
{
protected:
    static constexpr const char* kClientKey = "Software\\VelkarisTest";

    LoginWindowsFixture() : UIManagerFixture(800, 600), clock(100000)
    {
        savedKey = g_clientConfig.registryKey;
        g_clientConfig.registryKey = kClientKey;
        TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
        savedLanguage = g_language;
        g_language = &language;
        UILoginWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_LOGIN);
    }
    ~LoginWindowsFixture() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        for (int id : {WID_LOGIN, WID_NOTICE_CONFIRM, WID_WAIT, WID_SELECT_SERVER, WID_LOGIN_OTP, WID_NEW_SELECT_CHAR,
                       WID_NEW_MAKE_CHAR, WID_NOTICE, WID_CHANGE_NAME, WID_MAKE_CHAR, WID_RP_IMAGE2,
                       WID_SEL_CHAR_FOR_U_SERVER, WID_SECOND_PASSWORD_INPUT, WID_SECOND_PASSWORD_EDIT})
            TestAccess<UIWindowFactory>::Remove(id);
        UIWindowFactory::RegisterPicture(nullptr);
        g_language = savedLanguage;
        g_clientConfig.registryKey = savedKey;
        TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
    }

    UIMessageBox* Box() const { return dynamic_cast<UIMessageBox*>(g_windowMgr.m_modalWnd); }
    // Answers every message box with the answer, keeping its text in asked.
    void AnswerBoxes(int answer)
    {
        mode.step = [this, answer](int) {
            if (UIMessageBox* box = Box())
            {
                asked.push_back(box->ShownText());
                box->SendMsg(nullptr, 6, answer);
            }
        };
    }
    // The window of the id is closed or goes at the next input pass.
    static bool Closed(int id)
    {
        UIWindow* w = g_windowMgr.GetWindow(id);
        return !w || std::find(g_windowMgr.m_deleteQueue.begin(), g_windowMgr.m_deleteQueue.end(), w) !=
                         g_windowMgr.m_deleteQueue.end();
    }

    testsupport::ManualClock clock;
    CLanguage language;
    LoginModeStub mode;
    std::vector<std::string> asked;
    std::string savedKey;
    CLanguage* savedLanguage = nullptr;
};
