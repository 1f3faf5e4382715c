#pragma once

#include "data/json/JsonValue.h"
#include "platform/HttpRequest.h"

namespace data {

/// What a response and an error both take from the body of a reply.
struct CloudResult {
    std::string responseRaw;
    /// Null when the body is not JSON.
    JsonValue responseDecodedJson;
    std::optional<std::string> responseMessage;

protected:
    void parseBody(std::string body);
    /// The three digits, or nothing when the server gave no status.
    static std::optional<std::string> statusOf(const platform::HttpReply& reply);
};

} // namespace data
