// A small sentence and source language for the dictionary-language tests.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "qob/analysis/dictionary_language_data.h"
#include "qob/sentence.h"

namespace qob::testing {

// Settings texts and type names given by the test.
class FakeLanguage : public DictionaryLanguageData {
 public:
  FakeLanguage() {
    settings_ = {{"VERBO", "VT,VI,VR"},  {"ADVERBIO", "DD,RR"}, {"ARTICULO", "RD,RI"},
                 {"SUSTANTIVO", "SS"},   {"ADJETIVO", "AA"},    {"PRONOMBRE", "OO"},
                 {"GERUNDIO", "GT"},     {"PARTICIPIO", "PT"},  {"PPARTICIPIO", "PP"},
                 {"PASADO", "PI"},       {"PREPOSICION", "FP"}};
    types_ = {"SS", "VT", "VI", "AA", "DD", "RD", "NP", "GS"};
  }
  std::string_view TypeList(std::string_view key) const override {
    auto it = settings_.find(std::string(key));
    return it == settings_.end() ? std::string_view() : std::string_view(it->second);
  }
  bool IsTypeName(const std::string& word) const override { return types_.count(word) != 0; }

  std::map<std::string, std::string> settings_;
  std::set<std::string> types_;
};

// "el perro muy come bien pan ." with keys, types and roots.
inline std::unique_ptr<COracion> MakeSentence() {
  struct FixtureWord {
    const char* text;
    const char* type;
  };
  static const FixtureWord kWords[] = {{"el", "RD"},   {"perro", "SS"}, {"muy", "DD"}, {"come", "VT"},
                                {"bien", "DD"}, {"pan", "SS"},   {".", "GS"}};
  auto sentence = std::make_unique<COracion>("el perro muy come bien pan .");
  for (const FixtureWord& s : kWords) {
    auto w = std::make_unique<CWord>(s.text);
    w->Key = s.text;
    w->Root = s.text;
    w->Type = s.type;
    sentence->Words.AddTail(std::move(w));
  }
  return sentence;
}

// The node at `index` (0-based), or null.
inline WordNode* NodeAt(const COracion& sentence, int index) {
  WordNode* node = sentence.Words.Head();
  for (int i = 0; node && i < index; ++i) node = node->Next();
  return node;
}

}  // namespace qob::testing
