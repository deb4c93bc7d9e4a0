#pragma once

#include "app/login/ILoginWindows.h"

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

// Headless login windows for tests: remembers what the login mode opened, sent and showed,
// answers message boxes from a script, and runs a hook every frame in place of the
// player. A watchdog ends the program's loops when a test runs past its time.
class RecordingLoginWindows : public ILoginWindows
{
public:
    struct WindowMsg
    {
        int window, msg;
        intptr_t a, b;
    };

    RecordingLoginWindows();
    ~RecordingLoginWindows() override;

    void RemoveAllWindows() override;
    bool MakeWindow(int windowId) override;
    void DeleteWindow(int windowId) override;
    bool IsWindowOpen(int windowId) override;
    int SendWindowMsg(int windowId, int msg, intptr_t a, intptr_t b, intptr_t c) override;
    void AddListItem(int windowId, const std::string& text, const std::string& balloon) override;
    void SetWallpaper(const std::string& bitmapPath) override;
    void ShowWaitMessage(int msgId) override;
    void InvalidateAllWindows() override {}
    int ErrorMsg(const LoginBox& box) override;
    bool IsMessageBoxOpen() override;
    void Frame() override;
    void PlaceInLoginFrame(int windowId, int width, int height, int x, int y) override
    {
        placements.push_back({windowId, x, y, width, height});
    }
    // A drawn frame is counted with what stood behind its windows; what lies over the
    // windows is drawn as in the program.
    void Draw(const LoginBackdrop& backdrop, const std::function<void()>& overWindows) override
    {
        ++draws;
        backdrops.push_back(backdrop);
        if (overWindows)
            overWindows();
    }

    // Box answers: the hook decides when set, asked once before each frame while the box
    // is open (0 keeps it open; the current mode's frames run meanwhile, CModalLoop);
    // otherwise OK, and No for yes/no boxes.
    std::function<int(const LoginBox&)> answer;
    std::function<void()> onFrame;
    // Real time after which Frame sets the quit flag.
    void SetWatchdog(int ms);
    bool WatchdogFired() const { return m_fired; }

    std::set<int> open;
    std::vector<int> made;
    std::vector<LoginBox> boxes;
    std::vector<int> answers; // of each box, in the order the boxes closed
    std::vector<WindowMsg> messages;
    std::vector<std::string> listItems;
    std::vector<std::string> wallpapers;
    std::vector<int> waitMessages;
    int draws = 0;
    std::vector<LoginBackdrop> backdrops;
    struct Placement
    {
        int window, x, y, width, height;
        bool operator==(const Placement&) const = default;
    };
    std::vector<Placement> placements;
    // The texts given to windows with message 26.
    std::vector<std::string> windowTexts;

    std::vector<int> BoxIds() const;

private:
    std::chrono::steady_clock::time_point m_deadline;
    bool m_fired = false;
};
