#pragma once

#include "platform/system/TestAccess.h"
#include "windows/navigation/UIBookingFrameWnd.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class UICheckBox;
class UIComboBoxDefWnd;
class UIEditCtrl;

// The party booking registration (168): the lowest wanted level, the place and up to six
// wanted jobs ticked in eight job categories; OK sends the registration 0x0802, and the
// answer opens the recruitment window.
class UISeekPartyMBWnd : public UIBookingFrameWnd
{
    template <class> friend struct ::TestAccess;

public:
    static constexpr int kOkId = 179;
    static constexpr int kCancelId = 180;
    static constexpr int kMaxJobs = 6;

    // The 18-byte registration request 0x0802.
    static std::vector<uint8_t> MakeRegisterPacket(int16_t level, int16_t mapCode, const std::array<int16_t, 6>& jobs);

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void ShowJobCategory(int position);
    UIEditCtrl* LevelEdit() const { return m_levelEdit; }
    UIComboBoxDefWnd* RegionCombo() const { return m_regionCombo; }
    UIComboBoxDefWnd* MapCombo() const { return m_mapCombo; }
    int ShownCategory() const { return m_shownCategory; }
    const std::array<int16_t, 6>& Jobs() const { return m_jobs; }

private:
    void CreateJobCheckBoxes();
    void LoadRegionMaps();
    void Register();

    UIEditCtrl* m_levelEdit = nullptr;
    UIComboBoxDefWnd* m_regionCombo = nullptr;
    UIComboBoxDefWnd* m_mapCombo = nullptr;
    UIComboBoxDefWnd* m_categoryCombo = nullptr;
    std::array<std::map<int16_t, UICheckBox*>, 8> m_jobBoxes;
    std::map<int, std::vector<std::string>> m_regionMaps;
    int m_shownCategory = -1;
    int16_t m_regionIndex = 0;
    int16_t m_mapIndex = 0;
    int16_t m_level = 0;
    int16_t m_mapCode = 0;
    std::array<int16_t, 6> m_jobs{-1, -1, -1, -1, -1, -1};
};
