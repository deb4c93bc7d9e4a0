#pragma once

#include "contents/twitter/IConnectTwitterWnd.h"
#include "platform/system/TestAccess.h"
#include "windows/posting/SnsCaptureTarget.h"
#include "windows/posting/UIConnectSnsWnd.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class CBitmapRes;
class IUIWebBrowser;
class UIBitmapButton;
class UICheckBox;
class UITwitterEditCtrl3;

// The social-posting window (282): a screenshot of the whole screen or of a part the
// player drags out, a comment of up to 140 characters with the count of those left, the
// connect box of the player's social network account and Send, which hands the comment
// and the picture to the posting manager. The window takes the picture's size, kept
// between 300 x 226 and 582 x 436. Ticking the connect box signs the account in to the
// social network in a browser window on the web service's sign-in page (the box is
// ticked when the service says it is done); unticking it forgets the connection.
class UIConnectTwitterWnd : public UIConnectSnsWnd, public SnsCaptureTarget, public IConnectTwitterWnd
{
public:
    static constexpr int kFullCaptureId = 184;
    static constexpr int kPartCaptureId = 185;
    static constexpr int kSendId = 340;
    static constexpr int kLinkBoxId = 208;
    static constexpr int kOuter = 9;
    static constexpr int kBottomArea = 29;
    static constexpr int kBoxInset = 2;
    static constexpr int kBoxHeight = 82;
    static constexpr int kNoticeIndent = 10;
    static constexpr int kNoticeLineHeight = 13;
    static constexpr int kMaxImageW = 582, kMaxImageH = 436;
    static constexpr int kMinImageW = 300, kMinImageH = 226;
    // Message texts and the chat colours of the refusals.
    static constexpr int kTitleMsg = 2845, kNoImageMsg = 2961, kNoticeMsg = 3039, kGameNameMsg = 3038;
    static constexpr int kEmptyCommentMsg = 2901, kNotSignedInMsg = 3234, kNoPictureMsg = 2844;
    static constexpr int kNoAddressMsg = 3235;
    static constexpr uint32_t kRefusalColour = 255, kNoPictureColour = 0x64FFFF, kSavedColour = 0x00FF00;
    // The sign-in browser's size at most (the screen's, when smaller).
    static constexpr int kSignInWidth = 620, kSignInHeight = 850;

    UIConnectTwitterWnd();
    ~UIConnectTwitterWnd() override;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void Send() override;
    void FitImageSize(int& w, int& h) override;
    void LimitMinSize(int& w, int& h) override;
    // The window around a picture of w x h: fitted, kept at the least size, the controls
    // placed, centred on the screen.
    void ResizeToImage(int w, int h);

    void SetCaptureRect(const Rect& rect) override { m_capture = rect; }
    // Saves the capture rectangle of the screen as the next free "ForSnsscreenNNN.jpg" of
    // the screenshot folder and shows the window again around it.
    void CaptureForSns() override;
    // The browser's sign-in ended: the connect box follows without telling the window.
    void SetConnected(bool connected) override { SetLinkCheck(connected ? 1 : 0); }
    void SetLinkCheck(int state);

    // The refusal of a post, in the order the checks run: not signed in, no picture, no
    // posting address; 0 lets the post go.
    static int SendRefusal(bool signedIn, bool hasPicture, bool hasUploadAddress);
    // The web service's sign-in page for the account, with the web token the login gave.
    static std::string SignInAddress(const std::string& userAuthUrl, int accountId, const std::string& token);
    // The first name "ForSnsscreenNNN.jpg" of the folder that is not taken, the counter
    // advancing with every name tried (it starts at 0 and lives as long as the process).
    static std::filesystem::path NextCaptureName(const std::filesystem::path& folder, int& counter,
                                                 const std::function<bool(const std::filesystem::path&)>& taken);
    // What saves the screen rectangle as a JPEG file; the renderer's back buffer unless a
    // test puts another in its place.
    using SaveRect = std::function<bool(const std::string& file, const Rect& rect)>;

    UITwitterEditCtrl3* Comment() const { return m_comment; }
    UICheckBox* LinkBox() const { return m_linkBox; }
    int NoticeHeight() const { return m_noticeLines * kNoticeLineHeight; }

private:
    template <class> friend struct ::TestAccess;

    static SaveRect& SaveRectHook();
    void PlaceControls();
    void StartCapture(int mode);
    void ToggleLink(int state);
    // The browser window the sign-in shows in: the one inside the game's window, made on
    // first use (the shared one at full screen).
    IUIWebBrowser* OpenBrowser();
    void LoadPicture();
    void Chat(int msg, uint32_t colour);

    UITwitterEditCtrl3* m_comment = nullptr;
    UIBitmapButton* m_fullCapture = nullptr;
    UIBitmapButton* m_partCapture = nullptr;
    UIBitmapButton* m_send = nullptr;
    UIBitmapButton* m_close = nullptr;
    UICheckBox* m_linkBox = nullptr;
    int m_firstDraw = 1;
    int m_noticeLines = 0;
    Rect m_capture;
    std::unique_ptr<CBitmapRes> m_picture;
};
