#pragma once

#include "framework/storage/SecuredKeyValue.h"

#include <filesystem>

namespace zovav {

/// The file form of `SecuredKeyValue`: the same names and cipher, one file a record in the data folder.
/// Every operation blocks. A record whose file cannot be written goes to the preferences instead.
class SecuredFiles {
public:
    using OverrideKey = SecuredKeyValue::OverrideKey;

    static std::filesystem::path getFilePath(const std::string& name);

    static void writeTextToFile(const std::string& key, const std::string& text, const OverrideKey& overrideKey = {});

    /// Nothing when there is no such record, or it cannot be deciphered.
    static std::optional<std::string> readTextFromFile(const std::string& key, const OverrideKey& overrideKey = {});

    template <class T>
    static void writeToFile(const std::string& key, const T& record, const OverrideKey& overrideKey = {}) {
        writeTextToFile(key, record.toJSON().ToString(), overrideKey);
    }

    template <class T>
    static void writeArrayToFile(const std::string& key, const std::vector<T>& records,
                                 const OverrideKey& overrideKey = {}) {
        writeTextToFile(key, JSONArray::toArray(records).ToString(), overrideKey);
    }

    template <class T>
    static T readFromFile(const std::string& key, T defaultValue = {}, const OverrideKey& overrideKey = {}) {
        const auto json = JSONType::parse(readTextFromFile(key, overrideKey).value_or(""));
        return json && json->toObject() ? JSONObject::read<T>(json->toObject()) : defaultValue;
    }

    template <class T>
    static std::vector<T> readArrayFromFile(const std::string& key, const OverrideKey& overrideKey = {}) {
        return JSONArray::read<T>(JSONArray(readTextFromFile(key, overrideKey).value_or("")));
    }

    /// First moves a record that is still in the preferences to its file.
    template <class T>
    static T readFromFileMigrating(const std::string& key, T defaultValue = {}, const OverrideKey& overrideKey = {}) {
        migrate(key, overrideKey);
        return readFromFile(key, std::move(defaultValue), overrideKey);
    }

private:
    static void migrate(const std::string& key, const OverrideKey& overrideKey);
};

} // namespace zovav
