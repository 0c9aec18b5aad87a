#pragma once

#include <filesystem>
#include <stdexcept>

namespace zovav {

/// Another process is playing on the folder. `what()` is the line to show the user.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// This process's claim on the folder that holds the save. It lasts as long as the object, and ends with the
/// process however that dies.
class DataFolder {
public:
    /// Creates the folder if needed and locks it; throws `DataFolderInUse`.
    /// A folder that cannot be created is only logged: the game can be played without saving.
    explicit DataFolder(const std::filesystem::path& folder);
    ~DataFolder();

    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace zovav
