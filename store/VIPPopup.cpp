/*
 * Sorts the offer's two canvases onto separate layers in Awake, then in Start writes one price
 * string into two localized texts and starts the character animation. Because the headline and the
 * disclaimer share that string, they cannot show different prices. Fields exposes the references
 * by name, and Methods does the same for Close, which needs no instance.
 */
#include "store/VIPPopup.h"

#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "localization/LocalizationManagerExtensions.h"
#include "store/StoreAnim.h"

ZERBIN_REGISTER_COMPONENT(VIPPopup)
ZERBIN_ENGINE_SYSTEM(VIPPopup, VIPPopup::ResetStatics, VIPPopup::ResetStatics)

using DoredUvuraz::LocalizationSystem::Core::LocalizationManagerExtensions;
namespace Core = DoredUvuraz::LocalizationSystem::Core;

void VIPPopup::Awake() {
    // A popup that fails to register leaves its canvases on the layers they already had.
    if (!Register()) return;
    PutOnLayer(_canvasBG, "Front1");
    PutOnLayer(_canvasPopup, "Front2");
}

void VIPPopup::Start() {
    // Without a button reference the texts get the handler's uninitialized-price string.
    const std::string price = _vipButton ? _vipButton->LocalizedPriceString() : IAPButtonHandler::UNINITIALIZED_PRICE_STRING;
    LocalizationManagerExtensions::SetLocalizationKey(_priceText, "_VIP_PRICE")
        .SetCasing(Core::LetterCasing::UpperCase)
        .SetParameter("price", price)
        .Localize();
    LocalizationManagerExtensions::SetLocalizationKey(_disclaimerText, "_VIP_DISCLAIMER")
        .SetParameter("price", price)
        .SetParameter("text1", "Google")
        .SetParameter("text2", "Google Play")
        .Localize();
    PlayStoreAnim(_lilyAnimController, _lilyRAC, "lily_VIP_popup");
}

void VIPPopup::Fields(engine::FieldVisitor& f) {
    f("_canvasBG", _canvasBG);
    f("_canvasPopup", _canvasPopup);
    f("_lilyAnimController", _lilyAnimController);
    f("_lilyRAC", _lilyRAC);
    f("_vipButton", _vipButton);
    f("_priceText", _priceText);
    f("_disclaimerText", _disclaimerText);
}

void VIPPopup::Methods(engine::MethodVisitor& m) { m("Close", [] { Close(); }); }
