// The speciality dictionaries of CAppOptions: the descriptions of the
// catalogue, the dictionaries of a direction and the user's selection.
#include <algorithm>
#include <filesystem>

#include "application/parameter_codes.h"
#include "options/app_options.h"
#include "options/direction_format.h"
#include "platform/component/conventions.h"
#include "platform/text/ascii.h"
#include "qob/common/path_text.h"

namespace lingoport {
namespace {

using platform::component::E_FAIL;
using platform::component::E_POINTER;
using platform::component::Guarded;
using platform::component::InText;
using platform::component::Out;
using platform::component::OutText;
using platform::component::S_OK;
using platform::component::Succeeded;
namespace common = qob::common;

// First catalogue number of the speciality descriptions read by GetSpecInfo; the list runs from
// here up to kCatalogueListLimit entries.
constexpr uint32_t kStringSpecialities = 900;
// "Sp" + two acronyms around "2".
constexpr size_t kPrefixLength = 7;

// Folds ASCII letters only, as the module's EqualsNoCase does.
bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  // The size test comes first so that substr never starts past the end of a text shorter than the
  // suffix.
  return text.size() >= suffix.size() &&
         EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

// Files of `folder` whose names start with `prefix` and end with ".dic"
// (case ignored), as full paths sorted by name without case, so that the
// order does not depend on the file system.
std::vector<std::string> SpecialityFiles(const std::string& folder, std::string_view prefix) {
  std::vector<std::string> names;
  std::error_code ec;
  // No folder gives an empty list instead of walking the current directory.
  if (folder.empty()) return names;
  // The error_code forms never throw: a missing or unreadable folder, or a failure mid-walk, ends
  // the loop and keeps the names gathered so far.
  std::filesystem::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code type_ec;
    // Entries whose type cannot be read count as not regular files and are skipped.
    if (!it->is_regular_file(type_ec)) continue;
    const std::string name = it->path().filename().string();
    if (StartsWithNoCase(name, prefix) && EndsWithNoCase(name, ".dic")) names.push_back(name);
  }
  // Names that differ only in case are ordered by their exact bytes, so the order is total; for
  // example "spa.dic" and "SpA.dic" always come out the same way.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string la = platform::text::AsciiLower(a), lb = platform::text::AsciiLower(b);
    return la != lb ? la < lb : a < b;
  });
  // Joined to the folder only after sorting, so the order depends on the file names alone.
  for (std::string& name : names) name = common::MakePath(folder, name);
  return names;
}

}  // namespace

// Example: names_value "Law,Derecho;Droit" with ifaz_lng 1 gives "Derecho"; with ifaz_lng 5 gives
// the whole value; "Law,,Droit" with 1 gives an empty piece, so "SpAa2BbLaw.dic" falls back to
// "Law".
std::string SpecialityName(std::string_view file_name, std::string_view names_value,
                           int32_t ifaz_lng) {
  std::string name;
  if (!names_value.empty()) {
    const std::vector<std::string> pieces = SplitOptionText(names_value, ",;:", true);
    name = ifaz_lng >= 0 && static_cast<size_t>(ifaz_lng) < pieces.size()
               ? pieces[static_cast<size_t>(ifaz_lng)]
               : std::string(names_value);
  }
  // A file name of seven characters or fewer leaves the name empty.
  if (name.empty() && file_name.size() > kPrefixLength)
    name = common::RemoveExtension(file_name.substr(kPrefixLength));
  return name;
}

HRESULT CAppOptions::GetSpecInfo(int32_t spec_num, BSTR* spec_name, BSTR* spec_id) {
  return Guarded([&]() -> HRESULT {
    if (!spec_name || !spec_id) return E_POINTER;
    // The descriptions end at the first entry starting with "?" (or at the
    // first missing one); counted on each call, so that a change of the
    // interface language is followed.
    std::string description;
    const auto catalogue = module_app_.Catalogue();
    // A negative spec_num skips the walk and yields empty outputs.
    for (uint32_t n = 0; catalogue && spec_num >= 0 && n < kCatalogueListLimit; ++n) {
      const std::string_view text = catalogue->String(kStringSpecialities + n);
      if (text.empty() || text.front() == '?') break;
      if (n == static_cast<uint32_t>(spec_num)) {
        description = text;
        break;
      }
    }
    std::string name, id;
    // Split at the first dash only, so "12 - Heart-Lung" gives id "12" and name "Heart-Lung"; a
    // description without a dash gives two empty texts.
    if (const size_t dash = description.find('-'); dash != std::string::npos) {
      const std::string_view whole(description);
      id = platform::text::Trim(whole.substr(0, dash), platform::text::kBlanksAndLineEnds);
      name = platform::text::Trim(whole.substr(dash + 1), platform::text::kBlanksAndLineEnds);
    }
    // When the name cannot be written, spec_id is left unwritten.
    if (const HRESULT hr = OutText(name, spec_name); !Succeeded(hr)) return hr;
    return OutText(id, spec_id);
  });
}

HRESULT CAppOptions::GetSpecCount(int32_t trd_lang, int32_t* count) {
  return Guarded([&]() -> HRESULT {
    if (!count) return E_POINTER;
    // Cleared before the Live test, so after a detached call GetSpecData answers only empty texts;
    // on E_FAIL *count is left unwritten.
    specialities_.clear();
    if (!Live()) return E_FAIL;
    const std::string prefix = FormatDirection("Sp%s2%s", trd_lang);
    const auto names = Variables("SpecialtyNames");
    std::vector<std::string> dictionaries;
    // With a web-service address the dictionaries are the bare SpecialtyNames variable names that
    // start with the prefix; otherwise they are the full paths of the matching .dic files in the
    // dictionary folder.
    if (!AppText(kParamWebServiceUrl).empty()) {
      for (const auto& [variable, value] : names) {
        if (StartsWithNoCase(variable, prefix)) dictionaries.push_back(variable);
      }
    } else {
      dictionaries = SpecialityFiles(dict_path_, prefix);
    }
    int32_t ifaz_lng = 1;
    // Interface language 1 is used when it cannot be read.
    if (!Succeeded(GetIfazLng(&ifaz_lng))) ifaz_lng = 1;
    for (std::string& dictionary : dictionaries) {
      const std::string file = common::GetFileName(dictionary);
      std::string value;
      // The first SpecialtyNames variable whose name matches the file name, ignoring case,
      // supplies the names value; none leaves it empty.
      for (const auto& [variable, text] : names) {
        if (EqualsNoCase(variable, file)) {
          value = text;
          break;
        }
      }
      specialities_.push_back({std::move(dictionary), SpecialityName(file, value, ifaz_lng)});
    }
    *count = static_cast<int32_t>(specialities_.size());
    return S_OK;
  });
}

namespace {

HRESULT OutSpeciality(const std::vector<std::pair<std::string, std::string>>& list, int32_t item,
                      BSTR* spec_name, BSTR* spec_dict) {
  if (!spec_name || !spec_dict) return E_POINTER;
  // An item out of range writes two empty texts and still succeeds.
  const bool in = item >= 0 && static_cast<size_t>(item) < list.size();
  const std::string empty;
  if (const HRESULT hr = OutText(in ? list[static_cast<size_t>(item)].second : empty, spec_name);
      !Succeeded(hr))
    return hr;
  return OutText(in ? list[static_cast<size_t>(item)].first : empty, spec_dict);
}

}  // namespace

HRESULT CAppOptions::GetSpecData(int32_t item, BSTR* spec_name, BSTR* spec_dict) {
  return Guarded([&] { return OutSpeciality(specialities_, item, spec_name, spec_dict); });
}

HRESULT CAppOptions::GetSelSpecData(int32_t item, BSTR* spec_name, BSTR* spec_dict) {
  return Guarded([&] { return OutSpeciality(selected_, item, spec_name, spec_dict); });
}

HRESULT CAppOptions::GetSelSpecCount(int32_t trd_lang, int32_t* count) {
  return Guarded([&]() -> HRESULT {
    if (!count) return E_POINTER;
    selected_.clear();
    if (!Live()) return E_FAIL;
    const std::string prefix = FormatDirection("Sp%s2%s", trd_lang);
    // Each kept pair is (dictionary file name, name), the form SaveSelSpecData writes.
    for (auto& variable : Variables("SelectedSpecialties")) {
      if (StartsWithNoCase(variable.first, prefix)) selected_.push_back(std::move(variable));
    }
    *count = static_cast<int32_t>(selected_.size());
    return S_OK;
  });
}

HRESULT CAppOptions::DeleteAllSelSpecialty(int32_t trd_lang) {
  return Guarded([&]() -> HRESULT {
    // The deletion results are not checked; the cached selection is cleared either way.
    if (!Live()) return E_FAIL;
    // Names first, deletions after: deleting during the walk would disturb it.
    const std::string prefix = FormatDirection("Sp%s2%s", trd_lang);
    std::vector<std::string> doomed;
    for (const auto& [variable, value] : Variables("SelectedSpecialties")) {
      if (StartsWithNoCase(variable, prefix)) doomed.push_back(variable);
    }
    using platform::component::Bstr;
    const Bstr section = Bstr::FromAnsi("SelectedSpecialties");
    for (const std::string& variable : doomed)
      settings_->DeleteSettingsVariable(section.Get(), Bstr::FromAnsi(variable).Get());
    selected_.clear();
    return S_OK;
  });
}

HRESULT CAppOptions::ResetSelSpecialty() {
  // Only the cached list is emptied; the settings file keeps the saved selection.
  selected_.clear();
  return S_OK;
}

HRESULT CAppOptions::SaveSelSpecData(BSTR spec_dict, BSTR spec_name) {
  return Guarded([&] {
    // Keyed by the file-name part of spec_dict, so a full path from GetSpecData and a bare name
    // save to the same variable; the result is also kept in last_selection_.
    last_selection_ =
        Save("SelectedSpecialties", common::GetFileName(InText(spec_dict)), InText(spec_name));
    return last_selection_;
  });
}

}  // namespace lingoport
