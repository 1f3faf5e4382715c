#pragma once

#include "data/saves/JsonService.h"
#include "data/saves/SaveFile.h"
#include "engine/core/Callback.h"

namespace data {

/// Keeps one record in memory and in a save file, with an optional backup. The record stays at one address for as long
/// as the service lives, so its owner changes it in place.
template <class T>
class LocalPersistentService {
public:
    /// The names are those of files in the data folder. Nothing is read before `Load`.
    explicit LocalPersistentService(std::string_view fileName, bool useEncrypt = true, std::string_view backupName = {})
        : _main(fileName, useEncrypt)
    {
        if (!backupName.empty()) {
            _backup.emplace(backupName, useEncrypt);
        }
    }

    /// Sees a new record before its first save.
    engine::Callback<T&> OnInitDefaultValue;

    /// Takes the record from the main file, from the backup if that file is damaged or gone, or else makes a new one.
    /// An intact main file becomes the backup, so that damage never costs more than one session.
    T& Load()
    {
        if (_obj) {
            return *_obj;
        }
        switch (read(_main)) {
        case SaveFile::Reading::Intact:
            SaveBackup();
            break;
        // Only a loaded record is backed up, so with no backup this is the first start. With one, the main file has
        // been lost, and a new record in its place would be backed up over the player's last copy at the next start.
        case SaveFile::Reading::Missing:
        case SaveFile::Reading::Damaged:
            LoadBackup();
            break;
        }
        return Get();
    }

    /// Takes the record from the backup, leaving the main file as it is until the next save, or else makes a new one.
    void LoadBackup()
    {
        if (!_backup || read(*_backup) != SaveFile::Reading::Intact) {
            Renew();
        }
    }

    /// False when the file could not be written, which is logged and leaves the old one whole.
    bool Save() { return !_obj || _main.Write(ToRaw()); }
    bool SaveBackup() { return !_obj || !_backup || _backup->Write(ToRaw()); }

    void Renew()
    {
        _obj = T{};
        OnInitDefaultValue(*_obj);
        Save();
    }

    T& Get()
    {
        if (!_obj) {
            throw engine::InvalidOperation("A saved record was used before it was loaded");
        }
        return *_obj;
    }

    /// The record's JSON text, never enciphered.
    std::string ToRaw() const { return JsonService::ToJson(_obj); }

    void SetRaw(std::string_view json)
    {
        _obj = JsonService::ToObject<T>(json);
        Save();
    }

private:
    SaveFile::Reading read(SaveFile& file)
    {
        return file.Read([this](const std::string& json) { _obj = JsonService::ToObject<T>(json); });
    }

    std::optional<T> _obj;
    SaveFile _main;
    std::optional<SaveFile> _backup;
};

} // namespace data
