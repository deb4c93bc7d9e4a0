#pragma once

#include "windows/navigation/UIBookingFrameWnd.h"

#include <cstdint>
#include <string>
#include <vector>

class UIBitmapButton;

// The recruitment status (164) of the player's own booking: the registered level band, a
// small animated picture and a clock counting the time since the registration. Cancel
// withdraws the booking (0x0806); Rewrite opens the job list.
class UISeekPartyWnd : public UIBookingFrameWnd
{
public:
    static constexpr int kRewriteId = 279;
    static constexpr int kMinimisedHeight = 44;
    static constexpr int kTypeCount = 5;

    // The registered-job set from the accepted registration's jobs.
    static void SetRegisteredJobs(const int16_t* jobs);
    // "hh:mm:ss" of a count of milliseconds.
    static std::string ClockText(uint32_t elapsedMs);
    // The picture of a type's frame, as the asset folders name it.
    static std::string PicturePath(int type, int frame);
    // The last frame of each picture type.
    static int LastFrame(int type);

    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int Frame() const { return m_frame; }
    int PictureType() const { return m_pictureType; }
    void SetPictureType(int type) { m_pictureType = type % kTypeCount; }
    uint32_t Elapsed() const { return m_elapsed; }
    UIBitmapButton* CancelButton() const { return m_cancel; }
    UIBitmapButton* RewriteButton() const { return m_rewrite; }

private:
    void PlaceButtons();

    UIBitmapButton* m_cancel = nullptr;
    UIBitmapButton* m_rewrite = nullptr;
    int m_frame = 1;
    int m_pictureType = 0;
    int m_stepInterval = 1000;
    uint32_t m_elapsed = 0;
    uint32_t m_lastStep = 0;
};
