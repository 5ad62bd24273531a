/*
 * Gives each value of a parsed JSON document a handle that can name its own place when something
 * is wrong with it. Load and Parse build a shared document and return a node for its root; Find,
 * Elements and operator[] hand out further nodes that point into the same tree and share its
 * ownership. Nodes do not store their path: Fail searches the tree from the root, so only errors
 * pay for it. Load keeps what it parsed in a process-wide cache behind a mutex.
 */
#include "engine/io/DataNode.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/Format.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace Pelmora {

// Nodes hold raw pointers into `root`, so the tree must neither move nor change once it is shared.
// The shared_ptr in each node keeps it alive after the caller has dropped the root node.
struct DataNode::Document {
    std::string fileName;
    Json root;
};

namespace {

// Appends the JSON pointer of `target` below `value`, such as "/children/3/rect", when it lies there.
bool FindPlace(const Json& value, const Json* target, std::string& place) {
    // Compared by address, not by content, since equal values may stand in several places: in [0,
    // 0] the second element is found at "/1" although it equals the first.
    if (&value == target) return true;
    const std::size_t length = place.size();
    if (const Json::Array* array = value.AsArray()) {
        for (std::size_t index = 0; index < array->size(); ++index) {
            place += '/' + std::to_string(index);
            if (FindPlace((*array)[index], target, place)) return true;
            // Cuts off the branch that did not hold the target, so that a miss leaves `place` as
            // it was passed in.
            place.resize(length);
        }
    } else if (const Json::Object* object = value.AsObject()) {
        for (const auto& [key, member] : *object) {
            // "~" has to be escaped before "/": the key "a/b" becomes "a~1b", while the other
            // order would escape the new "~" as well and give "a~01b".
            place += '/' + ReplaceAll(ReplaceAll(key, "~", "~0"), "/", "~1");
            if (FindPlace(member, target, place)) return true;
            place.resize(length);
        }
    }
    return false;
}

}  // namespace

DataNode::DataNode(std::shared_ptr<const Document> document, const Json& value)
    : document(std::move(document)), value(&value) {}

DataNode DataNode::Load(const std::string& resource) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Document>, std::less<>> loaded;

    // Held while the file is read and parsed too, so that two threads asking for one resource
    // cannot both parse it. When either step throws, nothing is stored and the next call tries
    // again. What is stored stays for the life of the process.
    const std::lock_guard lock(mutex);
    if (const auto found = loaded.find(resource); found != loaded.end()) return {found->second, found->second->root};
    const auto text = Resources::Read(resource);
    if (!text) throw DataError(resource + ": there is no such file among the resources");
    DataNode node = Parse(*text, resource);
    loaded.emplace(resource, node.document);
    return node;
}

DataNode DataNode::Parse(std::string_view text, std::string fileName) {
    std::string error;
    auto root = Json::Parse(text, &error);
    if (!root) throw DataError(fileName + ": " + error);
    auto parsed = std::make_shared<Document>(Document{std::move(fileName), std::move(*root)});
    // The reference is taken from the shared document, after the move, because the local `root`
    // ends with this call.
    return {parsed, parsed->root};
}

bool DataNode::IsText() const {
    return value->AsText() != nullptr;
}

bool DataNode::IsNumber() const {
    return value->AsNumber().has_value();
}

bool DataNode::IsArray() const {
    return value->AsArray() != nullptr;
}

bool DataNode::IsObject() const {
    return value->AsObject() != nullptr;
}

// Find has already failed when this is not an object, so the message about a missing member is
// given for objects only. Fail does not return, hence no value after it.
DataNode DataNode::operator[](std::string_view key) const {
    if (auto member = Find(key)) return *member;
    Fail(Format("\"{}\" is missing", key));
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    if (const Json* member = value->Find(key)) return DataNode(document, *member);
    return std::nullopt;
}

std::vector<std::string> DataNode::Keys() const {
    const Json::Object* object = value->AsObject();
    if (!object) Fail("expected an object");
    std::vector<std::string> keys;
    for (const auto& member : *object) keys.push_back(member.first);
    return keys;
}

std::vector<DataNode> DataNode::Elements() const {
    const Json::Array* array = value->AsArray();
    if (!array) Fail("expected an array");
    std::vector<DataNode> elements;
    for (const Json& element : *array) elements.push_back(DataNode(document, element));
    return elements;
}

// Stops at the first unknown key in the object's own order and fails on that member, so that the
// reported place ends in the misspelt key. With "rect" and "text" allowed, a member "txet" gives:
// unknown member; expected one of "rect", "text".
void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const std::string& key : Keys()) {
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        std::string known;
        for (const std::string_view allowed : keys) known += Format("{}\"{}\"", known.empty() ? "" : ", ", allowed);
        (*this)[key].Fail(keys.size() == 0 ? "unknown member; none is expected here"
                                           : "unknown member; expected one of " + known);
    }
}

void DataNode::Fail(std::string_view problem) const {
    std::string place;
    FindPlace(document->root, value, place);
    // An empty place means the root itself, and the message then goes straight from the file name
    // to the problem.
    if (place.empty()) throw DataError(Format("{}: {}", document->fileName, problem));
    throw DataError(Format("{}: {}: {}", document->fileName, place, problem));
}

}  // namespace Pelmora
