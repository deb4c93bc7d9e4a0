#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/shell/CShellHooks.h"

// One layer of a sprite frame as the action and sprite files give it: its offset,
// x and y scales, mirror bit, the image's size and its third and fourth 16-bit fields,
// and the image's texture with its coordinates.
struct SpriteLayer
{
    float ox = 0, oy = 0;
    float sx = 1, sy = 1;
    bool mirror = false;
    int w = 0, h = 0;
    int kw = 0, kh = 0;
    const void* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Base of the login and game modes. The mode loop drives a mode through its virtual
// operations; the base carries what both modes share: the animated cursor, the two
// self-hiding balloons, the screen fades and screenshots.
class CMode
{
public:
    enum Message
    {
        MSG_QUIT_PROGRAM = 2,
        MSG_TAKE_SCREENSHOT = 68,
    };

    CMode();
    virtual ~CMode();
    CMode(const CMode&) = delete;
    CMode& operator=(const CMode&) = delete;

    virtual int OnRun() { return 0; }
    virtual void OnInit(const char* /*worldName*/) {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}
    // How long the mode's loop may sleep after a pass before the next has anything to do;
    // 0 for a mode that does not rest.
    virtual uint32_t RestMs() const { return 0; }
    virtual void OnRedraw(int /*pollSocket*/) {}
    // Messages 2 (quit the program) and 68 (take a screenshot; a non-null a is the text
    // put in front of "screen" in the file name, a const char*). Derived modes handle
    // their own messages first and pass the rest here.
    virtual int SendMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0);
    virtual void OnChangeState(int /*state*/) {}

    // The run loop the derived modes' OnRun use: while the run flag is set and the quit
    // flag is clear, apply a pending state (unless a modal window loop runs), update,
    // and optionally sleep 1 ms; then fade out.
    void RunLoop(bool sleepEachPass);
    // One pass of that loop without the checks of the flags: the pending state, then the
    // update.
    void RunPass();

    void SetNextState(int state) { m_pendingState = state; }
    int GetState() const { return m_state; }
    int GetFramesInState() const { return m_framesInState; }
    void CountFrame() { ++m_framesInState; }
    int GetRunFlag() const { return m_runFlag; }
    void ClearRunFlag() { m_runFlag = 0; }
    void RequestFadeIn() { m_fadeInPending = true; }

    // Cursor.
    void SetCursor(int cursorType);
    int GetCursorType() const { return m_cursorType; }
    int GetCursorFrame() const { return m_cursorFrame; }
    void SetCursorOffset(float x, float y) { m_cursorOffsetX = x, m_cursorOffsetY = y; }
    void DrawCursor();
    // Frame of the cursor action after elapsedMs, given the action's frame count and
    // the left button state. Types 2 and 9 restart while the button is up (the caller
    // then resets the start time); type 1 and those two play once and hold.
    static int CursorFrame(int cursorType, uint32_t elapsedMs, int frameCount, int leftButton);

    // Screen-space drawing: one sprite frame (its layers) at (x, y), and one textured
    // rectangle. Both queue quads with the renderer.
    static void DrawSprite(int x, int y, const std::vector<SpriteLayer>& layers, float scale, float angle,
                           uint32_t colour, int renderFlags);
    static CShellHooks::Quad SpriteLayerQuad(const SpriteLayer& layer, int x, int y, float scale, float angle,
                                             uint32_t colour);
    struct Rect
    {
        int left, top, right, bottom;
    };
    // Texture coordinates are scaled by the image's share of its surface.
    static CShellHooks::Quad TextureQuad(const Rect& rect, int angle, float rhw, uint32_t colour, int imageW,
                                         int imageH, int surfaceW, int surfaceH, float uLeft, float vTop,
                                         float uRight, float vBottom);
    void DrawTexture(const Rect& rect, int angle, float rhw, uint32_t colour, const void* texture, int imageW,
                     int imageH, int surfaceW, int surfaceH, float uLeft, float vTop, float uRight, float vBottom);

    // Balloons.
    int ShowTransBalloon(const char* text, int x, int y, uint32_t bgr, uint8_t style, bool underscoresToBlanks);
    void HideTransBalloon();
    void ExpireTransBalloon();
    void ShowIMGBalloon(const std::string& imageName, int x, int y);
    void ExpireIMGBalloon();

    // Fades and screenshots.
    void FadeOut(bool showLogo);
    void DrawFadeIn();
    void ProcessScreenShot();
    bool IsScreenShotRequested() const { return m_screenShotRequested != 0; }
    // The stamp drawn on a screenshot at the given local time.
    static std::string ScreenShotStamp(int year, int month, int day, int weekday, int hour, int minute, int second,
                                       uint32_t accountId, int serviceType);
    // The account id written as letters, leading zero digits dropped.
    static std::string AccountCode(uint32_t accountId);

protected:
    int m_state = 0;
    int m_framesInState = 0;
    int m_pendingState = -1;
    bool m_fadeInPending = false;
    int m_runFlag = 1;
    int m_flag = 1;
    bool m_hasTransBalloon = false;
    uint32_t m_transBalloonTime;
    bool m_hasImgBalloon = false;
    uint32_t m_imgBalloonTime;
    uint32_t m_cursorStartTime;
    int m_reserved = 0;
    int m_screenShotRequested = 0;
    float m_cursorOffsetX = 0.0f;
    float m_cursorOffsetY = 0.0f;
    std::string m_screenShotPrefix;
    int m_cursorType = 0;
    int m_cursorFrame = 0;
};

// The fade start time shared by fade out and fade in, and the screenshot counter.
extern uint32_t g_fadeStartTime;
extern int g_screenShotCounter;
