#pragma once
// A font of the text labels, loaded by name from content/fonts/NAME.yaml:
//   name: LilitaOne-Regular        # must match the file name
//   file: fonts/LilitaOne-Regular.ttf  # font file, relative to the content folder (window only)
// Headless only the name matters.
#include <memory>
#include <string>

namespace engine {

class FontAsset {
public:
    FontAsset(std::string name, std::string file) : _name(std::move(name)), _file(std::move(file)) {}
    const std::string& Name() const { return _name; }
    const std::string& File() const { return _file; }

    // The cached asset of that name; throws ContentError for a missing or malformed file.
    static std::shared_ptr<FontAsset> LoadAsset(const std::string& name);

private:
    std::string _name;
    std::string _file;
};

}  // namespace engine
