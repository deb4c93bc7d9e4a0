#pragma once

#include "3dlib/RenderTypes.h"
#include "ui/UIDragInfo.h"
#include "ui/UIRPData.h"
#include "ui/UITextDC.h"
#include "ui/UIWindowId.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

class CActRes;
class CBitmapRes;
class ItemNameSegments;
class UIBitmapButton;
class UICheckBox;
class CDCBitmap;
class CMotion;
class CSprRes;
struct CSprClip;
struct SprImg;

// The translucent box a window may want drawn on screen behind it.
struct UIBackgroundBox
{
    int32_t x = 0, y = 0, width = 0, height = 0;
    int32_t unused1 = 0;
    uint32_t argb = 0;
    int32_t unused2 = 0;
};

// A link found between an opening and a closing tag of a text.
struct UILinkRecord
{
    int32_t position = 0; // where the link's display text starts in the display text
    int32_t reserved1 = 0;
    int32_t reserved2 = 0;
    std::string text;
    std::string info;
};

// What UIWindow::DrawSpriteQuad draws: one sprite image through one clip.
struct UISpriteQuad
{
    const SprImg* image = nullptr;
    const CSprClip* clip = nullptr;
    int32_t x = 0, y = 0; // relative to the window
    float scale = 1.0f;
    float extraScale = 1.0f;
    float angle = 0.0f;
    uint32_t argb = 0xFFFFFFFF;
    const uint32_t* palette = nullptr;
};

// Text colour and the colour drawn one pixel to its left, -1 for none (COLORREF).
struct UIMoneyColors
{
    uint32_t colour = 0;
    int64_t second = -1;
};

// The base of every window and control: a rectangle with its own 32-bit canvas, a tree
// of owned children, a dirty-flag redraw cycle, hit testing, alpha fading and the
// operations windows share to paint text and pictures into the canvas. Top-level
// windows belong to the window manager (g_windowMgr).
class UIWindow : public UIRPData
{
public:
    // The canvas colour that means "no pixel" (ARGB).
    static constexpr uint32_t kTransparentKey = 0xFFFF00FF;

    explicit UIWindow(bool isRenderTarget = false);
    ~UIWindow() override;

    // ---- Virtual operations, in the order every window keeps -------------------------
    virtual void Resize(int cx, int cy);
    virtual bool CanActivate() { return false; }
    virtual bool WantsCharacterRefresh() { return false; }
    virtual void Move(int x, int y)
    {
        m_x = x;
        m_y = y;
    }
    virtual bool CanGetFocus() { return false; }
    virtual bool GetBackgroundBox(UIBackgroundBox& /*box*/) { return false; }
    virtual bool IsClickThrough() { return false; }
    virtual bool CanHitTest() { return true; }
    virtual void OnDrop(int x, int y, UIDragInfo* drag);
    virtual void SaveInfo() {}
    virtual void StoreOrigin() {}
    virtual void MoveFromOrigin(int /*dx*/, int /*dy*/) {}
    virtual void SetShow(int show) { m_show = show; }
    virtual void OnCreate(int /*cx*/, int /*cy*/) {}
    virtual void OnDestroy() {}
    virtual void OnProcess() {}
    virtual void OnDraw() {}
    // For the control with the keyboard focus: a key of what it shows that changes with
    // no call of Invalidate (text typed into the input object, the caret's blink), which
    // differs whenever that does. 0 when the control keeps no such key: it is drawn again
    // on every input pass.
    virtual uint64_t FocusLookKey() { return 0; }
    virtual void AfterCreate(int /*cx*/, int /*cy*/) {}
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}
    virtual void OnLBtnDown(int /*x*/, int /*y*/) {}
    virtual void OnLBtnDblClk(int /*x*/, int /*y*/) {}
    virtual void OnMouseMove(int /*x*/, int /*y*/) {}
    virtual void OnMouseHover(int /*x*/, int /*y*/) {}
    virtual void OnMouseTrack(int /*x*/, int /*y*/) {}
    virtual void OnMouseShape(int x, int y);
    virtual void OnLBtnUp(int /*x*/, int /*y*/) {}
    virtual void OnRBtnDown(int /*x*/, int /*y*/) {}
    virtual void OnRBtnUp(int /*x*/, int /*y*/) {}
    virtual void OnRBtnDblClk(int /*x*/, int /*y*/) {}
    virtual void OnWheel(int /*delta*/) {}
    virtual void ClampToScreen() {}
    // Message 0 (Enter) and 1 (Escape) go on to the parent; every message answers 0.
    virtual int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                            intptr_t d = 0);
    virtual void Invalidate();
    virtual void OnRefresh() {}
    virtual uint32_t GetAlphaColor();
    virtual bool DoDraw(int force);
    virtual bool HasBackdrop(RECT& /*rect*/) { return false; }
    virtual void DrawBackdrop() {}
    virtual std::vector<uint8_t> GetReplayState() { return {}; }
    virtual void SetId(int id) { m_id = id; }
    virtual int GetType() { return 0; }
    virtual void OnMouseEnter() {}
    virtual void OnMouseLeave() {}
    // A pooled screen quad showing the window; null without a renderer.
    virtual RenderPrimitive* GetRenderQuad();
    virtual UIWindow* HitTest(int x, int y);
    virtual void DrawOverlay();

    // ---- Building and the tree ------------------------------------------------------
    void Create(int cx, int cy);
    int AddChild(UIWindow* child);
    void AddChildFront(UIWindow* child);
    void RemoveChild(UIWindow* child, bool deleteIt);
    void DeleteChildren();
    bool IsChildOf(const UIWindow* w) const;
    UIWindow* GetRoot();
    void GetAbsolutePos(int* x, int* y) const;
    UIWindow* FindChildBySerial(int serial);
    UIWindow* NextFocusChild(UIWindow* child);
    UIWindow* PrevFocusChild(UIWindow* child);
    void InvalidateAll();
    void ResetState();
    void SendPageUp();
    void SendPageDown();
    static bool PointInRectExclusive(int left, int top, int right, int bottom, int x, int y);

    // ---- Controls the frame windows build from name patterns ------------------------
    // A bitmap button of base + "_out.bmp", "_over.bmp" and "_press.bmp" under the
    // interface folder, sized to the first, placed at (x, y) with the id and tooltip and
    // added; null and nothing added for a null base name. (Defined with the controls.)
    UIBitmapButton* AddStateButton(int id, int x, int y, const char* baseName, const char* toolTip);
    // A check box of the size with "checkbox_1.bmp" (ticked) and "checkbox_0.bmp", the label,
    // place, id, state (told to this window) and tooltip; added. (Defined with the controls.)
    UICheckBox* AddCheckBox(int id, int width, int height, const char* label, int x, int y, bool ticked,
                            const char* toolTip);

    // ---- Replay records (written only while the replay recorder records) ------------
    void RecordDropEvent(int x, int y, const UIDragInfo* drag, int windowId);
    // The texts of the edit-control children (masked ones are never written); 14 when
    // the window has none, 0 when nothing is recorded.
    int RecordEditTexts();
    // Reads a record's count field on; answers the bytes read, 0 for a malformed one.
    int RestoreEditTexts(const uint8_t* record, size_t size);
    void RecordWindowText(int value, const char* text);

    // ---- Drawing into the canvas ----------------------------------------------------
    void ClearDC(uint32_t colour);
    void ClearDCRect(uint32_t colour, const RECT& rect);
    void FillRect(int x, int y, int w, int h, uint32_t colour);
    void DrawRectFrame(int x, int y, int w, int h, uint32_t colour);
    void DrawRoundRect(int x, int y, int w, int h, uint32_t colour);
    void FillRoundRect(int x, int y, int w, int h, uint32_t colour);
    void FillTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t colour);
    bool DrawBitmap(int x, int y, const CBitmapRes* bitmap, int flags);
    void DrawBitmapScaled(int x, int y, int dstW, int dstH, const CBitmapRes* bitmap, int flags);
    // The bitmap scaled into the rectangle, multiplied by the colour and laid over the
    // canvas at the colour's alpha (0x80FFFFFF: the bitmap at half opacity).
    void DrawBitmapModulated(int x, int y, int dstW, int dstH, const CBitmapRes* bitmap, uint32_t argb);
    void DrawBitmapPart(int x, int y, const CBitmapRes* bitmap, int flags, bool whole, int sx, int sy, int sw,
                        int sh);
    void DrawBitmapTinted(int tint, int x, int y, CBitmapRes* bitmap, int flags, bool rebuild);
    void DrawSpriteQuad(const UISpriteQuad& quad);
    // The first clip of a garment's action and motion for (job, sex, robe): a screen quad at
    // (x, y) scaled by the job's body scale, or copied into the canvas at the clip's offset.
    // Nothing for a robe below 1, missing garment files or a clip without an image.
    void DrawRobeSprite(int job, int sex, int robe, int x, int y, bool asQuad, int action, int motion);
    void FlushSpriteQuads();
    static UIMoneyColors GetMoneyColor(int64_t amount);
    void DrawMoneyText(int amount, const char* text, int x, int y);
    // A composed item name with a light grey shadow, the maker piece in its colour and the
    // others in nameColour (0xRRGGBB): on one line when narrower than maxWidth, otherwise
    // character by character on two lines raised by half a line, the second cut with "...";
    // charset escapes are skipped in multi-language mode. Answers x.
    int DrawItemNameLines(int x, int y, int maxWidth, const ItemNameSegments& segments, uint32_t nameColour,
                          int lineHeight);
    int GetColorCodedTextWidth(const char* text, int length, int face, int height, bool bold);

    // ---- Breaking and cutting texts -------------------------------------------------
    std::list<int> BreakStyledText(const char* text, std::list<std::string>* lines, int width, int face,
                                   int height, bool bold);
    std::list<int> BreakText(const char* text, std::list<std::string>* lines, int width, int face, int height,
                             bool bold);
    void SplitTextLines(const char* text, std::vector<std::string>* lines, std::vector<bool>* hardBreaks,
                        int width);
    // The result of a cut lives in one shared string until the next cut.
    static const char* CutTextBytes(const char* text, int maxBytes);
    static void SplitLinkTags(const char* text, const char* open, const char* close,
                              std::vector<UILinkRecord>* links);
    static void SplitNaviLinks(const char* text, std::vector<UILinkRecord>* links);
    static void SplitTipboxLinks(const char* text, std::vector<UILinkRecord>* links);
    static void SplitUrlLinks(const char* text, std::vector<UILinkRecord>* links);

    // ---- Measuring and drawing text -------------------------------------------------
    // The text services take colours with red in the lowest byte: an RRGGBB colour with
    // its outer bytes exchanged.
    static constexpr uint32_t TextColour(uint32_t rgb)
    {
        return ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
    }
    int GetTextWidth(const char* text, int len, int face, int height, bool bold, bool italic);
    int GetTextHeight(const char* text, int len, int face, int height, bool bold, bool italic);
    SIZE GetTextSize(const char* text, int len, int face, int height, bool bold, bool italic);
    // The pixel width of the first *length bytes (font 0, height 12); the whole text for
    // a null or non-positive length.
    int MeasureStringWidth(const std::string& text, const int* length);
    // Appends the text's lines broken to maxWidth pixels (font 0, height 12) at line feeds
    // and before the character that would pass the width, never inside a double-byte
    // character; false when the whole text fitted as one line.
    bool SplitTextToLines(const std::string& text, int maxWidth, std::vector<std::string>* lines);
    int GetVerticalTextHeight(const char* text, int len, int face, int height, bool bold);
    int GetStyledTextWidth(const std::string& text, int face, int height, bool bold);
    const char* GetEllipsisText(const char* text, int maxWidth, int face, int height, bool bold);
    void GetEllipsisTextW(std::string& out, const char* text, int maxWidth);
    void GetEllipsisTextEx(std::string& out, int maxWidth, const char* text, int face, int height, bool bold);
    void WrapText(const char* text, std::list<std::string>* lines, int maxWidth);
    int DrawWrappedText(int x, int y, const char* text, int width, int lineSpacing, int align, int face,
                        int height, uint32_t colour, bool bold);
    void TextOutA(int x, int y, const char* text, int len, int face, int height, uint32_t colour, bool bold,
                  bool italic);
    void TextOutCentered(int x, int y, const char* text, int width, int face, int height, uint32_t colour,
                         bool bold);
    void TextOutRightAligned(int x, int y, const char* text, int len, int face, int height, uint32_t colour,
                             bool bold);
    void TextOutWithShadow(int x, int y, const char* text, int len, uint32_t colour, uint32_t shadowColour,
                           int face, int height, bool bold);
    void TextOutBold(int x, int y, const char* text, uint32_t colour, uint32_t colour2, int len, int face,
                     int height);
    void TextOutWithOutline(int x, int y, const char* text, int len, uint32_t colour, uint32_t outlineColour,
                            int face, int height, bool bold, bool italic);
    void TextOutWithOutlineCentered(int x, int y, const char* text, int width, int len, uint32_t colour,
                                    uint32_t outlineColour, int face, int height, bool bold);
    void TextOutWithOutlineRightAligned(int x, int y, const char* text, int len, uint32_t colour,
                                        uint32_t outlineColour, int face, int height, bool bold);
    void TextOutWithOutlineShifted(int x, int y, const char* text, int len, uint32_t colour,
                                   uint32_t outlineColour, int face, int height, bool bold);
    void TextOutVertical(int x, int y, const char* text, int len, int face, int height, uint32_t colour);
    // The text written top to bottom as TextOutVertical writes it, in the font's bold or
    // plain face, its outline at the four 1-pixel neighbours first.
    void TextOutVerticalWithOutline(int x, int y, const char* text, int len, uint32_t colour,
                                    uint32_t outlineColour, int face, int height, bool bold);
    void TextOutWithColorCodes(int x, int y, const char* text, int len, uint32_t* colour, int face,
                               int height, bool shadow);
    void TextOutWithColorCodesEx(int x, int y, const char* text, int len, uint32_t* colour, int face,
                                 int height, bool bold, bool italic, bool shadow);
    void TextOutWithColorCodesOutlined(int x, int y, const char* text, int len, uint32_t* colour,
                                       uint32_t outlineColour, int face, int height, bool bold);
    void TextOutPerCharOutlined(int x, int y, const std::string& text, int width, int align, uint32_t colour,
                                uint32_t outlineColour, int face, int height, bool bold, bool outline);
    void DrawStyledTextLine(int x, int y, const std::string& line, int width, int align, int face, int height,
                            uint32_t colour, bool bold);
    bool GetSpriteFit(const CMotion* motion, const CSprRes* sprite, int boxW, int boxH, int* outX, int* outY,
                      float* outScale);

    // ---- Colour codes and display tags (no window state) ----------------------------
    static const char* FindNextColorCode(const char* text, const char* end);
    static const char* ParseColorCode(const char* text, uint32_t* out);
    static void StripColorCodes(std::string& out, const char* text);
    static void ConvertTagPair(std::string& out, const char* text, const char* open, const char* close);
    static void ConvertUrlTags(std::string& out, const char* text);
    static void ConvertNaviTags(std::string& out, const char* text);
    static void ConvertItemTags(std::string& out, const char* text);
    static void ConvertQuestTags(std::string& out, const char* text);
    static void ConvertTipboxTags(std::string& out, const char* text);
    static void ConvertInfoTags(std::string& out, const char* text);
    static bool HasDisplayTags(const std::string& text);

    // One whole character on from p, never past end (the code page of the service).
    static const char* NextChar(const char* p, const char* end);

    // ---- Data -----------------------------------------------------------------------
    UIWindow* m_parent = nullptr;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_x = 0;
    int32_t m_y = 0;
    CDCBitmap* m_surface = nullptr;
    int32_t m_show = 1;
    int32_t m_id = WID_NONE;
    int32_t m_state = 0;
    int32_t m_counter = 0;
    uint32_t m_alphaTarget = 255;
    uint32_t m_alphaStamp = 0;
    uint32_t m_alpha = 255;
    uint8_t m_opaqueText = 0;
    uint32_t m_textBackColor = 0;
    int32_t m_layer = 4;
    std::list<UIWindow*> m_children;
    int32_t m_dirty = 1;
    std::vector<RenderPrimitive*> m_spriteQuads;
    std::vector<uint32_t> m_spare;
    int32_t m_serial = 0;
    bool m_isRenderTarget = false;

    // Sets the fade target and stamps it with the clock: the alpha moves one step every
    // 16 ms from now on.
    void FadeTo(uint32_t target);

protected:
    // The text device of the canvas for one call; null without a canvas.
    std::unique_ptr<UITextDC> OpenText();

private:
    void MakeSurface(int cx, int cy);
    void DrawTextRun(UITextDC& dc, int x, int y, const char* text, int len, uint32_t colour);
    void OutlineRun(UITextDC& dc, int x, int y, const char* text, int len, uint32_t colour, uint32_t outline);
    void VerticalRun(int x, int y, const char* text, int len, int face, int height, bool bold, uint32_t colour);
    void ColorCodeRuns(int x, int y, const char* text, int len, uint32_t* colour, int face, int height,
                       bool bold, bool italic, bool shadow, bool opaque, const uint32_t* outline);
    std::list<int> Break(const char* text, std::list<std::string>* lines, int width, int face, int height,
                         bool bold, bool styled);
};

// y of a 640 x 480 layout on the real screen: y x screen height / 480, the fraction dropped.
int ScaleToScreenHeight(int y);

// The serial the next window gets is one more than this.
extern int32_t g_uiWindowSerial;
