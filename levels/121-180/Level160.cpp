// The biggest cookie must be tapped; every other cookie fails.
#include "levels/LevelSupport.h"

class Level160 : public LevelBase {
    ZERBIN_COMPONENT(Level160)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_biggestCookie", _biggestCookie);
        f("_cookies", _cookies);
    }

    void Start() override {
        for (const auto& cookie : _cookies) cookie->onPress.Add([this] { OnCookie(); });
        _biggestCookie->onPress.Add([this] { OnBiggestCookie(); });
    }

private:
    void OnBiggestCookie() {
        if (over) return;
        over = true;
        Win(0);
    }

    void OnCookie() {
        if (over) return;
        over = true;
        Res(0);
    }

    engine::Ref<Toucher> _biggestCookie;
    std::vector<engine::Ref<Toucher>> _cookies;
};

ZERBIN_REGISTER_COMPONENT(Level160)
