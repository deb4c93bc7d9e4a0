// The first runs as a person plays them: the sample data, the local servers and the client
// started as ./run.sh starts them, on a virtual X display, and played only through the
// display server's input (XTest, by xdotool). The newcomer: the account-server list, a
// click into the ID box, the account, Tab, the password, Enter, the server, a character
// made with a typed name (a letter the client cannot hold and a taken name refused first),
// the map, a click on the ground, a window opened and closed by its hotkey, the navigation
// window closed by Escape, a chat line, an emotion typed twice, a skill used from the skill
// window on the monster, the monster fought to its death and its drop
// picked up, sitting down and standing up with Insert, and the game menu's quit. The
// visit: a recording made from the recording bar while the guide sells a book, the window
// closed by the window manager's message, and the recording watched in the client started
// for replays, which shows the player's status as the recording began and asks the web
// service for no settings. Each step waits (polling, with a generous limit for a loaded
// machine) for what the client traces or the local servers log, fails on any message box,
// and keeps a screenshot in the test's run folder of the build (played_<test name>/),
// named in every failure.
//
// Run by their own test entries (played_run, played_visit), not by tools_tests.
#include "tests/support/ChildProcess.h"
#include "tests/support/ProcessTree.h"
#include "tests/support/VirtualDisplay.h"
#include "tools/localserver/LocalServers.h"
#include "tools/localserver/SampleWebService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using PlayedClock = std::chrono::steady_clock;

// The display is the size the newcomer had; the client fits its window to it.
constexpr int kDisplayWidth = 1280, kDisplayHeight = 1024;
// Time limits of the steps, for a sanitizer-built client on a loaded two-core machine.
constexpr int kStartSeconds = 120, kStepSeconds = 60, kMapSeconds = 180;
// An ending client saves, releases everything and (in the sanitizer build) checks its heap
// for leaks: on a busy machine that is as much work as a start.
constexpr int kEndSeconds = kStartSeconds;
// The hotkey of the sample data's world map, and the chat line typed on the map.
constexpr const char* kHotkeyModifier = "ctrl";
constexpr const char* kHotkey = "grave";
constexpr const char* kChatLine = "hello from the keyboard";
// Pixels a shown chat line of that length lights at least, in its colour.
constexpr int kOwnLineMinPixels = 60;
// The sample's greeting emotion, as typed and as the map server logs its request.
constexpr const char* kEmotionWord = "/hi";
constexpr const char* kEmotionRequest = "map: emotion 29\n";
// The square over the player's head where an emotion shows, the least of it that must be
// seen, and the pause before the second: longer than the client's pause between two
// emotions and than the first one shows.
constexpr int kEmotionBox = 160;
constexpr int kEmotionMinPixels = 40;
constexpr int kEmotionPauseMs = 4500;
// The character made: first a taken name (the refusal's text is expected in its box), then
// a free one, in the third slot of the first row of the character selection (window 277;
// the slot's middle and the making window's Make button, from their windows' corners).
constexpr const char* kTakenName = "Aster";
// Before them a name with letters the client's code page (949) has no place for: the first
// is refused as it is typed, with the sample's text for a letter that cannot be used.
constexpr const char* kUnheldName = "Zo\xC3\xABm\xC3\xABne";
constexpr const char* kUnheldText = "That letter cannot be used here.";
constexpr const char* kNewName = "Quillon";
// The refusal's text, from the sample's English table.
constexpr const char* kTakenText = "That name is taken";
constexpr int kSlotX = 393, kSlotY = 95, kMakeX = 691, kMakeY = 394;
// The skill used from the skill window (37, Alt+S) on the monster: the title bar's grip and
// how far the window is dragged off the middle of the picture, the double click's pause
// between its clicks (a quicker pair falls into one frame), the skill and its icon on the
// third tab ("Other", reached with Tab), and the least of the monster's HP bar that shows
// once the skill hit it.
constexpr int kSkillGripX = 100, kSkillGripY = 8, kSkillDragX = 340, kSkillDragY = -100;
constexpr const char* kDoubleClickDelayMs = "150";
constexpr const char* kSkillRequest = "map: skill 28 level ";
constexpr int kSkillIconX = 223, kSkillIconY = 56, kSkillTabPresses = 2;
constexpr int kMonsterBarMinPixels = 20;
// The damage number over the monster once the skill hit it: the box over the middle of its
// pink, above its head (a number left at its feet stays out of it), where the digits rise,
// and the least of their yellow that must show there.
constexpr int kNumberBoxHalfWidth = 30, kNumberBoxTop = 75, kNumberBoxBottom = 16, kNumberMinPixels = 30;
// What the local servers note of the fight.
constexpr const char* kMonsterHit = "fight: the monster has ";
constexpr const char* kMonsterDied = "fight: the monster died and dropped ";
constexpr const char* kDropTaken = "fight: the drop ";
constexpr const char* kMonsterBack = "fight: the monster is back";
// The drop looked for round the player, in the middle of the picture (a box that far each
// way, above and below: the cells round the player, clear of the windows at the edges);
// the least of it and of its glow that must show; how far from the glow's middle the
// berry may be; and how far from its pixel nearest the glow its other pixels are taken in
// (a berry's width and height, so that a second berry beside it stays out).
constexpr int kDropSearchX = 300, kDropSearchUp = 220, kDropSearchDown = 200;
constexpr size_t kDropMinPixels = 8;
constexpr long kDropGlowMinPixels = 10;
constexpr int kDropNearGlow = 50;
// Once the monster is back (walking its row, which is the one it died on), the drop is
// clicked only while the monster's pink shows less than this round it (a box that far each
// way from the drop's middle: two cells and more, which the monster does not walk before
// the click lands).
constexpr int kDropMaxPink = 6;
constexpr int kDropClearX = 110, kDropClearY = 70;
constexpr int kDropReachX = 24, kDropReachY = 20;
// Pixels of the experience line in the chat window (yellow) that must come with the kill,
// and how many pixels lower the sitting figure's top must be at the least.
constexpr int kExpLineMinPixels = 60;
constexpr int kSitDropMin = 8;
// The tip box (window 315) the run's first map opens while tips show at start-up, as the
// sample's settings leave them: the middle of its close button, from its corner.
constexpr int kTipCloseX = 415 + 30, kTipCloseY = 341 + 10;

// How long the newcomer reads the server list before taking the server: longer than the
// login's 15-second waits for a server's answer.
constexpr int kServerListReadSeconds = 20;

// The interface's windows F11 hides and shows again: the status panel, the chat, the
// shortcut bar and the menu icons.
constexpr int kInterfaceWindows[] = {0, 1, 36, 307};

// The game menu (window 155): its quit button, the fourth of its column, from its corner.
constexpr int kQuitX = 29 + 40, kQuitY = 17 + 74 + 8;

// The visit recorded and watched: the menu icon that opens the recording bar (window 198)
// in the menu icon grid (window 307), the bar's start and start-with-name buttons and its
// time label, the file name typed, and the chat line said while recording.
constexpr int kRecIconX = 107, kRecIconY = 154;
// The menu icon bar's Navigation icon, from the bar's corner.
constexpr int kNaviIconX = 248, kNaviIconY = 92;
constexpr int kRecStartX = 122, kRecStartY = 17, kRecNamedX = 174, kRecNamedY = 17;
constexpr int kRecTimeX = 32, kRecTimeY = 12, kRecTimeW = 50, kRecTimeH = 12;
constexpr const char* kReplayName = "visit";
constexpr const char* kRecordedLine = "recorded hello";
// The guide's talk: its menu's trade entry (seventh), the buy button of the buy-or-sell
// window (25), the goods list's second row (window 22), the cart (window 23) and its
// purchase button, and the amount box's OK (window 15).
constexpr int kTradeDowns = 6;
constexpr int kBuyX = 164, kBuyY = 105, kGoodsX = 88, kGoodsY = 67, kCartX = 117, kCartY = 68;
constexpr int kPurchaseX = 193, kPurchaseY = 137, kAmountOkX = 147, kAmountOkY = 23;
constexpr const char* kPurchase = "map: buy 1 x 7001";
// The playback bar (window 187): play (and pause in its place), faster and stop, and its
// time and speed lines.
constexpr int kPlayX = 27, kPlayY = 99, kFasterX = 75, kFasterY = 99, kStopX = 123, kStopY = 99;
constexpr int kBarTextX = 8, kBarTimeY = 26, kBarSpeedY = 40, kBarTextW = 188, kBarTextH = 14;
// What the replay shows of the player's status as the recording began: the status panel's
// name line with the base level and its SP row (window 0; the HP row moves while HP comes
// back), and the experience bar's job level and fill (window 349) between the chat window
// and the playback bar.
constexpr int kHudRowX = 45, kHudRowW = 160, kHudNameY = 0, kHudSpY = 40, kHudRowH = 14;
constexpr int kExpStripX = 472, kExpStripY = 6, kExpStripW = 458;

std::string PlayedRead(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The last lines of a text, for failure output.
std::string PlayedTail(const std::string& text, size_t lines)
{
    size_t at = text.size();
    for (size_t n = 0; at > 0 && n <= lines; --at)
        if (text[at - 1] == '\n')
            ++n;
    return at == 0 ? text : text.substr(at + 1);
}

// Starts a program with its standard output and error in files and no standard input;
// variables with an empty value are taken out of its environment.
std::unique_ptr<ChildProcess> PlayedSpawn(const std::vector<std::string>& argv, const fs::path& cwd,
                                          const std::vector<std::pair<std::string, std::string>>& env,
                                          const fs::path& out, const fs::path& err)
{
    ChildProcess::Setup setup;
    setup.folder = cwd.string();
    setup.environment = env;
    setup.output = out.string();
    setup.error = err.string();
    setup.noInput = true;
    auto child = std::make_unique<ChildProcess>();
    child->Exec(argv, setup);
    return child;
}

// Waits for a child to end within the time; its exit code, or -1 when it was killed at
// the limit.
int PlayedWait(ChildProcess& child, int seconds)
{
    if (child.Wait(seconds))
        return child.ExitCode();
    child.Kill();
    return -1;
}

class PlayedRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bin = fs::read_symlink("/proc/self/exe").parent_path();
        // Each test has a folder of its own, so that the two entries may run side by side.
        m_run = m_bin / (std::string("played_") +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::error_code ec;
        fs::remove_all(m_run, ec);
        fs::create_directories(m_run / "display");
        m_sample = m_run / "sample";
        m_started = PlayedClock::now();
    }

    void TearDown() override
    {
        Stop(m_client, 20);
        Stop(m_server, 10);
        m_display.reset();
        std::ofstream(m_run / "steps.txt") << m_steps.str();
        std::cout << "played run: " << Seconds() << " s, screenshots and logs in " << m_run.string() << "\n";
    }

    static void Stop(std::unique_ptr<ChildProcess>& child, int seconds)
    {
        if (child)
            child->Stop(seconds);
    }

    long Seconds() const
    {
        return static_cast<long>(
            std::chrono::duration_cast<std::chrono::seconds>(PlayedClock::now() - m_started).count());
    }

    fs::path Tool(const char* name) const { return m_bin / name; }

    // Runs xdotool on the display; false when it failed.
    bool Xdo(const std::vector<std::string>& args, std::string* output = nullptr)
    {
        std::vector<std::string> argv = {"/usr/bin/xdotool"};
        argv.insert(argv.end(), args.begin(), args.end());
        const fs::path out = m_run / "xdotool.out";
        fs::remove(out);
        const auto xdotool =
            PlayedSpawn(argv, m_run, {{"DISPLAY", m_display->Name()}}, out, m_run / "xdotool.err");
        const int code = PlayedWait(*xdotool, 30);
        if (output)
            *output = PlayedRead(out);
        return code == 0;
    }

    struct PlayedWindow
    {
        std::string id;
        int x = 0, y = 0, w = 0, h = 0;
    };

    // The shown top-level windows on the display, the largest first: the client's own
    // window, then any box shown as a window of its own. SDL may make its window again
    // while it starts, so the window is looked up each time.
    std::vector<PlayedWindow> TopWindows()
    {
        std::vector<PlayedWindow> found;
        std::string out;
        if (!Xdo({"search", "--onlyvisible", "--maxdepth", "1", "--name", ""}, &out))
            return found;
        std::istringstream ids(out);
        for (std::string id; std::getline(ids, id);)
        {
            std::string geometry;
            if (id.empty() || !Xdo({"getwindowgeometry", "--shell", id}, &geometry))
                continue;
            auto value = [&geometry](const char* key) {
                const size_t at = geometry.find("\n" + std::string(key) + "=");
                return at == std::string::npos ? -1 : std::atoi(geometry.c_str() + at + std::strlen(key) + 2);
            };
            PlayedWindow w{id, value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
            // The search counts the screen's root window too, and the one-pixel windows
            // the browser engine maps for itself while it starts a page, which show nothing.
            const bool root = w.x == 0 && w.y == 0 && w.w == kDisplayWidth && w.h == kDisplayHeight;
            if (!root && w.w > 1 && w.h > 1)
                found.push_back(w);
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const PlayedWindow& a, const PlayedWindow& b) { return a.w * a.h > b.w * b.h; });
        return found;
    }

    // Where the client window's top left corner is on the screen, and its size. Once the
    // client's browser windows may stand beside it (as large), the window pinned before.
    bool ClientWindow(int& x, int& y, int& w, int& h)
    {
        const std::vector<PlayedWindow> windows = TopWindows();
        for (const PlayedWindow& window : windows)
            if (window.id == m_gameWindow || (m_gameWindow.empty() && &window == &windows[0]))
            {
                m_window = window.id;
                x = window.x, y = window.y, w = window.w, h = window.h;
                return true;
            }
        return false;
    }

    // A click at a point of the client's own picture.
    bool ClickAt(int clientX, int clientY)
    {
        int x = 0, y = 0, w = 0, h = 0;
        return ClientWindow(x, y, w, h) && ClickOnScreen(x + clientX, y + clientY);
    }

    // A click at a point of the screen, in one run of xdotool: a step that knows where the
    // client's window stands clicks a moment after it looked.
    bool ClickOnScreen(int x, int y)
    {
        // Down and up a little apart, as a hand clicks, so that a frame sees the press.
        return Xdo({"mousemove", "--sync", std::to_string(x), std::to_string(y), "mousedown", "1", "sleep", "0.15",
                    "mouseup", "1"});
    }

    // The display's keyboard layout (setxkbmap, which comes with the X server): one that
    // has a letter on a key of its own lets xdotool type it without remapping a key for the
    // moment, which a busy client may read after the key is mapped back.
    bool Layout(const std::string& layout)
    {
        const auto setxkbmap = PlayedSpawn({"/usr/bin/setxkbmap", "-layout", layout}, m_run,
                                           {{"DISPLAY", m_display->Name()}}, m_run / "setxkbmap.out",
                                           m_run / "setxkbmap.err");
        return PlayedWait(*setxkbmap, 30) == 0;
    }

    bool Keys(const std::vector<std::string>& keys)
    {
        std::vector<std::string> args = {"key", "--delay", "120"};
        args.insert(args.end(), keys.begin(), keys.end());
        return Xdo(args);
    }

    // A key with a modifier held, quickly: the modifier's press, the key and the
    // modifier's release a few milliseconds apart, so that they often arrive within one
    // frame of the client.
    bool Chord(const char* modifier, const char* key)
    {
        return Xdo({"keydown", modifier, "key", key, "keyup", modifier});
    }

    // A key with a modifier held a moment before and after, as a hand holds it: a window's
    // hotkey given as a quick chord may reach the client twice and toggle the window back.
    bool HeldChord(const char* modifier, const char* key)
    {
        return Xdo({"keydown", modifier, "sleep", "0.2", "key", key, "sleep", "0.2", "keyup", modifier});
    }

    bool Type(const std::string& text) { return Xdo({"type", "--delay", "120", text}); }

    std::string Trace() const { return PlayedRead(m_run / ("trace" + m_clientSuffix + ".txt")); }
    std::string Requests() const { return PlayedRead(m_sample / "localserver.requests"); }
    std::string ClientErr() const { return PlayedRead(m_run / ("client" + m_clientSuffix + ".err")); }

    static bool HasLine(const std::string& text, const std::string& line)
    {
        return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
    }
    static bool HasLineStarting(const std::string& text, const std::string& start)
    {
        return ("\n" + text).find("\n" + start) != std::string::npos;
    }

    // A box the client showed: every box is written to standard error, and one shown as a
    // window of its own is a second top-level window on the display.
    std::string BoxShown()
    {
        const std::string err = ClientErr();
        for (size_t at = err.find("[message box]", m_boxesSeen); at != std::string::npos;
             at = err.find("[message box]", at + 1))
        {
            const std::string box = err.substr(at, err.find('\n', at) - at);
            // The one box a step waits for is no failure.
            if (m_expectedBox.empty() || box.find(m_expectedBox) == std::string::npos)
                return box;
        }
        // The client's own window and its browser windows are no boxes: as many new windows
        // as the step expects are taken for browser windows.
        std::vector<PlayedWindow> windows = TopWindows();
        if (!m_gameWindow.empty())
            windows.erase(std::remove_if(windows.begin(), windows.end(),
                                         [this](const PlayedWindow& w) {
                                             if (w.id == m_gameWindow || m_browserWindows.count(w.id) != 0)
                                                 return true;
                                             if (m_expectBrowsers <= 0 || WindowName(w.id) != WindowName(m_gameWindow))
                                                 return false;
                                             --m_expectBrowsers;
                                             m_browserWindows.insert(w.id);
                                             m_lastBrowser = w.id;
                                             return true;
                                         }),
                          windows.end());
        const size_t own = m_gameWindow.empty() ? 1 : 0;
        if (windows.size() > own)
        {
            std::string name;
            Xdo({"getwindowname", windows[own].id}, &name);
            return "a second window on the display: \"" + name.substr(0, name.find('\n')) + "\" " +
                   std::to_string(windows[own].w) + "x" + std::to_string(windows[own].h);
        }
        return {};
    }

    void Screenshot(const std::string& name)
    {
        ScreenImage screen;
        for (int i = 0; i < 20 && !screen.Read(m_display->FrameBuffer()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::string file = std::to_string(++m_shots) + "-" + name + ".png";
        std::replace(file.begin(), file.end(), ' ', '-');
        m_lastShot = m_run / file;
        if (screen.width > 0)
            screen.SavePng(m_lastShot.string());
    }

    // One step: the input, then polling until `reached` holds, the client still runs and
    // no box is up; a screenshot of where it stands. False, with the failure added, when
    // the limit passes first.
    bool Step(const std::string& name, int seconds, const std::function<bool()>& input,
              const std::function<bool()>& reached)
    {
        const long begun = Seconds();
        m_steps << "[" << begun << " s] " << name << "\n";
        std::string why;
        if (input && !input())
            why = "the input could not be given (xdotool: " + PlayedRead(m_run / "xdotool.err") + ")";
        const auto deadline = PlayedClock::now() + std::chrono::seconds(seconds);
        bool done = false;
        while (why.empty())
        {
            const std::string box = BoxShown();
            if (!box.empty())
                why = "a message box is up: " + box;
            else if (reached())
                done = true;
            else if (m_client && !m_client->Running())
                why = "the client ended by " + m_client->Ending();
            else if (PlayedClock::now() > deadline)
                why = "not reached within " + std::to_string(seconds) + " s";
            if (done || !why.empty())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        // What reached the screen settles for a moment before it is kept.
        if (done)
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
        Screenshot(name);
        m_steps << "  " << (done ? "reached" : "FAILED: " + why) << " after " << Seconds() - begun << " s, "
                << m_lastShot.filename().string() << "\n";
        if (!done)
            ADD_FAILURE() << "step \"" << name << "\": " << why << "\nscreenshot: " << m_lastShot.string()
                          << "\nsteps:\n" << m_steps.str() << "client trace (last lines):\n"
                          << PlayedTail(Trace(), 15) << "requests the local servers saw:\n" << Requests()
                          << "client standard error (last lines):\n" << PlayedTail(ClientErr(), 15)
                          << ClientStacks();
        return done;
    }

    // Where every thread of a client that is still running stands, for a step it did not
    // reach: a client stuck in a wait shows where, one that is merely slow shows its work.
    std::string ClientStacks()
    {
        if (!m_client || !m_client->Running() || access("/usr/bin/gdb", X_OK) != 0)
            return {};
        const fs::path out = m_run / "client-stacks.txt";
        const auto gdb = PlayedSpawn({"/usr/bin/gdb", "-batch", "-nx", "-ex", "thread apply all bt 30", "-p",
                                      std::to_string(m_client->Pid())},
                                     m_run, {}, out, m_run / "client-stacks.err");
        // Its processor time beside the machine's load tells a starved client from a stuck one.
        const std::string stat = PlayedRead("/proc/" + std::to_string(m_client->Pid()) + "/stat");
        const std::string load = PlayedRead("/proc/loadavg");
        PlayedWait(*gdb, 120);
        return "client /proc stat: " + stat + "load: " + load + "client threads (" + out.string() + "):\n" +
               PlayedTail(PlayedRead(out), 120);
    }

    // The pixels of a screen rectangle whose colour passes the test.
    int PixelsOf(int x, int y, int w, int h, const std::function<bool(const ScreenRgb&)>& colour)
    {
        ScreenImage screen;
        if (!screen.Read(m_display->FrameBuffer()))
            return 0;
        int count = 0;
        for (int py = std::max(y, 0); py < std::min(y + h, screen.height); ++py)
            for (int px = std::max(x, 0); px < std::min(x + w, screen.width); ++px)
                count += colour(screen.At(px, py)) ? 1 : 0;
        return count;
    }

    // The colour the chat window gives the player's own lines (pure green; the grass
    // behind the window is darker and bluer).
    int OwnChatPixels(int x, int y, int w, int h)
    {
        return PixelsOf(x, y, w, h, [](const ScreenRgb& c) { return c.g >= 200 && c.r <= 60 && c.b <= 60; });
    }

    // The sample emotion's red.
    int EmotionPixels(int x, int y, int w, int h)
    {
        return PixelsOf(x, y, w, h,
                        [](const ScreenRgb& c) { return c.r >= 160 && c.g <= 90 && c.b <= 90 && c.r >= c.g + 110; });
    }

    // The experience line's yellow in the chat window.
    int ExpLinePixels(int x, int y, int w, int h)
    {
        return PixelsOf(x, y, w, h, [](const ScreenRgb& c) { return c.r >= 200 && c.g >= 200 && c.b <= 80; });
    }

    // The sample's damage digits (yellow, partly faded as they rise).
    int NumberPixels(int x, int y, int w, int h)
    {
        return PixelsOf(x, y, w, h, [](const ScreenRgb& c) {
            return c.r >= 150 && c.g >= 130 && c.b <= 120 && c.r >= c.b + 60 && c.g >= c.b + 50;
        });
    }

    // The magenta fill of the monster's HP bar, which shows once it was hit.
    int MonsterBarPixels(int x, int y, int w, int h)
    {
        return PixelsOf(x, y, w, h, [](const ScreenRgb& c) { return c.r >= 200 && c.g <= 80 && c.b >= 200; });
    }

    // The sample monster's pink.
    static bool MonsterPink(const ScreenRgb& c)
    {
        return c.r > 150 && c.b > 120 && c.g >= 60 && c.g < 140 && c.r > c.b && c.b > c.g + 40;
    }

    // The middle of the sample monster's pink in a screen rectangle, false when none shows.
    // Its HP bar's magenta is no part of it: counted in, it pulls the middle under the
    // monster, where a click lands on the ground.
    bool MonsterAt(int x, int y, int w, int h, int& cx, int& cy)
    {
        ScreenImage screen;
        if (!screen.Read(m_display->FrameBuffer()))
            return false;
        long sx = 0, sy = 0, n = 0;
        for (int py = std::max(y, 0); py < std::min(y + h, screen.height); py += 2)
            for (int px = std::max(x, 0); px < std::min(x + w, screen.width); px += 2)
            {
                if (MonsterPink(screen.At(px, py)))
                    sx += px, sy += py, ++n;
            }
        // A few samples are enough: the monster may stand half hidden behind the player.
        if (n < 6)
            return false;
        cx = static_cast<int>(sx / n), cy = static_cast<int>(sy / n);
        return true;
    }

    // Where to click the monster's drop in a screen rectangle: the middle of its picture as
    // it shows. The drop is a sample berry (dark yellow, redder than the yellow of texts,
    // numbers and lines) with a cyan glow on the ground under it, which tells it from the
    // sample's other berry. The berry's pixels nearest the glow are taken (within a
    // berry's size of the nearest one), and none farther than kDropNearGlow from it: then
    // something stands over the drop. Without a glow in sight, those nearest the fallback
    // point. Lying on the player's cell the drop shows only at the sides of the player's
    // figure; the middle of what shows is on its picture all the same, and the client gives
    // the click to the picture before the figure. With clearX and clearY (not 0), the box
    // that far round the drop's middle must be clear of the monster's pink. False when the
    // drop does not show (or the monster is near it).
    bool DropAt(int x, int y, int w, int h, int fallbackX, int fallbackY, int clearX, int clearY, int& cx, int& cy)
    {
        ScreenImage screen;
        if (!screen.Read(m_display->FrameBuffer()))
            return false;
        const auto berry = [](const ScreenRgb& c) {
            return c.r >= 140 && c.b * 100 <= c.r * 35 && c.g * 100 >= c.r * 78 && c.g * 100 <= c.r * 92;
        };
        const auto glow = [](const ScreenRgb& c) { return c.r >= 100 && c.r <= 160 && c.g >= 230 && c.b >= 200; };
        std::vector<std::pair<int, int>> seen;
        long gx = 0, gy = 0, glowPixels = 0;
        for (int py = std::max(y, 0); py < std::min(y + h, screen.height); ++py)
            for (int px = std::max(x, 0); px < std::min(x + w, screen.width); ++px)
            {
                const ScreenRgb c = screen.At(px, py);
                if (berry(c))
                    seen.emplace_back(px, py);
                else if (glow(c))
                    gx += px, gy += py, ++glowPixels;
            }
        if (seen.size() < kDropMinPixels)
            return false;
        const bool glowing = glowPixels >= kDropGlowMinPixels;
        const int nearX = glowing ? static_cast<int>(gx / glowPixels) : fallbackX;
        const int nearY = glowing ? static_cast<int>(gy / glowPixels) : fallbackY;
        const auto distance = [&](const std::pair<int, int>& p) {
            return (p.first - nearX) * (p.first - nearX) + (p.second - nearY) * (p.second - nearY);
        };
        const std::pair<int, int> nearest = *std::min_element(
            seen.begin(), seen.end(), [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
        if (glowing && distance(nearest) > kDropNearGlow * kDropNearGlow)
            return false;
        long sx = 0, sy = 0, n = 0;
        for (const auto& [px, py] : seen)
            if (std::abs(px - nearest.first) <= kDropReachX && std::abs(py - nearest.second) <= kDropReachY)
                sx += px, sy += py, ++n;
        if (n < static_cast<long>(kDropMinPixels))
            return false;
        cx = static_cast<int>(sx / n), cy = static_cast<int>(sy / n);
        if (clearX == 0)
            return true;
        int pink = 0;
        for (int py = std::max(cy - clearY, 0); py <= std::min(cy + clearY, screen.height - 1); ++py)
            for (int px = std::max(cx - clearX, 0); px <= std::min(cx + clearX, screen.width - 1); ++px)
                pink += MonsterPink(screen.At(px, py)) ? 1 : 0;
        return pink < kDropMaxPink;
    }

    // The middle of the sample guide's green (bluer than the grass) in a screen rectangle.
    // The windows given by id hide what is under them: a person clicks the guide where it
    // shows, never through a window (a click on the recording bar's stop would end the
    // recording). While the guide stands under one of them it is not there to click.
    bool GuideAt(int x, int y, int w, int h, int& cx, int& cy, std::initializer_list<int> covering = {})
    {
        ScreenImage screen;
        if (!screen.Read(m_display->FrameBuffer()))
            return false;
        std::vector<std::array<int, 4>> covered;
        for (int id : covering)
        {
            int wx = 0, wy = 0, ww = 0, wh = 0;
            if (MadeAt(id, wx, wy, ww, wh))
                covered.push_back({x + wx, y + wy, ww, wh});
        }
        const auto under = [&covered](int px, int py) {
            return std::any_of(covered.begin(), covered.end(), [&](const std::array<int, 4>& r) {
                return px >= r[0] && px < r[0] + r[2] && py >= r[1] && py < r[1] + r[3];
            });
        };
        long sx = 0, sy = 0, n = 0;
        for (int py = std::max(y, 0); py < std::min(y + h, screen.height); py += 2)
            for (int px = std::max(x, 0); px < std::min(x + w, screen.width); px += 2)
            {
                const ScreenRgb c = screen.At(px, py);
                if (c.g > c.r + 40 && c.b > c.r + 20 && c.g > c.b + 30 && !under(px, py))
                    sx += px, sy += py, ++n;
            }
        if (n < 20)
            return false;
        cx = static_cast<int>(sx / n), cy = static_cast<int>(sy / n);
        return !under(cx, cy);
    }

    // The pixels of a screen rectangle as one text, to tell whether what it shows changed.
    std::string Pixels(int x, int y, int w, int h)
    {
        ScreenImage screen;
        if (!screen.Read(m_display->FrameBuffer()))
            return {};
        std::string out;
        for (int py = std::max(y, 0); py < std::min(y + h, screen.height); ++py)
            for (int px = std::max(x, 0); px < std::min(x + w, screen.width); ++px)
            {
                const ScreenRgb c = screen.At(px, py);
                out += static_cast<char>(c.r);
                out += static_cast<char>(c.g);
                out += static_cast<char>(c.b);
            }
        return out;
    }

    // A click at a point of a window the client made, from the window's corner.
    bool ClickIn(int id, int dx, int dy)
    {
        int x = 0, y = 0, w = 0, h = 0;
        return MadeAt(id, x, y, w, h) && ClickAt(x + dx, y + dy);
    }

    // The run's first map opened the tip box over the world; its close button takes it away.
    bool CloseTipBox()
    {
        return Step("tip box", kStepSeconds, nullptr,
                    [this] { return HasLineStarting(Trace(), "window 315 made at "); }) &&
               Step("tip box closed", kStepSeconds, [this] { return ClickIn(315, kTipCloseX, kTipCloseY); },
                    [this] { return HasLine(Trace(), "window 315 closed"); });
    }

    // The interface's windows a player sees on the map: the status panel, the shortcut
    // bar, the chat and the menu icons, as the client made them ("window N made at").
    std::vector<PlayedWindow> InterfaceWindows() const
    {
        std::vector<PlayedWindow> found;
        for (int id : kInterfaceWindows)
        {
            PlayedWindow w{std::to_string(id)};
            if (MadeAt(id, w.x, w.y, w.w, w.h))
                found.push_back(w);
        }
        return found;
    }

    // How many pixels of each interface window differ from what it showed before.
    std::vector<int> ChangedPixels(int wx, int wy, const std::vector<PlayedWindow>& windows,
                                   const std::vector<std::string>& before)
    {
        std::vector<int> changed;
        for (size_t i = 0; i < windows.size(); ++i)
        {
            const PlayedWindow& w = windows[i];
            const std::string now = Pixels(wx + w.x, wy + w.y, w.w, w.h);
            int n = 0;
            for (size_t at = 0; at + 2 < std::min(now.size(), before[i].size()); at += 3)
                n += now.compare(at, 3, before[i], at, 3) != 0 ? 1 : 0;
            changed.push_back(n);
        }
        return changed;
    }

    // F11 hides the interface windows (most of each one's pixels change), a second press
    // shows them again (few pixels differ from before). False, with the reason added,
    // when a press does not reach that.
    bool InterfaceHideCycle(int wx, int wy)
    {
        const std::vector<PlayedWindow> windows = InterfaceWindows();
        if (windows.size() != std::size(kInterfaceWindows))
        {
            ADD_FAILURE() << "not every interface window was made:\n" << Trace();
            return false;
        }
        std::vector<std::string> before;
        for (const PlayedWindow& w : windows)
            before.push_back(Pixels(wx + w.x, wy + w.y, w.w, w.h));
        const auto all = [&](const std::function<bool(const PlayedWindow&, int)>& test) {
            const std::vector<int> changed = ChangedPixels(wx, wy, windows, before);
            for (size_t i = 0; i < windows.size(); ++i)
                if (!test(windows[i], changed[i]))
                    return false;
            return true;
        };
        const auto hidden = [](const PlayedWindow& w, int changed) { return changed * 2 > w.w * w.h; };
        const size_t hiddenAt = Trace().size();
        if (!Step("F11: the interface hidden", kStepSeconds, [this] { return Keys({"F11"}); },
                  [&] { return all(hidden); }))
            return false;
        // Back: each window looks far more as it did before than as the world without it
        // (the water behind the chat's see-through parts moves all the while).
        std::vector<std::string> without;
        for (const PlayedWindow& w : windows)
            without.push_back(Pixels(wx + w.x, wy + w.y, w.w, w.h));
        const bool zoomBefore = Trace().rfind("window 14 made at ", hiddenAt) != std::string::npos;
        if (!Step("F11 again: the interface back", kStepSeconds, [this] { return Keys({"F11"}); }, [&] {
                const std::vector<int> fromBefore = ChangedPixels(wx, wy, windows, before);
                const std::vector<int> fromWithout = ChangedPixels(wx, wy, windows, without);
                for (size_t i = 0; i < windows.size(); ++i)
                    if (fromBefore[i] * 2 >= fromWithout[i])
                        return false;
                return true;
            }))
            return false;
        // What comes back is what was there: no minimap zoom row that was not.
        if (!zoomBefore && Trace().find("window 14 made at ", hiddenAt) != std::string::npos)
        {
            ADD_FAILURE() << "the interface came back with the minimap's zoom row, which was not open";
            return false;
        }
        return true;
    }

    // The file names in the sample's replay folder.
    std::vector<std::string> ReplayFiles() const
    {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(m_sample / "Replay", ec))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // The top row of the player's body (the novice's blue) in a screen column, -1 when none.
    int BodyTop(int x, int y, int w, int h)
    {
        ScreenImage screen;
        if (!screen.Read(m_display->FrameBuffer()))
            return -1;
        for (int py = std::max(y, 0); py < std::min(y + h, screen.height); ++py)
        {
            int n = 0;
            for (int px = std::max(x, 0); px < std::min(x + w, screen.width); ++px)
            {
                const ScreenRgb c = screen.At(px, py);
                n += c.b >= 150 && c.r <= 110 && c.g >= 80 && c.g <= 160 ? 1 : 0;
            }
            if (n >= 6)
                return py;
        }
        return -1;
    }

    static int Count(const std::string& text, const std::string& line)
    {
        int count = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size()))
            ++count;
        return count;
    }

    // Where a window the client made stands on its picture: "window N made at X,Y WxH".
    bool MadeAt(int id, int& x, int& y, int& w, int& h) const
    {
        const std::string trace = Trace();
        const std::string key = "window " + std::to_string(id) + " made at ";
        const size_t at = trace.rfind(key);
        return at != std::string::npos &&
               std::sscanf(trace.c_str() + at + key.size(), "%d,%d %dx%d", &x, &y, &w, &h) == 4;
    }


    // As ./run.sh: the virtual display, the sample data and the local servers on it.
    void StartWorld()
    {
        ASSERT_EQ(access("/usr/bin/xdotool", X_OK), 0) << "xdotool is missing (scripts/install-deps.sh installs it)";
        m_display = std::make_unique<VirtualDisplay>((m_run / "display").string(), kDisplayWidth, kDisplayHeight);
        ASSERT_FALSE(m_display->Name().empty()) << "no virtual X server: " << m_display->Report();
        const auto writer = PlayedSpawn({Tool("sampledata").string(), m_sample.string()}, m_run, {},
                                        m_run / "sampledata.out", m_run / "sampledata.err");
        ASSERT_EQ(PlayedWait(*writer, kStartSeconds), 0) << PlayedRead(m_run / "sampledata.err");
        m_server = PlayedSpawn({Tool("localserver").string(), m_sample.string()}, m_run, {},
                               m_run / "localserver.out", m_run / "localserver.err");
        ASSERT_TRUE(Step("local servers", kStartSeconds, nullptr,
                         [this] { return fs::exists(m_sample / "localserver.ready"); }));
        m_agency = PlayedRead(m_sample / "localserver.ready");
        m_agency = m_agency.substr(0, m_agency.find('\n'));
    }

    // The client in the sample folder, with its trace and output files of its own for
    // each start after the first ("-2", ...); `extra` are further command-line words.
    void StartClient(const std::vector<std::string>& extra = {})
    {
        if (m_clientStarts++ > 0)
            m_clientSuffix = "-" + std::to_string(m_clientStarts);
        m_boxesSeen = 0;
        std::vector<std::string> argv = {Tool("velkaris").string(), "1vel1", "/account:sclientinfo.xml"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        // The client's own leak check is off: SDL's X11 and D-Bus libraries keep allocations
        // to the end. Every other sanitizer check stays.
        m_client = PlayedSpawn(argv, m_sample,
                               {{"DISPLAY", m_display->Name()},
                                {"SDL_VIDEODRIVER", ""},
                                {"VELKARIS_HEADLESS", ""},
                                {"SDL_AUDIODRIVER", "dummy"},
                                {"VELKARIS_AGENCY", m_agency},
                                {"VELKARIS_REGISTRY_FILE", (m_run / "registry.json").string()},
                                {"VELKARIS_TRACE", (m_run / ("trace" + m_clientSuffix + ".txt")).string()},
                                {"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1:strict_string_checks=1"}},
                               m_run / ("client" + m_clientSuffix + ".out"),
                               m_run / ("client" + m_clientSuffix + ".err"));
    }

    // The notice, the account servers, the typed account, the server: the character
    // selection. With `readList` the player reads the server list that many seconds before
    // taking the server: the list stays, with no box, and the server is still entered.
    void LogIn(int readList = 0)
    {
        // The sample's English service starts at the list of account servers, taken with
        // Enter.
        ASSERT_TRUE(Step("account servers", kStartSeconds, nullptr, [this] {
            int x, y, w, h;
            return HasLine(Trace(), "mode login state 2") && ClientWindow(x, y, w, h);
        }));
        ASSERT_TRUE(Step("login window", kStepSeconds, [this] { return Keys({"Return"}); },
                         [this] { return HasLine(Trace(), "state 3") && HasLineStarting(Trace(), "window 3 made at "); }));
        // The login screens stand on the sample's pictures: the top of the screen shows the
        // sky and the snapshots, not black.
        {
            int x = 0, y = 0, w = 0, h = 0;
            ASSERT_TRUE(ClientWindow(x, y, w, h));
            EXPECT_GT(PixelsOf(x, y, w, h / 3, [](const ScreenRgb& c) { return c.r + c.g + c.b > 150; }), w * h / 6)
                << "the login window stands on a dark screen: " << m_lastShot.string();
        }

        // The account into the ID box clicked, Tab to the password, Enter.
        int lx = 0, ly = 0, lw = 0, lh = 0;
        ASSERT_TRUE(MadeAt(3, lx, ly, lw, lh)) << Trace();
        // It stands where the client's screen size puts it: centred across, three eighths
        // down ("window WxH" is the client's screen).
        int sw = 0, sh = 0;
        std::istringstream lines(Trace());
        for (std::string line; std::getline(lines, line) && sw == 0;)
        {
            int used = 0;
            if (std::sscanf(line.c_str(), "window %dx%d%n", &sw, &sh, &used) != 2 || used != static_cast<int>(line.size()))
                sw = sh = 0;
        }
        EXPECT_EQ(lx, 185 + (sw - 640) / 2) << "the screen is " << sw << "x" << sh;
        EXPECT_EQ(ly, 300 * sh / 480) << "the screen is " << sw << "x" << sh;
        ASSERT_TRUE(Step("typed login", kStepSeconds,
                         [&] {
                             return ClickAt(lx + 15 + 76, ly + 40 + 8) && Type(LocalServers::kDemoAccount) &&
                                    Keys({"Tab"}) && Type(LocalServers::kDemoPassword);
                         },
                         [] { return true; }));
        ASSERT_TRUE(Step("server list", kStepSeconds, [this] { return Keys({"Return"}); }, [this] {
            return HasLine(Requests(), std::string("sign-in: sign-in ") + LocalServers::kDemoAccount) &&
                   HasLine(Requests(), "account: login") && HasLine(Trace(), "state 6");
        }));

        if (readList > 0)
        {
            ASSERT_TRUE(Step("server list read for " + std::to_string(readList) + " s", readList + kStepSeconds,
                             nullptr, [&, since = PlayedClock::now()] {
                                 return PlayedClock::now() - since >= std::chrono::seconds(readList);
                             }));
        }

        // The server, then the character selection.
        ASSERT_TRUE(Step("characters", kStepSeconds, [this] { return Keys({"Return"}); }, [this] {
            return HasLine(Requests(), "character: character server entry") && HasLine(Trace(), "state 7") &&
                   HasLineStarting(Trace(), "window 277 made at ");
        }));
    }

    // The world, the client and the login; the first character, chosen already, played with
    // Enter, and the tip box its first map opens closed.
    void PlayFirstCharacter()
    {
        StartWorld();
        if (HasFatalFailure())
            return;
        StartClient();
        LogIn();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Step("map", kMapSeconds, [this] { return Keys({"Return"}); }, [this] {
            return HasLine(Requests(), "character: character slot 0") && HasLine(Requests(), "map: map loaded") &&
                   HasLineStarting(Trace(), "window 307 made at ");
        }));
        ASSERT_TRUE(CloseTipBox());
    }

    // What a window manager sends for its close button: WM_DELETE_WINDOW, to the client's
    // window. The sender waits for the display server's answer to a request after it
    // (sync) before it ends: a client that ends right after writing its requests may have
    // them thrown away unread, as the server takes the closed connection for gone at once.
    bool CloseWindow()
    {
        int x = 0, y = 0, w = 0, h = 0;
        if (!ClientWindow(x, y, w, h))
            return false;
        static constexpr const char* kClose =
            "import sys\n"
            "from Xlib import X, display, protocol\n"
            "d = display.Display()\n"
            "w = d.create_resource_object('window', int(sys.argv[1]))\n"
            "data = (32, [d.intern_atom('WM_DELETE_WINDOW'), X.CurrentTime, 0, 0, 0])\n"
            "w.send_event(protocol.event.ClientMessage(window=w, client_type=d.intern_atom('WM_PROTOCOLS'), "
            "data=data))\n"
            "d.sync()\n";
        const auto closer =
            PlayedSpawn({"/usr/bin/python3", "-c", kClose, m_window}, m_run, {{"DISPLAY", m_display->Name()}},
                        m_run / "close.out", m_run / "close.err");
        return PlayedWait(*closer, 30) == 0;
    }

    // The client ended by itself, cleanly: status 0, its exit traced and no label without
    // its text ("NO MSG"). A sanitizer report on the way fails the test as the client ends
    // (ChildProcess reads it from the client's own report file, not from its standard error).
    void ExpectCleanEnd()
    {
        EXPECT_TRUE(m_client->ExitedWith(0)) << "the client ended by " << m_client->Ending() << "\n"
                                             << PlayedTail(ClientErr(), 20);
        EXPECT_TRUE(HasLine(Trace(), "exit")) << Trace();
        EXPECT_EQ(Trace().find(" had no text\n"), std::string::npos) << Trace();
    }

    // The processes the client started and that still run (the web engine's).
    std::set<int> EngineProcesses() const { return m_client ? DescendantProcesses(m_client->Pid()) : std::set<int>(); }

    std::string WindowName(const std::string& id)
    {
        std::string name;
        Xdo({"getwindowname", id}, &name);
        return name.substr(0, name.find('\n'));
    }

    // The window of that id as it stands now; false when it does not show.
    bool Refresh(const std::string& id, PlayedWindow& found)
    {
        for (const PlayedWindow& w : TopWindows())
            if (w.id == id)
            {
                found = w;
                return true;
            }
        return false;
    }

    bool Shown(const std::string& id)
    {
        const std::vector<PlayedWindow> windows = TopWindows();
        return std::any_of(windows.begin(), windows.end(), [&](const PlayedWindow& w) { return w.id == id; });
    }

    // The pixels of a window's rectangle close to a colour ("#rrggbb").
    int ColourPixels(const PlayedWindow& w, const char* colour)
    {
        const unsigned long rgb = std::strtoul(colour + 1, nullptr, 16);
        const ScreenRgb want{static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                             static_cast<int>(rgb & 0xFF)};
        return PixelsOf(w.x, w.y, w.w, w.h, [&want](const ScreenRgb& c) {
            return std::abs(c.r - want.r) <= 6 && std::abs(c.g - want.g) <= 6 && std::abs(c.b - want.b) <= 6;
        });
    }

    // The middle of the n-th link of a sample page shown in a window (its light block,
    // found down a column of the page); false when the page shows none.
    bool LinkIn(const PlayedWindow& w, int n, int& x, int& y)
    {
        ScreenImage screen;
        if (!screen.Read(m_display->FrameBuffer()))
            return false;
        const int column = w.x + w.w / 2;
        int seen = 0;
        for (int py = std::max(w.y, 0); py < std::min(w.y + w.h, screen.height); ++py)
        {
            const auto light = [&](int at) {
                const ScreenRgb c = screen.At(column, at);
                return c.r == 244 && c.g == 244 && c.b == 244;
            };
            if (!light(py) || (py > 0 && light(py - 1)))
                continue;
            if (seen++ == n)
            {
                x = column;
                y = py + 20;
                return true;
            }
        }
        return false;
    }

    // The connect box at the bottom of the posting window, in its sample look: blue inside
    // when ticked, white when not. Where it is, is learnt from the blue of the ticked box
    // (x and y come in as 0 then); its middle, and whether it shows ticked. False when it
    // cannot be told.
    bool ConnectBox(int wx, int wy, int& x, int& y, bool& ticked)
    {
        int px = 0, py = 0, pw = 0, ph = 0;
        ScreenImage screen;
        if (!MadeAt(282, px, py, pw, ph) || !screen.Read(m_display->FrameBuffer()))
            return false;
        // The screen may hold the colours a little off (in fewer bits).
        const auto near = [](const ScreenRgb& c, int r, int g, int b) {
            return std::abs(c.r - r) <= 8 && std::abs(c.g - g) <= 8 && std::abs(c.b - b) <= 8;
        };
        if (x != 0 || y != 0)
        {
            // Its inside, most of which shows round a pointer standing on it.
            int blue = 0, white = 0;
            for (int at = std::max(y - 4, 0); at <= std::min(y + 4, screen.height - 1); ++at)
                for (int ax = std::max(x - 4, 0); ax <= std::min(x + 4, screen.width - 1); ++ax)
                {
                    blue += near(screen.At(ax, at), 0x40, 0x70, 0xC0) ? 1 : 0;
                    white += near(screen.At(ax, at), 0xFF, 0xFF, 0xFF) ? 1 : 0;
                }
            ticked = blue >= 40;
            return ticked || white >= 40;
        }
        long sx = 0, sy = 0, blue = 0;
        for (int at = std::max(wy + py + ph - 24, 0); at < std::min(wy + py + ph, screen.height); ++at)
            for (int ax = std::max(wx + px, 0); ax < std::min(wx + px + pw, screen.width); ++ax)
                if (near(screen.At(ax, at), 0x40, 0x70, 0xC0))
                    sx += ax, sy += at, ++blue;
        if (blue < 40)
            return false;
        x = static_cast<int>(sx / blue);
        y = static_cast<int>(sy / blue);
        ticked = true;
        return true;
    }

    // The web service's address, as the local servers said it.
    std::string WebBase() const
    {
        const std::string out = PlayedRead(m_run / "localserver.out");
        const std::string key = "web service ";
        const size_t at = out.find(key);
        return at == std::string::npos ? std::string()
                                       : out.substr(at + key.size(), out.find(' ', at + key.size()) - at - key.size());
    }

    fs::path m_bin, m_run, m_sample, m_lastShot;
    std::unique_ptr<VirtualDisplay> m_display;
    std::unique_ptr<ChildProcess> m_server, m_client;
    std::string m_window;
    // The client's window once pinned, and the browser windows it opened on the display.
    std::string m_gameWindow;
    std::set<std::string> m_browserWindows;
    int m_expectBrowsers = 0;
    std::string m_lastBrowser;
    std::ostringstream m_steps;
    int m_shots = 0;
    PlayedClock::time_point m_started;
    // Boxes written before this offset of the client's standard error were seen; a box
    // holding m_expectedBox is the one the step waits for.
    size_t m_boxesSeen = 0;
    std::string m_expectedBox;
    std::string m_agency;
    // The client's starts, and the suffix of the current one's files.
    int m_clientStarts = 0;
    std::string m_clientSuffix;
};

TEST_F(PlayedRun, TheNewcomerLogsInMakesACharacterWalksChatsFightsSitsAndQuits)
{
    StartWorld();
    if (HasFatalFailure())
        return;
    StartClient();
    LogIn(kServerListReadSeconds);
    if (HasFatalFailure())
        return;

    // A character made: a click on an empty slot opens the making window with the name
    // field in focus; a taken name is refused with its text, a free one made and listed.
    int slx = 0, sly = 0, slw = 0, slh = 0;
    ASSERT_TRUE(MadeAt(277, slx, sly, slw, slh)) << Trace();
    const auto makingWindow = [&](const std::string& name) {
        const size_t before = Trace().size();
        return Step(name, kStepSeconds, [&] { return ClickAt(slx + kSlotX, sly + kSlotY); },
                    [&] { return Trace().find("window 278 made at ", before) != std::string::npos; });
    };
    ASSERT_TRUE(makingWindow("making window"));
    int mkx = 0, mky = 0, mkw = 0, mkh = 0;
    ASSERT_TRUE(MadeAt(278, mkx, mky, mkw, mkh)) << Trace();
    // A name with letters the code page cannot hold: refused with a box as the first is
    // typed, never made with '?' in their place. Enter takes the box; the name typed next
    // takes the place of what the field kept, which stands selected.
    m_expectedBox = kUnheldText;
    // Typed on the Albanian layout, which has the letter on a key of its own.
    ASSERT_TRUE(Step("letter refused", kStepSeconds, [&] { return Layout("al") && Type(kUnheldName); }, [this] {
        const std::string err = ClientErr();
        const size_t at = err.find("[message box]", m_boxesSeen);
        return at != std::string::npos && err.find(kUnheldText, at) != std::string::npos;
    }));
    ASSERT_TRUE(Step("letter refusal closed", kStepSeconds, [this] { return Layout("us") && Keys({"Return"}); },
                     [] { return true; }));
    m_boxesSeen = ClientErr().size();
    m_expectedBox = kTakenText;
    ASSERT_TRUE(Step("taken name refused", kStepSeconds,
                     [&] { return Type(kTakenName) && ClickAt(mkx + kMakeX, mky + kMakeY); }, [this] {
                         const std::string err = ClientErr();
                         const size_t at = err.find("[message box]", m_boxesSeen);
                         // Nothing of the refused name reached the server.
                         return Requests().find("character: make character Zo") == std::string::npos &&
                                HasLine(Requests(), std::string("character: make character ") + kTakenName) &&
                                at != std::string::npos && err.find(kTakenText, at) != std::string::npos;
                     }));
    // The box taken with Enter: the making window again, the refused name standing selected
    // in its field, so that the name typed next takes its place.
    const size_t refusedAt = Trace().size();
    ASSERT_TRUE(Step("refusal closed", kStepSeconds, [this] { return Keys({"Return"}); },
                     [&] { return Trace().find("window 278 made at ", refusedAt) != std::string::npos; }));
    m_boxesSeen = ClientErr().size();
    m_expectedBox.clear();
    EXPECT_EQ(Trace().find("window 277 made at ", refusedAt), std::string::npos) << "no way round the selection";
    ASSERT_TRUE(MadeAt(278, mkx, mky, mkw, mkh)) << Trace();
    const size_t makingAt = Trace().size();
    std::string making = "character: make character ";
    making += kNewName;
    ASSERT_TRUE(Step("character made", kStepSeconds,
                     [&] { return Type(kNewName) && ClickAt(mkx + kMakeX, mky + kMakeY); }, [&] {
                         return HasLine(Requests(), making) &&
                                Trace().find("window 277 made at ", makingAt) != std::string::npos;
                     }));
    ASSERT_TRUE(MadeAt(277, slx, sly, slw, slh)) << Trace();
    // The selection comes back on the slot the character was made in: Enter starts it.
    ASSERT_TRUE(Step("map", kMapSeconds, [&] { return Keys({"Return"}); },
                     [this] {
                         return HasLine(Requests(), "character: character slot 2") &&
                                HasLine(Requests(), "map: map entry") && HasLine(Requests(), "map: map loaded");
                     }));
    ASSERT_TRUE(CloseTipBox());
    int wx = 0, wy = 0, ww = 0, wh = 0;
    ASSERT_TRUE(ClientWindow(wx, wy, ww, wh));

    // F11 hides the interface at its first press (no window but the interface's own is
    // open) and brings it back with the second: the status
    // panel, the shortcut bar, the chat and the menu icons show again where they stood.
    // The player stands still, so the world behind their see-through parts stays as it was.
    ASSERT_TRUE(InterfaceHideCycle(wx, wy));

    // A click on the ground 60 pixels right of the middle of the picture, where the
    // player stands: the map server is asked for a walk there.
    std::string walk;
    ASSERT_TRUE(Step("walk", kStepSeconds, [&] { return ClickAt(ww / 2 + 60, wh / 2); }, [&] {
        const std::string requests = Requests();
        const size_t at = requests.find("map: walk to ");
        if (at == std::string::npos)
            return false;
        walk = requests.substr(at + 13, requests.find('\n', at) - at - 13);
        return true;
    }));
    int toX = -1, toY = -1;
    ASSERT_EQ(std::sscanf(walk.c_str(), "%d %d", &toX, &toY), 2) << walk;
    // East of the start, as the camera looks north at the start.
    EXPECT_GT(toX, LocalServers::kStartX) << walk;
    EXPECT_LE(toX, LocalServers::kStartX + 4) << walk;
    EXPECT_LE(std::abs(toY - LocalServers::kStartY), 1) << walk;

    // A window opened and closed again by its hotkey.
    const size_t made = Trace().size();
    std::string opened;
    ASSERT_TRUE(Step("window by hotkey", kStepSeconds, [this] { return Chord(kHotkeyModifier, kHotkey); }, [&] {
        const std::string trace = Trace().substr(made);
        const size_t at = trace.find("window ");
        if (at == std::string::npos || trace.find(" made at ", at) == std::string::npos)
            return false;
        opened = trace.substr(at, trace.find(" made at ", at) - at);
        return true;
    }));
    ASSERT_TRUE(Step("window closed by hotkey", kStepSeconds, [this] { return Chord(kHotkeyModifier, kHotkey); },
                     [&] { return HasLine(Trace().substr(made), opened + " closed"); }));

    // The pet window's hotkey opens nothing without a pet; then the navigation window from
    // its menu icon: the first Escape closes it, and opens no game menu.
    ASSERT_TRUE(Step("no pet window", kStepSeconds, [this] { return HeldChord("alt", "j"); }, [] { return true; }));
    const size_t naviAt = Trace().size();
    ASSERT_TRUE(Step("navigation window", kStepSeconds, [this] { return ClickIn(307, kNaviIconX, kNaviIconY); },
                     [&] { return Trace().find("window 203 made at ", naviAt) != std::string::npos; }));
    ASSERT_TRUE(Step("navigation closed by Escape", kStepSeconds, [this] { return Keys({"Escape"}); },
                     [&] { return HasLine(Trace().substr(naviAt), "window 203 closed"); }));
    EXPECT_EQ(Trace().find("window 155 made at ", naviAt), std::string::npos) << "Escape opened the game menu";

    // A chat line: Enter opens the chat line, the text is typed and Enter sends it; the
    // map server sees it whole, and its echo shows in the chat window in the colour of
    // the player's own lines.
    int cx = 0, cy = 0, cw = 0, ch = 0;
    ASSERT_TRUE(MadeAt(1, cx, cy, cw, ch)) << Trace();
    const int ownLinePixelsBefore = OwnChatPixels(wx + cx, wy + cy, cw, ch);
    ASSERT_TRUE(Step("chat", kStepSeconds, [this] { return Keys({"Return"}) && Type(kChatLine) && Keys({"Return"}); },
                     [&] {
                         return Requests().find(std::string("map: chat ") + kNewName + " : " + kChatLine + "\n") !=
                                    std::string::npos &&
                                OwnChatPixels(wx + cx, wy + cy, cw, ch) > ownLinePixelsBefore + kOwnLineMinPixels;
                     }));

    // The emotion word typed twice into the chat line, which stays open after a line is
    // sent: each reaches the map server, and its answer shows the emotion over the
    // player's head. The second waits out the client's pause between two emotions.
    const int headX = wx + ww / 2 - kEmotionBox / 2, headY = wy + wh / 2 - kEmotionBox;
    for (int n = 1; n <= 2; ++n)
    {
        if (n == 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(kEmotionPauseMs));
        // The emotion shows for a few seconds, and the server's log may come later: each
        // is waited for on its own.
        // The screen where most of it was seen is kept.
        int most = 0;
        ASSERT_TRUE(Step("emotion " + std::to_string(n), kStepSeconds,
                         [this] { return Type(kEmotionWord) && Keys({"Return"}); }, [&] {
                             const int seen = EmotionPixels(headX, headY, kEmotionBox, kEmotionBox);
                             if (seen > most)
                             {
                                 most = seen;
                                 Screenshot("emotion " + std::to_string(n) + " shown");
                             }
                             return most >= kEmotionMinPixels && Count(Requests(), kEmotionRequest) == n;
                         }))
            << "at most " << most << " pixels of the emotion showed over the player";
    }

    // The skill window by its hotkey, dragged aside by its title bar, its third tab; a double
    // click on the skill (again while the monster hops) and a click on the monster: the map
    // server answers the skill with its hit, and the monster's HP bar shows what is left.
    // Escape first closes the chat line the emotions left open, so that Tab reaches the
    // skill window's tabs.
    ASSERT_TRUE(Step("chat line closed", kStepSeconds, [this] { return Keys({"Escape"}); }, [] { return true; }));
    const size_t skillWindowAt = Trace().size();
    auto nextHotkey = PlayedClock::now();
    ASSERT_TRUE(Step("skill window", kStepSeconds, nullptr, [&] {
        const std::string trace = Trace().substr(skillWindowAt);
        const size_t made = trace.rfind("window 37 made at ");
        if (made != std::string::npos && trace.find("window 37 closed", made) == std::string::npos)
            return true;
        if (PlayedClock::now() >= nextHotkey)
        {
            HeldChord("alt", "s");
            nextHotkey = PlayedClock::now() + std::chrono::milliseconds(2000);
        }
        return false;
    }));
    int skx = 0, sky = 0, skw = 0, skh = 0;
    ASSERT_TRUE(MadeAt(37, skx, sky, skw, skh)) << Trace();
    ASSERT_TRUE(Step("skill window aside", kStepSeconds,
                     [&] {
                         const int fromX = wx + skx + kSkillGripX, fromY = wy + sky + kSkillGripY;
                         const int toX = fromX + kSkillDragX, toY = fromY + kSkillDragY;
                         std::vector<std::string> keys(kSkillTabPresses, "Tab");
                         return Xdo({"mousemove", "--sync", std::to_string(fromX), std::to_string(fromY),
                                     "mousedown", "1", "sleep", "0.3", "mousemove", "--sync",
                                     std::to_string((fromX + toX) / 2), std::to_string((fromY + toY) / 2), "sleep",
                                     "0.3", "mousemove", "--sync", std::to_string(toX), std::to_string(toY), "sleep",
                                     "0.3", "mouseup", "1"}) &&
                                Keys(keys);
                     },
                     [] { return true; }));
    skx += kSkillDragX;
    sky += kSkillDragY;
    const size_t skillFrom = Requests().size();
    int monsterX = -1, monsterY = -1;
    auto nextSkill = PlayedClock::now();
    int mostNumber = 0;
    ASSERT_TRUE(Step("skill on the monster", 4 * kStepSeconds, nullptr, [&] {
        int mx = 0, my = 0;
        // The monster left of the skill window.
        const bool seen = MonsterAt(wx, wy, skx, wh, mx, my);
        if (seen)
            monsterX = mx, monsterY = my;
        const std::string requests = Requests();
        const size_t used = requests.find(kSkillRequest, skillFrom);
        const bool hit = used != std::string::npos && requests.find(kMonsterHit, used) != std::string::npos;
        // The number of a hit shows for a second over the monster; a look that misses it
        // has the skill used again for the next one.
        if (hit && seen)
        {
            const int number = NumberPixels(mx - kNumberBoxHalfWidth, my - kNumberBoxTop, 2 * kNumberBoxHalfWidth,
                                            kNumberBoxTop - kNumberBoxBottom);
            if (number > mostNumber)
            {
                mostNumber = number;
                Screenshot("damage number over the monster");
            }
        }
        // The bar is looked for in the same frames: a number seen while the bar had turned
        // low, or before it was drawn, has the skill used again on the monster (or on its
        // next spawn) until both show together.
        if (hit && seen && mostNumber >= kNumberMinPixels &&
            MonsterBarPixels(mx - 60, my - 10, 120, 50) >= kMonsterBarMinPixels)
            return true;
        if (PlayedClock::now() >= nextSkill && seen)
        {
            Xdo({"mousemove", "--sync", std::to_string(wx + skx + kSkillIconX), std::to_string(wy + sky + kSkillIconY),
                 "sleep", "0.3", "click", "--repeat", "2", "--delay", kDoubleClickDelayMs, "1", "sleep", "0.5"});
            if (MonsterAt(wx, wy, skx, wh, mx, my))
                ClickAt(mx - wx, my - wy);
            nextSkill = PlayedClock::now() + std::chrono::milliseconds(2000);
        }
        return false;
    })) << "the monster was last seen at " << monsterX << "," << monsterY << "; at most " << mostNumber
        << " pixels of a damage number showed over it";
    // The skill window closed by its hotkey again.
    const size_t skillUsedAt = Trace().size();
    ASSERT_TRUE(Step("skill window closed", kStepSeconds,
                     [this] { return HeldChord("alt", "s"); },
                     [&] { return Trace().find("window 37 closed", skillUsedAt) != std::string::npos; }));

    // The monster fought to its death: a click on it (again while it walks or the player
    // walks up) until the local server says it died; the experience line shows in the chat.
    // On a busy machine many clicks land where the hopping monster stood a moment before
    // and become walks, so the fight has a long limit.
    const size_t fightFrom = Requests().size();
    const int expBefore = ExpLinePixels(wx + cx, wy + cy, cw, ch);
    int lastX = -1, lastY = -1;
    auto nextClick = PlayedClock::now();
    ASSERT_TRUE(Step("monster fought to its death", 4 * kStepSeconds, nullptr, [&] {
        // The monster is followed on every look, not only at the clicks, and on while it
        // dies: it can hop between the last click and its death, and its drop falls on the
        // cell it died on.
        int mx = 0, my = 0;
        const bool seen = MonsterAt(wx, wy, ww, wh, mx, my);
        if (seen)
            lastX = mx, lastY = my;
        if (Requests().find(kMonsterDied, fightFrom) != std::string::npos)
            return ExpLinePixels(wx + cx, wy + cy, cw, ch) > expBefore + kExpLineMinPixels;
        // A monster standing on the player's cell shows only at the player's sides, or not
        // at all: a click where it stands, over the player's figure, attacks it all the same.
        if (PlayedClock::now() >= nextClick && lastX >= 0)
        {
            ClickAt(lastX - wx, lastY - wy);
            nextClick = PlayedClock::now() + std::chrono::milliseconds(1500);
        }
        return false;
    })) << "the monster was last seen at " << lastX << "," << lastY;
    EXPECT_NE(Requests().find(kMonsterHit, fightFrom), std::string::npos) << Requests();
    // Its drop, found on the screen where it fell, clicked on its picture: also when it lies
    // under the player's figure, the click picks it up. Each look finds it anew, as the
    // camera follows a player still walking from a click of the fight. Until the monster
    // is back its body lies on the drop (the drop's picture, drawn after it, takes the
    // click); once it is back it walks the row the drop lies on, and the drop is clicked
    // only while the monster is away from it, at once after the look.
    nextClick = PlayedClock::now() + std::chrono::milliseconds(1500);
    int dropX = -1, dropY = -1, dropClicks = 0;
    ASSERT_TRUE(Step("drop picked up", kStepSeconds, nullptr, [&] {
        const std::string requests = Requests();
        if (requests.find(kDropTaken, fightFrom) != std::string::npos)
            return true;
        const bool back = requests.find(kMonsterBack, fightFrom) != std::string::npos;
        if (PlayedClock::now() >= nextClick &&
            DropAt(wx + ww / 2 - kDropSearchX, wy + wh / 2 - kDropSearchUp, 2 * kDropSearchX,
                   kDropSearchUp + kDropSearchDown, lastX, lastY, back ? kDropClearX : 0, back ? kDropClearY : 0,
                   dropX, dropY))
        {
            ClickOnScreen(dropX, dropY);
            if (dropClicks++ == 0)
                Screenshot("drop clicked");
            nextClick = PlayedClock::now() + std::chrono::milliseconds(2000);
        }
        return false;
    })) << "the monster was last seen at " << lastX << "," << lastY << "; the drop was last clicked at " << dropX
        << "," << dropY << " (" << dropClicks << " clicks)";

    // Insert sits the player down and stands it up: the figure shows lower while it sits.
    const int bodyX = wx + ww / 2 - 20, bodyY = wy + wh / 2 - 200;
    const int standingTop = BodyTop(bodyX, bodyY, 40, 260);
    ASSERT_GE(standingTop, 0) << "the player's figure is not in the middle of the picture";
    int sittingTop = -1;
    ASSERT_TRUE(Step("sit", kStepSeconds, [this] { return Keys({"Insert"}); }, [&] {
        sittingTop = BodyTop(bodyX, bodyY, 40, 260);
        return Requests().find("map: action 2 on ", fightFrom) != std::string::npos &&
               sittingTop >= standingTop + kSitDropMin;
    })) << "the figure's top stood at " << standingTop << " and sat at " << sittingTop;
    ASSERT_TRUE(Step("stand", kStepSeconds, [this] { return Keys({"Insert"}); }, [&] {
        const int top = BodyTop(bodyX, bodyY, 40, 260);
        return Requests().find("map: action 3 on ", fightFrom) != std::string::npos && top >= 0 &&
               top < standingTop + kSitDropMin;
    }));

    // Print Screen keeps one picture, with the sample's logo, in the client's ScreenShot
    // folder.
    const auto shots = [this] {
        int saved = 0;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(m_sample / "ScreenShot", ec))
            saved += entry.path().extension() == ".jpg" && entry.file_size(ec) > 0;
        return saved;
    };
    ASSERT_TRUE(Step("screenshot saved", kStepSeconds, [this] { return Keys({"Print"}); },
                     [&] { return shots() > 0; }));
    EXPECT_EQ(shots(), 1) << "one press, one picture";

    // Escape until the game menu opens (the chat line and the windows left open close
    // first), then its quit button: the client saves and ends by itself, cleanly.
    const size_t menuFrom = Trace().size();
    auto nextEscape = PlayedClock::now();
    ASSERT_TRUE(Step("game menu", kStepSeconds, nullptr, [&] {
        if (Trace().find("window 155 made at ", menuFrom) != std::string::npos)
            return true;
        if (PlayedClock::now() >= nextEscape)
        {
            Keys({"Escape"});
            nextEscape = PlayedClock::now() + std::chrono::milliseconds(1200);
        }
        return false;
    }));
    int qx = 0, qy = 0, qw = 0, qh = 0;
    ASSERT_TRUE(MadeAt(155, qx, qy, qw, qh)) << Trace();
    ASSERT_TRUE(Step(
        "quit from the game menu", kEndSeconds, [&] { return ClickAt(qx + kQuitX, qy + kQuitY); },
        [this] { return !m_client->Running(); }));
    EXPECT_TRUE(HasLine(Requests(), "map: quit")) << Requests();
    EXPECT_TRUE(HasLineStarting(Requests(), "web: /charconfig/save")) << Requests();
    ExpectCleanEnd();
}

// A visit recorded and watched: Aster enters the map, the recording bar starts a recording
// under a typed name (its clock runs, its file appears under Replay/), a chat line is
// said, the guide is talked to through its menu into its shop and a book is bought, the recording stops and the window
// is closed as a window manager closes it. The client, started again for replays, plays
// the file from the replay list: the chat line, the player's walk and the guide's talk
// come back; pause holds the clock, faster changes the speed, stop starts over; the
// window closed again.
TEST_F(PlayedRun, TheVisitIsRecordedAndWatched)
{
    PlayFirstCharacter();
    if (HasFatalFailure())
        return;
    int wx = 0, wy = 0, ww = 0, wh = 0;
    ASSERT_TRUE(ClientWindow(wx, wy, ww, wh));

    // The recording bar from the menu icon; its start asks for a name, which is typed and
    // started: the clock runs and the file is there.
    ASSERT_TRUE(Step("recording bar", kStepSeconds, [this] { return ClickIn(307, kRecIconX, kRecIconY); },
                     [this] { return HasLineStarting(Trace(), "window 198 made at "); }));
    int bx = 0, by = 0, bw = 0, bh = 0;
    ASSERT_TRUE(MadeAt(198, bx, by, bw, bh)) << Trace();
    const auto clock = [&] { return Pixels(wx + bx + kRecTimeX, wy + by + kRecTimeY, kRecTimeW, kRecTimeH); };
    const std::string clockAtRest = clock();
    // The name is typed once the name box stands where the clock was and has the keyboard:
    // a letter typed before the client took the click goes nowhere.
    ASSERT_TRUE(Step("recording name asked", kStepSeconds, [&] { return ClickAt(bx + kRecStartX, by + kRecStartY); },
                     [&] { return clock() != clockAtRest; }));
    // When the recording began, so that its playback is given as long as the recording took
    // to reach the guide's talk: a loaded machine records slowly and plays back as slowly.
    const long recordingFrom = Seconds();
    ASSERT_TRUE(Step("recording started", kStepSeconds,
                     [&] { return Type(kReplayName) && ClickAt(bx + kRecNamedX, by + kRecNamedY); },
                     [&] {
                         const std::vector<std::string> files = ReplayFiles();
                         return std::any_of(files.begin(), files.end(),
                                            [](const std::string& f) { return f.rfind(kReplayName, 0) == 0; }) &&
                                clock() != clockAtRest;
                     }));
    std::string clockSeen = clock();
    ASSERT_TRUE(Step("recording clock runs", kStepSeconds, nullptr, [&] { return clock() != clockSeen; }));
    const auto statusShown = [&] {
        int hx = 0, hy = 0, hw = 0, hh = 0, ex = 0, ey = 0, ew = 0, eh = 0;
        if (!MadeAt(0, hx, hy, hw, hh) || !MadeAt(349, ex, ey, ew, eh))
            return std::string();
        return Pixels(wx + hx + kHudRowX, wy + hy + kHudNameY, kHudRowW, kHudRowH) +
               Pixels(wx + hx + kHudRowX, wy + hy + kHudSpY, kHudRowW, kHudRowH) +
               Pixels(wx + ex + kExpStripX, wy + ey + kExpStripY, kExpStripW, eh - kExpStripY);
    };
    const std::string statusAtStart = statusShown();
    ASSERT_FALSE(statusAtStart.empty()) << Trace();

    int cx = 0, cy = 0, cw = 0, ch = 0;
    ASSERT_TRUE(MadeAt(1, cx, cy, cw, ch)) << Trace();
    ASSERT_TRUE(Step("chat while recording", kStepSeconds,
                     [this] { return Keys({"Return"}) && Type(kRecordedLine) && Keys({"Return"}); }, [&] {
                         return Requests().find(std::string("map: chat Aster : ") + kRecordedLine + "\n") !=
                                std::string::npos;
                     }));
    Keys({"Escape"});

    // The guide clicked (again while it walks) until it talks; Enter for its next, its menu
    // down to the trade, Enter; Buy; a book dragged into the cart, its amount taken, and
    // the purchase.
    const size_t talkFrom = Requests().size();
    auto nextClick = PlayedClock::now();
    ASSERT_TRUE(Step("guide talks", 4 * kStepSeconds, nullptr, [&] {
        if (Requests().find("map: talk to ", talkFrom) != std::string::npos)
            return Trace().find("window 16 made at ") != std::string::npos;
        int gx = 0, gy = 0;
        if (PlayedClock::now() >= nextClick && GuideAt(wx, wy, ww, wh, gx, gy, {198, 307, 1}))
        {
            ClickAt(gx - wx, gy - wy);
            nextClick = PlayedClock::now() + std::chrono::milliseconds(1500);
        }
        return false;
    }));
    const long recordedUntilTalk = Seconds() - recordingFrom;
    ASSERT_TRUE(Step("guide's menu", kStepSeconds, [this] { return Keys({"Return"}); },
                     [this] { return HasLineStarting(Trace(), "window 17 made at "); }));
    ASSERT_TRUE(Step("trade chosen", kStepSeconds,
                     [this] {
                         std::vector<std::string> downs(kTradeDowns, "Down");
                         downs.push_back("Return");
                         return Keys(downs);
                     },
                     [this] {
                         return HasLineStarting(Requests(), "map: choice 7 of ") &&
                                HasLineStarting(Trace(), "window 25 made at ");
                     }));
    ASSERT_TRUE(Step("shop", kStepSeconds, [this] { return ClickIn(25, kBuyX, kBuyY); }, [this] {
        return HasLineStarting(Trace(), "window 22 made at ") && HasLineStarting(Trace(), "window 23 made at ");
    }));
    ASSERT_TRUE(Step("book into the cart", kStepSeconds,
                     [&] {
                         int gx = 0, gy = 0, gw = 0, gh = 0, tx = 0, ty = 0, tw = 0, th = 0;
                         if (!MadeAt(22, gx, gy, gw, gh) || !MadeAt(23, tx, ty, tw, th))
                             return false;
                         const int fromX = wx + gx + kGoodsX, fromY = wy + gy + kGoodsY;
                         const int toX = wx + tx + kCartX, toY = wy + ty + kCartY;
                         return Xdo({"mousemove", "--sync", std::to_string(fromX), std::to_string(fromY),
                                     "mousedown", "1", "sleep", "0.4", "mousemove", "--sync",
                                     std::to_string((fromX + toX) / 2), std::to_string((fromY + toY) / 2), "sleep",
                                     "0.4", "mousemove", "--sync", std::to_string(toX), std::to_string(toY), "sleep",
                                     "0.4", "mouseup", "1"});
                     },
                     [this] { return HasLineStarting(Trace(), "window 15 made at "); }));
    // The amount box's closing is not traced: the purchase that follows shows it was taken.
    ASSERT_TRUE(Step("amount taken", kStepSeconds, [this] { return ClickIn(15, kAmountOkX, kAmountOkY); },
                     [] { return true; }));
    ASSERT_TRUE(Step("book bought", kStepSeconds, [this] { return ClickIn(23, kPurchaseX, kPurchaseY); },
                     [this] { return HasLine(Requests(), kPurchase); }));

    // The recording stopped: the file is there under its name.
    // Until its stop the recording went on: the chat has told of no saved file yet.
    const fs::path file = m_sample / "Replay" / (std::string(kReplayName) + ".rrf");
    const std::string savedLine = " was saved.";
    ASSERT_EQ(Trace().find(savedLine), std::string::npos) << "the recording ended before its stop\n" << Trace();
    ASSERT_TRUE(Step("recording stopped", kStepSeconds, [&] { return ClickAt(bx + kRecStartX, by + kRecStartY); },
                     [&] {
                         return Trace().find(savedLine) != std::string::npos && fs::exists(file) &&
                                fs::file_size(file) > 0;
                     }));

    // The window closed as a window manager's close button closes it.
    ASSERT_TRUE(Step(
        "closed by the window", kEndSeconds, [this] { return CloseWindow(); },
        [this] { return !m_client->Running(); }));
    EXPECT_TRUE(HasLineStarting(Requests(), "web: /charconfig/save")) << Requests();
    ExpectCleanEnd();

    // The client for replays: its notice, the replay list with the file, Enter plays it.
    // It enters no server, so it asks the web service for no account or character settings.
    const size_t replayFrom = Requests().size();
    StartClient({"Replay"});
    ASSERT_TRUE(Step("replay notice", kStartSeconds, nullptr, [this] {
        int x, y, w, h;
        return HasLineStarting(Trace(), "mode login state ") && ClientWindow(x, y, w, h);
    }));
    ASSERT_TRUE(Step("replay list", kStepSeconds, [this] { return Keys({"Return"}); },
                     [this] { return HasLineStarting(Trace(), "window 186 made at "); }));
    ASSERT_TRUE(Step("replay opened", kMapSeconds, [this] { return Keys({"Return"}); }, [this] {
        return HasLineStarting(Trace(), "mode game ") && HasLineStarting(Trace(), "window 187 made at ");
    }));
    ASSERT_TRUE(ClientWindow(wx, wy, ww, wh));
    int px = 0, py = 0, pw = 0, ph = 0;
    ASSERT_TRUE(MadeAt(187, px, py, pw, ph)) << Trace();
    ASSERT_TRUE(MadeAt(1, cx, cy, cw, ch)) << Trace();
    const auto barLine = [&](int lineY) { return Pixels(wx + px + kBarTextX, wy + py + lineY, kBarTextW, kBarTextH); };
    // The levels, the experience and the SP the recording began with.
    ASSERT_TRUE(Step("recorded status shown", kStepSeconds, nullptr,
                     [&] { return statusShown() == statusAtStart; }));
    // Played at its own speed first: the chat line comes back and the guide talks again. What
    // was played is read from the client's trace (the chat lines its tabs took, the windows
    // it made), never from a screenshot that has to catch the line before the shop's lines
    // push it out: a slow machine may take its screenshots seconds apart.
    const std::string playedLine = std::string("chat line: Aster : ") + kRecordedLine;
    // At its own speed the talk comes back as long after the start as it came while recording.
    const int playedSeconds = 2 * kStepSeconds + static_cast<int>(recordedUntilTalk);
    ASSERT_TRUE(Step("recorded chat and talk played", playedSeconds, [&] { return ClickIn(187, kPlayX, kPlayY); },
                     [&] {
                         return HasLine(Trace(), playedLine) && HasLineStarting(Trace(), "window 16 made at ");
                     }));
    // Then four times the speed: the bar shows it.
    const std::string speedAtOne = barLine(kBarSpeedY);
    ASSERT_TRUE(Step("replay plays faster", kStepSeconds,
                     [&] { return ClickIn(187, kFasterX, kFasterY) && ClickIn(187, kFasterX, kFasterY); },
                     [&] { return barLine(kBarSpeedY) != speedAtOne; }));
    // Paused, the clock holds.
    std::string heldAt;
    ASSERT_TRUE(Step("replay paused", kStepSeconds,
                     [&] {
                         if (!ClickIn(187, kPlayX, kPlayY))
                             return false;
                         std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                         heldAt = barLine(kBarTimeY);
                         return true;
                     },
                     [&] {
                         std::this_thread::sleep_for(std::chrono::milliseconds(2500));
                         return barLine(kBarTimeY) == heldAt;
                     }));
    // Stop: the same replay again from its start.
    const size_t stopAt = Trace().size();
    ASSERT_TRUE(Step("replay stopped", kMapSeconds, [this] { return ClickIn(187, kStopX, kStopY); }, [&] {
        return Trace().find("window 187 made at ", stopAt) != std::string::npos &&
               Trace().find("mode game ", stopAt) != std::string::npos;
    }));
    ASSERT_TRUE(Step(
        "replay closed by the window", kEndSeconds, [this] { return CloseWindow(); },
        [this] { return !m_client->Running(); }));
    ExpectCleanEnd();
    for (const char* load : {"web: /userconfig/load", "web: /charconfig/load"})
        EXPECT_EQ(Requests().find(load, replayFrom), std::string::npos) << load << "\n" << Requests();
}

// The browser windows on the sample world. "/web" shows the sample page in a browser window
// of the client over its own, where a right click reaches the page and opens no menu; the
// page's new-window link opens a second browser window of the client (the engine opens
// none of its own), whose alert page goes on without a box; "/show_addressbar" shows that
// window's address bar, and an address typed there loads; closing the two leaves no
// engine process. The posting window's connect box (the demo account counts as connected)
// is unticked and ticked again: the sign-in runs in a browser window inside the client's
// through the sample service's sign-in page, and the box shows connected. A page open as
// the client quits leaves no engine process either.
TEST_F(PlayedRun, TheBrowserShowsPagesOpensWindowsAndSignsIn)
{
    PlayFirstCharacter();
    if (HasFatalFailure())
        return;
    int wx = 0, wy = 0, ww = 0, wh = 0;
    ASSERT_TRUE(ClientWindow(wx, wy, ww, wh));
    m_gameWindow = m_window;
    const std::string base = WebBase();
    ASSERT_NE(base.find(":3000"), std::string::npos) << PlayedRead(m_run / "localserver.out");

    // There is no window manager on the display to give the keyboard to the window clicked:
    // the test does, as one would. Chat lines are typed into the game with the pointer on
    // the ground below where the browser windows stand, between the chat and the menu icons.
    const auto focus = [this](const std::string& id) { return Xdo({"windowfocus", "--sync", id}); };
    const int gameX = wx + ww * 55 / 100, gameY = wy + wh - 70;
    // The chat line stays open once said; Escape closes it. (A move with --sync to where the
    // pointer stands already waits for a motion that never comes.)
    const auto say = [&](const std::string& line) {
        return Xdo({"mousemove", std::to_string(gameX), std::to_string(gameY)}) && focus(m_gameWindow) &&
               Keys({"Return"}) && Type(line) && Keys({"Return"}) && Keys({"Escape"});
    };
    using Web = SampleWebService;
    constexpr int kPagePixels = 20000;
    const auto showing = [&](const std::string& id, PlayedWindow& w, const char* colour) {
        return !id.empty() && Refresh(id, w) && ColourPixels(w, colour) > kPagePixels;
    };

    // The address goes without its scheme: two slashes begin a comment of a chat line.
    PlayedWindow page;
    m_expectBrowsers = 1;
    ASSERT_TRUE(Step("web command: the sample page in a browser window", kStepSeconds,
                     [&] { return say("/web " + base.substr(base.find("//") + 2) + "/sample/"); },
                     [&] { return showing(m_lastBrowser, page, Web::kPageColour); }));
    const std::string pageId = m_lastBrowser;
    const std::set<int> engine = EngineProcesses();
    EXPECT_FALSE(engine.empty()) << "the page is shown by the engine's processes";

    // The right click reaches the page (it takes another colour), and for a while no menu
    // shows over it.
    auto since = PlayedClock::time_point{};
    ASSERT_TRUE(Step("right click: no menu", kStepSeconds,
                     [&] {
                         return Xdo({"mousemove", "--sync", std::to_string(page.x + page.w / 2),
                                     std::to_string(page.y + page.h - 60), "click", "3"});
                     },
                     [&] {
                         if (!showing(pageId, page, Web::kRightClickedColour))
                             return false;
                         if (since == PlayedClock::time_point{})
                             since = PlayedClock::now();
                         return PlayedClock::now() - since > std::chrono::milliseconds(1500);
                     }));

    // The link with a new-window target: a second browser window of the client, 0.7 of the
    // screen (the client's picture) wide and high.
    PlayedWindow second;
    m_expectBrowsers = 1;
    ASSERT_TRUE(Step("new-window link: a second browser window", kStepSeconds,
                     [&] {
                         int lx = 0, ly = 0;
                         return LinkIn(page, 0, lx, ly) && ClickOnScreen(lx, ly);
                     },
                     [&] {
                         return m_lastBrowser != pageId && showing(m_lastBrowser, second, Web::kSecondPageColour);
                     }));
    const std::string secondId = m_lastBrowser;
    EXPECT_NEAR(second.w, ww * 7 / 10, 40) << second.w << " wide, the client's picture " << ww;
    EXPECT_EQ(m_browserWindows.size(), 2u);

    // Its alert, confirm and prompt show no box: the page goes on and takes its colour.
    ASSERT_TRUE(Step("alert: no box", kStepSeconds,
                     [&] {
                         int lx = 0, ly = 0;
                         return LinkIn(second, 0, lx, ly) && ClickOnScreen(lx, ly);
                     },
                     [&] { return showing(secondId, second, Web::kAlertedColour); }));

    // "/show_addressbar" shows the bar of the window worked with last (white across its top).
    const auto barRow = [&](int& y) {
        ScreenImage screen;
        if (!Refresh(secondId, second) || !screen.Read(m_display->FrameBuffer()))
            return false;
        for (int py = std::max(second.y, 0); py < std::min(second.y + 120, screen.height); ++py)
        {
            int white = 0;
            for (int px = std::max(second.x + 40, 0); px < std::min(second.x + second.w - 40, screen.width); ++px)
            {
                const ScreenRgb c = screen.At(px, py);
                white += c.r >= 250 && c.g >= 250 && c.b >= 250 ? 1 : 0;
            }
            if (white * 10 >= (second.w - 80) * 9)
            {
                y = py;
                return true;
            }
        }
        return false;
    };
    int barY = 0;
    ASSERT_FALSE(barRow(barY)) << "the address bar shows before it is asked for";
    ASSERT_TRUE(Step("show_addressbar command: the bar", kStepSeconds, [&] { return say("/show_addressbar"); },
                     [&] { return barRow(barY); }));
    // An address typed there loads when Enter is pressed.
    ASSERT_TRUE(Step("an address typed into the bar", kStepSeconds,
                     [&] {
                         return ClickOnScreen(second.x + second.w / 2, barY + 4) && focus(secondId) &&
                                Keys({"ctrl+a"}) && Type(base + "/sample/typed") && Keys({"Return"});
                     },
                     [&] { return showing(secondId, second, Web::kPageTypedColour); }));

    // The close buttons of their title bars: the windows go, and with them every process of
    // the engine.
    const auto closeButton = [this](const PlayedWindow& w) { return ClickOnScreen(w.x + w.w - 27, w.y + 26); };
    ASSERT_TRUE(Step("the second window closed", kStepSeconds, [&] { return closeButton(second); },
                     [&] { return !Shown(secondId); }));
    ASSERT_TRUE(Refresh(pageId, page));
    ASSERT_TRUE(Step("the page window closed: no engine process left", kStepSeconds,
                     [&] { return closeButton(page); },
                     [&] { return !Shown(pageId) && EngineProcesses().empty(); }));

    // The posting window: its box shows the demo account connected. Unticked, then ticked:
    // the sign-in page on the service's port 3000 sends the browser on to the service's
    // success page, the window closes by itself and the box shows connected again.
    int boxX = 0, boxY = 0;
    bool ticked = false;
    ASSERT_TRUE(Step("posting window", kStepSeconds,
                     [&] {
                         return Xdo({"mousemove", std::to_string(gameX), std::to_string(gameY)}) &&
                                HeldChord("alt", "w");
                     },
                     [&] { return ConnectBox(wx, wy, boxX, boxY, ticked) && ticked; }));
    // Clicked, and the pointer taken off it again, so that the box shows.
    const auto clickBox = [&] {
        return ClickOnScreen(boxX, boxY) &&
               Xdo({"mousemove", std::to_string(gameX), std::to_string(gameY)});
    };
    ASSERT_TRUE(Step("connect box unticked", kStepSeconds, clickBox,
                     [&] { return ConnectBox(wx, wy, boxX, boxY, ticked) && !ticked; }));
    // The box is ticked again only when the browser reached the service's success
    // address; the client may close the window as the redirect names that address,
    // before the engine asks the service for the page, so the page's request is no sign.
    const size_t signInFrom = Requests().size();
    ASSERT_TRUE(Step("connect box ticked: signed in through the browser", kStepSeconds,
                     clickBox,
                     [&] {
                         const std::string requests = Requests();
                         return requests.find("web: GET /twitter/user-auth AID ", signInFrom) != std::string::npos &&
                                ConnectBox(wx, wy, boxX, boxY, ticked) && ticked && EngineProcesses().empty();
                     }));
    EXPECT_EQ(Requests().find(LocalServers::kWebToken), std::string::npos) << "the web token is not written down";

    ASSERT_TRUE(Step("posting window closed", kStepSeconds, [&] { return focus(m_gameWindow) && Keys({"Escape"}); },
                     [this] { return HasLine(Trace(), "window 282 closed"); }));

    // A page open as the client is closed: it ends cleanly, and the engine's processes with it.
    m_expectBrowsers = 1;
    PlayedWindow last;
    ASSERT_TRUE(Step("web command again", kStepSeconds,
                     [&] {
                         return say("/web " + base.substr(base.find("//") + 2) + "/sample/second");
                     },
                     [&] { return showing(m_lastBrowser, last, Web::kSecondPageColour); }));
    const std::set<int> lastEngine = EngineProcesses();
    EXPECT_FALSE(lastEngine.empty());
    ASSERT_TRUE(Step(
        "closed by the window with a page open", kEndSeconds, [this] { return CloseWindow(); },
        [this] { return !m_client->Running(); }));
    ExpectCleanEnd();
    ASSERT_TRUE(Step("no engine process left", kStepSeconds, nullptr, [&] {
        return std::none_of(lastEngine.begin(), lastEngine.end(), [](int pid) { return ProcessAlive(pid); });
    }));
}

} // namespace
