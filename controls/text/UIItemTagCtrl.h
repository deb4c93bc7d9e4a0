#pragma once

#include "controls/text/UIEditCtrl.h"

#include <cstdint>
#include <list>
#include <string>

class UIItemTagButton;
struct ITEM_RECORD;

// One item link of a text: its button (a child of the window the link shows in), the
// item id in base 62, the item's name, its link code and its place among the captions.
struct UIItemTagEntry
{
    UIItemTagButton* button = nullptr;
    std::string key;
    std::string name;
    std::string code;
    int32_t order = 0;
};

// The keeper of the item links of one text: it works on a copy of the owner's text, keeps
// the links in step with what the user typed (a caption whose bracket was deleted goes as
// a whole), keeps the caret out of captions, places the link buttons over their captions
// and builds the encoded text, in which each caption is replaced by "<ITEML>" + its link
// code + "</ITEML>". Never shown itself. The subclasses say where the buttons live.
class UIItemTagCtrl : public UIEditCtrl
{
public:
    static constexpr int kMaxLinks = 3;
    static constexpr uint32_t kChatLinkColour = 0x0012B8A4; // red 164, green 184, blue 18
    static constexpr uint32_t kMailLinkColour = 0x00D630A9; // red 169, green 48, blue 214

    ~UIItemTagCtrl() override;

    virtual bool CanInsertTag(const std::string& name, int width);
    virtual void ShowTagButton(UIItemTagButton* button);
    virtual void RemoveTagButton(UIItemTagButton* button);
    // Places a button over its caption; before is the text in front of it, x 1000 when the
    // caption starts left of the shown part.
    virtual void PlaceTagButton(UIItemTagButton* button, const std::string& before, int* x);

    void SetBaseText(const std::string& text, int width)
    {
        m_baseText = text;
        m_captionWidth = width;
    }
    // Appends the caption of a name to the text copy and answers the copy.
    std::string AppendTagCaption(const std::string& name);
    // The link's button over its caption and its entry with the link code.
    void AddItemTag(const ITEM_RECORD& item, uint32_t colour);
    // An owner's insertion into its edit line (the mail body, the megaphone line): when the
    // caption fits, the line's text with the caption appended and the caret at its end,
    // then the link. False when refused.
    bool InsertLinkInto(UIEditCtrl& line, const ITEM_RECORD& item, uint32_t colour);
    // The per-frame check of the links against the text copy.
    void UpdateEncodedText();
    bool SyncTagsWithText();
    // True when the entry was removed (its caption is gone or lost a bracket).
    bool CheckTagIntact(std::list<UIItemTagEntry>::iterator entry);
    void ClearTagButtons();
    // "<" + the name cut to half the width + ">".
    std::string Caption(const std::string& name);
    std::string CutName(const std::string& name);

    int32_t m_syncedCount = 0;
    std::list<UIItemTagEntry> m_tagEntries;
    std::string m_baseText;
    std::string m_encodedLinkText;
    int32_t m_captionWidth = 0;

protected:
    // Whether a caret check applies: no mail composer, or its body has the focus.
    static bool CaretCheckApplies();
    // Removes a button from a window when it is one of its children.
    static bool RemoveFrom(UIWindow* window, UIItemTagButton* button);
};
