#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/ICollectionPetView.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class UIBitmapButton;
class UIBasicButton;
class UIItemMoveInfo;
class UIResizer;
class UISpriteButton;
class UITextViewer;
struct UIRectInfo;

// The item description window (12): one item's picture, composed name, description
// lines, expiry, and for identified equipment its random options and its four card slots;
// for pet eggs the pet's state, for books the buttons that open the book, for headgear and
// garments a button that previews the item on the character. A right click on an item
// anywhere opens it; a second right click on the same item closes it. The comparison and
// card windows (234, 82, 250) are the same window with small overrides.
class UIItemCollectionWnd : public UIFrameWnd, public ICollectionPetView
{
public:
    static constexpr int kWidth = 280;
    static constexpr int kHeight = 120;
    static constexpr int kCardRowHeight = 144;
    static constexpr int kMaxHeight = 450;
    static constexpr int kMsgControl = 6;
    static constexpr int kMsgResize = 14;
    static constexpr int kMsgShow = 24;
    static constexpr int kMsgPetEgg = 29;
    static constexpr int kMsgLayout = 34;
    static constexpr int kViewId = 245;
    static constexpr int kReadId = 282;
    static constexpr int kAutoReadId = 283;
    static constexpr int kPreviewId = 349;
    static constexpr int kMoveInfoId = 482;
    static constexpr int kOptionPlaceholderMsg = 3886;

    explicit UIItemCollectionWnd(int kind = 12);
    ~UIItemCollectionWnd() override;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnProcess() override;
    void Move(int x, int y) override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The card slot under a window point (0..3, -1 for none), with the point its balloon
    // stands at on the screen.
    int GetCardSlotAt(int x, int y, int* balloonX, int* balloonY);
    // Sizes the window for the text: at least 175 with the card row (else 120) plus the
    // option area, at most 450; a move-restricted item adds its button's line.
    void FitHeight(int h);
    // The restriction link below the text, or out of sight.
    void PlaceMoveButton(bool shown);
    // An option's text from a data-script format: at most two integer conversions are
    // filled (the value, then the parameter); any other conversion, or more of them, and
    // the format is shown as plain text.
    static std::string FormatOptionText(const char* format, int value, int parameter);
    // The expiry line of an item with an expiry value: its date (dateTag in front), or the
    // days and hours of a rental counted in hours; empty without one.
    static std::string ExpiryLine(const ITEM_RECORD& item, const std::string& dateTag = {});
    // The word for a pet egg's intimacy (the source item's third card slot).
    static const char* IntimacyWord(int value);

    int Kind() const { return m_kind; }
    const ITEM_RECORD& Item() const { return m_item; }
    UITextViewer* Viewer() const { return m_viewer; }
    bool HasCardRow() const { return m_cardRow != 0; }
    int OptionAreaHeight() const { return m_optionHeight; }
    const std::map<int, std::vector<std::string>>& OptionGroups() const { return m_optionGroups; }
    UIBitmapButton* ViewButton() const { return m_viewButton; }
    UIBitmapButton* CloseButton() const { return m_closeButton; }
    UISpriteButton* BookButton(int i) const { return m_bookButtons[i]; }
    UIItemMoveInfo* MoveButton() const { return m_moveButton; }
    UIBasicButton* PreviewButton() const { return m_previewButton; }
    bool IsMoveRestricted() const;

    // The pet information packet's values for the pet an egg holds; message 29 shows them.
    void SetCollectionPet(const Entry& entry) override;

    // The pet egg's state as the pet-information packet left it.
    int16_t m_petLevel = -1;
    int16_t m_petHunger = 0;
    int16_t m_petIntimacy = 0;
    std::string m_petName;
    int16_t m_petAccessory = 0;
    int m_petRenamed = 0;

protected:
    // The box prefix and background of the frame.
    virtual bool IsComparisonLook() const { return m_kind == 234 || m_kind == 250; }
    void ShowItem(const ITEM_RECORD& item, bool refresh, bool noComparison);
    void ShowPetEgg();
    void PlaceViewButton(bool refresh);
    void PlaceBookButtons(bool animate);
    void DrawOptionGroups(int top);
    void DrawCardRow(int top);
    // Copies the title-strip drag into the partner window so that it follows.
    void CopyDragTo(int partnerId);
    // Stands at the left side of the owner window when it is open.
    void PlaceBeside(int ownerId);
    // A right click's card: the card window describes the card of the slot under the
    // point (refreshed, not toggled, for a slot beyond the item's slot count); with
    // compare, the card in the same slot of the item the comparison window shows goes to
    // the card comparison window.
    void OpenCardWindow(int x, int y, bool compare);

    int m_kind;
    ITEM_RECORD m_item;
    UITextViewer* m_viewer = nullptr;
    UIBitmapButton* m_viewButton = nullptr;
    UISpriteButton* m_bookButtons[2] = {nullptr, nullptr};
    uint32_t m_animTime = 0;
    std::string m_picture;
    int m_cardRow = 0;
    int m_optionCount = 0;
    int m_optionHeight = 0;
    UIRectInfo* m_windowInfo = nullptr;
    UIResizer* m_grip = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    UIItemMoveInfo* m_moveButton = nullptr;
    UIBasicButton* m_previewButton = nullptr;
    std::map<int, std::vector<std::string>> m_optionGroups;
};
