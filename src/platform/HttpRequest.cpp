/*
 * Runs one libcurl transfer from a coroutine, a little in each frame, so that the game never waits
 * for the network. The constructor sets up a `Transfer` and starts `pump`, which calls `Advance`
 * until there is a reply or the deadline passes. Bytes arrive through the `receive` callback,
 * which libcurl calls from within `Advance`. The outcome ends up in `_reply`, and the transfer is
 * released as soon as it is known.
 */
#include "platform/HttpRequest.h"

#include "engine/core/Time.h"
#include "platform/Application.h"

#include <algorithm>
#include <curl/curl.h>
#include <fmt/core.h>

namespace platform {

namespace {

// libcurl speaks other protocols too, such as file and ftp; this list keeps an address from
// reaching them.
constexpr const char* Protocols = "http,https";
constexpr long MostRedirects = 5;

HttpReply networkFailure(std::string error)
{
    return {.error = std::move(error), .isNetworkError = true};
}

/// A line break would smuggle in a header, and a zero would cut the text short.
bool isOneLine(std::string_view text)
{
    // The length is given because the literal holds a zero, at which a plain conversion from a C
    // string would stop.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

} // namespace

namespace {

bool isControl(char c)
{
    // Without the cast, where char is signed, the bytes of a UTF-8 character beyond ASCII would be
    // negative and count as control characters.
    return static_cast<unsigned char>(c) < ' ' || c == '\x7f';
}

} // namespace

bool IsPrintableLine(std::string_view text)
{
    return std::ranges::none_of(text, isControl);
}

std::string HttpReply::BodyExcerpt() const
{
    constexpr std::size_t LongestExcerpt = 160;
    // `end` is the first byte left out. If a two-byte character fills bytes 159 and 160 of a
    // 200-byte body, byte 160 is a continuation byte, so the cut moves back to 159 and the text
    // ends in "... (200 bytes)".
    std::size_t end = std::min(body.size(), LongestExcerpt);
    // Not in the middle of a character.
    while (end < body.size() && end > 0 && (static_cast<unsigned char>(body[end]) & 0xC0) == 0x80) {
        --end;
    }
    std::string excerpt = body.substr(0, end);
    std::ranges::replace_if(excerpt, isControl, ' ');
    return end == body.size() ? excerpt : fmt::format("{}... ({} bytes)", excerpt, body.size());
}

/// The HTTP library's side of a request.
class HttpRequest::Transfer {
public:
    // libcurl copies the strings it is given here, so neither `options` nor `agent` has to outlive
    // the constructor. The header list is the exception: it is used in place and must last as long
    // as the handle.
    explicit Transfer(const Options& options) : _largestReply(options.largestReply)
    {
        _wellFormed = isOneLine(options.url);
        for (const auto& [name, value] : options.headers) {
            const std::string line = name + ": " + value;
            // A bad line does not stop the setup. It is remembered, and `Advance` then refuses
            // before anything is sent.
            _wellFormed &= isOneLine(line);
            _headers = curl_slist_append(_headers, line.c_str());
        }
        const std::string agent = fmt::format("{}/{}", Application::ProductName, Application::Version());
        curl_easy_setopt(_easy, CURLOPT_URL, options.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_USERAGENT, agent.c_str());
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, Protocols);
        // A request that begins on https may not be redirected to plain http, where its content
        // would travel unencrypted.
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, options.url.starts_with("https:") ? "https" : Protocols);
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MostRedirects);
        // Keeps libcurl from using signals for its time-outs, which does not go well with several
        // threads.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise aborting waits for a name lookup that is under way.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        if (options.body) {
            // The size must be set before the body, since libcurl copies that many bytes at the
            // next call. It also lets a body contain zeros.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(options.body->size()));
            curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, options.body->data());
        }
        // This only registers the transfer; the first `curl_multi_perform` starts it.
        curl_multi_add_handle(_multi, _easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer()
    {
        // The easy handle leaves the multi handle before either is cleaned up, and the header list
        // goes last because the easy handle refers to it.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_multi_cleanup(_multi);
        curl_slist_free_all(_headers);
    }

    /// Does what can be done without waiting, and gives the reply once there is one.
    std::optional<HttpReply> Advance()
    {
        if (!_wellFormed) {
            return networkFailure("Malformed address or header");
        }
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(_multi, &count); code != CURLM_OK) {
            return networkFailure(curl_multi_strerror(code));
        }
        // There is one transfer, so one message at most, and none means that it is still under
        // way.
        const CURLMsg* ending = curl_multi_info_read(_multi, &count);
        if (!ending) {
            return std::nullopt;
        }
        if (const CURLcode code = ending->data.result; code != CURLE_OK) {
            // A write error arises when `receive` refuses bytes, hence the plainer message.
            return networkFailure(code == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(code));
        }

        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        // The body is moved out, so `Advance` must not be called again after it has given a reply;
        // `pump` stops at the first.
        HttpReply reply{.status = static_cast<int>(status), .body = std::move(_body)};
        // An error page is still a complete answer: a 404 keeps its body, gets the error "HTTP
        // 404" and is not a network error.
        if (reply.IsHttpError()) {
            reply.error = fmt::format("HTTP {}", status);
        }
        return reply;
    }

private:
    // The unnamed size is always 1 in libcurl, so `count` is the number of bytes. The limit is
    // checked before they are added: a body of exactly `_largestReply` bytes passes, and one byte
    // more ends the transfer.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer._body.size() + count > transfer._largestReply) {
            return CURL_WRITEFUNC_ERROR;
        }
        transfer._body.append(bytes, count);
        return count;
    }

    CURL* _easy = curl_easy_init();
    CURLM* _multi = curl_multi_init();
    curl_slist* _headers = nullptr;
    std::string _body;
    std::size_t _largestReply = 0;
    bool _wellFormed = true;
};

HttpRequest::HttpRequest(const Options& options) : _transfer(std::make_unique<Transfer>(options))
{
    _pump.Start(pump(options.timeoutSeconds));
}

// Defined here, where `Transfer` is complete. Members are destroyed in reverse order, so `_pump`
// goes before the transfer that its coroutine uses.
HttpRequest::~HttpRequest() = default;

engine::Task<> HttpRequest::pump(float timeoutSeconds)
{
    const double deadline = engine::Time::Precise(engine::Clock::Real) + timeoutSeconds;
    // The first step comes before any wait, so a malformed address fails without costing a frame,
    // and even a time-out of zero gets one attempt.
    std::optional<HttpReply> reply = _transfer->Advance();
    while (!reply && engine::Time::Precise(engine::Clock::Real) < deadline) {
        co_await engine::NextFrame();
        reply = _transfer->Advance();
    }
    // The deadline is looked at only while there is no reply, so one that arrives in the last step
    // still counts.
    _reply = std::move(reply).value_or(networkFailure("Request timeout"));
    _transfer.reset();
}

} // namespace platform
