/*
 * Reads and writes bundles, which are named sets of named byte entries, and loads them in the
 * background. LoadAsync starts a thread that reads and parses a file; Run later joins it on the
 * frame's thread and publishes either the bundle or an error. The map of loaded bundles is thus
 * touched by the frame's thread and not by the readers. Abandon and Shutdown stop and join a
 * reader before they let go of its load.
 */
#include "engine/io/Bundle.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>

#include "engine/core/Format.h"
#include "engine/io/Files.h"

namespace Pelmora {
namespace {

constexpr std::string_view magic = "PLMB";
constexpr std::uint32_t formatVersion = 1;

// Read a piece at a time, so that progress shows and an abandoned load stops soon; in bytes.
constexpr std::size_t readChunk = 256 * 1024;

// Numbers are copied to and from the file as they lie in memory, with no byte swapping.
static_assert(std::endian::native == std::endian::little, "Bundles are read and written little-endian");

// Takes values off the front of a view without copying the bytes. A take that asks for more than
// is left gives nothing, so a truncated file shows up as an empty optional.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    template <class Number>
    std::optional<Number> Take() {
        if (rest.size() < sizeof(Number)) return std::nullopt;
        Number value;
        // Copied, because a number in the file need not be aligned for its type.
        std::memcpy(&value, rest.data(), sizeof(Number));
        rest.remove_prefix(sizeof(Number));
        return value;
    }

    std::optional<std::string_view> TakeBytes(std::uint64_t size) {
        // Checked in 64 bits before anything is cut off, so an absurd length from the file fails
        // here.
        if (rest.size() < size) return std::nullopt;
        const auto bytes = rest.substr(0, size);
        rest.remove_prefix(size);
        return bytes;
    }

    std::optional<std::string_view> TakeName() {
        const auto length = Take<std::uint32_t>();
        return length ? TakeBytes(*length) : std::nullopt;
    }

    bool AtEnd() const { return rest.empty(); }

private:
    std::string_view rest;
};

template <class Number>
void Put(std::string& out, Number value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(Number));
}

void PutName(std::string& out, std::string_view name) {
    Put(out, std::uint32_t(name.size()));
    out += name;
}

}  // namespace

std::optional<Bundle> Bundle::Parse(std::string_view bytes) {
    Reader reader(bytes);
    // An empty optional is unequal to any value, so a file that is too short fails these tests as
    // well.
    if (reader.TakeBytes(magic.size()) != magic || reader.Take<std::uint32_t>() != formatVersion) return std::nullopt;
    const auto name = reader.TakeName();
    const auto count = reader.Take<std::uint32_t>();
    if (!name || !count) return std::nullopt;
    Entries entries;
    for (std::uint32_t index = 0; index < *count; ++index) {
        const auto entryName = reader.TakeName();
        const auto size = reader.Take<std::uint64_t>();
        const auto content = size ? reader.TakeBytes(*size) : std::nullopt;
        // Refuses a second entry of the same name. A count that is too high fails at the first
        // entry that is not there, since no memory is set aside by the count.
        if (!entryName || !content || !entries.emplace(*entryName, *content).second) return std::nullopt;
    }
    // Bytes left over after the last entry make the whole bundle invalid.
    if (!reader.AtEnd()) return std::nullopt;
    return Bundle(std::string(*name), std::move(entries));
}

// Must write the fields in the order in which Parse takes them. A bundle named "ui" with one entry
// "a" of 3 bytes takes 34: 8 for the head, 6 for the name, 4 for the count, 5 for the entry's
// name, 8 for its size and 3 of content.
std::string Bundle::Serialize() const {
    std::string out(magic);
    Put(out, formatVersion);
    PutName(out, name);
    Put(out, std::uint32_t(entries.size()));
    for (const auto& [entryName, content] : entries) {
        PutName(out, entryName);
        Put(out, std::uint64_t(content.size()));
        out += content;
    }
    return out;
}

bool Bundle::Write(const std::string& path) const {
    return Files::WriteAtomically(path, Serialize());
}

std::optional<std::string_view> Bundle::Find(std::string_view entry) const {
    const auto found = entries.find(entry);
    if (found == entries.end()) return std::nullopt;
    return found->second;
}

std::shared_ptr<BundleLoad> Bundles::LoadAsync(const std::string& path) {
    auto load = std::make_shared<BundleLoad>();
    BundleLoad& state = *load;
    // The thread gets a plain reference, and `pending` keeps the load alive until the thread has
    // been joined. With a shared pointer of its own it could become the last owner and have to
    // join itself.
    state.reader = std::jthread([&state, path](std::stop_token stop) {
        // Opened at the end, so that the position gives the size.
        std::ifstream file(path, std::ios::binary | std::ios::ate);
        std::string bytes;
        if (file) {
            bytes.resize(std::size_t(file.tellg()));
            file.seekg(0);
        }
        std::size_t done = 0;
        while (file && done < bytes.size() && !stop.stop_requested()) {
            const std::size_t piece = std::min(readChunk, bytes.size() - done);
            file.read(bytes.data() + done, std::streamsize(piece));
            done += std::size_t(file.gcount());
            // The share read so far, 0 to 1: a file of 1 MiB comes in four pieces and moves this
            // by 0.25 each time.
            state.read = float(done) / float(bytes.size());
        }
        // A stopped load ends here too, with bytes missing. An empty file passes this test and is
        // then refused by Parse.
        if (!file || done < bytes.size())
            state.readError = Format("Could not read the bundle {}", path);
        else if (!(state.parsed = Bundle::Parse(bytes)))
            state.readError = Format("{} is not a bundle", path);
        // Set last, since it tells Run that `parsed` and `readError` are ready.
        state.finished = true;
    });
    pending.push_back(load);
    return load;
}

void Bundles::Run(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    std::erase_if(pending, [this](const std::shared_ptr<BundleLoad>& load) {
        if (!load->finished) return false;
        // The thread has nothing left to do, so this hardly waits, and after it the thread's
        // results can be read without a lock.
        load->reader.join();
        load->done = true;
        if (!load->parsed) {
            load->error = load->readError;
        } else if (loaded.contains(load->parsed->Name())) {
            load->error = Format("A bundle named {} is loaded already", load->parsed->Name());
        } else {
            load->result = std::make_shared<Bundle>(std::move(*load->parsed));
            loaded.emplace(load->result->Name(), load->result);
        }
        load->parsed.reset();
        return true;
    });
}

// Works at any stage of a load. The caller must hold a share of it, because erasing it from
// `pending` may drop the only other one while `load` is still in use.
void Bundles::Abandon(BundleLoad& load) {
    load.reader.request_stop();
    // The reader looks at the stop request between pieces, so this waits for one piece at most, or
    // for the parsing if the reading was done. After Run has joined the thread there is nothing to
    // join.
    if (load.reader.joinable()) load.reader.join();
    std::erase_if(pending, [&load](const auto& candidate) { return candidate.get() == &load; });
    if (load.result) Unload(load.result->Name());
    // Ends the wait of anyone who watches `done`, though there is no result.
    load.done = true;
    load.result.reset();
    load.parsed.reset();
}

std::shared_ptr<Bundle> Bundles::Find(std::string_view name) const {
    const auto found = loaded.find(name);
    return found == loaded.end() ? nullptr : found->second;
}

// Gives up the map's share only; whoever got the bundle from Find or from its load keeps it alive.
// An unknown name is ignored.
void Bundles::Unload(std::string_view name) {
    if (const auto found = loaded.find(name); found != loaded.end()) loaded.erase(found);
}

void Bundles::Shutdown() {
    // Goes over a copy, because Abandon erases from `pending`; the copy also holds the share that
    // Abandon needs.
    for (const auto& load : std::vector(pending)) Abandon(*load);
    loaded.clear();
}

}  // namespace Pelmora
