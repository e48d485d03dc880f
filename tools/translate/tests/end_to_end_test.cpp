// Placeholder while the bundled data grows.
#include <gtest/gtest.h>
