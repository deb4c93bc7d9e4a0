#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl;
class UIReplayButton;
class UIStaticBitmap;
class UIStaticText;
struct UIRectInfo;

// The replay recording bar (198): idle, recording (blinking lamp and running clock),
// settings (the categories a recording keeps and how its file is named) and the file
// name form. It asks the game mode to start and stop recording and writes the options
// into the replay stream and the replay manager.
class UIReplayRECControlWnd : public UIFrameWnd
{
public:
    enum State
    {
        IDLE = 0,
        RECORDING = 1,
        SETTINGS = 2,
        FILE_NAME = 3,
    };
    static constexpr int kStart = 415;
    static constexpr int kStop = 416;
    static constexpr int kStartWithName = 417;
    static constexpr int kSettings = 418;
    static constexpr int kSettingsBack = 419;
    static constexpr int kClose = 420;
    static constexpr int kCategories = 10;
    static constexpr int kAll = 9;
    static constexpr int kBasicInfo = 0;

    explicit UIReplayRECControlWnd(int state);

    bool WantsCharacterRefresh() override { return true; }
    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The recording's elapsed time as the label shows it.
    static std::string ElapsedText(uint32_t elapsedMs);
    // A typed file name: 0 when it may be used, else the message number of the refusal
    // (empty, an item link, or a name that could leave the replay folder).
    static int CheckFileName(const std::string& name);

    int GetState() const { return m_state; }
    UICheckBox* Category(int index) const { return m_categories[static_cast<size_t>(index)]; }
    const std::array<uint8_t, kCategories>& Flags() const { return m_flags; }
    UIEditCtrl* NameField() const { return m_name; }
    UIStaticText* TimeLabel() const { return m_time; }
    UIBitmapButton* Button(int id) const;

private:
    void ApplyState();
    void Place(UIWindow* control, int x, int y);
    void OnCheck(UICheckBox* box, int value);
    void UpdateRecordingTime();
    void PushFlags();

    int m_state = IDLE;
    UIReplayButton* m_start = nullptr;
    UIReplayButton* m_stop = nullptr;
    UIBitmapButton* m_startWithName = nullptr;
    UIBitmapButton* m_settings = nullptr;
    UIBitmapButton* m_settingsBack = nullptr;
    UIBitmapButton* m_close = nullptr;
    std::array<UIStaticBitmap*, 5> m_lamps{};
    UIStaticText* m_time = nullptr;
    UIStaticText* m_settingsLabel = nullptr;
    uint32_t m_lastTimeUpdate = 0;
    std::array<UICheckBox*, kCategories> m_categories{};
    std::array<uint8_t, kCategories> m_flags{};
    UICheckBox* m_userName = nullptr;
    UICheckBox* m_repeatedFile = nullptr;
    uint8_t m_userNameFlag = 0;
    uint8_t m_repeatedFileFlag = 0;
    UIEditCtrl* m_name = nullptr;
    UIRectInfo* m_info = nullptr;
};
