#pragma once

#include "ui/UIFrameWnd.h"

#include <string>

class UIEditCtrl_Custom;
class UICheckBox;
class UIComboBoxDef2Wnd;

// The login window (3): the account ID and password edits with their grey placeholders,
// the check box that keeps the ID, the account-class combo, and the login, close, join
// and intro buttons; beside it, not a child, the picture window (325). It
// checks the lengths, hands the texts to the login mode as mode messages and closes; the
// password is always masked once typed and its bytes are wiped from the edit and the
// language object as soon as it has been handed on. The ID alone is kept, in the
// per-user settings store, and only while the check box is on.
class UILoginWnd : public UIFrameWnd
{
public:
    static constexpr int kLoginButton = 181;
    static constexpr int kSaveIdBox = 208;
    static constexpr int kCloseButton = 216;
    static constexpr int kJoinButton = 262;
    static constexpr int kIntroButton = 280;
    static constexpr int kMaxText = 24;

    UILoginWnd();
    ~UILoginWnd() override;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    // The login window cannot be dragged.
    void OnMouseMove(int /*x*/, int /*y*/) override {}
    void OnProcess() override;
    void SaveInfo() override { SaveAccount(); }
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Reads "CHECKSAVE" and "ID" from the client's key of the per-user settings store.
    void LoadSavedAccount();
    // Writes "ID" (only while the box is checked; the value is erased otherwise),
    // "CHECKSAVE" and "BITWISE" = 1. Never the password.
    void SaveAccount();

    UIEditCtrl_Custom* IdEdit() const { return m_idEdit; }
    UIEditCtrl_Custom* PasswordEdit() const { return m_passwordEdit; }
    UICheckBox* SaveIdBox() const { return m_saveIdBox; }
    UIComboBoxDef2Wnd* AccountClassCombo() const { return m_classCombo; }
    bool PasswordPlaceholderShown() const { return m_passwordPlaceholder; }
    const char* AccountClass() const { return m_accountClass; }

private:
    void Login();
    void Close();
    void Join();
    void WipePassword();

    UIEditCtrl_Custom* m_idEdit = nullptr;
    UIEditCtrl_Custom* m_passwordEdit = nullptr;
    UICheckBox* m_saveIdBox = nullptr;
    UIComboBoxDef2Wnd* m_classCombo = nullptr;
    bool m_idPlaceholder = false;
    bool m_passwordPlaceholder = true;
    int m_saveId = 0;
    const char* m_accountClass = "G000";
};
