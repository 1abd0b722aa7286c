// The purchase example: the popup's reports, the freed buy button, the wallet function kept
// through the toggles, the spent initialise controls and the busy indicator.
#include <gtest/gtest.h>

#include <cmath>

#include "demos/iap/BusyIndicatorOverlayController.h"
#include "demos/iap/DemoUIController.h"
#include "demos/iap/GameManager.h"
#include "demos/iap/RotatingBusyIndicatorController.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "store/IAPButtonHandler.h"
#include "store/IAPManager.h"
#include "tests/demos/DemoFixture.h"

namespace {

namespace Examples = DoredUvuraz::InAppPurchaseSystem::Examples;

class IAPExampleTest : public demotest::DemoTest {
protected:
    void SetUp() override {
        DemoTest::SetUp();
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("IAPExample"));
        // A few frames let the scene's start-up code finish, including the overlay that is shown
        // and hidden again.
        Seconds(0.05);
    }
    static Examples::DemoUIController& Controller() {
        return *Object("/DemoUI").GetComponent<Examples::DemoUIController>();
    }
    // Only the id is filled in, which is all that the expected messages quote.
    static platform::Product Product(const std::string& id) {
        platform::Product p;
        p.Definition.Id = id;
        return p;
    }
};

// The outcomes are raised straight on the manager's events, so no purchase has to run through a
// store.
TEST_F(IAPExampleTest, EachOutcomeIsReportedAndFreesTheTappedButton) {
    using Reason = platform::PurchaseFailureReason;
    const platform::Product gems = Product("com.doreduvuraz.zerbin4.pack22");
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::string message;
    };
    const Case cases[] = {
        {"confirmed", [&] { IAPManager::PurchaseConfirmed.Invoke(gems); }, "Confirmed: \ncom.doreduvuraz.zerbin4.pack22\n"},
        {"failed", [&] { IAPManager::PurchaseFailed.Invoke(gems, Reason::PaymentDeclined); },
         "com.doreduvuraz.zerbin4.pack22\nPaymentDeclined"},
        {"wallet", [&] { IAPManager::WalletUpdateFailed.Invoke(gems); }, "Wallet Update Failed:\ncom.doreduvuraz.zerbin4.pack22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tap comes first in every round, because the controller frees the button that was
        // tapped last.
        Controller().OnGem250PurchaseButtonTapped();
        EXPECT_FALSE(ButtonAt("/Canvas/Products/Gem250Button").Interactable());
        c.raise();
        EXPECT_TRUE(Object("/InformationPopup/Canvas").ActiveSelf());
        EXPECT_EQ(TextAt("/InformationPopup/Canvas/Panel/Message"), c.message);
        EXPECT_EQ(TextAt("/InformationPopup/Canvas/Panel/OkButton/Label"), "Ok");
        EXPECT_TRUE(ButtonAt("/Canvas/Products/Gem250Button").Interactable());
        // Closes the popup by the area behind the panel instead of the Ok button, and leaves it
        // closed so that the next outcome has to open it again.
        Click("/InformationPopup/Canvas/Disabler");
        EXPECT_FALSE(Object("/InformationPopup/Canvas").ActiveSelf());
    }
}

// The button is destroyed between the tap and the answer. Freeing it is then impossible, but the
// player must still be told the outcome.
TEST_F(IAPExampleTest, AnOutcomeAfterTheTappedButtonIsGoneStillReports) {
    Controller().OnVIPSubscriptionPurchaseButtonTapped();
    engine::Destroy(Object("/Canvas/Products/VIPSubscriptionButton"));
    // Lets the destruction complete before the answer arrives.
    Seconds(0.05);
    IAPManager::PurchaseConfirmed.Invoke(Product("com.doreduvuraz.zerbin4.vip"));
    EXPECT_TRUE(Object("/InformationPopup/Canvas").ActiveSelf());
}

// No frames run after the event, so the message has to be set while the event is being handled.
TEST_F(IAPExampleTest, RestoreReportsAtTheTap) {
    IAPButtonHandler::RestorePurchaseButtonTapped.Invoke();
    EXPECT_EQ(TextAt("/InformationPopup/Canvas/Panel/Message"), "Purchases Restored!");
}

TEST_F(IAPExampleTest, InitialiseOnceAndKeepTheLocalWalletFunction) {
    using Fn = engine::Task<bool> (*)(std::shared_ptr<IAPCatalogItemInfo>, const platform::Product&);
    auto& manager = *Object("/GameManager").GetComponent<Examples::GameManager>();
    auto isLocal = [&] {
        // target gives a pointer only if the stored callable has exactly the type Fn, and null
        // otherwise. A lambda wrapping the same function would therefore count as not local.
        const Fn* f = manager.UpdateFunction().target<Fn>();
        return f && *f == &Examples::GameManager::RegularUpdateWalletAsync;
    };
    ASSERT_TRUE(isLocal());
    // Switching the server toggle must leave the wallet function as it was.
    Click("/Canvas/Initialization/ServerToggle");
    EXPECT_TRUE(isLocal());

    Click("/Canvas/Initialization/InitButton");
    // Straight after the click it is enough that the state has moved on; the finished state is
    // checked two seconds later.
    EXPECT_NE(IAPManager::IAPInitializationState(), IAPManager::InitializationState::NotInitialized);
    EXPECT_FALSE(ButtonAt("/Canvas/Initialization/InitButton").IsInteractable());
    Seconds(2);
    EXPECT_EQ(IAPManager::IAPInitializationState(), IAPManager::InitializationState::Initialized);
    EXPECT_TRUE(ButtonAt("/Canvas/Products/Gem250Button").Interactable());
}

// Turning needs both the rotator switched on and the overlay showing, so the test tries the first
// without the second, then both, then hides the overlay again.
TEST_F(IAPExampleTest, BusyIndicatorTurnsClockwiseOnlyWhileTheOverlayShows) {
    auto* overlay = Examples::Utilities::BusyIndicatorOverlayController::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->IsVisible()) << "shown and hidden again at start";
    engine::GameObject& indicator = Object("/BusyOverlay/Indicator");
    auto& image = *indicator.GetComponent<engine::Image>();
    auto& rotator = *indicator.GetComponent<Examples::Utilities::RotatingBusyIndicatorController>();
    EXPECT_FALSE(image.Enabled());

    // Switched on while hidden: nothing turns until the overlay shows.
    rotator.SetIsActive(true);
    Seconds(0.25);
    EXPECT_NEAR(indicator.Transform().EulerAngles().z, 0.f, 1e-3);

    overlay->Show();
    EXPECT_TRUE(image.Enabled());
    // The first step turns at once, by the last frame's length; 14 more frames make a quarter turn.
    engine::Loop::RunFrames(14);
    EXPECT_NEAR(indicator.Transform().EulerAngles().z, 270.f, 2.f);
    overlay->Hide();
    EXPECT_FALSE(image.Enabled());
    // Taken after Hide, so the comparison below shows that the angle is kept, neither moving on
    // nor springing back to zero.
    const float stopped = indicator.Transform().EulerAngles().z;
    Seconds(0.25);
    EXPECT_FLOAT_EQ(indicator.Transform().EulerAngles().z, stopped);
}

}  // namespace
