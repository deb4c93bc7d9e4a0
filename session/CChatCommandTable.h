#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class IChatCommandHost;

// The chat-command tables and the parser that turns a typed chat line into a command id
// and up to three argument texts. Id 0 is plain chat and id 3 an unknown command; every
// other id is a command of the game mode's executor. Texts are code-page bytes.
class CChatCommandTable
{
public:
    static constexpr int kPlainChat = 0;
    static constexpr int kUnknown = 3;

    struct Command
    {
        std::string text;
        int id = 0;
    };
    struct ShortcutWindow
    {
        std::string name;
        int keyCode = 0;
    };

    // Fills every table. serverType 3 leaves out the four shift and ctrl switches;
    // serviceType 12 gives the window names of that service.
    void BuildCommandTables(int serverType, int serviceType);
    // The id of the entry whose text equals text byte for byte (the first added of equal
    // texts), or 3.
    int LookupChatCommand(const char* text) const;
    // Parses one line into *id and args; the result is the byte offset of the message
    // text within the line, or -1 when the line holds none for the caller.
    int ParseChatCommand(const char* line, int* id, std::string args[3], IChatCommandHost* host = nullptr) const;

    const std::vector<Command>& ChatCommands() const { return m_chatCommands; }
    // How many times the tables were filled: a command found for a word holds until then.
    uint32_t Builds() const { return m_builds; }
    const std::vector<Command>& CommandListCommands() const { return m_commandListCommands; }
    const std::vector<ShortcutWindow>& ShortcutWindows() const { return m_shortcutWindows; }
    const std::vector<std::string>& ShortcutLabels() const { return m_shortcutLabels; }

private:
    std::vector<Command> m_chatCommands;
    std::vector<Command> m_commandListCommands;
    std::vector<ShortcutWindow> m_shortcutWindows;
    std::vector<std::string> m_shortcutLabels;
    uint32_t m_builds = 0;
};
