#pragma once

#include "data/cloud/CloudRequestBase.h"
#include "data/cloud/CloudResponse.h"

namespace data {

/// A request whose reply is parsed into a `T`. Get one from `CloudController::getRequest`.
template <std::derived_from<CloudResponse> T>
class CloudUnauthenticatedRequest : public CloudRequestBase {
public:
    /// One of the callbacks runs, possibly long after the caller is gone.
    void sendRequest(engine::Callback<const T&> onSuccess = {},
                     engine::Callback<const CloudError&> onFailure = {}) const
    {
        const auto onReply = [onSuccess](const platform::HttpReply& reply) {
            T response;
            response.parseResponse(reply);
            onSuccess(response);
        };
        send(onReply, std::move(onFailure));
    }

protected:
    using CloudRequestBase::CloudRequestBase;
};

} // namespace data
