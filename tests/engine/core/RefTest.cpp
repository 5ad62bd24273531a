/*
 * Checks that a Ref turns empty when its target's lifetime ends, whether by an early EndLifetime
 * or by plain destruction, and that following an empty one throws.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Ref.h"

namespace Pelmora {
namespace {

struct Base : Tracked {
    int value = 7;
};

// Ends its references as its destruction begins, as scene objects do.
struct EndsEarly : Base {
    ~EndsEarly() override { EndLifetime(); }
    void End() { EndLifetime(); }
};

TEST(RefTest, AReferenceEmptiesWithItsTargetAndRefusesToBeFollowed) {
    auto target = std::make_unique<EndsEarly>();
    const Ref<EndsEarly> ref = target.get();
    const Ref<Base> base = ref;
    EXPECT_EQ(ref->value, 7);
    EXPECT_EQ(base, target.get());
    EXPECT_TRUE(base);

    // The object itself still exists here; its destructor calls EndLifetime a second time, which
    // must do no harm.
    target->End();
    EXPECT_FALSE(ref);
    EXPECT_EQ(base.Get(), nullptr);
    EXPECT_THROW(static_cast<void>(ref->value), std::logic_error);
    EXPECT_THROW(static_cast<void>(*base), std::logic_error);

    auto plain = std::make_unique<Base>();
    const Ref<Base> toPlain = *plain;
    plain.reset();
    EXPECT_EQ(toPlain, Ref<Base>());
    EXPECT_FALSE(Ref<Base>(nullptr));
}

}  // namespace
}  // namespace Pelmora
