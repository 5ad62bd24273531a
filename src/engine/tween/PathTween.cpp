/*
 * Carries a transform along a CatmullRomPath, which Begin builds and each Apply reads at the eased
 * fraction of its length.
 */
#include "engine/tween/PathTween.h"

#include <optional>

#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tweens.h"

namespace Pelmora::Tweens {
namespace {

class PathCore : public TweenCore {
public:
    PathCore(Transform& transform, std::vector<Vec3> points, double duration, PathOptions options)
        : transform(transform), points(std::move(points)), duration(duration), options(std::move(options)) {}

    double Duration() const override { return duration; }

protected:
    void Begin() override {
        // Read here and not in the constructor, so that moves made before the tween begins count.
        // The points are then moved away, so this works once per core.
        points.insert(points.begin(), transform.Position());
        path.emplace(std::move(points), options.resolution);
    }

    void Apply(double time) override {
        // At clamps its fraction, so an ease that overshoots rests at the path's ends.
        transform.SetPosition(path->At(Eased(time)));
        // Follows the move, so that the facing is taken from the new place.
        if (const Transform* target = options.lookAt.Get()) transform.LookAt(target->Position());
    }

private:
    Transform& transform;  // alive while the tween's link is
    std::vector<Vec3> points;
    double duration;
    PathOptions options;
    std::optional<CatmullRomPath> path;
};

}  // namespace

Tween Path(Transform& transform, std::vector<Vec3> points, float duration, PathOptions options) {
    return Start(std::make_shared<PathCore>(transform, std::move(points), duration, std::move(options)), transform);
}

}  // namespace Pelmora::Tweens
