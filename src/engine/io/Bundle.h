#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"

namespace Pelmora {

// A named file of named entries, such as content fetched from a server in one piece. On disk, little-endian:
//
//   the four bytes "PLMB", then a 32-bit format version (1);
//   the bundle's name: a 32-bit length, then that many bytes of UTF-8;
//   a 32-bit count of entries, and for each: its name as above, a 64-bit size, then that many bytes.
//
// Entry names are unique; a file that breaks any of this is not a bundle.
class Bundle {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    Bundle(std::string name, Entries entries) : name(std::move(name)), entries(std::move(entries)) {}

    // None when `bytes` do not hold a whole, well-formed bundle.
    static std::optional<Bundle> Parse(std::string_view bytes);
    std::string Serialize() const;

    // Writes atomically; false, with a console line, on failure.
    bool Write(const std::string& path) const;

    const std::string& Name() const { return name; }
    // The entry's bytes, or none.
    std::optional<std::string_view> Find(std::string_view entry) const;
    const Entries& All() const { return entries; }

private:
    std::string name;
    Entries entries;
};

// A bundle being read on a thread of its own. Its state changes only at the start of a frame, on the main thread.
class BundleLoad {
public:
    bool IsDone() const { return done; }
    // The share of the file read so far, 0–1.
    float Progress() const { return done ? 1.0f : read.load(); }
    // Once done: the loaded bundle, or null when the file was not a bundle or a bundle of its name is loaded already.
    const std::shared_ptr<Bundle>& Result() const { return result; }
    const std::string& Error() const { return error; }

private:
    friend class Bundles;

    std::atomic<float> read = 0;
    std::atomic<bool> finished = false;
    std::optional<Bundle> parsed;  // written by the reading thread before `finished`
    std::string readError;         // the same

    bool done = false;
    std::shared_ptr<Bundle> result;
    std::string error;
    std::jthread reader;
};

// The bundles that are loaded, by name; at most one of each name. Main thread only.
class Bundles : public System {
public:
    std::shared_ptr<BundleLoad> LoadAsync(const std::string& path);

    // Stops reading, and unloads what the load had loaded.
    void Abandon(BundleLoad& load);

    std::shared_ptr<Bundle> Find(std::string_view name) const;
    void Unload(std::string_view name);

    void Run(FramePhase phase) override;
    void Shutdown() override;

private:
    std::map<std::string, std::shared_ptr<Bundle>, std::less<>> loaded;
    std::vector<std::shared_ptr<BundleLoad>> pending;
};

}  // namespace Pelmora
