#pragma once

#include "windows/items/UIItemBaseWnd.h"

#include <string>
#include <vector>

class UIStaticText;
class UIBitmapButton;

// The trade logs of the player's stalls: the sale log of the vending shop (257) and the
// purchase log of the buying store (258). Made hidden at the first trade, they keep
// listing while hidden: each row the item with its amount, the other party's name (the
// placeholder until the name is known, then resolved on a later frame), the price and
// the date and time. The bottom grip snaps the height to whole rows.
class UIMerchantItemLogWnd : public UIItemBaseWnd
{
public:
    class lcData
    {
    public:
        virtual ~lcData() = default;
        std::string characterName;
        std::string itemName;
        int time = 0;
        int characterId = 0;
    };
    static constexpr int kCloseId = 196;
    static constexpr int kUnknownNameMsg = 581;

    explicit UIMerchantItemLogWnd(int mode);
    ~UIMerchantItemLogWnd() override;
    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    const std::vector<lcData>& Rows() const { return m_rows; }
    int Mode() const { return m_mode; }
    // The three texts of a row as drawn: the name cut to 25 bytes, " %10s Vodo" and
    // "%02d/%02d - %02d:%02d:%02d" of the local time.
    static std::string NameText(const std::string& name);
    static std::string PriceText(int price);
    static std::string TimeText(int time);

private:
    void ResizeLog(int height);

    std::vector<lcData> m_rows;
    int m_mode;
    UIStaticText* m_title = nullptr;
    UIBitmapButton* m_close = nullptr;
};
