#pragma once

#include "ui/game/popups/UIPopup.h"

namespace Pelmora {

class Button;

// The flag grid, opened over the settings or personalization popup. The grid stores the choice. The back key
// closes it.
class UIPopupNationalitySelection : public UIPopup {
public:
    Ref<Button> buttonDismissPopup;

    void Bind(Fields& fields) override;

protected:
    TamblinUi::Popup Kind() const override { return TamblinUi::Popup::NationalitySelection; }
    void OnEnable() override;
};

// The language grid, opened over the settings popup. Choosing a language closes it, and the texts shown outside it
// take the new language as it goes. The back key does nothing here.
class UIPopupLanguageSelection : public UIPopup {
public:
    Ref<Button> buttonDismissPopup;

    void Bind(Fields& fields) override;
    void DismissPopup() override;

protected:
    TamblinUi::Popup Kind() const override { return TamblinUi::Popup::LanguageSelection; }
    bool PlaysPopupSound() const override { return false; }
    void OnEnable() override;
};

}  // namespace Pelmora
