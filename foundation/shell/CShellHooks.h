#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The narrow set of calls the application shell makes into subsystems that sit above it
// (render device, window manager, resources, session, web features). Each subsystem
// fills in its entries when it starts; an empty entry does nothing and answers the
// neutral value noted beside it, so the shell runs (and is tested) without them.
struct CShellHooks
{
    struct Quad
    {
        float x[4], y[4];
        float z, rhw;
        uint32_t colour;
        float u[4], v[4];
    };

    struct Render
    {
        std::function<int(int deviceType)> init;           // <0 fails; empty: 0
        std::function<void()> createRenderer;
        std::function<void()> saveDeviceChoice;
        std::function<void()> destroyRenderer;
        std::function<void()> shutdown;
        std::function<void()> flipToGdiSurface;
        std::function<void()> clearBackground;
        std::function<void()> backupScreen;
        std::function<void()> restoreScreen;
        std::function<void(int alpha)> drawBlackRect;      // full screen, alpha 0..255
        std::function<bool()> drawScene;                   // empty: false
        std::function<void(int)> flip;
        // A flip that leaves out a frame repeating the picture on screen.
        std::function<void()> flipUnlessRepeated;
        std::function<void(int)> present;
        std::function<bool()> isFullScreen;                // empty: false
        std::function<int()> screenWidth;                  // empty: the window's client width
        std::function<int()> screenHeight;
        std::function<void(const Quad&, int renderFlags, const void* texture)> addQuad;
        std::function<float(float rhw)> calcZFromRhw;      // empty: 0
        std::function<void(const std::string& text, int x, int y, uint32_t rgb)> drawTextOnBackBuffer;
        std::function<bool(const std::string& path)> saveScreenShot; // empty: false
        std::function<void()> releaseTextures;
        std::function<void()> clearTextureAtlas;
        // The frame pacer counts its ticks from now: time the program spent away (in the
        // background, at start-up) is not caught up.
        std::function<void()> resetFrameBase;
    } render;

    struct Windows
    {
        std::function<int(int msg, intptr_t a, intptr_t b, intptr_t c)> sendMsg;
        std::function<bool()> isModalLoopRunning;          // empty: false
        // Balloons, kind 0 the translucent text balloon, 1 the image balloon. show creates
        // the balloon or brings it to the top, sets its text (image name for kind 1),
        // colour 0x00RRGGBB and style, and reports its size; false when it cannot be made.
        std::function<bool(int kind, const std::string& text, uint32_t rgb, uint8_t style, int& w, int& h)>
            showBalloon;
        std::function<int(int kind, int x, int y)> moveBalloon; // the move's result
        std::function<void(int kind)> removeBalloon;
        std::function<void(const std::string& bitmap, int x, int y)> drawBitmap;
        std::function<void()> freeWallpaper;
        std::function<void()> removeAllWindows;
        std::function<void()> saveWindowInfo;
        std::function<void(int w, int h)> setScreenSize;
        std::function<void()> loadWindowInfo;
        std::function<bool(int vk, uint32_t lParam, bool firstPress)> onKeyDown; // handled
        std::function<bool()> textInputActive;             // empty: false
        // Whether the characters of the key pressed last may reach the focused text
        // control (a hotkey that ran takes them away); empty: true.
        std::function<bool()> passCharToEdit;
        std::function<void()> resetChatInput;
        // The rest of a key press once the window manager passed it: shortcut keys of
        // the chat line, the focused edit control, then the language object.
        std::function<void(uint32_t vk, uint32_t lParam)> onTextKeyDown;
    } windows;

    struct Resources
    {
        std::function<bool(const std::string& name)> exists; // empty: false
        std::function<int(int action)> cursorMotionCount;     // empty: 0 (nothing drawn)
        std::function<void(int action, int frame, int x, int y)> drawCursorFrame;
        std::function<bool(const std::string& bmp, int x, int y, uint32_t& rgb)> bitmapPixel;
        std::function<bool(const std::string& bmp, int& w, int& h)> bitmapSize;
        std::function<void(const std::string& ext)> unloadType;
        std::function<void()> unloadAll;
        std::function<void()> unloadUnlocked;              // every resource nobody locked
        std::function<void(const std::string& table)> loadNameTable;
        std::function<void(const std::string& model)> preloadModel;
    } resources;

    struct Session
    {
        std::function<void()> reset;
        std::function<void()> init;
        std::function<void()> saveOptions;
        // Writes what the user would miss and that needs no display, when the display is
        // gone: the replay being recorded is finished, the chat layout and the party list
        // are written.
        std::function<void()> saveWithoutDisplay;
        std::function<uint32_t()> accountId;               // empty: 0
        std::function<std::string()> serverName;
        std::function<void(int entry, int value)> setStateFlag;
        std::function<int(int entry)> stateFlag;           // empty: 0
        std::function<void()> stopToggledSkill;
        // A login mode starts: the last character's lists and bars go, the common sprites
        // stay loaded.
        std::function<void()> resetForLogin;
        // Every state of a login mode starts with the per-connection flags of the session
        // set again: no pet known, the server tick unknown.
        std::function<void()> resetLoginFlags;
        // The teardown at exit, after everything else.
        std::function<void()> shutdown;
        // The server's shutdown notice: a countdown to the target time (seconds since
        // 1970) that the time scheduler runs from the value on, in the game mode too.
        std::function<void(int32_t targetTime, int32_t value)> startShutdownCountdown;
        // The language folder changed: the tables of texts in the data language load
        // again from it.
        std::function<void()> reloadLanguageTables;
    } session;

    // The data of the account and its character that other subsystems keep.
    struct Data
    {
        std::function<void()> clearGuildRecord;
        std::function<void()> resetEntryQueue;             // no current queue, not waiting
        // The navigation settings the settings store keeps: read at start-up, written at
        // shutdown.
        std::function<void()> loadNavigationSettings;
        std::function<void()> saveNavigationSettings;
        // The map information goes at shutdown, before the resources it names.
        std::function<void()> destroyMapInfo;
    } data;

    struct Files
    {
        // Reads a data file whole (archives first, then the disk); false when missing.
        // Empty: the disk under the working directory.
        std::function<bool(const std::string& name, std::string& bytes)> load;
        std::function<bool(const std::string& archive)> addPak;
        std::function<void(bool diskFirst)> setReadFolder;
    } files;

    struct Language
    {
        // Builds (on first use) and selects the language object for the language id.
        std::function<void(int languageId, int codePage, int serviceType)> select;
        // Every window message goes here first; handled set means the message is done
        // and the answer is the result.
        std::function<intptr_t(uint32_t msg, uint32_t wParam, uint32_t lParam, bool& handled)> onImeMessage;
        std::function<void(uint32_t ch, uint32_t lParam)> onChar;
        // A key the input method holds (the pump's VK_PROCESSKEY), before it is dispatched.
        std::function<void(uint32_t virtualKey)> onProcessKey;
        // The language folder's copy of an interface path (or the path itself).
        std::function<std::string(const std::string& path)> localizedPath;
    } language;

    struct World
    {
        std::function<void(const std::string& map, const std::string& weather)> addMapWeather;
    } world;

    // What the client's Lua functions hand to the game subsystems.
    struct Scripts
    {
        std::function<void(const std::string& name, int value)> setCmdOnOff;
        std::function<int(const std::string& name)> getCmdOnOff;     // empty: -1
        std::function<void(int tab, int skillId, const std::string& idName, int a, int b, int c)> addTreeSkill;
        // Appends a prerequisite; false when the skill is not in the tree or not valid.
        std::function<bool(int skillId, int needId, int needLevel)> addNeedSkill;
        // The effect tool's setter of a tracked effect id: the index-th effect of the id,
        // the command and the values it takes (EffectToolCommands.h); text is the name of
        // the commands that take one, else empty.
        std::function<void(int effectId, int index, int command, const std::vector<double>& values,
                           const std::string& text)>
            setEffectInfo;
        // A tool parameter word (command 16..42) or the reset (0) of the index-th tracked
        // effect of any id.
        std::function<void(int effectId, int index, int command, double value)> setEffectWord;
        std::function<void(const std::string& map, const std::string& text)> addDavivServiceMap;
        std::function<void(const std::string& map, int x, int y)> addMiniMapException;
        std::function<void(int id, const std::vector<std::string>& texts, const std::vector<int>& numbers)>
            addEntryQueue;
        std::function<void(int windowId, const std::vector<std::string>& texts, const std::vector<int>& numbers)>
            addToWindow; // ingredients (290, 302) and banners (318, 328); dropped when closed
    } scripts;

    struct Web
    {
        std::function<void(bool inGameMode)> requestSaveAndClose;
        std::function<int()> pendingRequests;              // empty: 0
        std::function<void(int max)> processResponses;
    } web;
};

extern CShellHooks g_shellHooks;
