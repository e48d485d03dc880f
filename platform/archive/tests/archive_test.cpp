#include "platform/archive/archive.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace platform::archive {
namespace {

// A persistent test class with a string, a number and a child object.
class Node : public Serializable {
  PLATFORM_DECLARE_SERIAL(Node)
 public:
  std::string text;
  int16_t number = 0;
  Serializable* child = nullptr;  // not owned: the tests keep every node alive
  void Serialize(Archive& ar) override {
    ar.Transfer(text);
    ar.Transfer(number);
    if (ar.IsStoring()) {
      ar.WriteObject(child);
    } else {
      child = ar.ReadSharedObject();
    }
  }
};
PLATFORM_IMPLEMENT_SERIAL(Node, "CNode", 1)

class Leaf : public Serializable {
  PLATFORM_DECLARE_SERIAL(Leaf)
 public:
  uint32_t value = 0;
  void Serialize(Archive& ar) override { ar.Transfer(value); }
};
PLATFORM_IMPLEMENT_SERIAL(Leaf, "CLeaf", 2)

std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int x : b) s.push_back(static_cast<char>(x));
  return s;
}

template <class F>
std::string Store(F&& f) {
  MemoryStream ms;
  Archive ar(ms, Archive::Mode::kStore);
  f(ar);
  EXPECT_TRUE(ar.ok()) << ar.error();
  return ms.Data();
}

TEST(Archive, PrimitivesAreLittleEndian) {
  EXPECT_EQ(Store([](Archive& ar) { ar.WriteU8(0xAB); }), Bytes({0xAB}));
  EXPECT_EQ(Store([](Archive& ar) { ar.WriteI16(-2); }), Bytes({0xFE, 0xFF}));
  EXPECT_EQ(Store([](Archive& ar) { ar.WriteU32(0x01020304); }), Bytes({4, 3, 2, 1}));
  EXPECT_EQ(Store([](Archive& ar) { ar.WriteDouble(1.0); }), Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  EXPECT_EQ(Store([](Archive& ar) { ar.WriteCount(3); }), Bytes({3, 0}));
  EXPECT_EQ(Store([](Archive& ar) { ar.WriteCount(0xFFFE); }), Bytes({0xFE, 0xFF}));
  EXPECT_EQ(Store([](Archive& ar) { ar.WriteCount(0xFFFF); }),
            Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
}

TEST(Archive, StringLengthClasses) {
  struct Case {
    size_t length;
    std::string prefix;
  };
  const Case cases[] = {
      {0, Bytes({0})},
      {3, Bytes({3})},
      {0xFE, Bytes({0xFE})},
      {0xFF, Bytes({0xFF, 0xFF, 0x00})},
      {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
      {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0})},
      {0x10000, Bytes({0xFF, 0xFF, 0xFF, 0, 0, 1, 0})},
  };
  for (const auto& c : cases) {
    const std::string s(c.length, 'x');
    const std::string bytes = Store([&](Archive& ar) { ar.WriteString(s); });
    EXPECT_EQ(bytes, c.prefix + s) << c.length;
    MemoryStream in(bytes);
    Archive ar(in, Archive::Mode::kLoad);
    EXPECT_EQ(ar.ReadString(), s);
    EXPECT_TRUE(ar.ok());
    EXPECT_EQ(in.Remaining(), 0u);
  }
}

TEST(Archive, WideStringsAreReadAsWindows1252) {
  // 0xFF 0xFEFF marker, then a 2-character UTF-16 string "é€".
  MemoryStream in(Bytes({0xFF, 0xFE, 0xFF, 2, 0xE9, 0x00, 0xAC, 0x20}));
  Archive ar(in, Archive::Mode::kLoad);
  EXPECT_EQ(ar.ReadString(), "\xE9\x80");
  EXPECT_TRUE(ar.ok());
}

TEST(Archive, ObjectsClassesAndBackReferencesGolden) {
  Leaf leaf;
  leaf.value = 7;
  Node a, b;
  a.text = "a";
  a.number = 1;
  a.child = &leaf;
  b.text = "b";
  b.number = 2;
  b.child = &leaf;  // stored twice: a back reference
  const std::string bytes = Store([&](Archive& ar) {
    ar.WriteObject(&a);
    ar.WriteObject(&b);
    ar.WriteObject(nullptr);
  });
  const std::string expected =
      // a: new class CNode (#1), object #2
      Bytes({0xFF, 0xFF, 1, 0, 5, 0}) + "CNode" + Bytes({1, 'a', 1, 0}) +
      // a.child: new class CLeaf (#3), object #4
      Bytes({0xFF, 0xFF, 2, 0, 5, 0}) + "CLeaf" + Bytes({7, 0, 0, 0}) +
      // b: known class #1, object #5; child: back reference to #4
      Bytes({0x01, 0x80, 1, 'b', 2, 0, 4, 0}) +
      // null
      Bytes({0, 0});
  EXPECT_EQ(bytes, expected);

  MemoryStream in(bytes);
  Archive ar(in, Archive::Mode::kLoad);
  std::unique_ptr<Node> ra(ar.ReadObjectAs<Node>());
  std::unique_ptr<Node> rb(ar.ReadObjectAs<Node>());
  EXPECT_EQ(ar.ReadObject(), nullptr);
  ASSERT_TRUE(ar.ok()) << ar.error();
  ASSERT_TRUE(ra && rb);
  EXPECT_EQ(ra->text, "a");
  EXPECT_EQ(rb->number, 2);
  ASSERT_NE(ra->child, nullptr);
  EXPECT_EQ(ra->child, rb->child);  // one object, referred to twice
  EXPECT_EQ(static_cast<Leaf*>(ra->child)->value, 7u);
  delete ra->child;
}

TEST(Archive, MalformedInputFailsCleanly) {
  const std::string cases[] = {
      Bytes({0xFF}),                                     // truncated string prefix
      Bytes({5, 'a', 'b'}),                              // string longer than input
      Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'x'}),  // 4 GB string
  };
  for (const auto& bytes : cases) {
    MemoryStream in(bytes);
    Archive ar(in, Archive::Mode::kLoad);
    EXPECT_EQ(ar.ReadString(), "");
    EXPECT_FALSE(ar.ok());
  }
  const std::string objects[] = {
      Bytes({0x05, 0x00}),                                              // unknown back reference
      Bytes({0x03, 0x80}),                                              // unknown class index
      Bytes({0xFF, 0xFF, 1, 0, 4, 0}) + "CNix",                         // unregistered class
      Bytes({0xFF, 0xFF, 9, 0, 5, 0}) + "CLeaf" + Bytes({1, 0, 0, 0}),  // wrong schema
      Bytes({0xFF, 0xFF, 2, 0, 5, 0}) + "CLeaf" + Bytes({1, 0}),        // truncated member
      Bytes({0xFF, 0xFF, 1, 0, 0xFF, 0x7F}),                            // class name too long
      Bytes({0x7F, 0x7F, 0x01, 0x00, 0x00, 0x80}),                      // big class tag, unknown
  };
  for (const auto& bytes : objects) {
    MemoryStream in(bytes);
    Archive ar(in, Archive::Mode::kLoad);
    EXPECT_EQ(ar.ReadObject(), nullptr);
    EXPECT_FALSE(ar.ok());
  }
  // A count that the rest of the input cannot hold.
  MemoryStream in(Bytes({0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00, 1, 2, 3}));
  Archive ar(in, Archive::Mode::kLoad);
  EXPECT_EQ(ar.ReadCount(2), 0u);
  EXPECT_FALSE(ar.ok());
}

TEST(Archive, OwnedReadsRefuseBackReferences) {
  Leaf leaf;
  const std::string bytes = Store([&](Archive& ar) {
    ar.WriteObject(&leaf);
    ar.WriteObject(&leaf);
  });
  MemoryStream in(bytes);
  Archive ar(in, Archive::Mode::kLoad);
  std::unique_ptr<Serializable> first(ar.ReadObject());
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(ar.ReadObject(), nullptr);
  EXPECT_FALSE(ar.ok());
}

TEST(Archive, ExpectedClassIsEnforced) {
  Leaf leaf;
  const std::string bytes = Store([&](Archive& ar) { ar.WriteObject(&leaf); });
  MemoryStream in(bytes);
  Archive ar(in, Archive::Mode::kLoad);
  EXPECT_EQ(ar.ReadObjectAs<Node>(), nullptr);
  EXPECT_FALSE(ar.ok());
}

TEST(Archive, ReadingIntoAHeldObjectTakesTheOwnedForm) {
  const std::string leaf_class = Bytes({0xFF, 0xFF, 2, 0, 5, 0}) + "CLeaf";
  struct Case {
    const char* what;
    std::string bytes;
    int leading_objects;  // read first with ReadObject
    bool read;            // what ReadObjectInto answers
    bool ok;
    uint32_t value;
  };
  const Case cases[] = {
      {"a new class", leaf_class + Bytes({7, 0, 0, 0}), 0, true, true, 7},
      {"a known class", leaf_class + Bytes({1, 0, 0, 0, 0x01, 0x80, 9, 0, 0, 0}), 1, true, true, 9},
      {"a null reference", Bytes({0, 0}), 0, false, true, 0},
      {"a back reference", leaf_class + Bytes({1, 0, 0, 0, 0x02, 0x00}), 1, false, false, 0},
      {"another class", Bytes({0xFF, 0xFF, 1, 0, 5, 0}) + "CNode" + Bytes({0, 0, 0, 0, 0}), 0,
       false, false, 0},
      {"an unknown class index", Bytes({0x03, 0x80}), 0, false, false, 0},
      {"a truncated member", leaf_class + Bytes({1, 0}), 0, false, false, 0},
      {"nothing left", "", 0, false, false, 0},
  };
  for (const Case& c : cases) {
    MemoryStream in(c.bytes);
    Archive ar(in, Archive::Mode::kLoad);
    for (int i = 0; i < c.leading_objects; ++i) std::unique_ptr<Serializable>(ar.ReadObject());
    Leaf leaf;
    EXPECT_EQ(ar.ReadObjectInto(leaf), c.read) << c.what;
    EXPECT_EQ(ar.ok(), c.ok) << c.what;
    if (c.read) {
      EXPECT_EQ(leaf.value, c.value) << c.what;
    }
  }

  // Numbered like an owned object, so what follows reads as stored; a
  // reference back to the held object fails rather than hand it out.
  Leaf first, second;
  first.value = 1;
  second.value = 2;
  Node node;
  node.child = &second;
  const std::string bytes = Store([&](Archive& ar) {
    ar.WriteObject(&first);
    ar.WriteObject(&second);
    ar.WriteObject(&node);
  });
  MemoryStream in(bytes);
  Archive ar(in, Archive::Mode::kLoad);
  Leaf held[2];
  EXPECT_TRUE(ar.ReadObjectInto(held[0]));
  EXPECT_TRUE(ar.ReadObjectInto(held[1]));
  EXPECT_EQ(held[1].value, 2u);
  EXPECT_EQ(ar.ReadObjectAs<Node>(), nullptr);
  EXPECT_EQ(ar.error(), "bad object reference");
}

// A class whose objects are held by value and read by their owner: the
// archive names and numbers them, and never creates one.
const ClassInfo kValueRecord{"CRecord", 1, nullptr};

// `records` records held by value (0x1111, 0x2222, ...), then a leaf of
// value 9 and a node whose child refers back to the leaf.
std::string RecordsThenLeafAndNode(int records) {
  Leaf leaf;
  leaf.value = 9;
  Node node;
  node.child = &leaf;
  return Store([&](Archive& ar) {
    for (int i = 1; i <= records; ++i) {
      ar.WriteNewObjectTag(kValueRecord);
      ar.WriteU16(static_cast<uint16_t>(0x1111 * i));
    }
    ar.WriteObject(&leaf);
    ar.WriteObject(&node);
  });
}

TEST(Archive, ObjectsHeldByValueAreNamedAndNumberedLikeAnyOther) {
  // Two records (class 1, objects 2 and 3), then a leaf (class 4, object 5)
  // and a node (class 6, object 7) whose child refers back to the leaf.
  const std::string bytes = RecordsThenLeafAndNode(2);
  const std::string expected = Bytes({0xFF, 0xFF, 1, 0, 7, 0}) + "CRecord" +
                               Bytes({0x11, 0x11, 0x01, 0x80, 0x22, 0x22}) +
                               Bytes({0xFF, 0xFF, 2, 0, 5, 0}) + "CLeaf" + Bytes({9, 0, 0, 0}) +
                               Bytes({0xFF, 0xFF, 1, 0, 5, 0}) + "CNode" + Bytes({0, 0, 0, 5, 0});
  ASSERT_EQ(bytes, expected);

  MemoryStream in(bytes);
  Archive ar(in, Archive::Mode::kLoad);
  EXPECT_TRUE(ar.ReadNewObjectTag(kValueRecord));
  EXPECT_EQ(ar.ReadU16(), 0x1111);
  EXPECT_TRUE(ar.ReadNewObjectTag(kValueRecord));
  EXPECT_EQ(ar.ReadU16(), 0x2222);
  std::unique_ptr<Serializable> read_leaf(ar.ReadObject());
  std::unique_ptr<Node> read_node(ar.ReadOwnedObjectAs<Node>());
  ASSERT_TRUE(ar.ok()) << ar.error();
  ASSERT_NE(read_node, nullptr);
  EXPECT_EQ(read_node->child, read_leaf.get());
}

TEST(Archive, ReadingAValueObjectTagTakesANewObjectOrNullOnly) {
  const std::string record_class = Bytes({0xFF, 0xFF, 1, 0, 7, 0}) + "CRecord";
  const std::string leaf_class = Bytes({0xFF, 0xFF, 2, 0, 5, 0}) + "CLeaf";
  struct Case {
    const char* what;
    std::string bytes;
    int leading_tags;  // read first with ReadNewObjectTag
    bool read;
    bool ok;
  };
  const Case cases[] = {
      {"a new class", record_class, 0, true, true},
      {"a known class", record_class + Bytes({0x01, 0x80}), 1, true, true},
      {"a null reference", Bytes({0, 0}), 0, false, true},
      {"a reference back to a record", record_class + Bytes({0x02, 0x00}), 1, false, false},
      {"another class", leaf_class, 0, false, false},
      {"another schema", Bytes({0xFF, 0xFF, 2, 0, 7, 0}) + "CRecord", 0, false, false},
      {"an unknown class index", Bytes({0x05, 0x80}), 0, false, false},
      {"nothing left", "", 0, false, false},
  };
  for (const Case& c : cases) {
    MemoryStream in(c.bytes);
    Archive ar(in, Archive::Mode::kLoad);
    for (int i = 0; i < c.leading_tags; ++i) ASSERT_TRUE(ar.ReadNewObjectTag(kValueRecord));
    EXPECT_EQ(ar.ReadNewObjectTag(kValueRecord), c.read) << c.what;
    EXPECT_EQ(ar.ok(), c.ok) << c.what;
  }

  // A reader that creates objects refuses the class rather than make one.
  MemoryStream in(record_class + Bytes({0x01, 0x80}));
  Archive ar(in, Archive::Mode::kLoad);
  ASSERT_TRUE(ar.ReadNewObjectTag(kValueRecord));
  EXPECT_EQ(ar.ReadObject(), nullptr);
  EXPECT_EQ(ar.error(), "class CRecord is read only by its owner");
}

// A reader that takes objects held by value from the bytes at hand by
// their short class tag numbers them with CountNewObjects: the numbers after
// them are then those a reading one by one gives, and only then does a
// later back reference find its object.
TEST(Archive, ObjectsTakenByTheirShortTagAreNumberedAsIfReadOneByOne) {
  // Three records (class 1, objects 2 to 4), then a leaf (class 5, object
  // 6) and a node (class 7, object 8) whose child refers back to the leaf.
  const std::string bytes = RecordsThenLeafAndNode(3);
  for (const size_t counted : {size_t{1}, size_t{2}, size_t{3}}) {
    MemoryStream in(bytes);
    Archive ar(in, Archive::Mode::kLoad);
    EXPECT_EQ(ar.ShortClassTag(kValueRecord), 0);
    ASSERT_TRUE(ar.ReadNewObjectTag(kValueRecord));
    EXPECT_EQ(ar.ReadU16(), 0x1111);
    const uint16_t tag = ar.ShortClassTag(kValueRecord);
    EXPECT_EQ(tag, 0x8001);
    EXPECT_EQ(ar.ShortClassTag(Leaf::StaticClass()), 0);
    // The reader takes the tags as plain values.
    for (int i = 2; i <= 3; ++i) {
      EXPECT_EQ(ar.ReadU16(), tag);
      EXPECT_EQ(ar.ReadU16(), 0x1111 * i);
    }
    ar.CountNewObjects(counted);
    std::unique_ptr<Serializable> read_leaf(ar.ReadObject());
    std::unique_ptr<Node> read_node(ar.ReadOwnedObjectAs<Node>());
    if (counted != 2) {
      EXPECT_FALSE(ar.ok()) << counted;
      continue;
    }
    ASSERT_TRUE(ar.ok()) << ar.error();
    ASSERT_NE(read_node, nullptr);
    EXPECT_EQ(read_node->child, read_leaf.get());
  }
}

TEST(Archive, DeepNestingFailsWithoutExhaustingTheStack) {
  // Each level: a CNode with empty text, number 0, then its child.
  std::string bytes = Bytes({0xFF, 0xFF, 1, 0, 5, 0}) + "CNode" + Bytes({0, 0, 0});
  for (int i = 0; i < 5000; ++i) bytes += Bytes({0x01, 0x80, 0, 0, 0});
  MemoryStream in(bytes);
  Archive ar(in, Archive::Mode::kLoad);
  EXPECT_EQ(ar.ReadObject(), nullptr);
  EXPECT_FALSE(ar.ok());
}

// The nesting bound counts the objects open on the thread at the moment, not
// the objects read before: chains just under the bound read again and again,
// after one that failed too deep and from one archive after another.
TEST(Archive, NestingCountIsRestoredAfterEveryRead) {
  const auto chain = [](int levels, bool ended) {
    std::string bytes = Bytes({0xFF, 0xFF, 1, 0, 5, 0}) + "CNode" + Bytes({0, 0, 0});
    for (int i = 1; i < levels; ++i) bytes += Bytes({0x01, 0x80, 0, 0, 0});
    if (ended) bytes += Bytes({0, 0});  // the last node's child: null
    return bytes;
  };
  const auto read = [](const std::string& bytes) {
    MemoryStream in(bytes);
    Archive ar(in, Archive::Mode::kLoad);
    std::vector<std::unique_ptr<Serializable>> nodes;
    Serializable* at = ar.ReadObject();
    for (Serializable* n = at; n != nullptr; n = static_cast<Node*>(n)->child) {
      nodes.emplace_back(n);
    }
    return ar.ok() && at != nullptr ? nodes.size() : 0;
  };
  const std::string shallow = chain(200, true);
  for (const bool after_failure : {false, true, false}) {
    if (after_failure) {
      EXPECT_EQ(read(chain(300, false)), 0u);
    }
    EXPECT_EQ(read(shallow), 200u);
    EXPECT_EQ(read(shallow), 200u);
  }
}

TEST(Archive, HandsOverTheFileAtTheCurrentOffset) {
  char path[] = "/tmp/archive_test_XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  {
    FileStream fs(fd, FileStream::Mode::kWrite);
    Archive ar(fs, Archive::Mode::kStore);
    ar.WriteString("head");
    const int raw = ar.BeginFileHandover();
    ASSERT_EQ(raw, fd);
    ASSERT_EQ(write(raw, "RAW", 3), 3);  // another component writes here
    ar.EndFileHandover();
    ar.WriteU16(0x4242);
    ASSERT_TRUE(ar.ok());
  }
  ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
  {
    FileStream fs(fd, FileStream::Mode::kRead);
    Archive ar(fs, Archive::Mode::kLoad);
    EXPECT_EQ(ar.ReadString(), "head");
    const int raw = ar.BeginFileHandover();
    char buf[3];
    ASSERT_EQ(read(raw, buf, 3), 3);
    EXPECT_EQ(std::string(buf, 3), "RAW");
    ar.EndFileHandover();
    EXPECT_EQ(ar.ReadU16(), 0x4242);
    EXPECT_TRUE(ar.ok());
  }
  close(fd);
  unlink(path);
}

// A read stream bounds its reads by the size it took at open; after a
// handover (the other component may have written more) it takes the size
// again, so what was appended meanwhile is readable.
TEST(Archive, ReadSizeIsTakenAtOpenAndAfterAHandover) {
  char path[] = "/tmp/archive_size_XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, "abcd", 4), 4);
  ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
  FileStream fs(fd, FileStream::Mode::kRead);
  EXPECT_EQ(fs.Size(), 4u);
  char two[2];
  ASSERT_EQ(fs.Read(two, 2), 2u);
  EXPECT_EQ(fs.Remaining(), 2u);
  ASSERT_EQ(pwrite(fd, "ef", 2, 4), 2);  // grows under the reader
  EXPECT_EQ(fs.Size(), 4u);
  ASSERT_TRUE(fs.Sync());
  fs.Resume();
  EXPECT_EQ(fs.Size(), 6u);
  EXPECT_EQ(fs.Remaining(), 4u);
  char rest[4];
  ASSERT_EQ(fs.Read(rest, 4), 4u);
  EXPECT_EQ(std::string(rest, 4), "cdef");
  EXPECT_EQ(fs.Remaining(), 0u);
  close(fd);
  unlink(path);
}

// An archive takes small values straight from the stream's buffer; the
// stream's position, its bound at the size taken at open and a handover
// see every value so taken.
TEST(Archive, ValuesTakenFromTheBufferKeepPositionAndBound) {
  char path[] = "/tmp/archive_ready_XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, "\x01\x00\x02\x00\x03\x00", 6), 6);
  ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
  FileStream fs(fd, FileStream::Mode::kRead);
  ASSERT_EQ(pwrite(fd, "\x04\x00", 2, 6), 2);  // grows under the reader, after open
  Archive ar(fs, Archive::Mode::kLoad);
  for (uint16_t want = 1; want <= 3; ++want) {
    EXPECT_EQ(ar.ReadU16(), want);
    EXPECT_EQ(fs.Position(), 2u * want);
    EXPECT_EQ(fs.Remaining(), 6u - 2u * want);
  }
  // The buffer holds the two bytes written after open; they stay out of reach.
  EXPECT_EQ(ar.ReadU16(), 0);
  EXPECT_FALSE(ar.ok());
  // The handover finds the descriptor where the values ended.
  ASSERT_TRUE(fs.Sync());
  EXPECT_EQ(lseek(fd, 0, SEEK_CUR), 6);
  fs.Resume();
  char last[2];
  ASSERT_EQ(fs.Read(last, 2), 2u);
  EXPECT_EQ(last[0], 4);
  close(fd);
  unlink(path);
}

// Reads of any size, small ones from the buffer (the memory streams' own
// bytes) and runs longer than it straight into place, in any order and
// mixed with reads past the archive, give the bytes in turn.
TEST(Archive, ReadsOfAnySizeGiveTheFileInTurn) {
  char path[] = "/tmp/archive_runs_XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  std::string bytes(400000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
  FileStream file(fd, FileStream::Mode::kRead);
  MemoryStream memory(bytes);
  ViewStream view(bytes);
  for (Stream* stream :
       {static_cast<Stream*>(&file), static_cast<Stream*>(&memory), static_cast<Stream*>(&view)}) {
    Archive ar(*stream, Archive::Mode::kLoad);
    size_t at = 0;
    for (const size_t n : {3u, 200000u, 5u, 70000u, 65536u, 1u}) {
      std::string got(n, '\0');
      ASSERT_TRUE(ar.ReadBytes(got.data(), n)) << n;
      EXPECT_EQ(got, bytes.substr(at, n)) << n;
      at += n;
      EXPECT_EQ(stream->Position(), at) << n;
      if (n == 5u) {  // the stream's own read, between the archive's
        char two[2];
        ASSERT_EQ(stream->Read(two, 2), 2u);
        EXPECT_EQ(std::string(two, 2), bytes.substr(at, 2));
        at += 2;
      }
    }
    EXPECT_EQ(ar.ReadU16(), static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) |
                                                  static_cast<uint8_t>(bytes[at + 1]) << 8));
    at += 2;
    std::string rest(bytes.size() - at + 10, '\0');  // asks past the end
    ASSERT_EQ(stream->Read(rest.data(), rest.size()), bytes.size() - at);
    rest.resize(bytes.size() - at);
    EXPECT_EQ(rest, bytes.substr(at));
    EXPECT_EQ(stream->Remaining(), 0u);
    EXPECT_EQ(ar.ReadU8(), 0);
    EXPECT_FALSE(ar.ok());
  }
  close(fd);
  unlink(path);
}

// Runs of bytes, copied or (long ones from a file) mapped, hold the bytes
// in turn (a mapped one after handing back its pages too) and leave the
// archive after them; a run past the end fails it.
TEST(Archive, RunsHoldTheBytesInTurnFromFileOrMemory) {
  std::string bytes(Archive::kMapRunFrom * 2 + 12345, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 13 + i / 509) & 0xFF);
  char path[] = "/tmp/archive_run_XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
  FileStream file(fd, FileStream::Mode::kRead);
  MemoryStream memory(bytes);
  for (Stream* stream : {static_cast<Stream*>(&file), static_cast<Stream*>(&memory)}) {
    Archive ar(*stream, Archive::Mode::kLoad);
    EXPECT_EQ(ar.ReadU16(), static_cast<uint16_t>(static_cast<uint8_t>(bytes[0]) |
                                                  static_cast<uint8_t>(bytes[1]) << 8));
    size_t at = 2;
    std::vector<std::shared_ptr<const ByteRun>> runs;
    for (const size_t n : {size_t{100}, Archive::kMapRunFrom + 7, size_t{0}}) {
      runs.push_back(ar.ReadRun(n));
      ASSERT_NE(runs.back(), nullptr) << n;
      EXPECT_EQ(std::string(runs.back()->data(), runs.back()->size()), bytes.substr(at, n)) << n;
      at += n;
      EXPECT_EQ(stream->Position(), at) << n;
    }
    EXPECT_EQ(ar.ReadU8(), static_cast<uint8_t>(bytes[at]));
    EXPECT_EQ(ar.ReadRun(bytes.size()), nullptr);
    EXPECT_FALSE(ar.ok());
    // Earlier runs outlive what the archive did after them.
    EXPECT_EQ(std::string(runs[1]->data(), 64), bytes.substr(102, 64));
    // A run whose pages were handed back holds the same bytes.
    runs[1]->ReleasePages(0, runs[1]->size());
    EXPECT_EQ(std::string(runs[1]->data(), runs[1]->size()), bytes.substr(102, runs[1]->size()));
  }
  close(fd);
  unlink(path);
}

}  // namespace
}  // namespace platform::archive

namespace platform::archive {
namespace {

// A second copy of a class under a registered name, as a static library
// linked into a second deliverable would have: its registration is refused,
// but a reader that expects it creates objects of this copy.
class LeafCopy : public Serializable {
 public:
  static const ClassInfo& StaticClass() {
    static const ClassInfo info{"CLeaf", 2, []() -> Serializable* { return new LeafCopy(); }};
    return info;
  }
  const ClassInfo& GetClass() const override { return StaticClass(); }
  uint32_t value = 0;
  void Serialize(Archive& ar) override { ar.Transfer(value); }
};

TEST(Archive, ASecondCopyOfAClassReadsItsOwnObjects) {
  EXPECT_FALSE(ClassRegistry::Register(LeafCopy::StaticClass()));
  Leaf leaf;
  leaf.value = 42;
  LeafCopy copy;
  copy.value = 43;
  const std::string bytes = Store([&](Archive& ar) {
    ar.WriteObject(&leaf);
    ar.WriteObject(&copy);  // same class name: a known-class reference
  });
  EXPECT_EQ(bytes.substr(bytes.size() - 6, 2), Bytes({0x01, 0x80}));
  MemoryStream in(bytes);
  Archive ar(in, Archive::Mode::kLoad);
  std::unique_ptr<LeafCopy> a(ar.ReadObjectAs<LeafCopy>());
  std::unique_ptr<LeafCopy> b(ar.ReadObjectAs<LeafCopy>());
  ASSERT_TRUE(ar.ok()) << ar.error();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->value, 42u);
  EXPECT_EQ(b->value, 43u);
}

}  // namespace
}  // namespace platform::archive
