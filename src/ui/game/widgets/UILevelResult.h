#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class CanvasGroup;
class Image;
class ParticleSystem;
class SceneObject;
class Text;

// The banner that celebrates the finish line: a glow, the level word dropping in, "Complete" letter by letter, two
// checkered lines and, after a new best jump, its distance. It hides itself a few seconds later.
class UILevelResult : public Component {
public:
    static constexpr float hideAt = 3.6f;  // s after the finish line
    static constexpr float hideSeconds = 0.3f;

    Ref<SceneObject> containerContent;
    Ref<CanvasGroup> cgContent;
    Ref<Text> textLevelComplete;
    Ref<Text> textLevel, textComplete, textBestJump;
    Ref<Image> imageGlowBg;
    Ref<ParticleSystem> psLevelComplete;
    std::vector<Ref<Image>> pImagesCheckeredLineLeft, pImagesCheckeredLineRight;

    void Bind(Fields& fields) override;

    void Show();
    void Hide();
    void Prepare();
    // The one-text form of the banner, coloured by the markup that the term's placeholders stand for.
    void SetTranslatedLevelComplete();
    void TweenInTextLevelComplete();
    void TweenInCheckeredLine();
    void TweenInTextLevelBestJump();

protected:
    void OnCreate() override { Prepare(); }
    void OnEnable() override;
};

}  // namespace Pelmora
