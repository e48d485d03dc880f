// The data tree the build lays out for the translation tools' tests.
#pragma once

#include <string>

namespace qob::tools {

inline std::string DataRoot() { return std::string(QOB_TEST_BINARY_DIR) + "/data"; }

}  // namespace qob::tools
