#pragma once

#include <string>

class UIChatHisBox;

// The chat log files the chat windows write: one new file per tab or floating window in
// a folder below the working folder ("Chat", or "Report" for chat-room reports), named
// "<prefix><name>.txt" and, when that exists, "<prefix><name>_001.txt", "_002", ... Names
// come from players, so they are cleaned first (UIChatHisBox2::CleanLogName), empty names
// are refused, and a file is only ever created new, never overwritten or reached through
// another folder.
class ChatLogFiles
{
public:
    static constexpr uint32_t kSavedColour = 0x00FF00;
    static constexpr uint32_t kNotSavedColour = 0x0000FF;

    // Makes the folder when it is missing; Ready() is false when that failed.
    explicit ChatLogFiles(const std::string& workingFolder, const char* folder = "Chat");
    bool Ready() const { return m_ready; }

    // The name made safe as one file-name component; empty when it cannot be.
    static std::string CleanName(const std::string& name);
    // Writes text to a new file "<prefix><name>.txt", or "<prefix><name><separator>NNN.txt"
    // while that is taken; the host path written, or empty when the name was refused or
    // nothing could be written.
    std::string WriteNew(const std::string& prefix, const std::string& name, const std::string& text,
                         const char* separator = "_") const;
    // The box's lines, each ended by a line feed, as "Chat_<name>..."; a written file is
    // told as a chat line (its path and " is Saved."), a failed one too (TellNotSaved).
    bool Write(const std::string& name, const UIChatHisBox& box) const;
    // The chat line telling that the log of name (a tab, a window, a partner) was not
    // written: a full disk, a folder that cannot be written to.
    static void TellNotSaved(const std::string& name);

private:
    std::string m_folderHost;
    bool m_ready = false;
};
