// The biggest cookie must be tapped; every other cookie fails.
#include "levels/LevelSupport.h"

class Level160 : public levels::Level {
    ZERBIN_LEVEL(Level160)
public:
    void Start() override {
        OnTap(_cookies, [this](std::size_t) { FailOnce(0); });
        OnTap(_biggestCookie, [this] { WinOnce(0); });
    }

private:
    ZERBIN_FIELD(engine::Ref<Toucher>, _biggestCookie);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _cookies);
};

ZERBIN_REGISTER_COMPONENT(Level160)
