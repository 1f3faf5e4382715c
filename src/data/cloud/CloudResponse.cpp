/*
 * Reads a successful reply's body and looks in it for a complaint from the server. A complaint
 * does not make the request fail: the response still goes to the success callback, so callers must
 * look at responseErrorMessage themselves.
 */
#include "data/cloud/CloudResponse.h"

#include "data/cloud/CloudCode.h"
#include "data/cloud/CloudController.h"
#include "data/cloud/MDebug.h"
#include "data/json/GenericsJSONParser.h"
#include "foundation/G.h"
#include "foundation/utils/StringHelper.h"

namespace data {

std::optional<CloudResponse::ErrorMessage> CloudResponse::ErrorMessage::buildFromJson(const JsonValue& tree)
{
    const std::optional<int> code = foundation::StringHelper::TryParse<int>(tree["code"].Text());
    if (!code) {
        return std::nullopt;
    }
    return ErrorMessage{.message = tree["message"].Text(), .code = *code};
}

void CloudResponse::parseResponse(const platform::HttpReply& reply)
{
    parseBody(reply.body);
    responseCode = statusOf(reply);
    // A body such as [1] stays in responseDecodedJson but leaves responseData null, and then there
    // is no complaint to find.
    responseData = responseDecodedJson.AsMap() ? responseDecodedJson : JsonValue();

    // The server wraps its complaint in a text that is JSON again.
    const JsonValue& complaint = responseData["errorMessage"];
    if (complaint.IsNull()) {
        return;
    }
    // With {"errorMessage": "{\"code\": 401}"} the first decoding gives the text {"code": 401},
    // and this one gives the tree whose code 401 leads to AccessTokenRefresh.
    responseErrorMessage = ErrorMessage::buildFromJson(GenericsJSONParser::JsonDecode(complaint.Text()));
    if (!responseErrorMessage) {
        MDebug::LogRed("[Cloud] Cannot parse errorMessage");
    } else if (responseErrorMessage->code == CloudCode::AUTHENTICATION_INVALID_ACCESS_TOKEN) {
        G::CloudController().AccessTokenRefresh();
    }
}

} // namespace data
