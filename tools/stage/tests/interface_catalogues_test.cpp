// The interface catalogues of a staged installation, program by program: every
// interface language holds each text the program's windows and messages use,
// and the texts of our own read as a speaker of the language writes them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ui/catalogue.h"
#include "qob_test/staged_install.h"

namespace stage {
namespace {

using platform::ui::Catalogue;
using platform::ui::CatalogueKind;
using platform::ui::CatalogueRef;

// Interface languages by number, as the suite counts them.
constexpr const char* kAcronyms[] = {"Es", "En", "It", "De", "Fr"};
constexpr int kInterfaceEnglish = 1;
constexpr int kInterfaceFrench = 4;

// An entry's place with the language's own block taken off, so that the
// entries of two languages compare.
using Place = std::tuple<CatalogueKind, uint32_t, uint32_t, std::string>;

// Where one program keeps its texts: the catalogue file of a language
// (empty when the program has none for it) and the block offset of that
// language's entries (nullopt: an entry of another language, not compared).
struct Program {
  const char* name;
  std::function<std::string(int lang)> file;
  std::function<std::optional<uint32_t>(int lang, const Catalogue::Key&)> offset;
};

bool IsText(CatalogueKind kind) {
  return kind == CatalogueKind::kString || kind == CatalogueKind::kDialog ||
         kind == CatalogueKind::kRibbon;
}

std::string TextOf(const Catalogue& c, const Catalogue::Key& key) {
  if (key.kind == CatalogueKind::kDialog && key.control != 0) {
    return std::string(c.DialogText(key.number, key.control));
  }
  return std::string(c.Text(key.kind, key.number));
}

class InterfaceCataloguesTest : public qob::test::StagedInstallFixture {
 protected:
  std::vector<Program> Programs() const {
    const std::string engine = EngineFolder() + "/";
    const std::string translator = TranslatorFolder() + "/";
    const auto same = [](int, const Catalogue::Key&) -> std::optional<uint32_t> { return 0; };
    return {
        {"Lingoport", [engine](int l) { return engine + "Lingoport" + kAcronyms[l] + ".cat"; },
         same},
        // The editor's texts of language l lie in its block 1000 * (l + 1);
        // its icons are shared.
        {"Glossmith", [engine](int l) { return engine + "Glossmith" + kAcronyms[l] + ".cat"; },
         [](int l, const Catalogue::Key& key) -> std::optional<uint32_t> {
           const uint32_t base = 1000u * static_cast<uint32_t>(l + 1);
           if (key.number >= base && key.number < base + 1000) return base - 1000;
           return 0;
         }},
        {"Sidekin", [translator](int l) { return translator + "RcSidekin" + kAcronyms[l] + ".cat"; },
         same},
        // One catalogue for the five languages: strings in block
        // 100 * (l + 1), the window template 102 + l, the tray menu 129 + l.
        {"Sarnet", [translator](int) { return translator + "Sarnet.cat"; },
         [](int l, const Catalogue::Key& key) -> std::optional<uint32_t> {
           const uint32_t lang = static_cast<uint32_t>(l);
           if (key.kind == CatalogueKind::kString) {
             if (key.number / 100 == lang + 1) return 100 * lang;
             return std::nullopt;
           }
           if (key.kind == CatalogueKind::kDialog) {
             if (key.number == 102 + lang || key.number == 129 + lang) return lang;
             return std::nullopt;
           }
           return 0;
         }},
        // The desktop translator is built for English and Italian only.
        {"Tolvane",
         [translator](int l) {
           return l == 1 || l == 2 ? translator + "Tolvane" + kAcronyms[l] + ".cat" : std::string();
         },
         same},
    };
  }
};

TEST_F(InterfaceCataloguesTest, EveryLanguageHoldsEveryTextAndReadsRight) {
  for (const Program& program : Programs()) {
    SCOPED_TRACE(program.name);
    std::optional<std::map<Place, bool>> first;  // place -> the text is not empty
    int languages = 0;
    for (int lang = 0; lang < 5; ++lang) {
      const std::string file = program.file(lang);
      if (file.empty()) continue;
      SCOPED_TRACE(kAcronyms[lang]);
      platform::ui::CatalogueError error;
      const CatalogueRef c = Catalogue::Load(file, &error);
      ASSERT_TRUE(c) << error.Message();
      ++languages;
      std::map<Place, bool> places;
      for (const Catalogue::Key& key : c->Keys()) {
        const auto offset = program.offset(lang, key);
        if (!offset) continue;
        const std::string text = IsText(key.kind) ? TextOf(*c, key) : std::string("picture");
        places[{key.kind, key.number - *offset, key.control, key.name}] = !text.empty();
        if (!IsText(key.kind)) continue;
        // French sets a space before a colon; the other four never do.
        if (lang != kInterfaceFrench) {
          EXPECT_EQ(text.find(" :"), std::string::npos) << key.number << "." << key.control
                                                        << ": " << text;
        }
        if (lang == kInterfaceEnglish) {
          EXPECT_EQ(text.find("pecialties"), std::string::npos) << key.number << ": " << text;
        }
      }
      if (!first) {
        first = places;
        continue;
      }
      for (const auto& [place, filled] : *first) {
        const auto it = places.find(place);
        if (it == places.end()) {
          ADD_FAILURE() << "missing: kind " << static_cast<int>(std::get<0>(place)) << " "
                        << std::get<1>(place) << "." << std::get<2>(place) << std::get<3>(place);
        } else {
          EXPECT_EQ(it->second, filled) << "empty in one language: " << std::get<1>(place) << "."
                                        << std::get<2>(place);
        }
      }
      for (const auto& [place, filled] : places) {
        EXPECT_TRUE(first->count(place)) << "only here: kind " << static_cast<int>(std::get<0>(place))
                                         << " " << std::get<1>(place) << "." << std::get<2>(place)
                                         << std::get<3>(place);
      }
    }
    EXPECT_EQ(languages, std::string(program.name) == "Tolvane" ? 2 : 5);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->empty());
  }
}

}  // namespace
}  // namespace stage
