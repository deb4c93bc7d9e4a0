#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An IPv4 address held in network byte order (first octet in the lowest-addressed byte).
class NIPAddr
{
public:
    // What a text that is not a dotted address converts to.
    static constexpr uint32_t kInvalid = 0xFFFFFFFFu;

    NIPAddr() = default;
    explicit NIPAddr(uint32_t address) : m_address(address) {}
    explicit NIPAddr(const std::string& dotted) { SetText(dotted); }
    virtual ~NIPAddr() = default;

    // Four decimal numbers 0..255 joined by dots; anything else gives kInvalid.
    void SetText(const std::string& dotted);
    uint32_t Get() const { return m_address; }
    // Dotted text in the calling thread's 2,048-byte buffer.
    const char* GetText() const;
    // Dotted text in the calling thread's 16-byte buffer.
    static const char* ToString(const NIPAddr& value);

    // The private blocks 10/8, 172.16/12 and 192.168/16, bounds included.
    static bool IsPrivate(uint32_t networkOrder);
    // The first of this host's addresses that is public (wantPublic) or private; 0 when
    // none is or the host name does not resolve.
    static uint32_t GetLocalAddress(bool wantPublic);
    // The choice GetLocalAddress makes, over a given list of addresses in order.
    static uint32_t PickAddress(const std::vector<uint32_t>& networkOrder, bool wantPublic);

    static uint32_t FromOctets(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
    static uint32_t ParseDotted(const std::string& dotted);

private:
    uint32_t m_address = 0;
};
