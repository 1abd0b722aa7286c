#pragma once
// Runs a parsed play script against the running game: input goes through the same injection
// the window uses, checks print "ok LINE: COND" or "FAIL LINE: COND (saw ...)", and the run
// ends with "N passed, N failed". Exit status: 0 when every check held, 1 when one failed,
// 2 when the script itself is wrong.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/script/Script.h"

namespace playscript {

int RunScriptFile(const std::string& path, std::ostream& out, std::ostream& err);
int RunScript(const std::vector<Command>& commands, std::ostream& out, std::ostream& err);

}  // namespace playscript
