#pragma once

#include "app/login/CHARACTER_INFO2.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The requests of the login mode, byte for byte. Builders that take a password or a code
// return packets nobody may log; the caller wipes them after sending.
class CLoginRequest
{
public:
    // Enciphers one block in place (the login-data cipher, or the self-keyed one).
    using BlockCipher = std::function<void(const uint8_t* in, uint8_t* out)>;

    // 0x0ACF: sign-in, 68 bytes. The password block is 32 bytes of the password (cut to 32),
    // zero-filled, run through the cipher; without a cipher the block stays zero.
    static std::vector<uint8_t> SignIn(const std::string& accountName, const char* password,
                                       const std::string& accountClass, const BlockCipher& cipher32);
    // 0x0825: token login, 92 bytes plus the token (at most 499 bytes, up to its terminator).
    static std::vector<uint8_t> TokenLogin(uint32_t version, int clientType, const std::string& accountName,
                                           const std::string& macText, const std::string& ipText,
                                           const char* token, size_t tokenSize);
    // 0x0064: account login, 55 bytes, with a 24-byte password field already prepared.
    static std::vector<uint8_t> AccountLogin(uint32_t version, const std::string& accountName,
                                             const uint8_t passwordField[24], int clientType);
    // 0x01DB: the password-key request.
    static std::vector<uint8_t> PasswordKeyRequest();
    // 0x01DD (47 bytes), 0x01FA (48, with extra byte) or 0x027C (60): key-based logins.
    static std::vector<uint8_t> KeyLogin(uint16_t id, uint32_t version, const std::string& accountName,
                                         const uint8_t digest[16], int clientType, uint8_t extra);
    // MD5 of the password and the key, in that order when passwordFirst.
    static void KeyDigest(const char* password, const uint8_t* key, size_t keyLen, bool passwordFirst,
                          uint8_t digest[16]);
    static std::vector<uint8_t> OtpCode(const char* code);
    static std::vector<uint8_t> OtpCodeWithValue(uint32_t value, const char* code);

    static std::vector<uint8_t> CharServerEnter(uint32_t accountId, uint32_t loginId1, uint32_t loginId2,
                                                int accountSex);
    static std::vector<uint8_t> KeepAlive(uint32_t accountId);
    static std::vector<uint8_t> SelectCharacter(int slot);
    static std::vector<uint8_t> MakeCharacter(const CHARACTER_INFO2& info);
    // 0x0829 or, for service types 1, 10 and 12, 0x01FB.
    static std::vector<uint8_t> DeleteCharacter(uint32_t charId, const char* confirmation, int serviceType);
    static std::vector<uint8_t> PageRequest();
    static std::vector<uint8_t> RenameConfirm(uint32_t charId);
    static std::vector<uint8_t> ZoneChoice(int slot, int position);
    static std::vector<uint8_t> MapEnter(uint32_t accountId, uint32_t charId, uint32_t loginId1, uint32_t tick,
                                         int sex);

    // Overwrites a secret so that the compiler cannot drop the stores.
    static void Wipe(void* p, size_t n);
};
