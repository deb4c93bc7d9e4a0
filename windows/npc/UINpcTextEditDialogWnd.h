#pragma once

#include "windows/npc/UINpcEditDialogWnd.h"

#include <cstdint>
#include <memory>
#include <string>

class UIItemTagOnMegaPhone;
struct ITEM_RECORD;

// Window 100: an NPC asks the player for a line of text (at most 70 bytes), the megaphone
// message among them. The field has id 487, so Shift+click on an item puts the item's
// link into it: a caption with a link button over it. OK (or Enter) sends the text up to
// its first line feed through the game mode's message 164, its item links as link codes,
// and closes; a text the word filter rejects turns red and stays, a typed link tag is
// emptied, each with a chat line saying why. While the mail composer is open only OK's
// message is taken.
class UINpcTextEditDialogWnd : public UINpcEditDialogWnd
{
public:
    static constexpr int kEditId = 487;

    UINpcTextEditDialogWnd();
    ~UINpcTextEditDialogWnd() override;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Links an item at the end of the text; nothing when the link does not fit.
    void InsertItemLink(const ITEM_RECORD* item);
    UIItemTagOnMegaPhone* LinkControl() const { return m_links.get(); }

private:
    void Answer(int id, intptr_t b, intptr_t c, intptr_t d);
    // The links checked against the text; false when none is left (the keeper goes).
    bool UpdateLinks(const std::string& text);

    std::unique_ptr<UIItemTagOnMegaPhone> m_links;
};
