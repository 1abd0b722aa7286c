#pragma once
// The privacy-consent gate. On every launch until the player has been cleared once, it waits
// 2.5 seconds, looks up where the player is and either shows the consent popup (asked regions,
// and an unknown place) or marks the player as cleared. The mark is the saved plain integer
// "Gdpr_Control" (0: not cleared; anything else: cleared, never looked up again). The answer is
// only stored; the ad networks are not told.
#include <future>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "services/consent/CountryLookup.h"

class GdprScript;

class GDPRManager : public engine::Component {
    ZERBIN_COMPONENT(GDPRManager)
public:
    static constexpr const char* CONTROL_KEY = "Gdpr_Control";
    static constexpr double CHECK_DELAY_MS = 2500;

    static bool IsCleared();
    // Writes 1 to "Gdpr_Control" and saves it.
    static void MarkCleared();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Task<> CheckAsync();

    engine::Ref<GdprScript> GdprCanvas;
    engine::Ref<engine::GameObject> GdprPopupBG;
    std::future<CountryInfo> _lookup;
};
