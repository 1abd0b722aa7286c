/*
 * Answers the item questions of a wardrobe cell from its ItemSO asset and keeps the cell's marks
 * in step with the saved state. Enabling the cell refreshes the price badge, the worn mark and the
 * price text, and the first two can also be refreshed alone. A press passes the cell itself to the
 * wardrobe instance, or logs a warning when there is none.
 */
#include "shell/Item.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "shell/CustomizationPreview.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(Item)

const ItemSO& Item::So() const {
    // Without an asset the getters read this default-constructed ItemSO. Being static, it outlives
    // the call, so the returned reference stays valid.
    static const ItemSO none;
    return _itemSO ? *_itemSO : none;
}

std::string Item::Name() const { return So().Name; }
Characters Item::Character() const { return So().Character; }
Categories Item::Categorie() const { return So().Categorie; }
int Item::Price() const { return So().Price; }
bool Item::IsDefault() const { return So().IsDefault; }

void Item::Fields(engine::FieldVisitor& f) {
    f("_itemSO", _itemSO);
    f("_selectedIcon", _selectedIcon);
    f("_priceObject", _priceObject);
    f("_priceText", _priceText);
}

void Item::Methods(engine::MethodVisitor& m) { m("ButtonItem", [this] { ButtonItem(); }); }

void Item::OnEnable() {
    if (!_itemSO) engine::Log::Error("Item " + GameObject().Name() + ": no _itemSO");
    ChangeVisibilityPriceObject();
    ChangeVisibilitySelectedIcon();
    if (_priceText) _priceText->SetText("x" + std::to_string(Price()));
}

void Item::ChangeVisibilityPriceObject() {
    if (_priceObject && _itemSO && PlayerPrefsManager::IsItemBought(*this)) _priceObject->SetActive(false);
}

void Item::ChangeVisibilitySelectedIcon() {
    if (!_selectedIcon || !_itemSO) return;
    _selectedIcon->SetActive(PlayerPrefsManager::GetCurrentItemName(Character(), Categorie()) == Name());
}

void Item::ButtonItem() {
    if (!_itemSO) return;
    if (CustomizationPreview* preview = CustomizationPreview::Instance.Get()) preview->ButtonItem(*this);
    else engine::Log::Warning("Item " + GameObject().Name() + ": no wardrobe to try it on");
}
