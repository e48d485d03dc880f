// Archive records of CSGrep and CSGrepArray: exact bytes, round trips and
// corrupt input.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/archive/archive.h"
#include "qob/pattern/sgrep.h"
#include "qob/pattern/sgrep_array.h"

namespace qob {
namespace {

using platform::archive::Archive;
using platform::archive::MemoryStream;

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

std::string Store(const platform::archive::Serializable& object) {
  MemoryStream out;
  Archive ar(out, Archive::Mode::kStore);
  ar.WriteObject(&object);
  EXPECT_TRUE(ar.ok()) << ar.error();
  return out.Data();
}

template <class T>
std::unique_ptr<T> Load(const std::string& bytes, std::string* error = nullptr) {
  MemoryStream in(bytes);
  Archive ar(in, Archive::Mode::kLoad);
  std::unique_ptr<T> object = ar.ReadOwnedObjectAs<T>();
  if (error != nullptr) *error = ar.error();
  return ar.ok() ? std::move(object) : nullptr;
}

// The golden record of a numbered, replacing array of "^a" -> "b" (Id 5)
// and "c$" -> "d" (Id -1).
const std::string kGolden =
    Bytes({0xFF, 0xFF, 0x01, 0x00, 0x0B, 0x00}) + "CSGrepArray" +  // new class, schema 1
    Bytes({0x01, 0, 0, 0, 0x01, 0, 0, 0}) +                        // Numbered, Replacing
    Bytes({0x02, 0x00}) +                                          // two patterns
    Bytes({0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}) + "CSGrep" +       // new class, schema 1
    Bytes({0x02}) + "^a" + Bytes({0x01}) + "b" + Bytes({0x05, 0x00}) +
    Bytes({0x03, 0x80}) +  // known class number 3
    Bytes({0x02}) + "c$" + Bytes({0x01}) + "d" + Bytes({0xFF, 0xFF});

TEST(PatternArchive, ArrayGoldenBytesAndRoundTrip) {
  const char* const texts[] = {"5", "^a", "b", nullptr};
  CSGrepArray array(texts, true, true);
  array.Add(std::make_unique<CSGrep>("c$", "d", -1));
  ASSERT_EQ(Store(array), kGolden);

  std::string error;
  auto loaded = Load<CSGrepArray>(kGolden, &error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_TRUE(loaded->Numbered());
  EXPECT_TRUE(loaded->Replacing());
  ASSERT_EQ(loaded->GetSize(), 2u);
  EXPECT_EQ(loaded->GetAt(0)->Id(), 5);
  EXPECT_EQ(loaded->GetAt(1)->Id(), 65535);  // -1 in a 16-bit field, read zero-extended
  EXPECT_EQ(loaded->GetAt(1)->Pattern(), "c$");
  EXPECT_EQ(loaded->GetAt(1)->Replacement(), "d");

  // Loading compiles the patterns again.
  size_t length = 0;
  EXPECT_EQ(loaded->FindFirstMatch("xc", length), 65535);
  EXPECT_EQ(length, 1u);
  std::string text = "abc";
  EXPECT_EQ(loaded->Apply(text, true), 1);
  EXPECT_EQ(text, "bbd");

  // Stored again, the same bytes.
  EXPECT_EQ(Store(*loaded), kGolden);
}

TEST(PatternArchive, SinglePatternKeepsItsId) {
  const CSGrep grep("(x)+", "?1", 7);
  const std::string bytes = Store(grep);
  EXPECT_EQ(bytes, Bytes({0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}) + "CSGrep" + Bytes({0x04}) + "(x)+" +
                       Bytes({0x02}) + "?1" + Bytes({0x07, 0x00}));
  auto loaded = Load<CSGrep>(bytes);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Id(), 7);
  EXPECT_TRUE(loaded->HasProgram());

  // A stored pattern that does not compile loads as one that never matches.
  auto broken = Load<CSGrep>(Store(CSGrep("(", "", 1)));
  ASSERT_TRUE(broken);
  EXPECT_FALSE(broken->HasProgram());
  EXPECT_EQ(broken->Pattern(), "(");
}

// A loaded pattern is compiled by whichever of the threads sharing it uses
// it first, and every thread sees the same program.
TEST(PatternArchive, LoadedPatternsServeSeveralThreadsFromTheirFirstUse) {
  auto loaded = Load<CSGrepArray>(kGolden);
  ASSERT_TRUE(loaded);
  constexpr int kThreads = 4;
  std::vector<int> found(kThreads, -2);
  std::vector<std::string> applied(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      size_t length = 0;
      found[static_cast<size_t>(t)] = loaded->FindFirstMatch("xc", length);
      std::string text = "abc";
      loaded->Apply(text, true);
      applied[static_cast<size_t>(t)] = text;
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(found[static_cast<size_t>(t)], 65535) << t;
    EXPECT_EQ(applied[static_cast<size_t>(t)], "bbd") << t;
  }

  // A stored pattern that does not compile says why once it is first used.
  auto broken = Load<CSGrep>(Store(CSGrep("a(", "", 1)));
  ASSERT_TRUE(broken);
  EXPECT_FALSE(broken->Match("a("));
  EXPECT_FALSE(broken->CompileError().empty());
  EXPECT_EQ(broken->Pattern(), "a(");
}

TEST(PatternArchive, CorruptRecordsFailCleanly) {
  // Every truncation fails without a crash or a leak.
  for (size_t n = 0; n < kGolden.size(); ++n) {
    EXPECT_FALSE(Load<CSGrepArray>(kGolden.substr(0, n))) << "prefix " << n;
  }
  const std::string head = Bytes({0xFF, 0xFF, 0x01, 0x00, 0x0B, 0x00}) + "CSGrepArray" +
                           Bytes({0x01, 0, 0, 0, 0x01, 0, 0, 0});
  const std::string first = Bytes({0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}) + "CSGrep" + Bytes({0x01}) +
                            "a" + Bytes({0x00, 0x01, 0x00});
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"a null pattern", head + Bytes({0x01, 0x00, 0x00, 0x00})},
      {"a nested array",
       head + Bytes({0x01, 0x00, 0x01, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00})},
      {"the same pattern twice", head + Bytes({0x02, 0x00}) + first + Bytes({0x04, 0x00})},
      {"a count beyond the data", head + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}) + first},
      {"a string beyond the data", head + Bytes({0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}) +
                                       "CSGrep" + Bytes({0xFF, 0xFD, 0xFF}) + "a"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Load<CSGrepArray>(c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
}  // namespace qob
