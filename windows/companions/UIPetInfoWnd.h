#pragma once

#include "windows/companions/UICompanionInfoWnd.h"

#include <string>

class UIPetInfoBarGraph;

// The pet information window (88): picture, name, level, hunger and intimacy of the
// session's pet record with a bar for the intimacy within its band; renaming and the
// command menu (feeding, the other commands, evolutions and the automatic feeding).
class UIPetInfoWnd : public UICompanionInfoWnd
{
public:
    static constexpr int kRename = 179;
    static constexpr int kClose = 196;
    static constexpr int kCommand = 263;
    // Message 60: a new intimacy arrived.
    static constexpr int kIntimacyMsg = 60;
    enum MenuItem
    {
        kMenuFeed = 462,
        kMenuCommand2 = 463,
        kMenuCommand4 = 464,
        kMenuCommand3 = 465,
        kMenuEvolve = 466,
        kMenuAutoFeed = 467,
    };

    // The text and band of an intimacy; low == high for the values outside every band.
    struct IntimacyBand
    {
        int msg;
        int low;
        int high;
    };
    static IntimacyBand BandOf(int intimacy, int mountedJob);
    // The bar's percentage within the band: 0..100, 0 for an empty band.
    static int BandPercent(int intimacy, const IntimacyBand& band);
    static int HungerText(int hunger);
    // Whether the job has a picture (and the command box and accessory line are shown).
    static bool HasPicture(int job);

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;

    void UpdateIntimacy();
    // Opens the command menu (window 260) filled for the pet.
    void OpenCommandMenu();

    const std::string& IntimacyTextShown() const { return m_intimacyText; }
    UIPetInfoBarGraph* IntimacyBar() const { return m_intimacyBar; }

protected:
    void OnControl(UIWindow* sender, intptr_t id, intptr_t value) override;
    bool RecordsControl(intptr_t id) const override { return id == kRename || id == kClose; }
    // The name field, the intimacy and the drawing take the session's values again.
    void Refresh() override;
    int64_t OnMessage(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d) override;

private:
    void OnMenuChoice(intptr_t id, intptr_t value);
    int EggItemId() const;

    UIPetInfoBarGraph* m_intimacyBar = nullptr;
    std::string m_intimacyText;
};
