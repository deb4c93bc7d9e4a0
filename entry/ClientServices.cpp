#include "entry/ClientServices.h"
#include "app/CClientConfig.h"
#include "app/CCommandLine.h"
#include "app/CModalLoop.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/ClientLuaFunctions.h"
#include "app/ClientMain.h"
#include "app/MainWindow.h"
#include "entry/BuiltManagers.h"
#include "entry/CClientSessionHost.h"
#include "entry/ContentWiring.h"
#include "entry/GameModeWiring.h"
#include "entry/DataManagerWiring.h"
#include "entry/ItemDataWiring.h"
#include "entry/NavigationWiring.h"
#include "entry/SocialDataWiring.h"
#include "entry/SubsystemHooks.h"
#include "data/navigation/CNavigationMgr.h"
#include "app/login/CLoginMode.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"

#include "3dlib/CDCBitmap.h"
#include "3dlib/CEmbedFont.h"
#include "3dlib/CRenderSystem.h"
#include "3dlib/CTexMgr.h"
#include "3dlib/DisplaySettings.h"
#include "3dlib/RenderDeviceInfo.h"
#include "resource/ResourceImageSource.h"
#include "3dlib/ScreenQuad.h"
#include "3dlib/BackBufferText.h"
#include "3dlib/CTexture.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/CRenderer.h"
#include "app/CUnhandledExceptionHandler.h"
#include "resource/SpriteTextureSetup.h"

#include "foundation/file/CFileMgr.h"
#include "foundation/file/CRegistryKey.h"
#include "foundation/language/CLanguage.h"
#include "game/mode/CFramePacer.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/CTipList.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "platform/gfx/NMemoryPresentTarget.h"
#include "platform/gfx/NSdlPresentTarget.h"
#include "platform/registry/Registry.h"
#include "platform/system/Shell.h"
#include "platform/system/Termination.h"
#include "platform/ui/WindowMessages.h"
#include "resource/CBitmapRes.h"
#include "resource/CResMgr.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIWindowFactory.h"
#include "windows/chat/ChatWindows.h"
#include "game/chatcmd/CChatLog.h"
#include "game/chatcmd/CGameChatCommandHost.h"
#include "game/mode/CGameMode.h"
#include "windows/chat/ChatLayoutStore.h"
#include "ui/UIWindowId.h"
#include "windows/system/NoticeWindows.h"
#include "windows/npc/NpcDialogWindows.h"
#include "windows/companions/CompanionWindows.h"
#include "windows/common/UIComboBoxIDWnd.h"
#include "windows/common/UIComboBoxWnd.h"
#include "ui/CSnapMgr.h"
#include "ui/UISnapHooks.h"
#include "ui/UITagTextHooks.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/buttons/UITextButton.h"
#include "controls/text/UIEditCtrl.h"
#include "ui/UIWindowMgr.h"
#include "controls/balloons/UIModeBalloons.h"
#include "windows/events/EventWindows.h"
#include "windows/hud/HudWindows.h"
#include "windows/equipment/EquipWindows.h"
#include "windows/crafting/ItemOfferWindows.h"
#include "windows/items/ItemWindows.h"
#include "windows/vending/ShopWindows.h"
#include "windows/trading/BarterWindowParts.h"
#include "windows/cashshop/CashShopWindows.h"
#include "windows/boxes/ScriptFedWindows.h"
#include "windows/boxes/VorizaWindows.h"
#include "windows/mail/MailWindows.h"
#include "windows/chat/EmotionWindows.h"
#include "windows/battle/EntryQueueWindows.h"
#include "windows/skills/SkillWindows.h"
#include "windows/login/UIVideoWnd.h"
#include "windows/guild/GuildWindows.h"
#include "windows/party/PartyBoardWindows.h"
#include "windows/party/MessengerWindows.h"
#include "windows/replay/PlayBarWindows.h"
#include "windows/quests/MapAndQuestWindows.h"
#include "windows/system/SmallHudWindows.h"
#include "windows/chat/SocialDialogWindows.h"
#include "windows/crafting/ItemImproveWindows.h"
#include "windows/achievements/AchievementWindows.h"
#include "windows/events/CTipBoxMgrSource.h"
#include "windows/events/UITipboxWnd.h"
#include "windows/login/UILoginWindows.h"
#include "windows/navigation/WorldMapWindows.h"
#include "windows/hud/UIMenuWnd.h"
#include "windows/login/UINewMakeCharWnd.h"
#include "windows/login/UINewSelectCharWnd.h"
#include "world/FuncDrawWNDChar.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{

UILoginWindows g_shellLoginWindows;
// The tip box reads the session's tip manager (loaded at the session's start-up).
CTipBoxMgrSource g_shellTipSource;

// Where the render system presents: the main window, or memory when it has no display.
// It outlives the render system, which only borrows it.
std::unique_ptr<platform::NPresentTarget> g_presentTarget;
CRegistryKey g_renderSettingsKey;
bool g_firstFrameTraced = false;

// The device settings the render system starts with: the window's mode, and the DirectX 7
// device saved last time (kept as they are when absent, so saving the choice at shutdown
// writes back what was read). The back-end is the settings file's. A window draws at its own client size; the size
// the settings keep is the player's, also when the window was made smaller to fit the
// display. Full screen sets the display to the window's size.
void LoadRenderSettings()
{
    DisplaySettings& d = g_displaySettings;
    d.fullScreen = g_windowOptions.fullScreen ? 1 : 0;
    if (d.fullScreen)
    {
        d.width = g_mainWindow.ClientWidth();
        d.height = g_mainWindow.ClientHeight();
    }
    CRegistryKey key;
    if (!key.Open(platform::kHiveLocalMachine, g_clientConfig.registryKey.c_str()))
        return;
    uint8_t guid[16] = {};
    if (key.QueryTyped("GUIDDEVICE", platform::kRegBinary, guid, sizeof guid))
        d.guidDevice = GuidFromBytes(guid);
    if (key.QueryTyped("GUIDDRIVER", platform::kRegBinary, guid, sizeof guid))
        d.guidDriver = GuidFromBytes(guid);
    char name[sizeof d.deviceName] = {};
    if (key.QueryTyped("DEVICENAME", platform::kRegSz, name, sizeof name))
    {
        name[sizeof name - 1] = 0;
        std::memcpy(d.deviceName, name, sizeof name);
    }
}

void DestroyRenderer()
{
    CRenderSystem::GetInstance().DestroyRenderer(g_renderer);
    g_renderer = nullptr;
}

void CloseRenderSystem()
{
    if (!g_presentTarget)
        return;
    // Named textures go before the device that holds them.
    g_texMgr.DeleteAll();
    CRenderSystem::GetInstance().Shutdown();
    CRenderSystem::GetInstance().Release();
    g_presentTarget.reset();
}

// Paths that end the program early skip the shutdown steps; this closes the device
// while the window it draws into still exists.
void CloseRenderSystemAtExit()
{
    if (!g_presentTarget)
        return;
    DestroyRenderer();
    CloseRenderSystem();
}

int InitRenderSystem()
{
    LoadRenderSettings();
    if (g_mainWindow.IsHeadless())
        g_presentTarget = std::make_unique<platform::NMemoryPresentTarget>(g_mainWindow.ClientWidth(),
                                                                           g_mainWindow.ClientHeight());
    else
        g_presentTarget =
            std::make_unique<platform::NSdlPresentTarget>(static_cast<SDL_Window*>(g_mainWindow.SdlWindow()));
    // Frames on a display come no faster than it refreshes, and the game loop rests in
    // between; the headless client draws a frame on every pass.
    g_framePacer.SetRefreshRate(static_cast<uint32_t>(g_mainWindow.RefreshRate()));
    // The login screens rest the same way: a login frame at most once a refresh, the loop
    // asleep for the rest of it.
    const int refresh = g_mainWindow.RefreshRate();
    g_shellLoginWindows.SetFrameMs(refresh > 0 ? static_cast<uint32_t>(1000 / refresh) : 0);
    const HRESULT hr = CRenderSystem::GetInstance().Init(g_displaySettings.renderSystem, g_presentTarget.get());
    static const bool registered = std::atexit(CloseRenderSystemAtExit) == 0;
    (void)registered;
    if (hr >= 0)
    {
        ResourceImageSource::Install(); // named textures load from the archives
        InstallRenderSystemSpriteTextures();
    }
    TraceStep(("render system " + std::to_string(CRenderSystem::GetInstance().GetType()) +
               (hr < 0 ? " failed" : ""))
                  .c_str());
    return hr < 0 ? -1 : 0;
}

void FlipFrame()
{
    if (!g_renderer)
        return;
    g_renderer->Flip(false);
    if (g_firstFrameTraced)
        return;
    const auto* memory = dynamic_cast<const platform::NMemoryPresentTarget*>(g_presentTarget.get());
    if (!memory || memory->PresentCount() > 0)
    {
        g_firstFrameTraced = true;
        TraceStep("first frame");
    }
}

// The shell's screen quads (sprites, textures) go on the renderer's lists like every
// other screen primitive: corners in strip order, the texture the caller resolved.
void QueueShellQuad(const CShellHooks::Quad& q, int renderFlags, const void* texture)
{
    if (!g_renderer)
        return;
    RenderPrimitive* quad = g_renderer->GetPooledQuad();
    for (int i = 0; i < 4; ++i)
    {
        TLVertex& v = quad->vertices[i];
        v.x = q.x[i];
        v.y = q.y[i];
        v.z = q.z;
        v.rhw = q.rhw;
        v.diffuse = q.colour;
        v.u = q.u[i];
        v.v = q.v[i];
    }
    // The shell only passes on textures the drawing subsystems handed it.
    quad->texture = const_cast<CTexture*>(static_cast<const CTexture*>(texture));
    g_renderer->AddRP(quad, static_cast<uint32_t>(renderFlags));
}

// 0x00RRGGBB to the 0x00BBGGRR order of device-context colours.
uint32_t RgbToColorref(uint32_t rgb)
{
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

void WireRenderSystem()
{
    g_renderRegistryWriter.openKey = [] {
        return g_renderSettingsKey.Create(platform::kHiveLocalMachine, g_clientConfig.registryKey.c_str());
    };
    g_renderRegistryWriter.write = [](const char* name, const void* data, size_t size, bool text) {
        g_renderSettingsKey.SetValue(name, text ? platform::kRegSz : platform::kRegBinary, data,
                                     static_cast<uint32_t>(size));
    };
    g_renderRegistryWriter.closeKey = [] { g_renderSettingsKey.Close(); };

    auto& r = g_shellHooks.render;
    // The back-end comes from the saved settings, not from the caller.
    r.init = [](int) { return InitRenderSystem(); };
    r.createRenderer = [] { g_renderer = CRenderSystem::GetInstance().CreateRenderer(); };
    r.saveDeviceChoice = [] { SaveRenderDeviceChoice(); };
    r.destroyRenderer = DestroyRenderer;
    r.shutdown = CloseRenderSystem;
    r.flipToGdiSurface = [] { CRenderSystem::GetInstance().FlipToGDISurface(); };
    r.isFullScreen = [] { return CRenderSystem::GetInstance().IsFullScreen(); };
    r.clearBackground = [] {
        if (g_renderer)
            g_renderer->ClearBackground();
    };
    r.drawScene = [] { return g_renderer && g_renderer->DrawScene(); };
    r.flip = [](int) { FlipFrame(); };
    r.flipUnlessRepeated = [] {
        if (g_renderer)
            g_renderer->AllowRepeatSkip();
        FlipFrame();
    };
    r.screenWidth = [] { return g_renderer ? static_cast<int>(g_renderer->GetWidth()) : g_mainWindow.ClientWidth(); };
    r.screenHeight = [] {
        return g_renderer ? static_cast<int>(g_renderer->GetHeight()) : g_mainWindow.ClientHeight();
    };
    r.backupScreen = [] {
        if (g_renderer)
            g_renderer->BackupScreen();
    };
    r.restoreScreen = [] {
        if (g_renderer)
            g_renderer->RestoreScreen();
    };
    r.drawBlackRect = [](int alpha) {
        if (!g_renderer)
            return;
        const auto a = static_cast<uint32_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
        DrawColorRect(0, 0, g_renderer->GetWidth(), g_renderer->GetHeight(), a << 24);
    };
    r.calcZFromRhw = CalcZFromRhw;
    r.addQuad = QueueShellQuad;
    r.drawTextOnBackBuffer = [](const std::string& text, int x, int y, uint32_t rgb) {
        if (g_renderer)
            DrawTextOnBackBuffer(x, y, text.c_str(), RgbToColorref(rgb));
    };
    r.saveScreenShot = [](const std::string& path) {
        return g_renderer && g_renderer->SaveScreenShotWithLogo(path.c_str());
    };
    // Named textures are released once the resources that used them are gone.
    r.releaseTextures = [] { g_texMgr.DeleteAll(); };
    // A crash report names the drawing step that failed.
    g_rendererHooks.crashBreadcrumb = [](const char* file, int line) {
        g_drawSourceFile = file;
        g_drawSourceLine = line;
    };
    r.clearTextureAtlas = [] {
        if (g_renderer)
            g_renderer->textureAtlas.Clear();
    };
    // The last frame shown again while the window moves in the background.
    r.present = [](int vsync) {
        if (g_presentTarget)
            CRenderSystem::GetInstance().Present(vsync != 0);
    };
    // The renderer's frame overlays (the hourly rating mark, the battlefield icons) go
    // through the current mode like every other screen texture.
    g_frameOverlayHooks.drawTexture = [](const RECT& rect, float depth, uint32_t argb, CTexture* texture) {
        if (CMode* mode = g_modeMgr.GetCurMode())
            mode->DrawTexture(CMode::Rect{rect.left, rect.top, rect.right, rect.bottom}, 0, depth, argb, texture,
                              texture->imageWidth, texture->imageHeight, static_cast<int>(texture->textureWidth),
                              static_cast<int>(texture->textureHeight), 0.0f, 0.0f, 1.0f, 1.0f);
    };
}

// A picture put straight on the back buffer (the logo of the fade out), drawn as the image
// of a button that holds it.
void DrawBitmapOnScreen(const std::string& name, int x, int y)
{
    // Kept to the end of the run: the window manager may be gone before statics are.
    static UIBitmapButton* button = nullptr;
    static std::string buttonName;
    if (!button || buttonName != name)
    {
        auto made = std::make_unique<UIBitmapButton>();
        if (!made->SetBitmapName(name.c_str(), UIBitmapButton::NORMAL, true))
            return;
        made->Create(made->m_bitmapWidth, made->m_bitmapHeight);
        delete button;
        button = made.release();
        buttonName = name;
    }
    g_windowMgr.DrawButtonImage(x, y, button);
}

// Tagged texts make their link buttons and their viewers' bars from the common controls.
void WireTaggedText()
{
    auto& t = g_uiTagTextHooks;
    t.makeLinkButton = [](const UILinkButtonSpec& spec) -> UIWindow* {
        auto* button = new UITextButton;
        button->SetText(spec.text.c_str(), spec.normalColour, 0, spec.fontHeight, false, true);
        button->m_hoverColor = spec.hoverColour;
        button->SetId(spec.kind);
        button->LimitWidth(spec.width, button->m_height);
        button->m_params = spec.fields;
        return button;
    };
    t.linkFields = [](UIWindow* w) {
        auto* button = dynamic_cast<UITextButton*>(w);
        return button ? button->m_params : std::vector<std::string>{};
    };
    t.makeScrollBar = [](int x, int y, int length) -> UIWindow* {
        auto* bar = new UIScrollBar;
        bar->Create(x, y, UIScrollBar::VERTICAL, length);
        return bar;
    };
    t.setScrollRange = [](UIWindow* w, int maxPos, int page, int total) {
        if (auto* bar = dynamic_cast<UIScrollBar*>(w))
            bar->SetRange(maxPos, page, total);
    };
    t.setScrollPos = [](UIWindow* w, int pos) {
        if (auto* bar = dynamic_cast<UIScrollBar*>(w))
            bar->SetPos(pos);
    };
    t.setScrollSkin = [](UIWindow* w, const std::string& up, const std::string& down, const std::string& thumb,
                         const std::string& track) {
        if (auto* bar = dynamic_cast<UIScrollBar*>(w))
            bar->SetSkin(up, down, thumb, track);
    };
}

// The shell reaches the window manager through these. Keys, the chat input and the
// balloons are filled by the subsystems that route keys and make the balloons.
void WireWindowManager()
{
    auto& w = g_shellHooks.windows;
    w.sendMsg = [](int msg, intptr_t a, intptr_t b, intptr_t c) { return g_windowMgr.SendMsg(msg, a, b, c); };
    w.isModalLoopRunning = [] { return g_windowMgr.IsModalLoopRunning(); };
    w.drawBitmap = DrawBitmapOnScreen;
    w.freeWallpaper = [] { g_windowMgr.ReleaseWallpaper(); };
    w.removeAllWindows = [] { g_windowMgr.RemoveAllWindows(); };
    w.saveWindowInfo = [] { g_windowMgr.SaveWindowInfo(); };
    w.setScreenSize = [](int width, int height) { g_windowMgr.SetScreenSize(width, height); };
    w.loadWindowInfo = [] { g_windowMgr.LoadWindowInfo(); };
    w.textInputActive = [] { return g_windowMgr.GetFocusEdit() != nullptr; };
    // The video window keeps typed characters from the rest of the interface.
    w.passCharToEdit = [] { return g_windowMgr.m_passCharToEdit != 0 && !g_windowMgr.GetWindow(WID_VIDEO); };
    // A key press with no text field to take it empties the chat line it was meant for.
    w.resetChatInput = [] { g_windowMgr.ClearChatInput(); };
    // The tips of the day follow the interface language the player chose.
    CTipList::SetArabicInterfaceTest(+[] { return g_windowMgr.m_arabicInterface; });
    // Every key press: the typed-text-or-hotkey rule, then the shortcut bar's letter keys.
    // While the video window is open it takes every key press, but for those of a box it
    // asks (Enter and Escape answer its stop question).
    w.onKeyDown = [](int vk, uint32_t lParam, bool firstPress) {
        UIWindow* video = g_windowMgr.GetWindow(WID_VIDEO);
        if (video && !g_windowMgr.IsModalLoopRunning())
        {
            video->SendMsg(nullptr, 0, vk, 0, 0, 0);
            return true;
        }
        const bool handled = g_windowMgr.OnKeyDown(vk, static_cast<int>(lParam), firstPress);
        if (firstPress)
            g_windowMgr.OnShortcutKey(vk, static_cast<int>(lParam));
        return handled;
    };
    WireTaggedText();
    g_snapMgr.FillHooks(g_uiSnapHooks);
}

// The mode's tooltip and picture balloons are windows of the common controls.
void WireControls()
{
    auto& w = g_shellHooks.windows;
    w.showBalloon = UIModeBalloons::Show;
    w.moveBalloon = UIModeBalloons::Move;
    w.removeBalloon = UIModeBalloons::Remove;
    // The pop-up combo windows other windows open to offer their choices.
    UIWindowFactory::Register(WID_COMBO_BOX, [](const UIWindowIdRow&) -> UIWindow* { return new UIComboBoxWnd; });
    UIComboBoxWnd::InstallHooks();
    UIWindowFactory::Register(WID_COMBO_BOX_ID, [](const UIWindowIdRow&) -> UIWindow* { return new UIComboBoxIDWnd; });
    UIWindowFactory::Register(WID_MENU, [](const UIWindowIdRow&) -> UIWindow* { return new UIMenuWnd; });
}

// The character figures of the selection and creation windows: the selection's slots at
// the job's body scale, the creation preview 1:1 into the window.
void WireLoginFigures()
{
    UINewSelectCharWnd::s_drawFigure = [](UIWindow* window, const UICharFigure& f) {
        FuncDrawWNDChar figure(window, f.x, f.y, f.sex, f.job, f.job2, f.bodyStyle, f.hairStyle, f.headBottom,
                               f.headTop, f.headMid, f.robe, 0, 0, f.clothesColor, f.hairColor, f.action, f.frame,
                               f.startTime);
        constexpr int kMiddleHeadgearLayer = 4;
        figure.RaiseLayer(kMiddleHeadgearLayer, f.midHeadgearRaise);
        figure.Draw(true);
    };
    UINewMakeCharWnd::s_drawPreview = [](UIWindow* window, const CHARACTER_INFO2& r,
                                         const UINewMakeCharWnd::Preview& p) {
        FuncDrawWNDChar(window, p.x, p.y, r.sex, r.job, r.job, 0, r.hairStyle, 0, 0, 0, 0, 0, 0, r.clothesColor,
                        r.hairColor, p.action, p.frame, 0)
            .Draw(false);
    };
}

// Lines the chat shows in a colour (0x00BBGGRR): the refusal of an item link and the
// resource manager's reports, through the window manager's chat-line message.
void PrintChatLine(const char* text, uint32_t colour)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text), static_cast<intptr_t>(colour));
}

void WireChatLines()
{
    CTagMgr::SetChatLineSink(PrintChatLine);
    if (CResMgr* resources = CResMgr::GetInstance())
        resources->GetReporter().SetChatSink(PrintChatLine);
    g_uiManagerHooks.printChatLine = PrintChatLine;
}

void OnTerminate()
{
    // Ends the mode loop like closing the window does.
    g_quitFlag.store(1);
}

} // namespace

void RegisterClientWindowClasses()
{
    UILoginWindows::RegisterWindowClasses();
    NpcDialogWindows::RegisterWindowClasses();
    NoticeWindows::RegisterWindowClasses();
    ChatWindows::RegisterWindowClasses();
    PlayBarWindows::RegisterWindowClasses();
    SmallHudWindows::RegisterWindowClasses();
    MapAndQuestWindows::RegisterWindowClasses();
    ItemWindows::RegisterWindowClasses();
    ItemOfferWindows::RegisterWindowClasses();
    ShopWindows::RegisterWindowClasses();
    BarterWindowParts::RegisterWindowClasses();
    MailWindows::RegisterWindowClasses();
    SkillWindows::RegisterWindowClasses();
    UIVideoWnd::RegisterWindowClass();
    EmotionWindows::RegisterWindowClasses();
    CashShopWindows::RegisterWindowClasses();
    VorizaWindows::RegisterWindowClasses();
    AchievementWindows::RegisterWindowClasses();
    EquipWindows::RegisterWindowClasses();
    ItemImproveWindows::RegisterWindowClasses();
    HudWindows::RegisterWindowClasses();
    EventWindows::RegisterWindowClasses();
    WorldMapWindows::RegisterWindowClasses();
    CompanionWindows::RegisterWindowClasses();
    SocialDialogWindows::RegisterWindowClasses();
    MessengerWindows::RegisterWindowClasses();
    GuildWindows::RegisterWindowClasses();
    EntryQueueWindows::RegisterWindowClasses();
    PartyBoardWindows::RegisterWindowClasses();
}

void WireClientServices()
{
    g_shellHooks.files.load = [](const std::string& name, std::string& bytes) {
        int size = 0;
        void* block = g_fileMgr.LoadFile(name.c_str(), &size, false);
        if (!block)
            return false;
        bytes.assign(static_cast<const char*>(block), static_cast<size_t>(size));
        g_fileMgr.FreeBuffer(block);
        return true;
    };
    g_shellHooks.files.addPak = [](const std::string& name) { return g_fileMgr.AddPak(name.c_str()); };
    g_shellHooks.files.setReadFolder = [](bool diskFirst) { g_readFolder = diskFirst; };
    g_shellHooks.web.processResponses = [](int max) {
        if (CAsyncWorkMgr::GetInstance())
            CAsyncWorkMgr::GetInstance()->ProcessResponses(static_cast<unsigned>(max));
    };
    g_shellHooks.language.select = [](int languageId, int codePage, int serviceType) {
        g_multiLanguage = g_clientConfig.multiLanguage;
        CLanguage::Select(languageId, codePage, serviceType);
    };
    g_shellHooks.language.onImeMessage = [](uint32_t msg, uint32_t wParam, uint32_t lParam, bool& handled) -> intptr_t {
        handled = false;
        if (!g_language)
            return 0;
        const intptr_t result =
            g_language->OnImeMessage(msg, wParam, static_cast<intptr_t>(static_cast<int32_t>(lParam)), &handled);
        // The candidate list and the key strokes follow the input method.
        if (handled)
            g_windowMgr.UpdateInputMethodWindows();
        return result;
    };
    // A character the code page cannot hold is refused, not typed as '?'.
    g_shellHooks.language.onChar = [](uint32_t ch, uint32_t lParam) {
        if (lParam & platform::kCharNotInCodePage)
            g_windowMgr.RefuseUnheldText();
        else if (g_language)
            g_language->OnChar(static_cast<int>(ch));
    };
    CLanguage::SetTextRefusedHandler([] { g_windowMgr.RefuseUnheldText(); });
    g_shellHooks.language.onProcessKey = [](uint32_t virtualKey) {
        if (g_language)
            g_language->OnProcessKey(static_cast<int>(virtualKey));
    };
    g_shellHooks.language.localizedPath = [](const std::string& path) {
        return std::string(g_language ? g_language->GetLocalizedPath(path.c_str()) : path.c_str());
    };
    // A key-down goes to the focused control first; the language object applies it
    // (caret, selection, deletion, clipboard) unless the control took it, as the
    // multi-line box does to step over its line breaks itself.
    g_shellHooks.windows.onTextKeyDown = [](uint32_t vk, uint32_t lParam) {
        const auto keyData = static_cast<intptr_t>(static_cast<int32_t>(lParam));
        if (UIWindow* focus = g_windowMgr.GetFocusEdit())
            if (focus->SendMsg(nullptr, UIEditCtrl::kKeyDownMsg, static_cast<intptr_t>(vk), keyData) ==
                UIEditCtrl::kKeyTaken)
                return;
        if (g_language)
            g_language->OnKeyDown(static_cast<int>(vk), keyData);
    };
    // The session loads its tables (the message texts among them) once the archives
    // are known and the sound system is up.
    g_shellHooks.session.reset = [] { g_sessionMgr.Reset(); };
    static CClientSessionHost sessionHost;
    g_sessionMgr.SetHost(&sessionHost);
    // Typed commands read the volumes, reach the game mode and set the chat text.
    g_sessionMgr.m_chatCommandHost = &CGameChatCommandHost::Instance();
    g_shellHooks.session.init = [] {
        g_sessionMgr.m_launcherEdition = g_commandLine.Edition();
        if (!g_sessionMgr.Init())
            std::exit(kMissingFontExitCode);
    };
    g_shellHooks.session.reloadLanguageTables = [] { g_sessionMgr.ReloadLanguageTables(); };
    g_shellHooks.session.saveOptions = [] {
        // The old file stays whole when the save fails; the player's changes are lost.
        if (!g_sessionMgr.SaveOptions())
            std::fprintf(stderr, "velkaris: the options were not saved to %s\n", CSessionOptions::kOptionFile);
    };
    g_shellHooks.session.saveWithoutDisplay = []
    {
        CGameMode::StopReplayRecording();
        CChatLog::Instance().Close();
        // The chat layout is live while the chat window is, which saves it when it goes.
        if (g_windowMgr.GetWindow(WID_NEW_CHAT))
            ChatLayoutStore::Save(g_sessionMgr.m_workingFolder);
        // The party list is the game mode's: written when it ends.
        if (g_modeMgr.GetGameMode())
            g_sessionMgr.SaveMiniPartyInfo();
    };

    WireRenderSystem();
    WireWindowManager();
    WireControls();
    WireSubsystemHooks();
    WireChatLines();
    // Every modal wait, the window manager's boxes among them, runs in the one loop.
    g_shellHooks.windows.isModalLoopRunning = [] { return CModalLoop::IsRunning(); };
    WireBuiltManagers();
    CLuaBridge::AddOpenHook(RegisterClientLuaFunctions);

    RegisterClientWindowClasses();
    NpcDialogWindows::InstallHooks();
    ChatWindows::InstallHooks();
    PlayBarWindows::InstallHooks();
    SmallHudWindows::InstallHooks();
    ItemWindows::InstallHooks();
    ItemOfferWindows::InstallHooks();
    ShopWindows::InstallHooks();
    MailWindows::InstallHooks();
    VorizaWindows::InstallHooks();
    ScriptFedWindows::InstallHooks();
    EquipWindows::InstallHooks();
    ItemImproveWindows::InstallHooks();
    EventWindows::InstallHooks();
    CompanionWindows::InstallHooks();
    SocialDialogWindows::InstallHooks();
    UITipboxWnd::SetSource(&g_shellTipSource);
    WireLoginFigures();
    g_loginServices.windows = &g_shellLoginWindows;
    g_loginServices.msgStr = [](int id) { return std::string(MsgStr(id)); };
    g_loginServices.openUrl = [](const std::string& url) { platform::Shell::OpenUrl(url); };
    g_loginServices.setArabicInterface = [](bool arabic) { g_windowMgr.m_arabicInterface = arabic; };
    g_loginServices.mapDisplayName = [](const std::string& rswName) {
        return std::string(g_sessionMgr.GetMapDisplayName(rswName.c_str()));
    };
    g_loginServices.setAwayText = [](const std::string& text) { g_sessionMgr.m_autoMessageText = text; };
    g_loginServices.startOpeningVideo = [] {
        if (CSessionOptions* options = g_sessionMgr.Options())
            UIVideoWnd::PlayOpeningIfAsked(options->showVideo);
    };
    g_loginServices.processAsyncWork = [] {
        if (CAsyncWorkMgr::GetInstance())
            CAsyncWorkMgr::GetInstance()->ProcessResponses(1000);
    };
    g_modeMgr.SetFactory(CModeMgr::MODE_LOGIN, []() -> CMode* { return new CLoginMode; });
    WireGameMode();
    WireSocialData();
    WireNavigation();
    WireItemData();
    WireDataManagers();
    WireContentPackets();

    if (const char* frames = std::getenv("VELKARIS_RUN_FRAMES"))
        g_shellLoginWindows.SetFrameLimit(std::strtoull(frames, nullptr, 10));
    platform::Termination::InstallHandlers(OnTerminate);
}

const platform::NMemoryPresentTarget* HeadlessFrame()
{
    return dynamic_cast<const platform::NMemoryPresentTarget*>(g_presentTarget.get());
}
