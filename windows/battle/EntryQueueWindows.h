#pragma once

#include <initializer_list>
#include <string>

class UIFrameWnd;
class UITextViewer;
class UIWindow;

// The battle-field entry-queue windows: the queue list (157), the standby (209), ready
// (210) and help (211) dialogs, and the parts the three dialogs share.
class EntryQueueWindows
{
public:
    // Every line of these windows is built in a buffer of this many bytes.
    static constexpr size_t kLineBuffer = 260;

    static void RegisterWindowClasses();

    // Where the standby and ready dialogs stand: a fixed point of a 640 x 480 screen,
    // kept in the middle of the real one.
    static int CentreX();
    static int CentreY();
    // A text viewer at (x, y) of w x h on the skin's colour chip (2, 2), added to the parent.
    static UITextViewer* AddViewer(UIWindow& parent, int x, int y, int w, int h);
    // One line added to a viewer, wrapped at 38 bytes.
    static void AddLine(UITextViewer& viewer, const std::string& line);
    // A message text filled with the values and cut to a buffer of the given size (the
    // terminator included), at a character boundary of the client's code page.
    static std::string Format(int msgId, std::initializer_list<std::string> values, size_t buffer = kLineBuffer);
    // The text cut the same way.
    static std::string Fit(const std::string& text, size_t buffer = kLineBuffer);
    // The frame both dialogs and the help window draw: the title bar with the icon and
    // the message's text, and the body below it.
    static void DrawFrame(UIFrameWnd& window, int titleMsg);
};
