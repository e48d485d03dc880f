// Fuzz target: the reduction of an arbitrary word on the Spanish, English,
// Italian and German slots (first byte: the slot; the rest: the word, up to
// its first zero byte as the exported function sees it). Small slots and a
// root dictionary are made once; a stand-in of the conjugation library makes
// forms by rule, so every step (endings, prefixes, pronouns, compounds) finds
// something now and then. The reduction must end, and every analysis must
// carry a root and a type.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "conjugator.h"
#include "platform/system/files.h"
#include "qob/dictionary/huge_dic.h"
#include "reduction.h"
#include "stm_source.h"

namespace {

// Forms by rule: plural +"s", degrees +"er"/"est", gender "o" -> "a", every
// personal form root + person letter, the non-personal forms root, root +
// "ndo", root + "do". German nouns decline to themselves and +"n".
class RuleConjugator final : public stemora::Conjugator {
 public:
  intptr_t OpenUser() override { return 1; }
  void CloseUser(intptr_t) override {}
  std::string ConjugateVerb(intptr_t, const char*, const std::string& infinitive, int mood,
                            int time, int person, int number, int, int) override {
    if (mood == 0) return infinitive;
    if (mood == 5) return infinitive + "ndo";
    if (mood == 6) return infinitive + "do";
    return infinitive +
           std::string(1, static_cast<char>('a' + (mood + time + person + number) % 5));
  }
  std::string DeclineNounIndex(intptr_t, const char*, const std::string& word, int, int number, int,
                               unsigned short* count, int variant) override {
    if (count != nullptr) *count = 2;
    return variant == 0 ? word : word + (number == 1 ? "n" : "s");
  }
  std::string DeclineAdjective(intptr_t, const char*, const std::string& word, int gender,
                               int number, int grammatical_case, int kind) override {
    return word +
           std::string(1, static_cast<char>('a' + (gender + number + grammatical_case + kind) % 4));
  }
  std::string ConcordWords(intptr_t, const char*, const std::string& word, int gender, int number,
                           int degree) override {
    std::string form = word;
    if (degree == 1) form += "er";
    if (degree == 2) form += "est";
    if (gender == 1 && !form.empty() && form.back() == 'o') form.back() = 'a';
    if (number == 1) form += "s";
    return form;
  }
  std::string ConcordWordsIndex(intptr_t user, const char* language, const std::string& word,
                                int gender, int number, int degree, unsigned short* count,
                                int variant) override {
    if (count != nullptr) *count = 2;
    const std::string form = ConcordWords(user, language, word, gender, number, degree);
    return variant == 0 ? form : form + "e";
  }
  short TenseCount(const char*) override { return 4; }
  short TenseMood(const char*, int row) override {
    return static_cast<short>(row == 3 ? 0 : row + 1);
  }
  short TenseTime(const char*, int row) override { return static_cast<short>(row % 2); }
  short TenseFlag(const char*, int row) override { return static_cast<short>(row == 2 ? 1 : 0); }
  qob::CHugeDic* GetDictionary(const char* language, int number) override {
    return std::string(language) == "3" && number == 14 ? separable : nullptr;
  }
  qob::CHugeDic* separable = nullptr;
};

struct World {
  std::string folder;
  std::unique_ptr<stemora::CStmDicRef> slots[4];
  qob::CHugeDic roots;
  qob::CHugeDic separable;
  RuleConjugator conjugator;
};

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

World* g_world = nullptr;

void RemoveWorldFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(g_world->folder, ignored);
}

World* MakeWorld() {
  auto* world = new World();
  if (!platform::system::MakePrivateTempDirectory("stemora-fuzz-", world->folder)) std::abort();
  g_world = world;
  std::atexit(RemoveWorldFolder);
  const std::string sources = world->folder;
  const char* texts[5] = {
      "men : man\nbetter : good\n",
      "went : go\nfue : ser\n",
      "s :\nes : ,e\ned : ,e\na : ar,er,ir,are\nt : en\nen : en\nad : ar\nid : ir\n",
      "s :\nes : ,e\nas : a,o\nos : o\nn :\n",
      "re : again\nun : not\ndes : undo\nan : on\n",
  };
  for (int i = 0; i < 5; ++i)
    WriteText(sources + "/" + stemora::kStmSourceFiles[static_cast<size_t>(i)], texts[i]);
  for (int slot = 0; slot < 4; ++slot) {
    auto dic_ref = std::make_unique<stemora::CStmDicRef>(slot, world->folder);
    std::string error;
    if (!stemora::BuildStmDataFile(sources, dic_ref->DataFilePath(), &error) || !dic_ref->Open()) {
      std::abort();
    }
    world->slots[slot] = std::move(dic_ref);
  }
  if (world->roots.Create(world->folder + "/roots.lxb", 0, qob::CHugeDic::kDefaultPartSize) != 1 ||
      world->separable.Create(world->folder + "/separable.lxb", 0,
                              qob::CHugeDic::kDefaultPartSize) != 1) {
    std::abort();
  }
  const char* roots[][2] = {
      {"house", "#TSS"},  {"man", "#TSS"},     {"good", "#TAA"},   {"go", "#TVI"},
      {"be", "#TBE"},     {"casa", "#TSS"},    {"blanco", "#TAA"}, {"dar", "#TVT"},
      {"hablar", "#TVI"}, {"dare", "#TVT"},    {"Arbeit", "#TSS"}, {"Platz", "#TSS"},
      {"gut", "#TAA"},    {"machen", "#TVT"},  {"ab", "#TSS"},     {"Ab", "#TSS"},
      {"nach", "#TDD"},   {"raro", "#E\"x\""}, {"st", "#TST"},
  };
  for (const auto& [key, data] : roots) world->roots.AddEntry(key, data);
  world->separable.AddEntry("anfangen", ".an");
  world->separable.AddEntry("machen", ".");
  world->conjugator.separable = &world->separable;
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World* world = MakeWorld();  // shared by every run, never freed
  if (size == 0) return 0;
  const int slot = data[0] % 4;
  std::string word(reinterpret_cast<const char*>(data + 1), size - 1);
  word = word.substr(0, word.find('\0'));
  auto handle =
      stemora::ReduceWord(*world->slots[slot], slot, &world->roots, word, world->conjugator);
  if (handle != nullptr) {
    if (handle->Types.empty()) __builtin_trap();  // a handle always holds an analysis
    for (const stemora::CType& type : handle->Types) {
      if (type.Root.empty() || type.Type.empty()) __builtin_trap();
    }
  }
  return 0;
}
