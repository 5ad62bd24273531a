#include "engine/io/StoredSettings.h"

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsFile.h"

namespace Pelmora::StoredSettings {

namespace {

// The settings of the running game. They are read when first asked for, and written in the storage phase of a frame
// that changed them, when the game pauses, and when it quits.
class Store final : public System, public Tracked {
public:
    Store() : file(Paths::PersistentData()) {
        SettingsFile::Loaded loaded = file.Load();
        values = std::move(loaded.values);
        changed = loaded.fromCopy;
        Runtime& runtime = Runtime::Current();
        runtime.pauseChanged.Subscribe(this, &Store::OnPauseChanged);
        runtime.quitting.Subscribe(this, &Store::Save);
    }

    // Saves once more, for changes that other systems make as they shut down after this one.
    ~Store() override {
        EndLifetime();
        Save();
    }

    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    bool Has(std::string_view key) const { return values.find(key) != values.end(); }

    void Set(const std::string& key, SettingsFile::Value value) {
        const auto [place, added] = values.try_emplace(key, value);
        if (!added && place->second == value) return;
        place->second = std::move(value);
        Changed();
    }

    void Delete(std::string_view key) {
        if (const auto found = values.find(key); found != values.end()) {
            values.erase(found);
            Changed();
        }
    }

    void DeleteAll() {
        if (values.empty()) return;
        values.clear();
        Changed();
    }

    bool Save() {
        if (!changed) return true;
        failedSinceChange = !file.Save(values);
        changed = failedSinceChange;
        return !failedSinceChange;
    }

    void Run(FramePhase phase) override {
        // After a failure the next try waits for the next change, so that a full disk does not fill the console.
        if (phase == FramePhase::Storage && !failedSinceChange) Save();
    }

    void Shutdown() override { Save(); }

private:
    void Changed() {
        changed = true;
        failedSinceChange = false;
    }

    void OnPauseChanged(bool paused) {
        if (paused) Save();
    }

    SettingsFile file;
    SettingsFile::Values values;
    bool changed = false;
    bool failedSinceChange = false;
};

Store& TheStore() {
    return Runtime::Get<Store>();
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    const T* value = TheStore().Find<T>(key);
    return value ? *value : fallback;
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback);
}

std::string GetText(const std::string& key, const std::string& fallback) {
    return Get(key, fallback);
}

void SetInt(const std::string& key, int value) {
    TheStore().Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    TheStore().Set(key, value);
}

void SetText(const std::string& key, const std::string& value) {
    TheStore().Set(key, value);
}

bool Has(const std::string& key) {
    return TheStore().Has(key);
}

void Delete(const std::string& key) {
    TheStore().Delete(key);
}

void DeleteAll() {
    TheStore().DeleteAll();
}

bool Save() {
    return TheStore().Save();
}

}  // namespace Pelmora::StoredSettings
