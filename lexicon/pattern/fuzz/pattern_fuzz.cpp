// Compiles and runs patterns, reads pattern files and pattern-array
// archives, and runs the text utilities on arbitrary bytes. Any crash,
// leak, sanitizer report or hang is a finding.
//
// Input: one mode byte, then up to three fields separated by 0x1F
// (pattern, replacement, text; for the file and archive modes the whole
// rest is the file). Inputs go up to 64 KiB (LLVMFuzzerInitialize below),
// the longest texts the matcher must take in time linear in the text.
//
// The two matchers must agree: where the backtracker finds its answer
// within a generous budget, the automaton gives the same match and groups.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "matcher.h"
#include "pattern_file.h"
#include "platform/archive/archive.h"
#include "platform/fuzz_max_len.h"
#include "program.h"
#include "qob/pattern/entry_field.h"
#include "qob/pattern/sgrep.h"
#include "qob/pattern/sgrep_array.h"
#include "qob/pattern/text_utils.h"

namespace {

// The longest input a run tries unless told otherwise.
constexpr size_t kMaxInput = 65536;

std::vector<std::string_view> Fields(std::string_view rest) {
  std::vector<std::string_view> fields;
  while (fields.size() < 2) {
    const size_t cut = rest.find('\x1F');
    if (cut == std::string_view::npos) break;
    fields.push_back(rest.substr(0, cut));
    rest.remove_prefix(cut + 1);
  }
  fields.push_back(rest);
  while (fields.size() < 3) fields.emplace_back();
  return fields;
}

void CompareMatchers(std::string_view pattern, std::string_view text) {
  namespace pi = qob::pattern_internal;
  pi::Program program;
  std::string error;
  if (!pi::CompilePattern(pattern, program, &error)) return;
  for (size_t from : {size_t{0}, text.size() / 2}) {
    const size_t min_end = from + text.size() / 4;
    qob::GrepMatch by_steps, by_automaton;
    bool aborted = false;
    const bool found = pi::RunBacktracker(program, text, from, min_end, by_steps, 200000, aborted);
    const bool also = pi::RunAutomaton(program, text, from, min_end, by_automaton);
    if (aborted) continue;
    if (found != also || by_steps.start != by_automaton.start || by_steps.end != by_automaton.end) {
      __builtin_trap();
    }
  }
}

void RunPattern(uint8_t mode, std::string_view pattern, std::string_view replacement,
                std::string_view text) {
  CompareMatchers(pattern, text);
  qob::CSGrep grep(pattern, replacement, mode);
  if (grep.Match(text)) {
    std::string out;
    grep.Substitute(replacement, text, out);
    for (int n = 0; n < qob::GrepMatch::kSlots; ++n) {
      if (grep.GroupStart(n) != qob::GrepMatch::kNoPosition &&
          (grep.GroupEnd(n) > text.size() || grep.GroupStart(n) > grep.GroupEnd(n))) {
        __builtin_trap();
      }
    }
  }
  std::string changed(text);
  grep.ReplaceAll(changed, (mode & 0x10) != 0);
}

void RunPatternFile(uint8_t mode, std::string_view bytes) {
  std::string copy(bytes);
  std::FILE* file = fmemopen(copy.data(), copy.size(), "rb");
  if (file == nullptr) return;
  qob::pattern_internal::LineReader reader(file, 4096);
  qob::pattern_internal::PatternRecord record;
  const bool numbered = mode & 0x10, replacing = mode & 0x20;
  std::vector<std::string> list;
  while (qob::pattern_internal::ReadRecord(reader, numbered, replacing, record) ==
         qob::pattern_internal::LineReader::Result::kLine) {
    if (numbered) list.push_back(std::to_string(record.id));
    list.push_back(record.pattern);
    if (replacing) list.push_back(record.replacement);
  }
  std::fclose(file);
  qob::CSGrepArray array(list, replacing, numbered);
  std::string text = "The organization of 2024 costs $5.";
  size_t length = 0;
  array.FindFirstMatch(text, length);
  array.Apply(text, (mode & 0x40) != 0);
}

void RunArchive(std::string_view bytes) {
  platform::archive::MemoryStream in{std::string(bytes)};
  platform::archive::Archive ar(in, platform::archive::Archive::Mode::kLoad);
  std::unique_ptr<platform::archive::Serializable> object(ar.ReadObject());
  if (!ar.ok() || !object) return;
  if (auto* array = dynamic_cast<qob::CSGrepArray*>(object.get())) {
    std::string text = "abc";
    array->FindFirstMatch(text);
    array->Apply(text, true);
  }
  platform::archive::MemoryStream out;
  platform::archive::Archive store(out, platform::archive::Archive::Mode::kStore);
  store.WriteObject(object.get());
}

void RunTextUtils(std::string_view a, std::string_view b, std::string_view c) {
  std::vector<std::string> pieces;
  qob::SplitToArray(a, pieces, b);
  qob::DropEmptyPieces(pieces);
  qob::TokenizeText(a, pieces, b);
  std::string word(a);
  qob::SplitPairList(word, b, c);
  qob::RemoveChars(word, c);
  qob::CapitalizeFirst(word);
  qob::RemoveAccents(word);
  std::string path(a);
  qob::ChangeFileExtension(path, b);
  std::string value, data(a);
  const char letter = c.empty() ? 'E' : c[0];
  qob::GetEntryField(value, data, letter);
  qob::SetEntryField(data, b, letter);
  qob::GetEntryField(value, data, letter, b.substr(0, 2));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  platform::fuzz::DefaultMaxLen(argc, argv, kMaxInput);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (mode & 3) {
    case 0: {
      const auto f = Fields(rest);
      RunPattern(mode, f[0], f[1], f[2]);
      break;
    }
    case 1:
      RunPatternFile(mode, rest);
      break;
    case 2:
      RunArchive(rest);
      break;
    default: {
      const auto f = Fields(rest);
      RunTextUtils(f[0], f[1], f[2]);
    }
  }
  return 0;
}
