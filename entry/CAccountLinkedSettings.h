#pragma once

#include "contents/accountlinkeduserdata/IAccountLinkedSettings.h"

// The account's web-kept settings as the client holds them: the whisper block manager's
// list, the session's ten chat macro texts (the emotion hotkey texts) and the user
// hotkey manager's bindings.
class CAccountLinkedSettings : public IAccountLinkedSettings
{
public:
    void ResetWhisperBlocks() override;
    void AddWhisperBlock(const std::string& name) override;
    void SetWhisperTracking(bool tracking) override;
    uint64_t WhisperChangeCount() const override;
    std::vector<std::string> WhisperBlocks() const override;
    std::vector<std::string> EmotionTexts() const override;
    void SetEmotionText(int index, const std::string& text) override;
    bool HaveEmotionTextsChanged(const std::vector<std::string>& received) const override;
    void ResetUserHotkeys() override;
    void ApplyUserHotkeys(bool given, const std::vector<UserHotkey>& keys) override;
    bool HasUserHotkeys() const override;
    std::vector<UserHotkey> ReloadUserHotkeys() override;
    void ClearUserHotkeys() override;
};
