// The source and build trees of the build a test program belongs to, for
// tests that read bundled or built data. qob_add_test makes every test source
// include this header and defines QOB_TEST_SOURCE_DIR and QOB_TEST_BINARY_DIR
// as calls to these functions, so no test object holds an absolute path.
#pragma once

namespace qob::test {

// Absolute paths without a trailing "/"; static storage, never null.
const char* SourceDir();
const char* BinaryDir();

}  // namespace qob::test
