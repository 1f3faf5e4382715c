#pragma once

#include "data/cloud/CloudResult.h"

namespace data {

/// Why a request failed: no connection, an error status, or a time-out, whose code is "444".
struct CloudError : CloudResult {
    std::string responseError;
    std::optional<std::string> responseErrorCode;

    void parseResponse(const platform::HttpReply& reply);
    void parseResponse(std::string error, std::string errorCode, std::string raw, std::string message);
};

} // namespace data
