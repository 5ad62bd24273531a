// The framework's JSON reader and writer beside nlohmann-json on the same generated documents, at several sizes.
// Run: build/release/json_benchmark

#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "framework/core/Json.h"

namespace {

using Ambrel::Serialization::Json::Json;

// A document like the configuration and the service answers: records with texts, numbers, flags and nested lists.
std::string Document(int records) {
    // Builds the text by hand, so neither library's writer shapes the input that both readers get.
    // With zero records the loop adds nothing and the result is still valid, with an empty list.
    std::string text = "{\"version\":3,\"records\":[";
    for (int index = 0; index < records; ++index) {
        if (index > 0) text += ',';
        const std::string n = std::to_string(index);
        text += "{\"id\":" + n + ",\"name\":\"record " + n + " \\\"quoted\\\" \\u00e9\",\"price\":" + n +
                ".25e-1,\"enabled\":" + (index % 2 ? "true" : "false") + ",\"tags\":[\"a\",\"b\",\"" + n +
                "\"],\"size\":{\"w\":" + n + ",\"h\":" + std::to_string(index * 2) + ",\"note\":null}}";
    }
    return text + "]}";
}

void OursRead(benchmark::State& state) {
    // The document is built before the loop, so generating it is not timed. The parsed tree is a
    // temporary, so letting go of it counts towards each iteration.
    const std::string text = Document(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Json::GetPropertyTreeFromJson(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void NlohmannRead(benchmark::State& state) {
    const std::string text = Document(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void OursWrite(benchmark::State& state) {
    const auto tree = Json::GetPropertyTreeFromJson(Document(static_cast<int>(state.range(0))));
    // Sums what was really written instead of the input size, so each writer's rate rests on its
    // own output length.
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = Json::GetJsonFromPropertyTree(*tree);
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void NlohmannWrite(benchmark::State& state) {
    const auto document = nlohmann::json::parse(Document(static_cast<int>(state.range(0))));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = document.dump();
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

constexpr int smallest = 10, largest = 10000;

// A multiplier of 10 from 10 to 10000 runs each benchmark with 10, 100, 1000 and 10000 records.
BENCHMARK(OursRead)->RangeMultiplier(10)->Range(smallest, largest)->Unit(benchmark::kMicrosecond);
BENCHMARK(NlohmannRead)->RangeMultiplier(10)->Range(smallest, largest)->Unit(benchmark::kMicrosecond);
BENCHMARK(OursWrite)->RangeMultiplier(10)->Range(smallest, largest)->Unit(benchmark::kMicrosecond);
BENCHMARK(NlohmannWrite)->RangeMultiplier(10)->Range(smallest, largest)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Pelmora::Console::Redirect([](Pelmora::Console::Level, std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
