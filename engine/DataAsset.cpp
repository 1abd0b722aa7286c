/*
 * Joins the entered names into an error location, such as table.yaml: rows[2].name, with no dot
 * before brackets.
 */
#include "engine/DataAsset.h"

namespace engine {

std::string DataAssetContext::Where() const {
    std::string where = _file;
    for (std::size_t i = 0; i < _path.size(); ++i)
        where += (i == 0 ? ": " : _path[i][0] == '[' ? "" : ".") + _path[i];
    return where;
}

}  // namespace engine
