#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where the account's web-kept settings live in the client: the whisper block list, the
// ten emotion hotkey texts and the user hotkeys. The account-linked data manager writes
// the loaded settings through it and reads what to save; start-up gives it the client's
// own managers, the tests a fake.
class IAccountLinkedSettings
{
public:
    struct UserHotkey
    {
        int tab = 0;
        int index = -1;
        int key1 = -1;
        int key2 = -1;
        std::string desc;
        bool operator==(const UserHotkey&) const = default;
    };

    virtual ~IAccountLinkedSettings() = default;

    // The block list emptied, its change counting stopped and zeroed.
    virtual void ResetWhisperBlocks() = 0;
    // Adds a name; counted as a change only while tracking.
    virtual void AddWhisperBlock(const std::string& name) = 0;
    virtual void SetWhisperTracking(bool tracking) = 0;
    virtual uint64_t WhisperChangeCount() const = 0;
    virtual std::vector<std::string> WhisperBlocks() const = 0;

    // The ten texts, index 0 to 9.
    virtual std::vector<std::string> EmotionTexts() const = 0;
    virtual void SetEmotionText(int index, const std::string& text) = 0;
    // Whether the ten texts differ from the copy last received with the account (an empty
    // copy counts as different): then they are saved with it.
    virtual bool HaveEmotionTextsChanged(const std::vector<std::string>& received) const = 0;

    // The user hotkeys' link with the account forgotten (list, edit count, flags).
    virtual void ResetUserHotkeys() = 0;
    // The account's hotkeys arrived. Not given (the account holds no hotkey set) clears the
    // service-hotkeys flag only; a given set, even one without a binding, sets the flag and
    // the local bindings are cleared, these applied and saved.
    virtual void ApplyUserHotkeys(bool given, const std::vector<UserHotkey>& keys) = 0;
    // Whether the user hotkeys must be saved with the account.
    virtual bool HasUserHotkeys() const = 0;
    // The reassigned keys as the hotkey scripts now report them.
    virtual std::vector<UserHotkey> ReloadUserHotkeys() = 0;
    virtual void ClearUserHotkeys() = 0;
};
