#pragma once

#include <string>

namespace Pelmora {

class RectTransform;
class SceneObject;
class Template;

// A column of rows in a scroll view's content, laid from the top down. Each row is made from a template, placed below
// the last one, and the content grows to hold it and the gap after it.
class ScrollList {
public:
    explicit ScrollList(RectTransform& content);

    // The content's height so far, in canvas units.
    float Height() const { return height; }

    // Makes a row named `name` at the bottom and leaves `gap` canvas units below it.
    SceneObject& Append(const Template& row, const std::string& name, float gap);

private:
    RectTransform* content;
    float height = 0;
};

}  // namespace Pelmora
