/*
 * Stores and decodes a reply's body and turns its status into text, for CloudResponse and
 * CloudError alike.
 */
#include "data/cloud/CloudResult.h"

#include "data/json/GenericsJSONParser.h"

namespace data {

void CloudResult::parseBody(std::string body)
{
    responseRaw = std::move(body);
    responseDecodedJson = GenericsJSONParser::JsonDecode(responseRaw);
    // A "message" that is absent or not a string leaves responseMessage without a value.
    const std::string* message = responseDecodedJson["message"].AsString();
    responseMessage = message ? std::optional(*message) : std::nullopt;
}

std::optional<std::string> CloudResult::statusOf(const platform::HttpReply& reply)
{
    return reply.status != 0 ? std::optional(std::to_string(reply.status)) : std::nullopt;
}

} // namespace data
