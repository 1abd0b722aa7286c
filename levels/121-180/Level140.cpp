// Level 140: RirerEro's signal is weak. Three signal bars dropped onto the weak signal symbol make
// it strong; then the upload bar fills and the photos are sent.
#include "levels/LevelSupport.h"

class Level140 : public levels::Level {
    ZERBIN_LEVEL(Level140)
public:
    void Start() override {
        _astroAnimController->PlayAnim("level140_rirerero_signal");
        _martianAnimController->PlayAnim("level140_martian_idle");
        _scrollBar->Material().SetFloat("_ClipUvRight", 0.328f);
        OnDrop(_wifiWeak, "Object", [this](engine::GameObject& bar) { AddBar(bar); });
    }

private:
    // Each bar takes the next free place beside the symbol; a bar beyond the places is ignored.
    engine::Task<> AddBar(engine::GameObject& bar) {
        if (_cnt >= static_cast<int>(_extraSignals.size())) co_return;
        Replace(bar, *_extraSignals[static_cast<std::size_t>(_cnt)]);
        ++_cnt;
        levels::Sound("140_signal");
        if (_cnt != 3) co_return;

        if (auto* weak = _wifiWeak->GameObject().GetComponent<engine::SpriteRenderer>()) weak->SetColor(_strongColor);
        for (const engine::Ref<engine::SpriteRenderer>& signal : _extraSignals) signal->SetColor(_strongColor);
        _astroAnimController->PlayAnim("level140_rirerero_happy");
        levels::Sound("140_strong_signal");

        // The upload: the clip edge moves from 0.328 down to 0.290 in steps of 0.001.
        float v = 0.328f;
        do {
            _scrollBar->Material().SetFloat("_ClipUvRight", v);
            co_await Wait(20ms, RealTime);
            v -= 0.001f;
        } while (v >= 0.29f);

        Replace(_photos, _completeMark);
        Win(0.5f);
    }

    ZERBIN_FIELD(engine::Ref<RirerEroAnimController>, _astroAnimController);
    ZERBIN_FIELD(engine::Ref<MartianAnimController>, _martianAnimController);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _wifiWeak);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::SpriteRenderer>>, _extraSignals, 3);
    ZERBIN_FIELD(engine::Color, _strongColor);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _scrollBar);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _photos);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _completeMark);
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level140)
