// `vamo-levels code A B` and `vamo-levels numbers CODE`.
#pragma once

#include <ostream>
#include <string>

int CodeCommand(const std::string& a, const std::string& b, std::ostream& out, std::ostream& err);
int NumbersCommand(const std::string& code, std::ostream& out, std::ostream& err);
