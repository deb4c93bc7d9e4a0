#pragma once

#include <string>

// The file an account with the chat-log privilege records its chat into: "Chat\Chat.txt"
// or the first free "Chat\ChatNNN.txt" below the client folder, picked when recording is
// switched on and kept until the next time. Each line is appended with CR LF and the file
// is closed again, so a failed write never costs the lines before it.
class CChatLog
{
public:
    static constexpr int kPrivilege = 7;

    static CChatLog& Instance();

    // Makes the "Chat" folder below the base folder (host path; empty: the current
    // folder) when missing and picks the name; false when the folder cannot be made.
    bool PickFileName(const std::string& baseFolder);
    // Appends one line when the account holds the privilege and a name is picked; false
    // when nothing was written.
    bool WriteLine(const std::string& text);
    // Recording ends: nothing stays open between lines, so only the name is kept.
    void Close() {}

    const std::string& FileName() const { return m_name; }
    void Forget()
    {
        m_name.clear();
        m_base.clear();
    }

private:
    std::string m_base;
    std::string m_name;
};
