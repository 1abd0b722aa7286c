#pragma once
// One cell of the wardrobe: an item with its worn mark and its price badge. Pressing the cell
// hands it to the wardrobe (CustomizationPreview::ButtonItem) to try on, wear or offer.
#include <memory>
#include <string>

#include "characters/ItemSO.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "state/IWearable.h"

class Item : public engine::Component, public IWearable {
    ZERBIN_COMPONENT(Item)
public:
    std::string Name() const override;
    Characters Character() const override;
    Categories Categorie() const override;
    int Price() const override;
    bool IsDefault() const override;

    // Hides the price badge once the item is owned; never shows it again.
    void ChangeVisibilityPriceObject();
    // Shows the worn mark exactly when this is the stored item of its character and category.
    void ChangeVisibilitySelectedIcon();
    // The cell's press: the wardrobe tries the item on.
    void ButtonItem();

    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    const ItemSO& So() const;

    std::shared_ptr<ItemSO> _itemSO;
    engine::Ref<engine::GameObject> _selectedIcon;
    engine::Ref<engine::GameObject> _priceObject;
    engine::Ref<engine::TextLabel> _priceText;
};
