#pragma once
// Reads a data asset (a content file that is not a scene: a table, a play order) into the
// fields a visitor declares, with errors that name the file and the field. Data assets cannot
// refer to scene objects.
#include <functional>
#include <string>
#include <vector>

#include "engine/ContentValue.h"
#include "engine/Fields.h"

namespace engine {

class DataAssetContext : public LoadContext {
public:
    explicit DataAssetContext(std::string file) : _file(std::move(file)) {}
    std::string Where() const override;
    void DeferReference(const std::string&, std::function<std::string(GameObject&)>) override {
        Fail("a data asset cannot refer to scene objects");
    }
    void Enter(const std::string& name) override { _path.push_back(name); }
    void Leave() override { _path.pop_back(); }

private:
    std::string _file;
    std::vector<std::string> _path;
};

}  // namespace engine
