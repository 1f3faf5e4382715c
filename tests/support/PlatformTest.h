#pragma once

#include "platform/TemporaryFolder.h"
#include "support/EngineTest.h"

/// An engine with a simulated platform on a data folder of its own.
class PlatformTest : public EngineTest {
protected:
    PlatformTest();
    ~PlatformTest() override;

    /// Quits and starts again on the same data folder; `whileClosed` runs in between.
    void RestartPlatform(const std::function<void()>& whileClosed = {});

    std::filesystem::path PathOf(std::string_view fileName) const { return _folder.Path() / fileName; }
    /// A file of the data folder; nothing when there is none.
    std::optional<std::string> FileText(std::string_view fileName) const;
    void PutFile(std::string_view fileName, std::string_view content) const;
    /// Makes every write of that file fail, as on a full disk, or work again.
    void BlockWrites(std::string_view fileName, bool blocked = true) const;

    /// Runs frames until the condition holds, slowly enough for a server to answer; false if it never does.
    bool WaitForNetwork(const std::function<bool()>& condition);

private:
    platform::TemporaryFolder _folder;
};
