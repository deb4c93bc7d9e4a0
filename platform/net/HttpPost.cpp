#include "platform/net/HttpPost.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>

namespace platform
{

std::atomic<bool> HttpPost::s_failNextInit{false};

namespace
{

// Where a reply goes and how much of it may come.
struct ReplySink
{
    std::string* body;
    size_t limit;
};

size_t AppendBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<ReplySink*>(user);
    if (!sink || !sink->body)
        return 0;
    const size_t bytes = size * count;
    // A reply that would pass its limit stops the transfer: answering fewer bytes than
    // given is libcurl's write error.
    if (bytes > sink->limit - std::min(sink->limit, sink->body->size()))
        return 0;
    sink->body->append(data, bytes);
    return bytes;
}

// "127.a.b.c" with four decimal parts of at most three digits.
bool IsLoopbackV4(const std::string& host)
{
    if (host.rfind("127.", 0) != 0)
        return false;
    int parts = 1;
    int digits = 0;
    for (char c : host)
    {
        if (c == '.')
        {
            if (digits == 0)
                return false;
            ++parts;
            digits = 0;
        }
        else if (std::isdigit(static_cast<unsigned char>(c)) && digits < 3)
            ++digits;
        else
            return false;
    }
    return parts == 4 && digits > 0;
}

std::string UrlPart(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text)
        return std::string();
    std::string copy(text);
    curl_free(text);
    for (char& c : copy)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return copy;
}

} // namespace

bool HttpPost::GlobalInit()
{
    if (s_failNextInit.exchange(false))
        return false;
    return curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
}

void HttpPost::GlobalCleanup() { curl_global_cleanup(); }

HttpPost::HttpPost(const std::string& url) : m_url(url)
{
    CURL* easy = curl_easy_init();
    if (!easy)
        return;
    m_easy = easy;
    m_mime = curl_mime_init(easy);
    curl_slist* headers = nullptr;
    for (const char* line : {"Content-Type: multipart/form-data", "Expect: 100-continue", "Connection: keep-alive"})
    {
        curl_slist* next = curl_slist_append(headers, line);
        if (!next)
            break;
        headers = next;
    }
    m_headers = headers;
}

HttpPost::~HttpPost()
{
    if (m_easy)
        curl_easy_cleanup(static_cast<CURL*>(m_easy));
    if (m_mime)
        curl_mime_free(static_cast<curl_mime*>(m_mime));
    if (m_headers)
        curl_slist_free_all(static_cast<curl_slist*>(m_headers));
}

int HttpPost::AddFormField(const std::string& name, const std::string& value, bool isFile)
{
    // The form answers in the codes of libcurl's older form calls: 0, or 1 when a part could
    // not be made (the value of its memory failure, named here because the name itself is
    // deprecated and warns).
    constexpr int kFormAddMemory = 1;
    if (!m_mime)
        return kFormAddMemory;
    curl_mimepart* part = curl_mime_addpart(static_cast<curl_mime*>(m_mime));
    if (!part)
        return kFormAddMemory;
    curl_mime_name(part, name.c_str());
    const CURLcode code = isFile ? curl_mime_filedata(part, value.c_str())
                                 : curl_mime_data(part, value.data(), value.size());
    return code == CURLE_OK ? 0 : kFormAddMemory;
}

bool HttpPost::IsSecretSafeUrl(const std::string& url)
{
    CURLU* parsed = curl_url();
    if (!parsed)
        return false;
    bool safe = false;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
    {
        const std::string scheme = UrlPart(parsed, CURLUPART_SCHEME);
        const std::string host = UrlPart(parsed, CURLUPART_HOST);
        const bool loopback = host == "localhost" || host == "[::1]" || IsLoopbackV4(host);
        safe = scheme == "https" || (scheme == "http" && loopback);
    }
    curl_url_cleanup(parsed);
    return safe;
}

int HttpPost::Perform()
{
    if (!m_easy)
        return kFailedInit;
    if (m_carriesSecret && !IsSecretSafeUrl(m_url))
        return kUnsupportedProtocol;
    CURL* easy = static_cast<CURL*>(m_easy);
    curl_easy_setopt(easy, CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(m_headers));
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, static_cast<curl_mime*>(m_mime));
    ReplySink sink{&m_body, m_limit};
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    // A reply whose announced length is over the limit is refused before its body comes.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_limit));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, 3L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 3L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    const int result = static_cast<int>(curl_easy_perform(easy));
    // The sink lives only for this transfer.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, nullptr);
    return result;
}

long HttpPost::ResponseCode() const
{
    long status = 0;
    if (m_easy)
        curl_easy_getinfo(static_cast<CURL*>(m_easy), CURLINFO_RESPONSE_CODE, &status);
    return status;
}

} // namespace platform
