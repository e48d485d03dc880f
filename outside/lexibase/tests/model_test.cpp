// Random operations checked against an ordered map, large enough to split,
// merge and compact the index's leaves, with reopens between rounds (so
// that look-ups and changes also start from a file's blocks).
#include <gtest/gtest.h>

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "lexibase/lexibase.h"
#include "test_util.h"

namespace lexibase_test {
namespace {

// The model: an ordered map that also answers "the entry at position n" and
// "the position of key k" in logarithmic time, as the dictionary does. With
// std::map each of those walks the entries one by one, and at tens of
// thousands of entries that walk, not the dictionary, was most of the test.
using Model = __gnu_pbds::tree<std::string, std::string, std::less<std::string>, __gnu_pbds::rb_tree_tag,
                               __gnu_pbds::tree_order_statistics_node_update>;

std::string RandomKey(std::mt19937& rng) {
  // A small alphabet with high bytes makes shared prefixes (longer than the
  // 8 bytes compared first) and unsigned ordering matter.
  static const char kAlphabet[] = {'a', 'b', 'c', '\x7F', '\x80', '\xE9', '\xFF'};
  std::uniform_int_distribution<int> length(0, 14);
  std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 1);
  std::string key = std::uniform_int_distribution<int>(0, 3)(rng) == 0 ? "commonprefix-" : "";
  const int n = length(rng);
  for (int i = 0; i < n; ++i) key += kAlphabet[pick(rng)];
  return key;
}

std::string RandomData(std::mt19937& rng) {
  std::string data(std::uniform_int_distribution<size_t>(0, 40)(rng), '\0');
  for (auto& c : data) c = static_cast<char>(rng());
  return data;
}

void ExpectSame(LbHandle h, const Model& model) {
  ASSERT_EQ(LbCount(h), static_cast<int32_t>(model.size()));
  int32_t pos = 0;
  for (const auto& [key, data] : model) {
    ASSERT_EQ(KeyAt(h, pos), key) << pos;
    ASSERT_EQ(DataAt(h, pos), data) << pos;
    ++pos;
  }
}

int32_t Add(LbHandle h, const std::string& key, const std::string& data) {
  return LbAdd(h, key.c_str(), data.data(), static_cast<int32_t>(data.size()));
}

// LbFind and LbFindPartial of `key` answer and position as the model says.
void ExpectFound(LbHandle h, const Model& model, const std::string& key) {
  const auto it = model.lower_bound(key);
  const bool found = it != model.end() && it->first == key;
  ASSERT_EQ(LbFind(h, key.c_str(), nullptr, 0), found ? 1 : 0) << key;
  ASSERT_EQ(LbGetPosition(h), static_cast<int32_t>(model.order_of_key(key)));
  const int expected = found ? 2 : (it != model.end() && it->first.starts_with(key) ? 1 : 0);
  ASSERT_EQ(LbFindPartial(h, key.c_str()), expected);
}

TEST(LexibaseModel, RandomOperationsMatchAnOrderedMap) {
  TempDir dir;
  const std::string path = dir.File("model.dic");
  LbHandle h = Create(path);
  ASSERT_NE(h, 0);
  Model model;
  std::mt19937 rng(20240607);
  for (int step = 0; step < 60000; ++step) {
    const int op = std::uniform_int_distribution<int>(0, 99)(rng);
    const std::string key = RandomKey(rng);
    if (op < 55) {
      const std::string data = RandomData(rng);
      ASSERT_EQ(Add(h, key, data), 1);
      model[key] = data;
      ASSERT_EQ(LbGetPosition(h), static_cast<int32_t>(model.order_of_key(key)));
    } else if (op < 62) {
      const std::string data = RandomData(rng);
      const bool exists = model.find(key) != model.end();
      ASSERT_EQ(LbPut(h, key.c_str(), data.data(), static_cast<int32_t>(data.size())),
                exists ? 1 : 0);
      if (exists) model[key] = data;
    } else if (op < 80 && !model.empty()) {
      const int32_t pos =
          std::uniform_int_distribution<int32_t>(0, static_cast<int32_t>(model.size()) - 1)(rng);
      ASSERT_EQ(LbDelete(h, pos), 1);
      model.erase(model.find_by_order(static_cast<size_t>(pos)));
    } else if (op < 92) {
      ASSERT_NO_FATAL_FAILURE(ExpectFound(h, model, key));
    } else if (!model.empty()) {
      // A short walk from a random position, forwards or backwards.
      int32_t pos =
          std::uniform_int_distribution<int32_t>(0, static_cast<int32_t>(model.size()) - 1)(rng);
      ASSERT_EQ(LbSetPosition(h, pos), 1);
      auto it = model.find_by_order(static_cast<size_t>(pos));
      const bool forward = op % 2 == 0;
      for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(KeyAt(h, LbGetPosition(h)), it->first);
        if (forward) {
          const bool more = std::next(it) != model.end();
          ASSERT_EQ(LbNext(h), more ? 1 : 0);
          if (!more) break;
          ++it;
        } else {
          const bool more = it != model.begin();
          ASSERT_EQ(LbPrevious(h), more ? 1 : 0);
          if (!more) break;
          --it;
        }
      }
    }
    if (step % 20000 == 19999) {
      ExpectSame(h, model);
      ASSERT_EQ(LbPack(h, 0), 1);
      ExpectSame(h, model);
      // Reopened, the dictionary is read from its file's blocks: look-ups
      // before any change go by the file's own index, and the changes that
      // follow start from it.
      ASSERT_EQ(LbClose(h), 1);
      h = LbOpen(path.c_str(), 2, 0);
      ASSERT_NE(h, 0);
      for (int i = 0; i < 3000; ++i) {
        const std::string probe = i % 3 == 0 && !model.empty()
                                      ? model.find_by_order(rng() % model.size())->first
                                      : RandomKey(rng);
        ASSERT_NO_FATAL_FAILURE(ExpectFound(h, model, probe));
      }
    }
  }
  ExpectSame(h, model);
  ASSERT_EQ(LbClose(h), 1);
  h = LbOpen(path.c_str(), 2, 0);
  ASSERT_NE(h, 0);
  ExpectSame(h, model);
  ASSERT_EQ(LbClose(h), 1);
}

// Insertion in ascending and descending order, replacing data with other
// sizes (garbage that compaction gives back), and deleting everything.
TEST(LexibaseModel, OrderedInsertionReplacementAndFullDeletion) {
  TempDir dir;
  for (const bool ascending : {true, false}) {
    const LbHandle h = Create(dir.File(ascending ? "up.dic" : "down.dic"));
    ASSERT_NE(h, 0);
    constexpr int kCount = 20000;
    Model model;
    for (int i = 0; i < kCount; ++i) {
      const int n = ascending ? i : kCount - 1 - i;
      char key[16];
      std::snprintf(key, sizeof key, "k%07d", n);
      ASSERT_EQ(Add(h, key, std::string(20, 'a')), 1);
      model[key] = std::string(20, 'a');
    }
    ExpectSame(h, model);
    // Replacing with larger data many times creates garbage beyond the
    // compaction threshold.
    for (int round = 0; round < 25; ++round) {
      for (auto& [key, data] : model) {
        data = std::string(static_cast<size_t>(30 + round), static_cast<char>('a' + round));
        ASSERT_EQ(Add(h, key, data), 1);
      }
    }
    ExpectSame(h, model);
    // Deleting every other entry from the end, then the rest from the front.
    for (int32_t pos = LbCount(h) - 1; pos >= 0; pos -= 2) {
      ASSERT_EQ(LbDelete(h, pos), 1);
      model.erase(model.find_by_order(static_cast<size_t>(pos)));
    }
    ExpectSame(h, model);
    while (LbCount(h) > 0) ASSERT_EQ(LbDelete(h, 0), 1);
    EXPECT_EQ(LbFind(h, "k0000001", nullptr, 0), 0);
    ASSERT_EQ(Add(h, "again", "x"), 1);
    EXPECT_EQ(LbCount(h), 1);
    ASSERT_EQ(LbClose(h), 1);
  }
}

}  // namespace
}  // namespace lexibase_test
