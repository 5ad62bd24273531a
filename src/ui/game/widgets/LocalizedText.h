#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Pelmora {

// Shows a term of the game's words in its object's text, in the current language, and again whenever the language
// changes. For the fixed labels of the layouts; texts that the code writes need none.
class LocalizedText : public Component {
public:
    std::string term;  // such as "Generic/Continue"

    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void Show();
};

}  // namespace Pelmora
