/*
 * Checks as a table that the markers {[0]} to {[2]} turn into the matching entry of the markup
 * list, in whatever order and number, while {[3]}, an unclosed marker and plain text stay.
 */
#include <gtest/gtest.h>

#include "ui/game/popups/UIPopupOffers.h"

namespace Pelmora {
namespace {

TEST(OfferMarkup, TurnsEachMarkerIntoItsMarkupAndLeavesOtherTextAlone) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"{[0]}Gold{[1]} rest{[2]}", "<g>Gold</g><s> rest</s>"},
        {"No markers at all", "No markers at all"},
        {"{[2]}{[1]}{[0]}", "</s></g><s><g>"},
        {"{[0]}a{[0]}b", "<g>a<g>b"},
        {"{[3]} {[0", "{[3]} {[0"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WithOfferMarkup(c.text, {"<g>", "</g><s>", "</s>"}), c.expected) << c.text;
}

}  // namespace
}  // namespace Pelmora
