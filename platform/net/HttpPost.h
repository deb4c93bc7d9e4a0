#pragma once

#include "platform/system/TestAccess.h"

#include <atomic>
#include <cstddef>
#include <string>

namespace platform
{

// One HTTP POST with a multipart/form-data body, through libcurl: the caller adds the
// form's fields in order, performs it once and reads the reply body. The results are
// libcurl's transfer codes: 0 for a completed transfer whatever the HTTP status.
//
// Every post sends three header lines (the form's content type, "Expect: 100-continue"
// and "Connection: keep-alive"), allows 3 s to connect and 3 s for the whole transfer,
// follows no redirect, and never lets libcurl raise signals (posts run on worker threads).
class HttpPost
{
public:
    // Codes the callers meet without a transfer.
    static constexpr int kOk = 0;
    static constexpr int kUnsupportedProtocol = 1; // refused before any traffic
    static constexpr int kFailedInit = 2;          // no easy handle
    // libcurl's codes for a reply cut off at its limit: while it arrived, and when its
    // announced length was already over it.
    static constexpr int kWriteError = 23;
    static constexpr int kReplyTooLarge = 63;
    // The most reply body a post keeps unless told otherwise: far above any JSON answer
    // of the web service, far below what would hurt the client.
    static constexpr size_t kDefaultReplyLimit = 1 << 20;

    // The process-wide library set-up, called once on the main thread before any post and
    // undone after the last. False when the library could not be set up.
    static bool GlobalInit();
    static void GlobalCleanup();

    explicit HttpPost(const std::string& url);
    ~HttpPost();
    HttpPost(const HttpPost&) = delete;
    HttpPost& operator=(const HttpPost&) = delete;

    // False when the easy handle could not be made; Perform then answers kFailedInit.
    bool IsReady() const { return m_easy != nullptr; }
    // Appends one text field (the value copied) or, with isFile, one part whose contents
    // come from the local file named by value. Returns 0 when the field was added.
    int AddFormField(const std::string& name, const std::string& value, bool isFile = false);
    // Marks the post as carrying a secret (a sign-in token): it is then sent only over
    // https, with the certificate and host name checked, or as plain http to this machine
    // (127.0.0.0/8, ::1, "localhost"). Any other address is refused with
    // kUnsupportedProtocol before a connection is made.
    void SetCarriesSecret(bool secret) { m_carriesSecret = secret; }
    // A reply body longer than bytes ends the transfer (kReplyTooLarge or kWriteError)
    // before more of it is held; Response() then holds no more than bytes.
    void SetReplyLimit(size_t bytes) { m_limit = bytes; }
    // Sends the post; the reply body collects in Response(). Only http and https are
    // spoken whatever the address says.
    int Perform();
    const std::string& Response() const { return m_body; }
    // The HTTP status of the last completed transfer, 0 when none.
    long ResponseCode() const;

    // Whether url may carry a secret under the rule of SetCarriesSecret.
    static bool IsSecretSafeUrl(const std::string& url);

private:
    template <class> friend struct ::TestAccess;

    // Set by tests: the next GlobalInit fails without calling the library.
    static std::atomic<bool> s_failNextInit;

    std::string m_url;
    void* m_easy = nullptr;    // CURL*
    void* m_headers = nullptr; // curl_slist*
    void* m_mime = nullptr;    // curl_mime*
    std::string m_body;
    size_t m_limit = kDefaultReplyLimit;
    bool m_carriesSecret = false;
};

} // namespace platform
