#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class Transform;

// Marks the dive window: a trigger volume tagged "QTE" whose perfect dive point lies further down the course.
class QTETrigger : public Component {
public:
    Ref<Transform> perfectDivePoint;
    float perfectDiveZPosition = 0;  // the point's z, taken when the component is created

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
};

}  // namespace Pelmora
