#pragma once

// The hotkey setting window (156) while it records a new hotkey: every captured key
// reaches it with the capture's result.
class IUIHotkeyRecorder
{
public:
    virtual ~IUIHotkeyRecorder() = default;
    virtual void RecordHotkey(int captureResult) = 0;
};
