#pragma once

#include "platform/system/TestAccess.h"
#include "ui/UIFrameWnd.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class UIBitmapButton;
class UICaptchaImage;
class UIComboBoxDefWnd;
class UIEditCtrl;
class UIStaticText;

// The captcha register window (284): the user picks a 220 x 90 bitmap of the client's
// captcha folder, types the characters it shows and registers both. The picture is
// compressed when it is picked; the word and the compressed size go to the server, whose
// go-ahead starts the upload of the compressed bytes in chunks. The compressed bytes
// are held in the register picture store, where the upload takes its copy from.
class UICaptchaRegisterWnd : public UIFrameWnd
{
    template <class> friend struct ::TestAccess;

public:
    static constexpr int kOkId = 340;
    static constexpr int kPictureWidth = 220;
    static constexpr int kPictureHeight = 90;
    static constexpr size_t kAnswerBytes = 16;
    static constexpr size_t kMinAnswerBytes = 4;
    static constexpr uint16_t kRegisterPacket = 0x0A52;
    static constexpr size_t kRegisterPacketSize = 20;
    // The size field of the request holds 16 bits.
    static constexpr size_t kMaxCompressedSize = 0xFFFF;
    // The folder below the client's, where the pictures are looked for.
    static constexpr const char* kFolder = "captcha\\";

    ~UICaptchaRegisterWnd() override;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The OK button greys out while a registration is on its way.
    void SetOkDisabled(bool disabled);

    // The bitmap files ("*.bmp", any letter case) of the folder, sorted without regard to
    // letter case.
    static std::vector<std::string> ListPictures(const char* folder);
    // The picture's file compressed for upload; empty when it cannot be sent: larger than
    // the receivers' picture, failing to compress, or too large for the size field.
    static std::vector<uint8_t> CompressPicture(const std::vector<uint8_t>& file);
    // The registration request: id, the word in 16 bytes (the rest 0), the compressed size.
    static std::vector<uint8_t> RegisterPacket(const std::string& answer, size_t compressedSize);

    // Picks a file of the list by name (as message 39 does): a 220 x 90 bitmap that
    // compresses becomes the picture to register; anything else leaves the earlier one.
    void PickFile(const std::string& name);
    // The OK press: checks the word and the picture, asks, and sends the request.
    void Register();

    const std::string& PickedName() const { return m_pickedName; }
    size_t CompressedSize() const;
    UIComboBoxDefWnd* FileList() const { return m_fileList; }
    UIEditCtrl* AnswerField() const { return m_answer; }
    UIStaticText* FolderLabel() const { return m_folderLabel; }
    UICaptchaImage* Picture() const { return m_picture; }

private:
    UIStaticText* m_folderLabel = nullptr;
    UIComboBoxDefWnd* m_fileList = nullptr;
    UICaptchaImage* m_picture = nullptr;
    UIEditCtrl* m_answer = nullptr;
    UIBitmapButton* m_ok = nullptr;
    std::string m_pickedName;
};
