/*
 * Finishes the shared boot before it tracks the first launch.
 */
#include "support/ServicesTest.h"

#include "services/Boot.h"
#include "services/tracking/TrackingManager.h"

engine::Task<> ServicesTest::BootServices()
{
    co_await services::Boot({});
    services::TrackingManager::TrackFirstLaunch();
}
