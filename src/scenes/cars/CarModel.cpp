/*
 * Reads a car's model file into plain structs, checking keys and some values on the way. Load
 * reads the palette first, then the body, wheels and parts, passing the palette to those that have
 * colours. Optional values fall back to the defaults of the struct being filled, so those defaults
 * are kept in the header alone.
 */
#include "scenes/cars/CarModel.h"

#include <map>

namespace Pelmora {

namespace {

using Palette = std::map<std::string, Color, std::less<>>;

// A colour as "#RRGGBB", or the name of one in the file's palette.
Color ReadColor(const DataNode& node, const Palette& palette) {
    // The palette is searched first, so a name defined there wins; text that isn't found, such as
    // "#1E2026", is parsed as a colour.
    const auto text = node.As<std::string>();
    if (const auto named = palette.find(text); named != palette.end()) return named->second;
    return node.As<Color>();
}

// The first key found decides the shape: profile, then box, or else cylinder. A part with both
// "profile" and "box" becomes a profile, and its box is not read.
CarPart ReadPart(const DataNode& node, const Palette& palette) {
    node.AllowOnly(
        {"profile", "width", "box", "cylinder", "at", "rotation", "bevel", "sides", "mirrored", "color", "finish"});
    CarPart part;
    if (const auto profile = node.Find("profile")) {
        part.shape = CarPart::Shape::Profile;
        part.sideView = profile->As<std::vector<Vec2>>();
        // Fewer points enclose no area, so there would be nothing to give a width to.
        if (part.sideView.size() < 3) profile->Fail("an outline has at least three points");
        part.width = node["width"].As<float>();
    } else if (const auto box = node.Find("box")) {
        part.shape = CarPart::Shape::Box;
        part.size = box->As<Vec3>();
    } else {
        part.shape = CarPart::Shape::Cylinder;
        const auto cylinder = node["cylinder"].As<Vec2>();
        // A cylinder gives two numbers, radius and length: [0.3, 1.5] is stored as {0.3, 1.5, 0}.
        part.size = {cylinder.x, cylinder.y, 0};
    }
    part.at = node.Get("at", part.at);
    part.euler = node.Get("rotation", part.euler);
    part.bevel = node.Get("bevel", part.bevel);
    part.sides = node.Get("sides", part.sides);
    part.mirrored = node.Get("mirrored", part.mirrored);
    part.color = ReadColor(node["color"], palette);
    part.finish = node.Get("finish", part.finish);
    return part;
}

CarBody ReadBody(const DataNode& node) {
    node.AllowOnly({"mass", "size", "clearance", "centerOfMassDrop", "drag", "angularDrag", "constraints"});
    CarBody body;
    body.mass = node.Get("mass", body.mass);
    body.size = node.Get("size", body.size);
    body.clearance = node.Get("clearance", body.clearance);
    body.centerOfMassDrop = node.Get("centerOfMassDrop", body.centerOfMassDrop);
    body.drag = node.Get("drag", body.drag);
    body.angularDrag = node.Get("angularDrag", body.angularDrag);
    body.constraints = node.Get("constraints", body.constraints);
    // The default mass is positive, so this can fail just when the file gives a mass itself, and
    // the error can point at that entry.
    if (body.mass <= 0) node["mass"].Fail("a car weighs more than nothing");
    return body;
}

CarWheels ReadWheels(const DataNode& node, const Palette& palette) {
    node.AllowOnly({"radius", "width", "base", "track", "offsetZ", "travel", "spring", "damper", "friction", "mass",
                    "tyre", "rim"});
    CarWheels wheels;
    wheels.radius = node.Get("radius", wheels.radius);
    wheels.width = node.Get("width", wheels.width);
    wheels.base = node.Get("base", wheels.base);
    wheels.track = node.Get("track", wheels.track);
    wheels.offsetZ = node.Get("offsetZ", wheels.offsetZ);
    wheels.travel = node.Get("travel", wheels.travel);
    wheels.spring = node.Get("spring", wheels.spring);
    wheels.damper = node.Get("damper", wheels.damper);
    wheels.friction = node.Get("friction", wheels.friction);
    wheels.mass = node.Get("mass", wheels.mass);
    // Colours take Find and ReadColor instead of Get, because a palette name has to be resolved
    // first.
    if (const auto tyre = node.Find("tyre")) wheels.tyre = ReadColor(*tyre, palette);
    if (const auto rim = node.Find("rim")) wheels.rim = ReadColor(*rim, palette);
    // Checked after the defaults are in place: a file without "travel" passes with 0.3, while one
    // with "travel": 0 fails.
    if (wheels.radius <= 0 || wheels.travel <= 0 || wheels.spring <= 0)
        node.Fail("wheels need a size, travel and spring");
    return wheels;
}

}  // namespace

CarModel CarModel::Load(const std::string& resource) {
    const DataNode file = DataNode::Load(resource);
    file.AllowOnly({"palette", "body", "wheels", "parts", "behaviour"});
    // Filled before the wheels and parts are read, since they look names up in it. Its own entries
    // are parsed directly as colours, so one palette name can't refer to another.
    Palette palette;
    if (const auto colors = file.Find("palette")) {
        for (const std::string& name : colors->Keys()) palette[name] = (*colors)[name].As<Color>();
    }
    CarModel model;
    model.body = ReadBody(file["body"]);
    model.wheels = ReadWheels(file["wheels"], palette);
    for (const DataNode& node : file["parts"].Elements()) model.parts.push_back(ReadPart(node, palette));
    // The key holds the name of another file, which is loaded here: the model carries that file's
    // content, not its name. Without the key the optional stays empty.
    if (const auto behaviour = file.Find("behaviour")) model.behaviour = DataNode::Load(behaviour->As<std::string>());
    return model;
}

}  // namespace Pelmora
