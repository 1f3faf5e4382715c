#pragma once

#include "data/cloud/CloudResult.h"

namespace data {

/// The reply to a request that succeeded, whatever its body holds. A request's own response derives from this and
/// extends `parseResponse`.
struct CloudResponse : CloudResult {
    struct ErrorMessage {
        std::string message;
        int code = 0;

        /// Nothing for a tree without a whole-number "code".
        static std::optional<ErrorMessage> buildFromJson(const JsonValue& tree);
    };

    std::optional<std::string> responseCode;
    /// The decoded body when it is an object, else null.
    JsonValue responseData;
    std::optional<ErrorMessage> responseErrorMessage;

    void parseResponse(const platform::HttpReply& reply);
};

} // namespace data
