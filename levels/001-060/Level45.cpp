// Level 45: petting the cat. Each stroke of the first cat fills a piece of its purr bar; after
// the fourth a second cat walks in, and only then does a fifth stroke complete the bar.
#include "levels/LevelSupport.h"

class Level45 : public LevelBase {
    ZERBIN_COMPONENT(Level45)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("bar", bar);
        f("cat1", cat1);
        f("cat2", cat2);
        f("cat1Tail", cat1Tail);
        f("cat2Tail", cat2Tail);
        f("barPieces", barPieces);
        f("cat2Walking", cat2Walking);
    }

    void Start() override {
        for (engine::Transform* tail : {cat1Tail.Get(), cat2Tail.Get()})
            engine::DORotate(*tail, {0, 0, 20}, 0.5f)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo);
        cat1->onSwiped.Add([this] { OnCat1Swiped(); });
        cat2->onSwiped.Add([] { levels::Sound("45_mrr"); });
        bar->DragStartedEvent.Add([] { levels::Sound("45_meow_short"); });
    }

private:
    void OnCat1Swiped() {
        if (over) return;
        if (bar->Interactable) {
            over = true;
            barPieces[4]->SetActive(true);
            levels::Sound("bubble button");
            Win(1.5f);
            levels::Sound("45_mrr");
            return;
        }
        levels::Sound("45_mrr");
        // One piece a stroke: four strokes fill the first four pieces.
        if (cnt <= 3) {
            engine::Transform& piece = barPieces[cnt]->Transform();
            barPieces[cnt]->SetActive(true);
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
                ExtensionMethods::ReplaceWith(cat2Walking->GameObject(), cat2->GameObject());
                cat1->Interactable = true;
                bar->Interactable = true;
            });
    }

    engine::Ref<Dragger> bar;
    engine::Ref<Swiper> cat1;
    engine::Ref<Swiper> cat2;
    engine::Ref<engine::Transform> cat1Tail;
    engine::Ref<engine::Transform> cat2Tail;
    std::vector<engine::Ref<engine::GameObject>> barPieces;
    engine::Ref<engine::Transform> cat2Walking;
    int cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level45)
