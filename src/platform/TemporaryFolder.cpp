/*
 * Makes a folder with a unique name under the system's temporary directory and removes it on
 * destruction.
 */
#include "platform/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace platform {

TemporaryFolder::TemporaryFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "hestral-XXXXXX";
    // The call replaces the six X's in place, so the string must be writable.
    if (!::mkdtemp(name.data())) {
        throw std::runtime_error("Cannot make a temporary folder");
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace platform
