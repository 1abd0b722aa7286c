/*
 * Builds a small content folder for a test and makes it the active one, so lookups, fonts and
 * labels can be checked against known data. A test usually calls UseLanguage first, which hands
 * the manager load and save functions working on a plain member, then looks up phrases or creates
 * labels with Label(). The localization asset is read on first use, so changes to its files and
 * the functions from UseLanguage must come before that. The content folder and the culture outlast
 * a test and are restored afterwards.
 */
#pragma once
// A small content folder with a phrase asset, fonts and font maps, made active for one test.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ContentValue.h"
#include "engine/Culture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "localization/FontMapContainer.h"
#include "localization/LocalizationManager.h"
#include "platform/Paths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace l10ntest {

namespace Core = DoredUvuraz::LocalizationSystem::Core;
using Core::CustomSystemLanguage;
using Core::LetterCasing;
using Core::LocalizationManager;

// key, parameters, English, Turkish, German, Arabic.
inline const char* const PHRASES =
    "key\tparameters\t_english_en_us\t_turkish_tr_tr\t_german_de_de\tarabic_ar_ar\t# note\n"
    "# a comment line\n"
    "GREETING\t\tHello\tMerhaba\tHallo\tمرحبا\tshown on the title\n"
    "ONLY_EN\t\tOnly English\n"
    "NO_TEXT\t\t\t\t\t\n"
    "QUOTES\t\tSay \"\"hi\"\"\n"
    "MULTI\t\tline one\\nline two\n"
    "_LEVEL_X\tlevel_no\tLevel {level_no}\tSeviye {level_no}\n"
    "TWO\ta=A0; b = B0\t{a} and {b}\n"
    "CITY\t\tistanbul diyarbakır\tistanbul diyarbakır\n"
    "PICTURE\t\tpicture text\n";

// Owns the folder and the fake saved language. The functions given to the manager capture this
// fixture, so they must not be called once the test is over.
class LocalizationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // Both values are remembered before anything changes them, for TearDown to put back.
        _previousContent = platform::ContentDirectory();
        _previousCulture = engine::Culture::CurrentName();
        platform::SetContentDirectory(dir.Path());
        // English is the fallback. PICTURE gets its Turkish sprite here and not in the phrase
        // table, so its Turkish slot has an object but no text.
        Write("localization/LocalizationInfoAsset.yaml",
              "_fallbackLanguage: English\n"
              "_phraseTables: [Phrases.tsv]\n"
              "_slotAssets:\n"
              "  - {key: PICTURE, language: _turkish_tr_tr, type: Sprite, name: flag}\n");
        Write("localization/Phrases.tsv", PHRASES);
        Write("sprites/flag.yaml", "size: [1, 1]\n");
        Write("fonts/Sans.yaml", "name: Sans\n");
        Write("fonts/Naskh.yaml", "name: Naskh\n");
        Write("materials/SansOutline.yaml", "floats: {}\n");
        Write("localization/fonts/Latin.yaml", "_font: Sans\n_material: SansOutline\n");
        Write("localization/fonts/Arabic.yaml", "_font: Naskh\n_rightToLeft: true\n");
        Write("localization/fonts/ArabicLtr.yaml", "_font: Naskh\n");
        // German is left unset on purpose: it is a supported language without a font in this map.
        Write("localization/fontmaps/Map.yaml",
              "_english_en_us: Latin\n_turkish_tr_tr: Latin\n_arabic_ar_ar: Arabic\n");
        Write("localization/fontmaps/ArabicLtr.yaml", "_english_en_us: Latin\n_arabic_ar_ar: ArabicLtr\n");
        Write("localization/fontmaps/NoEnglish.yaml", "_turkish_tr_tr: Latin\n");
    }
    void TearDown() override {
        // The engine is torn down first, while the content folder it worked with is still the
        // current one.
        testsupport::EngineTest::TearDown();
        platform::SetContentDirectory(_previousContent);
        engine::Culture::SetCurrentName(_previousCulture);
    }

    // Creates missing parent folders and replaces a file that exists, which lets a test swap one
    // of the fixture's files. Binary mode keeps line ends exactly as given.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::path path = dir.File(name);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Makes the saved language `language`, handed over as the library's load function.
    void UseLanguage(CustomSystemLanguage language) {
        // Tests may also assign saved directly to imitate a changed setting. That goes past the
        // save function, so saves stays the same.
        saved = language;
        LocalizationManager::Init([this] { return saved; }, [this](CustomSystemLanguage l) {
            saved = l;
            ++saves;
        });
    }

    // A text label with a font-map container (no map when fontMap is empty) in the active scene.
    engine::TextLabel* Label(const std::string& fontMap = "Map", bool container = true) {
        engine::GameObject* o = engine::SceneManager::ActiveScene().CreateObject("Label");
        // The label is added before the container, so it is already on the object when SetFontMap
        // announces the change.
        auto* label = o->AddComponent<engine::TextLabel>();
        if (container) {
            auto* c = o->AddComponent<Core::FontMapContainer>();
            if (!fontMap.empty()) c->SetFontMap(Core::FontMapInfoAsset::LoadAsset(fontMap));
        }
        return label;
    }

    testsupport::TempDir dir;
    CustomSystemLanguage saved = CustomSystemLanguage::English;
    int saves = 0;

private:
    std::string _previousContent;
    std::string _previousCulture;
};

}  // namespace l10ntest
