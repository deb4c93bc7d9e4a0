#pragma once

#include "foundation/thread/NCriticalSection.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <thread>

// Tells the user, once per full name and run, that a resource failed to load: a box
// captioned "Error" and three red chat lines. The box and the chat belong to the main
// thread, so a failure met on another thread (the map loader) is queued and shown by
// the next DeliverPending on the main thread.
class myResouceGetErrorMessageOutput
{
public:
    // Receives one chat line and its colour (0x00BBGGRR); the window manager's message 1.
    using ChatSink = std::function<void(const char* text, uint32_t colour)>;

    static constexpr uint32_t kChatColour = 255;

    myResouceGetErrorMessageOutput();

    void SetChatSink(ChatSink sink);
    bool HasChatSink() const { return static_cast<bool>(m_chat); }

    // requested: the name as the caller gave it; fullName: the name the file was looked
    // for under. Answers true when this call reported (or queued) the name.
    bool Report(const char* requested, const char* fullName);
    // Shows the reports queued by other threads; main thread only.
    void DeliverPending();

private:
    template <class> friend struct ::TestAccess;

    struct Pending
    {
        std::string requested;
        std::string fullName;
    };

    void Show(const Pending& report);
    // A name of the archive as the chat shows it, in the service's code page.
    static std::string ShownName(const std::string& name);

    NCriticalSection m_section;
    std::set<std::string> m_reported;
    std::deque<Pending> m_pending;
    ChatSink m_chat;
    std::thread::id m_mainThread;
};
