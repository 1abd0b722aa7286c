// Level 56: the flame brought to any candle lights them all, and the mask shows.
#include "levels/LevelSupport.h"

class Level56 : public levels::Level {
    ZERBIN_LEVEL(Level56)
public:
    void Start() override {
        OnDrop(_candles, "Player", [this](std::size_t, engine::GameObject&) { OnLit(); });
    }

private:
    void OnLit() {
        if (!Decide()) return;
        for (const auto& candle : _candles) Show(*candle->Transform().GetChild(0));
        Show(_mask);
        levels::Sound("56_burn");
        Win(1.5f);
    }

    ZERBIN_FIELD(std::vector<engine::Ref<TriggerEmitter>>, _candles, 1);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _mask);
};

ZERBIN_REGISTER_COMPONENT(Level56)
