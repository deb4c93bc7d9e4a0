#pragma once

#include <array>
#include <cstdint>
#include <string>

class CLuaBridge;

// The settings that the operators of a service change without a new client: the highest
// base and job levels of each job tier, the level-aura effect ids and whether the Doram
// race can be created. They come from the service's "ExternalSettings" script, which is
// loaded into the session Lua instance and read through its table query functions.
class CExternalSettings
{
public:
    static constexpr int kValueCount = 38;

    struct Key
    {
        const char* table;
        const char* name;
    };
    // The Lua table and key of every value, in block order.
    static const std::array<Key, kValueCount>& Keys();
    // Block index of a key; -1 when it is none of them.
    static int IndexOf(const char* name);

    // The settings script of a service and server kind ("" when the service has none).
    // The edition word is the launcher's, tested for the words it contains.
    static std::string ChooseFile(int serviceType, int serverType, const std::string& edition);

    // Loads the chosen script (a failed load still reads whatever the other data files
    // define), then reads every value. A value that must be set but answers -1 shows
    // "Error ExternSettings Value"; loading always goes on.
    void Load(CLuaBridge& lua, int serviceType, int serverType, const std::string& edition);

    int Get(int index) const { return index >= 0 && index < kValueCount ? m_values[index] : 0; }
    int Get(const char* name) const { return Get(IndexOf(name)); }
    uint8_t IsDoramMakeable() const { return m_doram; }

    // The web assistant's base address: the global "AssistAddr" of the shipped data
    // scripts, else the entry of "AssistAddrTbl" for the client's server
    // (its domain, or "address:port" without a domain); "" when neither is set.
    static std::string GetAssistAddress(CLuaBridge& lua, const std::string& domain, const std::string& address,
                                        const std::string& port);

private:
    // Reads values [first, last) of the block; true when any of the checked ones is -1.
    bool ReadRange(CLuaBridge& lua, int first, int last, std::initializer_list<const char*> checked);

    std::array<int32_t, kValueCount> m_values{};
    uint8_t m_doram = 1;
};
