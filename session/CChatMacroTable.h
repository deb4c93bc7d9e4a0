#pragma once

#include <string>
#include <vector>

// The ten chat macros: the lines the player sends with Alt and a digit 0..9. Defaults are
// message texts; the player's own lines are kept in the settings store under the key
// "<client key>\ShortCutList", one string value per digit named "0".."9".
class CChatMacroTable
{
public:
    static constexpr int kCount = 10;
    // Longer stored values are not taken.
    static constexpr size_t kMaxBytes = 50;

    // Fills the ten texts with their defaults, then takes every stored value that is
    // present and not empty. A text that still reads a built-in default slash word is
    // replaced by its message text, so a stored default follows the client's language.
    void LoadChatMacros(const std::string& clientKey);
    // True when the saved copy is empty or one of its first ten texts differs.
    bool HaveChatMacrosChanged(const std::vector<std::string>& saved) const;
    const std::vector<std::string>& Texts() const { return m_chatMacroTexts; }
    // Replaces text index (0..9) as the account's stored settings give it; other
    // indexes change nothing.
    void SetText(int index, const std::string& text);

private:
    std::vector<std::string> m_chatMacroTexts;
};
