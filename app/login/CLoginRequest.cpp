#include "app/login/CLoginRequest.h"

#include "app/net/PacketWriter.h"
#include "foundation/crypto/SecureWipe.h"

#include <cstring>
#include <md5.h>

namespace
{

size_t BoundedLength(const char* s, size_t max)
{
    return s ? strnlen(s, max) : 0;
}

} // namespace

void CLoginRequest::Wipe(void* p, size_t n)
{
    SecureWipe(p, n);
}

std::vector<uint8_t> CLoginRequest::SignIn(const std::string& accountName, const char* password,
                                           const std::string& accountClass, const BlockCipher& cipher32)
{
    uint8_t block[32] = {};
    uint8_t sealed[32] = {};
    std::memcpy(block, password ? password : "", BoundedLength(password, 32));
    if (cipher32)
        cipher32(block, sealed);
    PacketWriter w(0x0ACF);
    w.Text("0036", 4).Text(accountName.c_str(), BoundedLength(accountName.c_str(), 24), 25).Bytes(sealed, 32);
    w.Text(accountClass.c_str(), BoundedLength(accountClass.c_str(), 4), 5);
    Wipe(block, sizeof block);
    Wipe(sealed, sizeof sealed);
    return w.Done();
}

std::vector<uint8_t> CLoginRequest::TokenLogin(uint32_t version, int clientType, const std::string& accountName,
                                               const std::string& macText, const std::string& ipText,
                                               const char* token, size_t tokenSize)
{
    PacketWriter w(0x0825);
    w.LengthField().U32(version).U8(static_cast<uint32_t>(clientType));
    w.Text(accountName.c_str(), BoundedLength(accountName.c_str(), 50), 51);
    w.Text(macText, 17).Text(ipText, 15);
    size_t n = BoundedLength(token, tokenSize < 499 ? tokenSize : 499);
    w.Text(token, n, n);
    return w.Done();
}

std::vector<uint8_t> CLoginRequest::AccountLogin(uint32_t version, const std::string& accountName,
                                                 const uint8_t passwordField[24], int clientType)
{
    PacketWriter w(0x0064);
    w.U32(version).Text(accountName, 24).Bytes(passwordField, 24).U8(static_cast<uint32_t>(clientType));
    return w.Done();
}

std::vector<uint8_t> CLoginRequest::PasswordKeyRequest()
{
    return PacketWriter(0x01DB).Done();
}

std::vector<uint8_t> CLoginRequest::KeyLogin(uint16_t id, uint32_t version, const std::string& accountName,
                                             const uint8_t digest[16], int clientType, uint8_t extra)
{
    PacketWriter w(id);
    w.U32(version).Text(accountName, 24).Bytes(digest, 16).U8(static_cast<uint32_t>(clientType));
    if (id == 0x01FA)
        w.U8(extra);
    else if (id == 0x027C)
        w.Zero(13);
    return w.Done();
}

void CLoginRequest::KeyDigest(const char* password, const uint8_t* key, size_t keyLen, bool passwordFirst,
                              uint8_t digest[16])
{
    MD5_CTX ctx;
    MD5Init(&ctx);
    const size_t passwordLen = BoundedLength(password, 4096);
    if (passwordFirst)
    {
        MD5Update(&ctx, reinterpret_cast<const uint8_t*>(password ? password : ""), passwordLen);
        MD5Update(&ctx, key, keyLen);
    }
    else
    {
        MD5Update(&ctx, key, keyLen);
        MD5Update(&ctx, reinterpret_cast<const uint8_t*>(password ? password : ""), passwordLen);
    }
    MD5Final(digest, &ctx);
    Wipe(&ctx, sizeof ctx);
}

std::vector<uint8_t> CLoginRequest::OtpCode(const char* code)
{
    PacketWriter w(0x0AD0);
    w.Text(code ? code : "", BoundedLength(code, 9), 9);
    return w.Done();
}

std::vector<uint8_t> CLoginRequest::OtpCodeWithValue(uint32_t value, const char* code)
{
    PacketWriter w(0x09A3);
    w.LengthField().U32(value).Text(code ? code : "", BoundedLength(code, 6), 6);
    return w.Done();
}

std::vector<uint8_t> CLoginRequest::CharServerEnter(uint32_t accountId, uint32_t loginId1, uint32_t loginId2,
                                                    int accountSex)
{
    PacketWriter w(0x0065);
    w.U32(accountId).U32(loginId1).U32(loginId2).Zero(2).U8(static_cast<uint32_t>(accountSex));
    return w.Done();
}

std::vector<uint8_t> CLoginRequest::KeepAlive(uint32_t accountId)
{
    return PacketWriter(0x0187).U32(accountId).Done();
}

std::vector<uint8_t> CLoginRequest::SelectCharacter(int slot)
{
    return PacketWriter(0x0066).U8(static_cast<uint32_t>(slot)).Done();
}

std::vector<uint8_t> CLoginRequest::MakeCharacter(const CHARACTER_INFO2& info)
{
    PacketWriter w(0x0A39);
    w.Text(info.name, BoundedLength(info.name, sizeof info.name), 24).U8(info.slot);
    w.U16(static_cast<uint16_t>(info.hairColor)).U16(static_cast<uint16_t>(info.hairStyle));
    w.U32(static_cast<uint32_t>(static_cast<int32_t>(info.job))).U8(info.sex);
    return w.Done();
}

std::vector<uint8_t> CLoginRequest::DeleteCharacter(uint32_t charId, const char* confirmation, int serviceType)
{
    const char* text = confirmation ? confirmation : "";
    if (serviceType == 1 || serviceType == 10 || serviceType == 12)
    {
        PacketWriter w(0x01FB);
        w.U32(charId).Text(text, BoundedLength(text, 49), 50);
        return w.Done();
    }
    PacketWriter w(0x0829);
    size_t n = BoundedLength(text, 6);
    // Service 0 sends a confirmation shorter than six characters as an empty field.
    if (serviceType == 0 && BoundedLength(text, 128) < 6)
        n = 0;
    w.U32(charId).Text(text, n, 6);
    return w.Done();
}

std::vector<uint8_t> CLoginRequest::PageRequest()
{
    return PacketWriter(0x09A1).Done();
}

std::vector<uint8_t> CLoginRequest::RenameConfirm(uint32_t charId)
{
    return PacketWriter(0x028F).U32(charId).Done();
}

std::vector<uint8_t> CLoginRequest::ZoneChoice(int slot, int position)
{
    return PacketWriter(0x0841).U8(static_cast<uint32_t>(slot)).U8(static_cast<uint32_t>(position)).Done();
}

std::vector<uint8_t> CLoginRequest::MapEnter(uint32_t accountId, uint32_t charId, uint32_t loginId1, uint32_t tick,
                                             int sex)
{
    PacketWriter w(0x0436);
    w.U32(accountId).U32(charId).U32(loginId1).Zero(4).U32(tick).U8(static_cast<uint32_t>(sex));
    return w.Done();
}
