#pragma once

#include <string>

// The command line of the client as the launcher writes it: run tokens, "Replay",
// edition switches, "-t:" launcher data and "/account:". Every test is a plain,
// case-sensitive substring search, made on the text with the launcher token blanked,
// so nothing inside a token can switch a mode on.
class CCommandLine
{
public:
    // Parses a whole command line (program arguments joined by blanks).
    void Parse(const std::string& commandLine);
    // Joins argv[1..] with blanks, parses it, and overwrites the launcher token inside
    // argv so other users of the machine cannot read it from the process list.
    void ParseArgs(int argc, char** argv);

    const std::string& Text() const { return m_text; }
    bool IsReplay() const { return m_replay; }
    bool HasLauncherData() const { return m_launcherPresent; }
    const std::string& Token() const { return m_token; }
    const std::string& UserId() const { return m_userId; }
    char FlagChar() const { return m_flagChar; }
    const std::string& Edition() const { return m_edition; }
    bool HasRunToken() const { return m_runToken; }
    bool IsPc() const { return m_pc; }
    bool Has1vqc1() const { return m_vqc; }
    bool AccountFileGiven() const { return m_accountFileGiven; }
    const std::string& ClientInfoFile() const { return m_clientInfoFile; }
    // Forgets the token once nothing needs it any more.
    void ClearToken();

private:
    bool Contains(const char* what) const;

    std::string m_text;
    std::string m_searchText; // m_text with the token blanked
    bool m_replay = false;
    bool m_launcherPresent = false;
    std::string m_token;   // at most 499 characters
    std::string m_userId;  // at most 23
    char m_flagChar = 0;
    std::string m_edition; // at most 23
    bool m_runToken = false;
    bool m_pc = false;
    bool m_vqc = false;
    bool m_accountFileGiven = false;
    std::string m_clientInfoFile = "sclientinfo.xml";
};

extern CCommandLine g_commandLine;
