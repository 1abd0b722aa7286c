// Level 45: petting the cat. Each stroke of the first cat fills a piece of its purr bar; after
// the fourth a second cat walks in, and only then does a fifth stroke complete the bar.
#include "levels/LevelSupport.h"

class Level45 : public levels::Level {
    ZERBIN_LEVEL(Level45)
public:
    void Start() override {
        for (engine::Transform* tail : {cat1Tail.Get(), cat2Tail.Get()})
            engine::DORotate(*tail, {0, 0, 20}, 0.5f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
        cat1->onSwiped.Add([this] { OnCat1Swiped(); });
        cat2->onSwiped.Add([] { levels::Sound("45_mrr"); });
        bar->DragStartedEvent.Add([] { levels::Sound("45_meow_short"); });
    }

private:
    void OnCat1Swiped() {
        if (over) return;
        if (bar->Interactable) {
            over = true;
            Show(barPieces[4]);
            levels::Sound("bubble button");
            Win(1.5f);
            levels::Sound("45_mrr");
            return;
        }
        levels::Sound("45_mrr");
        // One piece a stroke: four strokes fill the first four pieces.
        if (cnt <= 3) {
            engine::Transform& piece = barPieces[cnt]->Transform();
            Show(piece);
            levels::Sound("bubble button");
            engine::DOJump(piece, piece.Position(), 0.1f, 1, 0.3f);
            ++cnt;
        }
        if (cnt == 4) BringSecondCat();
    }

    // The first cat takes no stroke while the second one walks in.
    void BringSecondCat() {
        cat1->Interactable = false;
        engine::DOMove(*cat2Walking, cat2->Transform().Position(), 0.5f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] {
                Replace(cat2Walking, cat2);
                cat1->Interactable = true;
                bar->Interactable = true;
            });
    }

    ZERBIN_FIELD(engine::Ref<Dragger>, bar);
    ZERBIN_FIELD(engine::Ref<Swiper>, cat1);
    ZERBIN_FIELD(engine::Ref<Swiper>, cat2);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, cat1Tail);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, cat2Tail);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, barPieces, 5);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, cat2Walking);
    int cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level45)
