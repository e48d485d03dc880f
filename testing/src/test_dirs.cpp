/*
 * Gives the tests the source and build folders fixed at compile time.
 */
#include "qob_test/dirs.h"

namespace qob::test {

const char* SourceDir() { return QOB_TEST_SOURCE_DIR_VALUE; }
const char* BinaryDir() { return QOB_TEST_BINARY_DIR_VALUE; }

}  // namespace qob::test
