#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <memory>
#include <string>

class UIBasicButton;
class UIBmpTextButton;
class UIEditCtrl_Custom;
class UIItemTagOnMail;
class UIRodexEditCtrl3;
class UIStaticText;
struct ITEM_RECORD;

// The letter being written (264): the receiver's name, checked with the server (0x0B97)
// before the letter may go, a title and a body of up to 1000 bytes into which items can be
// linked. Send hands the letter to the game mode, which sends it and closes the window.
// While it is open the mailbox takes no input.
class UIRodexComposeWnd : public UIFrameWnd
{
public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 333;

    // Control ids.
    static constexpr int kCloseId = 196;
    static constexpr int kCheckNameId = 208;
    static constexpr int kSendId = 340;
    static constexpr int kBodyId = 486;

    static constexpr uint16_t kCheckPacket = 0x0B97;
    static constexpr int kMaxName = 23;
    static constexpr int kMinTitle = 4;
    static constexpr int kMaxTitle = 50;
    static constexpr int kMaxBody = 1000;

    UIRodexComposeWnd();
    ~UIRodexComposeWnd() override;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void SetRecipientName(const char* name);
    // The checked receiver: its labels shown, the name locked.
    void SetRecipientInfo(int charId, int job, int level, const char* name);
    // Links an item into the body at its end; nothing when the link does not fit.
    void InsertItemLink(const ITEM_RECORD* item);
    // The 27-byte receiver check.
    static std::vector<uint8_t> MakeCheckRequest(const std::string& name, bool known);
    // The chat text a send refuses with, or 0 when the letter may go (the send checks in
    // their order).
    int SendRefusal() const;
    // The text the letter goes with: the body with its item links as link codes.
    std::string BodyToSend();
    // Whether the body has the focus; false while the window is not open.
    static bool FocusOutsideBody();

    UIEditCtrl_Custom* RecipientEdit() const { return m_recipient; }
    UIEditCtrl_Custom* ConfirmedName() const { return m_confirmed; }
    UIEditCtrl_Custom* TitleEdit() const { return m_title; }
    UIRodexEditCtrl3* BodyEdit() const { return m_body; }
    UIBmpTextButton* CheckNameButton() const { return m_checkName; }
    UIStaticText* LevelLabel() const { return m_level; }
    UIStaticText* JobLabel() const { return m_job; }
    UIStaticText* CodeLabel() const { return m_code; }
    int RecipientId() const { return m_recipientId; }
    UIItemTagOnMail* LinkControl() const { return m_links.get(); }

private:
    UIStaticText* AddLabel(int width, int x, int y);
    void CheckName();
    void Send();

    UIEditCtrl_Custom* m_recipient = nullptr;
    UIEditCtrl_Custom* m_confirmed = nullptr;
    UIBmpTextButton* m_checkName = nullptr;
    UIStaticText* m_level = nullptr;
    UIStaticText* m_job = nullptr;
    UIStaticText* m_code = nullptr;
    UIEditCtrl_Custom* m_title = nullptr;
    UIRodexEditCtrl3* m_body = nullptr;
    UIBasicButton* m_send = nullptr;
    int m_recipientId = 0;
    std::string m_codeText;
    std::unique_ptr<UIItemTagOnMail> m_links;
};
