#pragma once

#include "platform/system/TestAccess.h"
#include "ui/UIFrameWnd.h"

#include <string>
#include <vector>

struct ChatRoomInfo;
class UIBitmapButton;
class UIEditCtrl;
class UIRadioBtn;
class UIStaticText;

// The chat room creation window (27): title, member limit from a drop-down, public or
// closed by a password of at least four bytes. OK checks the entries in order (each
// refusal a message box, the window staying open) and hands the settings to the game
// mode, which sends the request (43: create).
class UIChatRoomMakeWnd : public UIFrameWnd
{
    template <class> friend struct ::TestAccess;

public:
    static constexpr int kOk = 179;
    static constexpr int kCancel = 180;
    static constexpr int kRadio = 210;
    static constexpr int kLimitList = 223;
    static constexpr int kTypeList = 224;
    static constexpr int kTitleBytes = 36;
    static constexpr int kPasswordBytes = 8;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIEditCtrl* TitleEdit() const { return m_titleEdit; }
    UIEditCtrl* PasswordEdit() const { return m_passwordEdit; }
    UIRadioBtn* PublicRadio() const { return m_publicRadio; }
    UIRadioBtn* ClosedRadio() const { return m_closedRadio; }
    int Limit() const { return m_limit; }
    int RadioIndex() const { return m_radioIndex; }

protected:
    // The window's own id and the game-mode message its OK sends.
    virtual int OwnId() const { return 27; }
    virtual int RequestMsg() const { return 43; }
    virtual int TitleMsg() const { return 125; }
    void SetRadio(int index);
    // The room's settings shown for a change; the limit label keeps its text.
    void ShowRoom(const ChatRoomInfo& room);

    UIEditCtrl* m_titleEdit = nullptr;
    UIEditCtrl* m_passwordEdit = nullptr;
    UIRadioBtn* m_publicRadio = nullptr;
    UIRadioBtn* m_closedRadio = nullptr;
    UIStaticText* m_limitLabel = nullptr;
    UIStaticText* m_typeLabel = nullptr;
    UIBitmapButton* m_closeBtn = nullptr;

private:
    void Confirm();
    void OpenList(int list);
    void Choose(int index);

    std::string m_title;
    int m_radioIndex = 0;
    int m_openList = 0;
    int m_limit = 20;
    int m_type = 0;
    std::vector<std::string> m_limitTexts, m_typeTexts;
    std::vector<int> m_limitValues, m_typeValues;
};
