// How content files write the engine's plain values.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "engine/io/DataNode.h"
#include "engine/io/Json.h"

namespace Pelmora {

namespace {

// Takes one number for all components or exactly Count of them. Shape and kinds are checked before
// anything is written, so that a wrong shape is reported for the whole array; a component too
// large for a float fails later, at its own place.
template <int Count, class Vector>
void ReadComponents(const DataNode& node, Vector& out) {
    if (node.IsNumber()) {
        out = Vector(node.As<float>());
        return;
    }
    const Json::Array* array = node.Value().AsArray();
    const auto isNumber = [](const Json& element) { return element.AsNumber().has_value(); };
    if (!array || array->size() != Count || !std::all_of(array->begin(), array->end(), isNumber)) {
        node.Fail(Format("expected an array of {} numbers", Count));
    }
    const std::vector<DataNode> components = node.Elements();
    for (int index = 0; index < Count; ++index) out[index] = components[index].As<float>();
}

// The elements of a key such as [time, value], with `minimum` to `maximum` of them, the first of which is a time no
// earlier than `previousTime`.
std::vector<DataNode> ReadKey(const DataNode& key, std::size_t minimum, std::size_t maximum, std::string_view shape,
                              float previousTime) {
    if (!key.IsArray()) key.Fail(Format("expected {}", shape));
    std::vector<DataNode> parts = key.Elements();
    if (parts.size() < minimum || parts.size() > maximum) key.Fail(Format("expected {}", shape));
    // Equal times pass, so two keys may share one. Both callers ask for at least two parts, which
    // makes parts[0] valid here.
    if (parts[0].As<float>() < previousTime) parts[0].Fail("the keys must be in order of time");
    return parts;
}

}  // namespace

void Read(const DataNode& node, bool& out) {
    const auto flag = node.Value().AsBool();
    if (!flag) node.Fail("expected true or false");
    out = *flag;
}

void Read(const DataNode& node, int& out) {
    const auto integer = node.Value().AsInteger();
    if (!integer) node.Fail("expected an integer");
    // Compared as 64-bit values before the cast, so that 3000000000 is refused instead of turning
    // into another number.
    if (*integer < std::numeric_limits<int>::min() || *integer > std::numeric_limits<int>::max()) {
        node.Fail("the integer is out of range");
    }
    out = static_cast<int>(*integer);
}

void Read(const DataNode& node, float& out) {
    const auto number = node.Value().AsNumber();
    if (!number) node.Fail("expected a number");
    out = static_cast<float>(*number);
    // Doubles reach further than floats: 1e39 is a valid double but lies beyond the largest float,
    // about 3.4e38, and arrives here as infinity.
    if (!std::isfinite(out)) node.Fail("the number is out of range");
}

void Read(const DataNode& node, std::string& out) {
    const std::string* text = node.Value().AsText();
    if (!text) node.Fail("expected a string");
    out = *text;
}

void Read(const DataNode& node, Vec2& out) {
    ReadComponents<2>(node, out);
}

void Read(const DataNode& node, Vec3& out) {
    ReadComponents<3>(node, out);
}

void Read(const DataNode& node, Vec4& out) {
    ReadComponents<4>(node, out);
}

void Read(const DataNode& node, Color& out) {
    const std::string* text = node.Value().AsText();
    // A value that is not a string takes the same path as a string that is no colour, so both give
    // the one message below.
    const auto color = text ? Color::Parse(*text) : std::nullopt;
    if (!color) node.Fail("expected a colour such as \"#RRGGBB\" or \"#RRGGBBAA\"");
    out = *color;
}

void Read(const DataNode& node, ColorGradient& out) {
    const std::vector<DataNode> elements = node.Elements();
    out.keys.clear();
    // The first element decides the form for the whole array. After a text each element must be a
    // colour, and after anything else each must be a pair; a mixture fails at the element that
    // does not fit. An empty array leaves the gradient without keys.
    if (!elements.empty() && elements[0].IsText()) {
        // Spreads the colours from 0 to 1 inclusive: five of them are 0.25 apart, at 0, 0.25, 0.5,
        // 0.75 and 1. A single colour stands at 0, and the test keeps its spacing from being a
        // division by zero.
        const float spacing = elements.size() > 1 ? 1.0f / static_cast<float>(elements.size() - 1) : 0;
        for (std::size_t index = 0; index < elements.size(); ++index) {
            out.keys.push_back({static_cast<float>(index) * spacing, elements[index].As<Color>()});
        }
        return;
    }
    // Lower than any time that can be read, so the first key passes the order check, negative
    // times included.
    float previousTime = -std::numeric_limits<float>::infinity();
    for (const DataNode& element : elements) {
        const auto parts = ReadKey(element, 2, 2, "a [time, colour] pair", previousTime);
        previousTime = parts[0].As<float>();
        out.keys.push_back({previousTime, parts[1].As<Color>()});
    }
}

void Read(const DataNode& node, Curve& out) {
    const std::vector<DataNode> elements = node.Elements();
    Curve smooth;
    // Remembers which slopes were written in the file. The 0 stored for a missing slope cannot
    // tell, since 0 is also a slope that may be written.
    std::vector<bool> hasSlope;
    float previousTime = -std::numeric_limits<float>::infinity();
    for (const DataNode& element : elements) {
        const auto parts = ReadKey(element, 2, 3, "[time, value] or [time, value, slope]", previousTime);
        previousTime = parts[0].As<float>();
        smooth.keys.push_back({previousTime, parts[1].As<float>(), parts.size() > 2 ? parts[2].As<float>() : 0});
        hasSlope.push_back(parts.size() > 2);
    }
    // Copied before SmoothTangents runs, so that `out` keeps the slopes as written while `smooth`
    // gets the computed ones. The loop then fetches only those that were left out: in [[0, 0], [1,
    // 1, 0]] the first key takes its computed slope and the second keeps its 0.
    out = smooth;
    smooth.SmoothTangents();
    for (std::size_t index = 0; index < out.keys.size(); ++index) {
        if (!hasSlope[index]) out.keys[index].slope = smooth.keys[index].slope;
    }
}

}  // namespace Pelmora
