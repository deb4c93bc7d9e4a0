#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <vector>

class CActRes;
class CBitmapRes;
class CSprRes;
class ItemNameSegments;
struct ITEM_RECORD;

// The movable frame window, base of most windows: a left press drags it (faded to half
// alpha, holding the mouse capture), every drag step pulls its edges onto the screen's and
// other windows' edges within 10 pixels (unless the window asks not to), a snap group's
// head carries its members, and the release puts it down. Message 0 (Enter) presses the
// default button and message 1 the cancel button, each as a message 6 to itself;
// message 98 with an item shows that item's information. The frame skin and the windows'
// own controls belong to the windows built on it.
class UIFrameWnd : public UIWindow
{
public:
    static constexpr uint32_t kDragAlpha = 128;
    static constexpr int kCloseButtonId = 196;
    static constexpr int kMiniButtonId = 197;

    explicit UIFrameWnd(int frameFlag = 0);

    bool CanActivate() override { return true; }
    int GetType() override { return 1; }
    void OnLBtnDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    // Every move, a drag step or the program placing the window, snaps it: an edge put
    // within 10 pixels of the screen's edge, on either side, lands flush with it. Windows
    // that a parent lays out inside itself override this with the plain move.
    void Move(int x, int y) override;
    void StoreOrigin() override;
    void MoveFromOrigin(int dx, int dy) override;
    // Pulls the edges within 10 pixels onto the screen's or another window's edges (no
    // hard clamp) and records the rectangle; nothing with the no-snap flag.
    void ClampToScreen() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The system-box frame over (x, y, w, h) (0 width or height: the window's own): the
    // skin's eight edge and corner pictures on a 14-pixel grid around an inside of skin
    // colour; a plain body, title band and border when the skin has no such pictures.
    void DrawFrameSkin(int x, int y, int w, int h);
    // An item's icon (identified when the item or the caller says so); nothing when the
    // picture is missing. The count variants draw the amount under it: the compact
    // layout in black at (x + 16, y + 20), the normal one black with a white outline
    // at x + 14 (x from 1000 on), y + 15. The tinted one (1 grey, 2 to 4 one channel
    // raised) goes by the caller's flag alone and shows every amount but 0, the plain
    // one every amount but 0 and -1.
    void DrawItemIcon(int x, int y, const ITEM_RECORD* item, bool identified);
    void DrawItemIconByName(int x, int y, const char* resName, bool identified);
    void DrawItemIconWithCount(int x, int y, const ITEM_RECORD* item, bool identified, bool compact);
    void DrawItemIconTintedWithCount(int tint, int x, int y, const ITEM_RECORD* item, bool identified, bool compact);
    void DrawItemWinMid(int x, int y);
    // A frame of the named picture set (prefix + "mu.bmp" ... "rd.bmp", "bg.bmp"; the
    // system box when null) over (x, y, w, h), 0 or less standing for the window's own:
    // the inside tiled with "bg.bmp" (tileBackground 1) or filled with the skin colour.
    void DrawSkinFrame(const char* prefix, int x, int y, int w, int h, int tileBackground);
    // The window chrome of the basic-interface pictures. The title bar tiles its left end,
    // right end and middle across the width (0: the window's) and writes the title black
    // over a white copy one pixel lower right, with the system icon at (3, 3) when asked;
    // it answers the bar's height (0 without the middle picture). The button bar stacks
    // rows of its pictures (the numbered set for a design other than 0) up from the bottom
    // edge and answers the middle picture's height. The body is the named picture at
    // (0, top), or without a name a rounded outline filled with the skin's colours. Missing
    // pictures are left out.
    int DrawTitleBar(bool withIcon, const char* title, int width);
    // The buttons of the title bar, made while the window is created: each is a bitmap
    // button of the basic-interface pictures (normal; over and pressed the highlighted one),
    // sized to the normal picture, placed, given its id and tooltip and added. The system
    // icon stands at (3, 3) with no id; close at (width - 14, 3) and the large close at
    // (width - its width, 0) carry kCloseButtonId, minimise at (width - 28, 3)
    // kMiniButtonId; a width of 0 is the window's. (Defined with the controls.)
    UIBitmapButton* AddSystemButton();
    UIBitmapButton* AddCloseButton(const char* toolTip, int width);
    UIBitmapButton* AddBigCloseButton(const char* toolTip, int width);
    UIBitmapButton* AddMiniButton(const char* toolTip, int width);
    // base + "_1.bmp", "_2.bmp" and "_3.bmp" (under the interface folder only with
    // withFolder) at (x, y) with the id; null and nothing added for a null base name.
    UIBitmapButton* AddNumberedButton(int id, int x, int y, const char* baseName, const char* toolTip,
                                      bool withFolder);
    int DrawButtonBar(int design, int width, int rows);
    void DrawBody(int top, int width, const char* bitmapName);
    // Composes an item's name into coloured pieces, in the word order of the service
    // type: the unidentified name alone; otherwise the beloved prefix, refine text, card
    // words, item name, slot count, and a made item's element, strength and maker words.
    // An empty piece still ends a segment. Always true.
    bool BuildItemNameLines(const ITEM_RECORD* item, ItemNameSegments* segments, bool emptySegmentAfterCreator,
                            bool withSlotCount);
    // The name on one line from (x, y), cut with "..." to the window less 10 pixels: the
    // maker in its colour, a damaged item in damagedColour (0xRRGGBB) with a light red
    // shadow, others in the enchantment colour with a white one. Answers the width drawn.
    int DrawItemNameWrapped(int x, int y, const ITEM_RECORD* item, uint32_t damagedColour, bool withSlotCount);
    // The name composed with an empty piece after the maker and drawn by DrawItemNameLines
    // in the enchantment colour.
    int DrawItemName(int x, int y, int maxWidth, const ITEM_RECORD* item, int lineHeight);
    // "label:value" centred in a 70 x 16 box of the frame colour filled with the other.
    void DrawValueBox(int x, int y, const char* label, int value, uint32_t frameColour, uint32_t fillColour);
    void DrawNewItemMark(int x, int y);
    // A pixel of the skin's colour chips as a COLORREF.
    static uint32_t SkinColorChip(int x, int y);
    // One frame of the first action of a sprite, fitted into the box; true when drawn.
    bool DrawSpriteInBox(const CSprRes* sprite, const CActRes* action, int x, int y, int w, int h, int period,
                         bool scaleDown, const CBitmapRes* background);

    // Replay records of dialog windows.
    void RecordUIEvent(int a, int b, int c, int d);
    // True for the windows whose message 6 records its button press with integers only, so
    // a replay may press their buttons again; message 6 of other windows may read its
    // arguments as pointers and is never driven from a file.
    virtual bool ReplaysRecordedPresses() const { return false; }
    int RecordStateBlock(int16_t kind, const std::vector<uint8_t>& data);

    bool IsDragging() const { return m_dragging; }

    // The control ids messages 0 and 1 press; 0 for none.
    int m_defaultButtonId = WID_NONE;
    int m_cancelButtonId = WID_NONE;
    // Set by windows that must stand exactly where they are put.
    bool m_noSnap = false;

protected:
    // An item's count over its icon; 64-bit, as a window may show a product of counts.
    void DrawItemCount(int x, int y, int64_t count, bool compact);

    int m_frameFlag = 0;

private:
    void ShowItemInformation(ITEM_RECORD* item, bool noComparison);

    bool m_dragging = false;
    int m_dragMouseX = 0;
    int m_dragMouseY = 0;
    int m_originX = 0;
    int m_originY = 0;
};
