/*
 * Chooses the identifier and tracking flag for a request from a fresh read of the device file,
 * then posts the answer to the runtime, so the caller gets `true` back before its callback runs.
 */
#include "platform/desktop/DesktopAdvertisingIdentifier.h"

#include <random>

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/io/StoredSettings.h"
#include "platform/AdvertisingIdentifier.h"
#include "platform/desktop/DeviceFile.h"

namespace Pelmora::Desktop {

namespace {

constexpr const char* keptIdentifierKey = "desktop_advertising_identifier";
constexpr const char* zeroIdentifier = "00000000-0000-0000-0000-000000000000";

// A random identifier in the usual 8-4-4-4-12 form, of version 4.
std::string MakeIdentifier() {
    std::random_device device;
    std::mt19937_64 generator(device());
    // The low 16 bits form the third group; with bits 12 to 15 cleared and 4 set there, it reads
    // 4xxx.
    const std::uint64_t high = (generator() & ~0xF000ull) | 0x4000ull;
    // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
    const std::uint64_t low = (generator() & ~(0xC000ull << 48)) | (0x8000ull << 48);
    return Format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF, low >> 48,
                  low & 0xFFFFFFFFFFFFull);
}

std::string DeviceIdentifier(const Json& device) {
    if (const auto* given = device["advertisingIdentifier"].AsText(); given && !given->empty()) return *given;
    // Made only when nothing is stored yet, so later requests get the same identifier back.
    if (!StoredSettings::Has(keptIdentifierKey)) StoredSettings::SetText(keptIdentifierKey, MakeIdentifier());
    return StoredSettings::GetText(keptIdentifierKey);
}

bool Request(Platform::AdvertisingIdentifier::Callback callback) {
    const Json device = DeviceFile();
    const bool trackingEnabled = device["trackingEnabled"].AsBool().value_or(true);
    // With tracking off, DeviceIdentifier is not called, so no identifier is made or stored.
    const std::string identifier = trackingEnabled ? DeviceIdentifier(device) : zeroIdentifier;
    Runtime::Current().Post(
        [callback = std::move(callback), identifier, trackingEnabled] { callback(identifier, trackingEnabled, {}); });
    return true;
}

}  // namespace

void InstallAdvertisingIdentifier() {
    Platform::AdvertisingIdentifier::SetProvider(Request);
}

}  // namespace Pelmora::Desktop
