#pragma once

#include "platform/fs/DiskFile.h"
#include "platform/system/TestAccess.h"

#include <string>

// The file an account with the chat-log privilege records its chat into: "Chat\Chat.txt"
// or the first free "Chat\ChatNNN.txt" below the client folder, picked when recording is
// switched on and kept until the next time. The chat holds whispers: the file is made new
// for the owner alone at the first line (a link planted at its name is never followed),
// each line is appended with CR LF as it comes, and the file is put on the disk when
// recording ends or the program does, not at every line on the frame thread.
class CChatLog
{
public:
    static constexpr int kPrivilege = 7;

    static CChatLog& Instance();
    ~CChatLog();

    // Makes the "Chat" folder below the base folder (host path; empty: the current
    // folder) when missing and picks the name; false when the folder cannot be made.
    bool PickFileName(const std::string& baseFolder);
    // Appends one line when the account holds the privilege and a name is picked; false
    // when nothing was written.
    bool WriteLine(const std::string& text);
    // Recording ends: the lines written are put on the disk and the file is closed; the
    // name is kept.
    void Close();
    // A map is left while recording goes on: the lines written are put on the disk and the
    // file stays this recording's, so the chat of the next map goes on in the same file.
    void Flush();

    const std::string& FileName() const { return m_name; }

private:
    template <class> friend struct ::TestAccess;

    // Creates the picked name for the owner alone; a name taken meanwhile picks the next.
    bool OpenNew();

    std::string m_base;
    std::string m_name;
    platform::DiskFile m_file;
};
