#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>
#include <vector>

class UIBasicButton;
class UIBitmapButton;
class UIRodexEditCtrl3;

// The letter being read (265): its sender, title and body, up to five attached items and
// an amount of vodo. From here the attachments are taken (0x09F3, 0x09F1), the letter is
// answered, sent back (0x0B98) or deleted. The read answer of the server opens it over the
// mail store's open letter; while it is open the mailbox takes no input.
class UIRodexContentsWnd : public UIFrameWnd
{
public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 400;
    static constexpr int kSlots = 5;

    // Control ids.
    static constexpr int kReceiveItemsId = 184;
    static constexpr int kReceiveVodoId = 185;
    static constexpr int kCloseId = 196;
    static constexpr int kDeleteId = 206;
    static constexpr int kReplyId = 300;
    static constexpr int kReturnId = 305;
    static constexpr int kBodyId = 499;

    // Messages: the attachments are in, and the no-reply letter's reply button goes off.
    static constexpr int kAttachmentsMsg = 23;
    static constexpr int kNoReplyMsg = 106;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnLBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Builds the view of one letter: texts, body, the receive and reply buttons.
    void ShowMail(const std::string& sender, const std::string& title, const std::string& body, int itemCount,
                  int64_t vodo, uint8_t flags);
    // The attachment under a window point, or an empty record; the slot found is kept.
    ITEM_RECORD HitTestItemSlot(int x, int y);
    void SetReceiveItemsDisabled(bool disabled);
    void SetReceiveVodoDisabled(bool disabled);
    void OnItemsTaken();
    void OnVodoTaken();

    const std::string& Sender() const { return m_sender; }
    const std::string& Title() const { return m_title; }
    int64_t Vodo() const { return m_vodo; }
    bool NoReply() const { return m_noReply; }
    int HoveredSlot() const { return m_hoveredSlot; }
    const std::vector<ITEM_RECORD>& Attachments() const { return m_attachments; }
    UIBitmapButton* ReceiveItemsButton() const { return m_receiveItems; }
    UIBitmapButton* ReceiveVodoButton() const { return m_receiveVodo; }
    UIBasicButton* ReplyButton() const { return m_reply; }
    UIBasicButton* ReturnButton() const { return m_return; }
    UIBasicButton* DeleteButton() const { return m_delete; }
    UIRodexEditCtrl3* Body() const { return m_body; }

private:
    UIBasicButton* AddTextButton(int id, int width, int x, int y, int msgId);
    void FillAttachments();
    void DeleteOpenMail();

    std::string m_sender;
    std::string m_title;
    int64_t m_vodo = 0;
    std::vector<ITEM_RECORD> m_attachments;
    int m_hoveredSlot = -1;
    bool m_noReply = false;
    UIRodexEditCtrl3* m_body = nullptr;
    UIBitmapButton* m_receiveItems = nullptr;
    UIBitmapButton* m_receiveVodo = nullptr;
    UIBasicButton* m_reply = nullptr;
    UIBasicButton* m_return = nullptr;
    UIBasicButton* m_delete = nullptr;
};
