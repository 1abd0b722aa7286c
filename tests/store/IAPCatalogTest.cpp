// The catalog assets: loading from content, the index by product id, and store prices.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ContentValue.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "platform/Paths.h"
#include "platform/sdk/PurchasingService.h"
#include "store/IAPCatalogItems.h"
#include "store/IAPManager.h"
#include "tests/support/TempDir.h"

namespace {

// These tests write small YAML files into a temporary content directory, load them as catalog
// assets and check the objects, the index by product id and the error texts that result. Set-up
// points the platform at the temporary directories before anything is loaded, and tear-down
// empties the content cache so that one test's assets do not reach the next. One test goes on
// through a scene to the purchase set-up, and price parsing is tested apart, without the fixture.
class IAPCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetContentDirectory(content.Path());
        platform::SetDataDirectory(data.Path());
        // An output file stream does not create directories; without this one, Write would produce
        // no file and report nothing.
        std::filesystem::create_directories(content.File("iap"));
    }
    void TearDown() override {
        // Loaded assets are cached by name, and two tests use the name IAPCatalogItems, so a
        // leftover entry could answer for the wrong file. The runtime and both directories still
        // exist at this point.
        engine::ClearContentCache();
        platform::SetContentDirectory("");
        platform::SetDataDirectory("");
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the caller loads it. The name given here is also the asset name.
        std::ofstream(content.File("iap/" + name + ".yaml")) << text;
    }

    testsupport::TempDir content;
    testsupport::TempDir data;
    // Declared last, so it is destroyed first, while both temporary directories are still there.
    engine::Runtime runtime;
};

TEST_F(IAPCatalogTest, LoadsEntriesByNameAndInPlaceInListOrder) {
    Write("pack1",
          "_productCatalogItem: { id: com.doreduvuraz.zerbin4.pack1, type: Consumable }\n"
          "_purchaseInitiatedAnalyticsEventKey: started\n"
          "_walletItemsToAdd:\n"
          "  - { _itemId: bulbs, _amountToAdd: 250 }\n"
          "  - { _itemId: gems, _productType: NonConsumable }\n");
    // The list mixes both forms of entry: the first is written in place, the second names the file
    // above.
    Write("IAPCatalogItems",
          "_iapCatalogItemInfos:\n"
          "  - { _productCatalogItem: { id: com.doreduvuraz.zerbin4.vip, type: Subscription } }\n"
          "  - pack1\n");
    auto catalog = IAPCatalogItems::LoadAsset("IAPCatalogItems");
    ASSERT_TRUE(catalog);
    // A second load gives back the same object, not an equal copy.
    EXPECT_EQ(IAPCatalogItems::LoadAsset("IAPCatalogItems"), catalog);
    const auto& infos = catalog->IAPCatalogItemInfos();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0]->ProductCatalogItem().id, "com.doreduvuraz.zerbin4.vip");
    EXPECT_EQ(infos[0]->ProductCatalogItem().type, platform::ProductType::Subscription);
    // An entry listed by name is the very object that loading it directly returns, so the two
    // share one instance.
    EXPECT_EQ(infos[1], IAPCatalogItemInfo::LoadAsset("pack1"));
    EXPECT_EQ(infos[1]->PurchaseInitiatedAnalyticsEventKey(), "started");
    // The key is absent from the file and reads as empty instead of failing the load.
    EXPECT_EQ(infos[1]->PurchaseConfirmedAnalyticsEventKey(), "");
    const auto& wallet = infos[1]->WalletItemsToAdd();
    ASSERT_EQ(wallet.size(), 2u);
    EXPECT_EQ(wallet[0].ItemId(), "bulbs");
    EXPECT_EQ(wallet[0].AmountToAdd(), 250);
    EXPECT_EQ(wallet[1].ProductType(), platform::ProductType::NonConsumable);
    // No amount is written for this item, so it counts as 1.
    EXPECT_EQ(wallet[1].AmountToAdd(), 1);
    EXPECT_EQ(catalog->IAPCatalogItemInfoDict().at("com.doreduvuraz.zerbin4.pack1"), infos[1]);
}

TEST_F(IAPCatalogTest, BadEntriesAreContentErrorsNamingFileAndField) {
    // Each pair holds a file's text and a piece the error must contain. The field path counts from
    // 0 at every level, so a bad amount in the first wallet item of the first entry is found under
    // _walletItemsToAdd[0]. An empty file and an empty list give the same error.
    const std::pair<const char*, const char*> cases[] = {
        {"_iapCatalogItemInfos:\n  - { _productCatalogItem: { id: x, type: Rental } }\n",
         "_iapCatalogItemInfos[0]._productCatalogItem.type"},
        {"_iapCatalogItemInfos:\n  - { _purchaseInitiatedAnalyticsEventKey: a }\n",
         "_iapCatalogItemInfos[0]._productCatalogItem: missing"},
        {"_iapCatalogItemInfos:\n  - missing_entry\n", "_iapCatalogItemInfos[0]"},
        {"_iapCatalogItemInfos:\n  - { _productCatalogItem: { id: x }, _walletItemsToAdd: [ { _amountToAdd: lots } ] }\n",
         "_iapCatalogItemInfos[0]._walletItemsToAdd[0]._amountToAdd"},
        {"_catalog: []\n", "_catalog: unknown field"},
        {"", "_iapCatalogItemInfos: the purchase catalogue is empty"},
        {"_iapCatalogItemInfos: []\n", "_iapCatalogItemInfos: the purchase catalogue is empty"},
    };
    int n = 0;
    for (const auto& [text, field] : cases) {
        // Every case gets its own file, Bad0 to Bad6, so the message can be matched to the file
        // that caused it.
        const std::string name = "Bad" + std::to_string(n++);
        Write(name, text);
        try {
            IAPCatalogItems::LoadAsset(name);
            // Reached only when the load did not throw, which is itself the failure.
            ADD_FAILURE() << text;
        } catch (const engine::ContentError& e) {
            // Even for the entry that names a missing asset, the error has to name the catalog
            // file that refers to it.
            EXPECT_NE(std::string(e.what()).find(name + ".yaml"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
        }
    }
}

TEST_F(IAPCatalogTest, DuplicateIdIsLoggedAndTheRestIsStillIndexed) {
    auto info = [](const std::string& id) {
        return std::make_shared<IAPCatalogItemInfo>(platform::ProductCatalogItem{id, platform::ProductType::Consumable});
    };
    auto first = info("a"), duplicate = info("a"), after = info("b");
    // The capture has to be in place before the catalog is built, because the duplicate is
    // reported during construction.
    engine::LogCapture log;
    IAPCatalogItems catalog({first, duplicate, after});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"a\" is in the catalog more than once"));
    EXPECT_EQ(catalog.IAPCatalogItemInfoDict().size(), 2u);
    // The first entry with an id wins; the later one does not replace it.
    EXPECT_EQ(catalog.IAPCatalogItemInfoDict().at("a"), first);
    EXPECT_EQ(catalog.IAPCatalogItemInfoDict().at("b"), after);
    // A catalog built in code may be empty, unlike one loaded from a file.
    EXPECT_TRUE(IAPCatalogItems().IAPCatalogItemInfoDict().empty());
}

// The start-up object names its catalog by asset name; the set-up registers what it lists.
TEST_F(IAPCatalogTest, StartUpObjectBindsItsCatalogFromContent) {
    // Set-up makes only the iap directory, so the one for scenes is added here.
    std::filesystem::create_directories(content.File("scenes"));
    std::ofstream(content.File("scenes/IAPStart.yaml")) << "objects:\n"
                                                          "  - name: IAP\n"
                                                          "    components:\n"
                                                          "      - type: IAPManager\n"
                                                          "        iapCatalogItems: IAPCatalogItems\n"
                                                          "      - type: TavioIAPListener\n";
    Write("IAPCatalogItems",
          "_iapCatalogItemInfos:\n"
          "  - { _productCatalogItem: { id: com.doreduvuraz.zerbin4.pack1, type: Consumable } }\n"
          "  - { _productCatalogItem: { id: com.doreduvuraz.zerbin4.vip, type: Subscription } }\n");
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("IAPStart"));
    // Nothing is bought in this test, so an empty argument will do. The state is then polled,
    // because set-up finishes some frames later.
    IAPManager::InitAsync({});
    ASSERT_TRUE(engine::Loop::RunUntil(
        [] { return IAPManager::IAPInitializationState() == IAPManager::InitializationState::Initialized; }, 5));
    const auto products = platform::PurchasingService::ConfiguredProducts();
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[1].id, "com.doreduvuraz.zerbin4.vip");
    EXPECT_EQ(products[1].type, platform::ProductType::Subscription);
}

TEST(DecimalPriceTest, ReadsAndWritesInvariantDecimals) {
    // Writing keeps the number of decimals, so 0.50 does not shrink to 0.5, while a missing
    // leading zero is filled in: .5 becomes 0.5.
    const std::pair<const char*, const char*> good[] = {
        {"4.99", "4.99"}, {"10", "10"}, {"0.50", "0.50"}, {".5", "0.5"}, {"-1.25", "-1.25"}, {"0", "0"},
    };
    for (const auto& [text, written] : good) {
        auto price = platform::DecimalPrice::Parse(text);
        ASSERT_TRUE(price) << text;
        EXPECT_EQ(price->ToString(), written);
    }
    EXPECT_DOUBLE_EQ(platform::DecimalPrice::Parse("4.99")->ToDouble(), 4.99);
    // Parsing is strict and returns an empty result instead of throwing. It takes no bare sign,
    // trailing point, comma, space or exponent, and no overlong run of digits on either side of
    // the point.
    for (const char* bad : {"", "-", "4.", "4,99", "1.2.3", " 4", "4.9999999999", "99999999999999999999", "1e3"})
        EXPECT_FALSE(platform::DecimalPrice::Parse(bad)) << bad;
}

}  // namespace
