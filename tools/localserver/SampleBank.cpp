#include "tools/localserver/SampleBank.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

namespace
{

// The amount of a deposit or withdrawal request, after its id and account.
int64_t RequestedAmount(const std::vector<uint8_t>& request)
{
    return request.size() >= 10 ? PacketReader(request).I32(6) : -1;
}

} // namespace

std::vector<uint8_t> SampleBank::Open() const
{
    return PacketWriter(0x09A6).U64(static_cast<uint64_t>(m_balance)).U16(0).Done();
}

std::vector<std::vector<uint8_t>> SampleBank::Deposit(GuideShop& shop, const std::vector<uint8_t>& request)
{
    return Move(shop, 0x09A8, RequestedAmount(request), 2);
}

std::vector<std::vector<uint8_t>> SampleBank::Withdraw(GuideShop& shop, const std::vector<uint8_t>& request)
{
    return Move(shop, 0x09AA, RequestedAmount(request), 1);
}

std::vector<std::vector<uint8_t>> SampleBank::Move(GuideShop& shop, uint16_t answer, int64_t amount,
                                                   int16_t shortResult)
{
    const auto reply = [&](int16_t result) {
        return PacketWriter(answer)
            .U16(static_cast<uint16_t>(result))
            .U64(static_cast<uint64_t>(m_balance))
            .U32(static_cast<uint32_t>(shop.Money()))
            .Done();
    };
    // A deposit is refused past the purse, a withdrawal past the balance; a request
    // without a positive amount is refused as short.
    const bool deposit = answer == 0x09A8;
    if (amount <= 0 || amount > (deposit ? shop.Money() : m_balance))
        return {reply(shortResult)};
    const int64_t toBank = deposit ? amount : -amount;
    m_balance += toBank;
    shop.AddMoney(-toBank);
    return {shop.MoneyPacket(), reply(0)};
}
