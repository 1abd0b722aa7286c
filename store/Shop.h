#pragma once
// The store screen: bulb (coin) and gem packs, the four bundles, ad removal and the VIP
// subscription. The screen canvas makes it from its template. Pack contents and sale badges
// come from the remote configuration, the same values a purchase grants; each buy button's
// IAPButtonHandler shows the price and starts the purchase. While it is open it follows ad
// removal (the remove-ads pack gives its place to the genius bundle) and VIP status (the VIP
// pack hides).
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class Shop : public engine::Component {
    ZERBIN_COMPONENT(Shop)
public:
    // The store screen registered at its creation (a second copy removes itself); a destroyed
    // store counts as none.
    static inline engine::Ref<Shop> Instance;
    static inline bool IsOpen = false;
    // Invoked by ButtonClose before the screen is destroyed.
    static inline engine::Event<> ShopClosedEvent;

    // Opens the VIP popup over the store.
    engine::GameObject* ButtonVIP();
    void ButtonMoreOffers() {}
    void ButtonClose();
    void ReplaceRemoveAdsOfferWithGeniusPack();
    void DisableVIPButton();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

    static void ResetStatics();

private:
    using Label = engine::Ref<engine::TextLabel>;
    using Object = engine::Ref<engine::GameObject>;

    std::string _VIPPopupPrefab;  // template name
    Object _VIPPack;
    Object _removeAdsPack;
    Object _geniusPack;
    Object _restoreButton;
    Object _starterPackSale;
    Label _starterPackSaleText, _starterPackBulbText, _starterPackGemText;
    Object _zerbPackSale;
    Label _zerbPackSaleText, _zerbPackBulbText, _zerbPackGemText;
    Object _supremePackSale;
    Label _supremePackSaleText, _supremePackBulbText, _supremePackGemText;
    Object _geniusPackSale;
    Label _geniusPackSaleText, _geniusPackBulbText, _geniusPackGemText;
    Object _pack1Sale, _pack2Sale, _pack3Sale, _pack4Sale;
    Label _pack1SaleText, _pack1BulbText, _pack2SaleText, _pack2BulbText;
    Label _pack3SaleText, _pack3BulbText, _pack4SaleText, _pack4BulbText;
    Object _pack21Sale, _pack22Sale, _pack23Sale;
    Label _pack21SaleText, _pack21GemText, _pack22SaleText, _pack22GemText, _pack23SaleText, _pack23GemText;
};
