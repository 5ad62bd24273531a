#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Pelmora::TamblinUi {

// A frame-by-frame sprite animation on an image, counted in frames rather than seconds.
class UIImageAnimation : public Component {
public:
    std::vector<SharedSprite> sprites;
    int spritePerFrame = 6;  // frames each sprite shows
    bool loop = true;
    bool destroyOnEnd = false;  // after the first pass, looping or not

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Image> image;
    std::size_t index = 0;  // the next sprite
    int frame = 0;          // frames counted towards the next sprite
};

}  // namespace Pelmora::TamblinUi
