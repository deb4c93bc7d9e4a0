#include "resource/myResouceGetErrorMessageOutput.h"

#include "foundation/language/LanguageGlobals.h"
#include "foundation/thread/NSyncObject.h"

#include "platform/text/CodePage.h"
#include "platform/ui/MessageBox.h"
#include "resource/ResourceName.h"

#include <cstdio>

std::string myResouceGetErrorMessageOutput::ShownName(const std::string& name)
{
    // The archive's names are bytes of the program's own page (its folder names are
    // Korean); the chat shows its lines in the service's page. A letter that page cannot
    // hold is shown as '?', never as the other page's letters its bytes would make.
    const auto shown = static_cast<uint32_t>(g_codePage);
    if (platform::CodePage::Resolve(shown) == platform::CodePage::Resolve(platform::CodePage::kAnsi))
        return name;
    return platform::CodePage::FromUtf8(platform::CodePage::ToUtf8(name), shown);
}

myResouceGetErrorMessageOutput::myResouceGetErrorMessageOutput() : m_mainThread(std::this_thread::get_id()) {}

void myResouceGetErrorMessageOutput::SetChatSink(ChatSink sink)
{
    NSyncObject sync(m_section);
    m_chat = std::move(sink);
}

bool myResouceGetErrorMessageOutput::Report(const char* requested, const char* fullName)
{
    const std::string full = fullName ? fullName : "";
    // Emblems are fetched on speculation; a missing one is not an error.
    const size_t dot = full.rfind('.');
    if (dot != std::string::npos && EqualsIgnoringAsciiCase(std::string_view(full).substr(dot), ".ebm"))
        return false;

    Pending report{requested ? requested : "", full};
    {
        NSyncObject sync(m_section);
        if (!m_reported.insert(full).second)
            return false;
        if (std::this_thread::get_id() != m_mainThread)
        {
            m_pending.push_back(std::move(report));
            return true;
        }
    }
    Show(report);
    return true;
}

void myResouceGetErrorMessageOutput::DeliverPending()
{
    for (;;)
    {
        Pending report;
        {
            NSyncObject sync(m_section);
            if (m_pending.empty() || std::this_thread::get_id() != m_mainThread)
                return;
            report = std::move(m_pending.front());
            m_pending.pop_front();
        }
        Show(report);
    }
}

void myResouceGetErrorMessageOutput::Show(const Pending& report)
{
    char text[1024];
    std::snprintf(text, sizeof text, "Resource File Loading fail\n%s\n%s", report.requested.c_str(),
                  report.fullName.c_str());
    platform::MessageBox::Show(platform::CodePage::ToUtf8(text), "Error", platform::MB_OK);

    ChatSink chat;
    {
        NSyncObject sync(m_section);
        chat = m_chat;
    }
    if (!chat)
        return;
    chat("Resource File Loading fail", kChatColour);
    chat(ShownName(report.requested).c_str(), kChatColour);
    chat(ShownName(report.fullName).c_str(), kChatColour);
}
