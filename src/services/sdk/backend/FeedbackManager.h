#pragma once

#include "engine/core/Task.h"

#include <string>

namespace services::sdk {

class IMainAppService;

/// Posts a player's feedback to the backend. The latest one that could not be delivered is kept, and sent again at
/// every start until it has been.
class FeedbackManager {
public:
    using Text = const std::string&;

    static constexpr const char* KEY_PENDING_FEEDBACK = "PENDING_FEEDBACK";

    FeedbackManager(std::string endPoint, IMainAppService& appService);

    void PostFeedback(Text email, Text message, int rating, Text version, Text tracking);
    engine::Task<> SendFeedback(std::string jsonString);
    static void SavePendingFeedback(Text feedback);
    static void ClearPendingFeedback();

private:
    std::string _feedbackEndPoint;
    IMainAppService& _appService;
};

} // namespace services::sdk
