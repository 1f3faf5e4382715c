/*
 * Fills an error from a reply or from ready texts. Both ways call parseBody first, as it sets
 * responseMessage, which the second then overwrites.
 */
#include "data/cloud/CloudError.h"

namespace data {

void CloudError::parseResponse(const platform::HttpReply& reply)
{
    parseBody(reply.body);
    responseError = reply.error;
    responseErrorCode = statusOf(reply);
}

void CloudError::parseResponse(std::string error, std::string errorCode, std::string raw, std::string message)
{
    parseBody(std::move(raw));
    responseError = std::move(error);
    responseErrorCode = std::move(errorCode);
    responseMessage = std::move(message);
}

} // namespace data
