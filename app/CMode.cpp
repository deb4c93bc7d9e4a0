#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CMouse.h"
#include "app/ClientMain.h"
#include "app/CSoundMgr.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"

#include "foundation/math/DegreeTables.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/Path.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

uint32_t g_fadeStartTime = 0;
int g_screenShotCounter = 0;

namespace
{

uint32_t Now()
{
    return platform::Clock::Milliseconds();
}

// Characters that cannot stand in a file name become '_'.
std::string SafeFileName(std::string s)
{
    for (char& c : s)
    {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || c == '\\' || c == '/' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
            c == '>' || c == '|')
            c = '_';
    }
    return s;
}

void PlaySoundFade(bool in)
{
    if (!g_soundMgr)
        return;
    if (in)
        g_soundMgr->StartFadeIn();
    else
        g_soundMgr->StartFadeOut();
}

} // namespace

CMode::CMode() : m_transBalloonTime(Now()), m_imgBalloonTime(Now()), m_cursorStartTime(Now()) {}

CMode::~CMode()
{
    if (m_hasTransBalloon && g_shellHooks.windows.removeBalloon)
        g_shellHooks.windows.removeBalloon(0);
    if (m_hasImgBalloon && g_shellHooks.windows.removeBalloon)
        g_shellHooks.windows.removeBalloon(1);
}

int CMode::SendMsg(int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/, intptr_t /*d*/)
{
    switch (msg)
    {
    case MSG_QUIT_PROGRAM:
        if (g_shellHooks.web.requestSaveAndClose)
            g_shellHooks.web.requestSaveAndClose(g_modeMgr.GetGameMode() != nullptr);
        m_runFlag = 0;
        g_modeMgr.Quit();
        break;
    case MSG_TAKE_SCREENSHOT:
        m_screenShotRequested = 1;
        if (a)
            m_screenShotPrefix = reinterpret_cast<const char*>(a);
        break;
    default:
        break;
    }
    return 0;
}

void CMode::RunPass()
{
    const bool modal = g_shellHooks.windows.isModalLoopRunning && g_shellHooks.windows.isModalLoopRunning();
    if (m_pendingState != -1 && !modal)
    {
        m_state = m_pendingState;
        m_framesInState = 0;
        m_pendingState = -1;
        TraceStep(("state " + std::to_string(m_state)).c_str());
        OnChangeState(m_state);
    }
    OnUpdate();
}

void CMode::RunLoop(bool sleepEachPass)
{
    while (m_runFlag && !g_quitFlag.load())
    {
        RunPass();
        if (sleepEachPass)
            platform::Clock::SleepMs(std::max<uint32_t>(1, RestMs()));
    }
    FadeOut(false);
}

void CMode::SetCursor(int cursorType)
{
    if (cursorType == m_cursorType)
        return;
    m_cursorType = cursorType;
    m_cursorFrame = 0;
    m_cursorStartTime = Now();
    if (g_shellHooks.windows.sendMsg)
        g_shellHooks.windows.sendMsg(15, cursorType, 0, 0);
}

int CMode::CursorFrame(int cursorType, uint32_t elapsedMs, int frameCount, int leftButton)
{
    if (frameCount <= 0)
        return 0;
    int divisor;
    switch (cursorType)
    {
    case 5:
        divisor = 20;
        break;
    case 7:
        divisor = 10;
        break;
    case 9:
        divisor = 1;
        break;
    case 10:
        divisor = 6;
        break;
    case 11:
        divisor = 3;
        break;
    case 13:
        divisor = 2;
        break;
    default:
        divisor = 4;
        break;
    }
    const uint32_t n = elapsedMs / 24 / static_cast<uint32_t>(divisor);
    const auto count = static_cast<uint32_t>(frameCount);
    const bool playsOnce = cursorType == 1 || ((cursorType == 2 || cursorType == 9) && leftButton != 0);
    if ((cursorType == 2 || cursorType == 9) && leftButton == 0)
        return 0;
    if (playsOnce && n / count >= 1)
        return frameCount - 1;
    return static_cast<int>(n % count);
}

void CMode::DrawCursor()
{
    const auto& res = g_shellHooks.resources;
    const int count = res.cursorMotionCount ? res.cursorMotionCount(m_cursorType) : 0;
    if (count <= 0)
        return;
    const uint32_t now = Now();
    const int left = g_mouse.GetLBtn();
    if ((m_cursorType == 2 || m_cursorType == 9) && left == CMouse::BUTTON_NONE)
        m_cursorStartTime = now;
    m_cursorFrame = CursorFrame(m_cursorType, now - m_cursorStartTime, count, left);
    if (g_shellHooks.windows.sendMsg)
        g_shellHooks.windows.sendMsg(16, m_cursorFrame, 0, 0);
    if (res.drawCursorFrame)
        res.drawCursorFrame(m_cursorType, m_cursorFrame, static_cast<int>(g_mouse.GetX() + m_cursorOffsetX),
                            static_cast<int>(g_mouse.GetY() + m_cursorOffsetY));
}

int CMode::ShowTransBalloon(const char* text, int x, int y, uint32_t bgr, uint8_t style, bool underscoresToBlanks)
{
    if (!text || !*text)
        return 0;
    std::string copy(text, std::min<size_t>(std::char_traits<char>::length(text), 1023));
    if (underscoresToBlanks)
    {
        // Step by the characters of the code page: the second byte of a double-byte
        // character is never taken for an underscore.
        for (char* p = copy.data(); *p; p = const_cast<char*>(platform::CodePage::Next(p)))
            if (*p == '_')
                *p = ' ';
    }
    m_transBalloonTime = Now();
    const auto& win = g_shellHooks.windows;
    if (!win.showBalloon)
        return 0;
    const uint32_t rgb = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
    int w = 8, h = 8;
    if (!win.showBalloon(0, copy, rgb, style, w, h))
        return 0;
    m_hasTransBalloon = true;
    const int screenW = g_shellHooks.render.screenWidth ? g_shellHooks.render.screenWidth() : 0;
    const int screenH = g_shellHooks.render.screenHeight ? g_shellHooks.render.screenHeight() : 0;
    x = std::min(std::max(x, -3), screenW - w + 3);
    y = std::min(std::max(y, -3), screenH - h + 3);
    return win.moveBalloon ? win.moveBalloon(0, x, y) : 0;
}

void CMode::HideTransBalloon()
{
    if (m_hasTransBalloon && g_shellHooks.windows.removeBalloon)
        g_shellHooks.windows.removeBalloon(0);
    m_hasTransBalloon = false;
    m_transBalloonTime = Now();
}

void CMode::ExpireTransBalloon()
{
    if (m_hasTransBalloon && Now() - m_transBalloonTime >= 100)
        HideTransBalloon();
}

void CMode::ShowIMGBalloon(const std::string& imageName, int x, int y)
{
    if (imageName.empty())
        return;
    const auto& win = g_shellHooks.windows;
    if (!win.showBalloon)
        return;
    int w = 0, h = 0;
    // The window manager resolves the skin path and answers false when the bitmap is missing.
    if (!win.showBalloon(1, imageName, 0, 0, w, h))
        return;
    m_imgBalloonTime = Now();
    m_hasImgBalloon = true;
    if (win.moveBalloon)
        win.moveBalloon(1, x, y);
}

void CMode::ExpireIMGBalloon()
{
    if (m_hasImgBalloon && Now() - m_imgBalloonTime > 100)
    {
        if (g_shellHooks.windows.removeBalloon)
            g_shellHooks.windows.removeBalloon(1);
        m_hasImgBalloon = false;
    }
}

void CMode::FadeOut(bool showLogo)
{
    PlaySoundFade(false);
    g_fadeStartTime = Now();
    const auto& r = g_shellHooks.render;
    // Without a device there is nothing to fade.
    if (!r.drawScene)
        return;
    if (r.backupScreen)
        r.backupScreen();
    for (uint32_t elapsed = 0; elapsed < 255; elapsed = Now() - g_fadeStartTime)
    {
        if (r.drawBlackRect)
            r.drawBlackRect(static_cast<int>(elapsed));
        if (showLogo && g_shellHooks.windows.drawBitmap)
        {
            const int w = r.screenWidth ? r.screenWidth() : 0;
            const int h = r.screenHeight ? r.screenHeight() : 0;
            g_shellHooks.windows.drawBitmap("vel_logo.bmp", w - 192, h - 122);
        }
        if (r.drawScene() && r.flip)
            r.flip(1);
        if (r.restoreScreen)
            r.restoreScreen();
        platform::Clock::SleepMs(1);
    }
}

void CMode::DrawFadeIn()
{
    if (m_fadeInPending)
    {
        g_fadeStartTime = Now();
        PlaySoundFade(true);
        m_fadeInPending = false;
    }
    const uint32_t elapsed = Now() - g_fadeStartTime;
    if (elapsed < 255 && g_shellHooks.render.drawBlackRect)
        g_shellHooks.render.drawBlackRect(static_cast<int>(255 - elapsed));
}

std::string CMode::AccountCode(uint32_t accountId)
{
    static const char kLetters[] = "KDMPSTVXZB";
    std::string digits = std::to_string(accountId);
    std::string code;
    bool leading = true;
    for (char d : digits)
    {
        if (leading && d == '0')
            continue;
        leading = false;
        code += kLetters[d - '0'];
    }
    return code;
}

std::string CMode::ScreenShotStamp(int year, int month, int day, int weekday, int hour, int minute, int second,
                                   uint32_t accountId, int serviceType)
{
    static const char* const kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    const char* dayName = kWeekdays[(weekday % 7 + 7) % 7];
    char buf[256];
    if (serviceType == 0)
    {
        if (accountId == 0)
            return std::string();
        std::snprintf(buf, sizeof buf, "%d/%02d/%02d/%s  %02d: %02d: %02d     %s", year, month, day, dayName, hour,
                      minute, second, AccountCode(accountId).c_str());
    }
    else
    {
        std::snprintf(buf, sizeof buf, "%d/%02d/%02d/%s  %02d: %02d: %02d", year, month, day, dayName, hour, minute,
                      second);
    }
    return buf;
}

void CMode::ProcessScreenShot()
{
    if (!m_screenShotRequested)
        return;
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    const uint32_t accountId = g_shellHooks.session.accountId ? g_shellHooks.session.accountId() : 0;
    const std::string stamp = ScreenShotStamp(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday,
                                              local.tm_hour, local.tm_min, local.tm_sec, accountId, g_serviceType);
    if (g_shellHooks.render.drawTextOnBackBuffer)
    {
        const auto& draw = g_shellHooks.render.drawTextOnBackBuffer;
        draw(stamp, 16, 5, 0x000000);
        draw(stamp, 16, 3, 0x000000);
        draw(stamp, 15, 4, 0x000000);
        draw(stamp, 17, 4, 0x000000);
        draw(stamp, 16, 4, 0xFFFFFF);
    }
    m_screenShotRequested = 0;

    // The names are the client's own, in its code page, in the folder "ScreenShot" of the
    // current folder; the file layer finds them on the disk under their own letters.
    const std::string folder = "ScreenShot";
    if (!platform::FileSystem::IsDirectory(folder))
        platform::FileSystem::MakeDirectory(folder);
    if (!platform::FileSystem::IsDirectory(folder))
        return;
    const std::string prefix = SafeFileName(m_screenShotPrefix);
    const std::string server =
        SafeFileName(g_shellHooks.session.serverName ? g_shellHooks.session.serverName() : std::string());
    for (int tries = 0; tries < 100000; ++tries)
    {
        char counter[16];
        std::snprintf(counter, sizeof counter, "%03d", g_screenShotCounter++);
        const std::string name = folder + "\\" + prefix + "screen" + server + counter + ".jpg";
        if (platform::FileSystem::Exists(name))
            continue;
        if (g_shellHooks.render.saveScreenShot && g_shellHooks.render.saveScreenShot(name) &&
            g_shellHooks.windows.sendMsg)
        {
            const std::string line = platform::Path::ShownHostPath(name) + " is Saved.";
            g_shellHooks.windows.sendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), 0x00FF00, 0);
        }
        return;
    }
}

CShellHooks::Quad CMode::SpriteLayerQuad(const SpriteLayer& l, int x, int y, float scale, float angle, uint32_t colour)
{
    const float left = l.ox * scale;
    const float right = (static_cast<float>(l.w * (l.kw + 1) - 1) + l.ox) * scale;
    const float top = l.oy * scale * l.sy;
    const float bottom = (static_cast<float>(l.h * (l.kh + 1) - 1) + l.oy) * scale * l.sy;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    CShellHooks::Quad q{};
    // Corners: (X1, Y1), (X2, Y1), (X1, Y2), (X2, Y2).
    const int degrees = static_cast<int>(angle);
    if (degrees == 0)
    {
        float x1 = fx + l.sx * left, x2 = fx + l.sx * right;
        if (l.mirror)
        {
            x1 = fx + l.sx * right;
            x2 = fx + l.sx * left;
        }
        const float y1 = fy + top, y2 = fy + bottom;
        const float xs[4] = {x1, x2, x1, x2}, ys[4] = {y1, y1, y2, y2};
        for (int i = 0; i < 4; ++i)
        {
            q.x[i] = xs[i];
            q.y[i] = ys[i];
        }
    }
    else
    {
        const float s = SinDeg(degrees), c = CosDeg(degrees);
        const float cx[4] = {l.sx * left, l.sx * right, l.sx * left, l.sx * right};
        const float cy[4] = {top, top, bottom, bottom};
        for (int i = 0; i < 4; ++i)
        {
            q.x[i] = fx + cx[i] * c - cy[i] * s;
            q.y[i] = fy + cx[i] * s + cy[i] * c;
        }
    }
    const float us[4] = {l.u0, l.u1, l.u0, l.u1}, vs[4] = {l.v0, l.v0, l.v1, l.v1};
    for (int i = 0; i < 4; ++i)
    {
        q.x[i] += 0.5f;
        q.y[i] += 0.5f;
        q.u[i] = us[i];
        q.v[i] = vs[i];
    }
    q.z = 0.000001f;
    q.rhw = 0.999999f;
    q.colour = colour;
    return q;
}

void CMode::DrawSprite(int x, int y, const std::vector<SpriteLayer>& layers, float scale, float angle,
                       uint32_t colour, int renderFlags)
{
    if (!g_shellHooks.render.addQuad)
        return;
    for (const SpriteLayer& layer : layers)
        g_shellHooks.render.addQuad(SpriteLayerQuad(layer, x, y, scale, angle, colour), renderFlags, layer.texture);
}

CShellHooks::Quad CMode::TextureQuad(const Rect& r, int angle, float rhw, uint32_t colour, int imageW, int imageH,
                                     int surfaceW, int surfaceH, float uLeft, float vTop, float uRight, float vBottom)
{
    CShellHooks::Quad q{};
    const float xs[4] = {static_cast<float>(r.left), static_cast<float>(r.right), static_cast<float>(r.left),
                         static_cast<float>(r.right)};
    const float ys[4] = {static_cast<float>(r.top), static_cast<float>(r.top), static_cast<float>(r.bottom),
                         static_cast<float>(r.bottom)};
    const float cx = (xs[0] + xs[1]) / 2, cy = (ys[0] + ys[2]) / 2;
    const float s = angle ? SinDeg(angle) : 0.0f, c = angle ? CosDeg(angle) : 1.0f;
    const float uScale = surfaceW > 0 ? static_cast<float>(imageW) / static_cast<float>(surfaceW) : 1.0f;
    const float vScale = surfaceH > 0 ? static_cast<float>(imageH) / static_cast<float>(surfaceH) : 1.0f;
    const float us[4] = {uLeft, uRight, uLeft, uRight}, vs[4] = {vTop, vTop, vBottom, vBottom};
    for (int i = 0; i < 4; ++i)
    {
        const float dx = xs[i] - cx, dy = ys[i] - cy;
        q.x[i] = angle ? cx + dx * c - dy * s : xs[i];
        q.y[i] = angle ? cy + dx * s + dy * c : ys[i];
        q.u[i] = us[i] * uScale;
        q.v[i] = vs[i] * vScale;
    }
    q.rhw = rhw;
    q.z = g_shellHooks.render.calcZFromRhw ? g_shellHooks.render.calcZFromRhw(rhw) : 0.0f;
    q.colour = colour;
    return q;
}

void CMode::DrawTexture(const Rect& rect, int angle, float rhw, uint32_t colour, const void* texture, int imageW,
                        int imageH, int surfaceW, int surfaceH, float uLeft, float vTop, float uRight, float vBottom)
{
    if (g_shellHooks.render.addQuad)
        g_shellHooks.render.addQuad(TextureQuad(rect, angle, rhw, colour, imageW, imageH, surfaceW, surfaceH, uLeft,
                                                vTop, uRight, vBottom),
                                    513, texture);
}
